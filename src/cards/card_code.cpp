// Building and reading card codes.
#include "cards/card_code.h"

#include <charconv>

namespace ft {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::optional<std::int32_t> integerOf(std::string_view field) {
  field = trimmed(field);
  std::int32_t value = 0;
  const auto* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  if (field.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

CardSymbols suitOfCode(std::string_view code) {
  if (code.find('s') != std::string_view::npos) return CardSymbols::Spade;
  if (code.find('h') != std::string_view::npos) return CardSymbols::Heart;
  if (code.find('d') != std::string_view::npos) return CardSymbols::Diamond;
  if (code.find('c') != std::string_view::npos) return CardSymbols::Club;
  return CardSymbols::None;
}

// The comma-separated field at index (the last runs to the end), or none when there are fewer.
// Read in place: the deck and the match's checks read a code for every card they meet.
std::optional<std::string_view> fieldOf(std::string_view code, int index) {
  for (int i = 0; i < index; ++i) {
    const auto comma = code.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    code.remove_prefix(comma + 1);
  }
  return code.substr(0, code.find(','));
}

std::optional<FaceCards> faceOfField(std::string_view field) {
  if (field == "j") return FaceCards::Jack;
  if (field == "q") return FaceCards::Queen;
  if (field == "k") return FaceCards::King;
  if (field == "a") return FaceCards::Ace;
  if (field == "0") return FaceCards::None;
  const auto number = integerOf(field);
  if (!number || *number < 2 || *number > 10) return std::nullopt;
  return static_cast<FaceCards>(*number);
}

}  // namespace

std::string makeCardCode(std::string_view face, std::string_view suit, std::int32_t deck) {
  std::string code(face);
  code += ',';
  code += suit;
  code += ", ";
  code += std::to_string(deck);
  return code;
}

std::optional<Card> cardFromCode(std::string_view code) {
  const auto face = faceOfField(*fieldOf(code, 0));
  if (!face) return std::nullopt;
  const std::optional<std::string_view> deckField = fieldOf(code, 2);
  const std::int32_t deck = deckField ? integerOf(*deckField).value_or(0) : 0;
  Card card = makeCard(suitOfCode(code), *face, deck);
  card.mIsCribCard = false;
  return card;
}

std::string cardCodeOf(const Card& card) {
  std::string face;
  switch (card.mFaceValue) {
    case 1: face = "a"; break;
    case 11: face = "j"; break;
    case 12: face = "q"; break;
    case 13: face = "k"; break;
    default: face = std::to_string(card.mFaceValue);
  }
  const char* suit = card.mSymbol == CardSymbols::Club    ? "c"
                     : card.mSymbol == CardSymbols::Spade ? "s"
                     : card.mSymbol == CardSymbols::Heart ? "h"
                                                          : "d";
  return makeCardCode(face, suit, card.mDeck);
}

}  // namespace ft
