// Building and reading card codes.
#include "cards/card_code.h"

#include <charconv>

namespace ft {
namespace {

// Turns a face, a suit and a deck number into a text code, and a code back into a Card.
// cardFromCode scans the text once, gives the first field to faceOfField and the third to
// integerOf, and lets makeCard derive the numbers. Only an unreadable face rejects a code.
// cardCodeOf goes the other way through makeCardCode.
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
  // from_chars stops at the first character it cannot use, so the test against the end rejects
  // "7x". A number too large for 32 bits comes back as an error code.
  if (field.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

// Letters must match exactly, in lower case and without blanks, while a number may have blanks
// around it because integerOf trims.
std::optional<FaceCards> faceOfField(std::string_view field) {
  if (field == "j") return FaceCards::Jack;
  if (field == "q") return FaceCards::Queen;
  if (field == "k") return FaceCards::King;
  if (field == "a") return FaceCards::Ace;
  // The joker's "0" has to be caught before the range test below, which refuses anything under 2.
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
  // One pass over the code: where its first three fields end and which suit letters it holds.
  // The deck and the match's checks read a code for every card they meet.
  constexpr unsigned SPADE = 1, HEART = 2, DIAMOND = 4, CLUB = 8;
  // npos stands for a comma not found: with no comma at all, the whole code is taken as the face
  // field.
  std::size_t commas[2] = {std::string_view::npos, std::string_view::npos};
  std::size_t third = std::string_view::npos;  // where the third field ends
  int seen = 0;
  unsigned letters = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    switch (code[i]) {
      case ',':
        if (seen < 2) commas[seen] = i;
        else if (seen == 2) third = i;
        ++seen;
        break;
      case 's': letters |= SPADE; break;
      case 'h': letters |= HEART; break;
      case 'd': letters |= DIAMOND; break;
      case 'c': letters |= CLUB; break;
      default: break;
    }
  }
  const auto face = faceOfField(code.substr(0, commas[0]));
  if (!face) return std::nullopt;
  std::int32_t deck = 0;
  if (commas[1] != std::string_view::npos) {
    const std::size_t start = commas[1] + 1;
    // In "10,h, 0" the commas lie at 2 and 4, so the third field is " 0" from index 5, which
    // integerOf trims and reads as 0.
    const std::string_view field =
        third == std::string_view::npos ? code.substr(start) : code.substr(start, third - start);
    deck = integerOf(field).value_or(0);
  }
  // The first of s, h, d, c that the code holds anywhere, in that order.
  const CardSymbols suit = (letters & SPADE)     ? CardSymbols::Spade
                           : (letters & HEART)   ? CardSymbols::Heart
                           : (letters & DIAMOND) ? CardSymbols::Diamond
                           : (letters & CLUB)    ? CardSymbols::Club
                                                 : CardSymbols::None;
  Card card = makeCard(suit, *face, deck);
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
