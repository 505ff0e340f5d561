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

}  // namespace

std::optional<Card> parseCardNotation(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const auto face = faceOfRank(text.substr(0, text.size() - 1));
  const auto suit = suitOfLetter(text.back());
  if (!face || !suit) return std::nullopt;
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
