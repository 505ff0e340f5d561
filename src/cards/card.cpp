// Identity, text form and construction of card records.
#include "cards/card.h"

namespace ft {

// Builds card records and gives them their identity and text under the rules. makeCard sets the
// three numbers that compare and toString later read.
bool Card::compare(const Card* other) const {
  return other != nullptr && other->mFaceValue == mFaceValue && other->mSymbol == mSymbol &&
         other->mValue == mValue;
}

std::string Card::toString() const {
  std::string text(1, suitInitial(mSymbol));
  text += std::to_string(mFaceValue);
  return text;
}

Card makeCard(CardSymbols suit, FaceCards face, std::int32_t deck) {
  Card card;
  card.mSymbol = suit;
  card.mFaceCard = face;
  card.mDeck = deck;
  const auto faceNumber = static_cast<std::int32_t>(face);
  // The joker and the ace come first because their enum numbers, 15 and 14, are not the numbers
  // they play with.
  if (face == FaceCards::None) {
    card.mValue = card.mFaceValue = card.mRank = JOKER_VALUE;
  } else if (face == FaceCards::Ace) {
    card.mValue = card.mFaceValue = card.mRank = 1;
  } else {
    card.mFaceValue = card.mRank = faceNumber;
    // A king keeps 13 as face value and rank but counts 10; a seven is 7 in all three.
    card.mValue = faceNumber > 10 ? 10 : faceNumber;
  }
  return card;
}

char suitInitial(CardSymbols suit) {
  switch (suit) {
    case CardSymbols::Club: return 'C';
    case CardSymbols::Diamond: return 'D';
    case CardSymbols::Heart: return 'H';
    case CardSymbols::Spade: return 'S';
    case CardSymbols::None: break;
  }
  return 'N';
}

bool isRedSuit(CardSymbols suit) { return suit == CardSymbols::Heart || suit == CardSymbols::Diamond; }

}  // namespace ft
