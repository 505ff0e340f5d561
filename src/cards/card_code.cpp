// Building and reading card codes.
#include "cards/card_code.h"

#include <charconv>
#include <vector>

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

std::vector<std::string_view> fieldsOf(std::string_view code) {
  std::vector<std::string_view> fields;
  for (;;) {
    const auto comma = code.find(',');
    fields.push_back(code.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    code.remove_prefix(comma + 1);
  }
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
  const auto fields = fieldsOf(code);
  const auto face = faceOfField(fields[0]);
  if (!face) return std::nullopt;
  const std::int32_t deck = fields.size() > 2 ? integerOf(fields[2]).value_or(0) : 0;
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
