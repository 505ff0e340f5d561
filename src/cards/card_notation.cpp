// Reading and writing the short card notation.
#include "cards/card_notation.h"

namespace ft {
namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::optional<FaceCards> faceOfRank(std::string_view rank) {
  if (rank.size() == 2) {
    if (rank[0] == '1' && rank[1] == '0') return FaceCards::Ten;
    return std::nullopt;
  }
  if (rank.size() != 1) return std::nullopt;
  const char r = upper(rank[0]);
  if (r >= '2' && r <= '9') return static_cast<FaceCards>(r - '0');
  switch (r) {
    case 'A': return FaceCards::Ace;
    case 'T': return FaceCards::Ten;
    case 'J': return FaceCards::Jack;
    case 'Q': return FaceCards::Queen;
    case 'K': return FaceCards::King;
    default: return std::nullopt;
  }
}

std::optional<CardSymbols> suitOfLetter(char letter) {
  switch (upper(letter)) {
    case 'C': return CardSymbols::Club;
    case 'D': return CardSymbols::Diamond;
    case 'H': return CardSymbols::Heart;
    case 'S': return CardSymbols::Spade;
    default: return std::nullopt;
  }
}

// The suit signs in UTF-8, black and white (U+2660 to U+2667): E2 99 then one of these.
constexpr char SIGN_PREFIX[] = "\xE2\x99";
constexpr std::size_t SIGN_BYTES = 3;
// Pasted signs often carry a variation selector asking for text or emoji style (U+FE0E, U+FE0F).
constexpr char VARIATION_PREFIX[] = "\xEF\xB8";
constexpr std::size_t VARIATION_BYTES = 3;

std::optional<CardSymbols> suitOfSign(unsigned char last) {
  switch (last) {
    case 0xA0: case 0xA4: return CardSymbols::Spade;
    case 0xA1: case 0xA5: return CardSymbols::Heart;
    case 0xA2: case 0xA6: return CardSymbols::Diamond;
    case 0xA3: case 0xA7: return CardSymbols::Club;
    default: return std::nullopt;
  }
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Splits off the suit, a letter or a sign; `rank` keeps the rest.
std::optional<CardSymbols> takeSuit(std::string_view text, std::string_view& rank) {
  if (text.size() > VARIATION_BYTES && endsWith(text.substr(0, text.size() - 1), VARIATION_PREFIX)) {
    const auto selector = static_cast<unsigned char>(text.back());
    if (selector != 0x8E && selector != 0x8F) return std::nullopt;
    text.remove_suffix(VARIATION_BYTES);
  }
  if (text.size() > SIGN_BYTES && endsWith(text.substr(0, text.size() - 1), SIGN_PREFIX)) {
    rank = text.substr(0, text.size() - SIGN_BYTES);
    return suitOfSign(static_cast<unsigned char>(text.back()));
  }
  if (text.size() < 2) return std::nullopt;
  rank = text.substr(0, text.size() - 1);
  return suitOfLetter(text.back());
}

}  // namespace

std::optional<Card> parseCardNotation(std::string_view text) {
  std::string_view rank;
  const auto suit = takeSuit(text, rank);
  if (!suit) return std::nullopt;
  const auto face = faceOfRank(rank);
  if (!face) return std::nullopt;
  return makeCard(*suit, *face);
}

std::string cardNotation(const Card& card) {
  // Built by appending: g++ 12 warns falsely (-Wrestrict) on assigning short literals here.
  std::string text;
  switch (card.mFaceCard) {
    case FaceCards::Ace: text.push_back('A'); break;
    case FaceCards::Jack: text.push_back('J'); break;
    case FaceCards::Queen: text.push_back('Q'); break;
    case FaceCards::King: text.push_back('K'); break;
    case FaceCards::None: text.push_back('?'); break;
    default: text.append(std::to_string(card.mFaceValue)); break;
  }
  text.push_back(suitInitial(card.mSymbol));
  return text;
}

}  // namespace ft
