// Meld's list operations.
#include "melds/meld.h"

#include <cstdlib>

#include "cards/card_sorters.h"

namespace ft {

// Copies the list of pointers, not the cards, so the records must outlive the meld.
Meld::Meld(const CardList& cards) : mCards(cards) {}

void Meld::sort() { sortCards(mCards, RankSorter{}); }

// The argument is matched against mFaceValue, not mRank. With face values 4, 5, 6, asking for 4 or
// 6 finds a card, asking for 5 gives null.
const Card* Meld::isRankExist(std::int32_t rank) const {
  if (mCards.empty()) return nullptr;
  if (mCards.front()->mFaceValue == rank) return mCards.front();
  if (mCards.back()->mFaceValue == rank) return mCards.back();
  return nullptr;
}

std::int32_t Meld::getCardSum() const {
  std::int32_t sum = 0;
  for (const Card* card : mCards) sum += card->mValue;
  return sum;
}

std::int32_t Meld::getCardSum(const Card& excludeCard) const {
  std::int32_t sum = 0;
  for (const Card* card : mCards) {
    // Leaves out each card that compares equal, not just the first as removeCard does.
    if (!card->compare(&excludeCard)) sum += card->mValue;
  }
  return sum;
}

void Meld::removeCard(const Card& cardToRem) {
  for (auto it = mCards.begin(); it != mCards.end(); ++it) {
    if ((*it)->compare(&cardToRem)) {
      mCards.erase(it);
      // Erasing invalidates the iterator, so the loop must end here; a later duplicate stays.
      return;
    }
  }
}

bool Meld::isCardExists(const Card& cardToRem) const {
  for (const Card* card : mCards) {
    if (card->compare(&cardToRem)) return true;
  }
  return false;
}

std::string Meld::toString() const {
  std::string text;
  for (const Card* card : mCards) {
    text += card->toString();
    // The last card gets a space too.
    text += ' ';
  }
  return text;
}

bool Meld::verifySequence() const {
  if (mCards.size() < 3) return false;
  for (std::size_t i = 1; i < mCards.size(); ++i) {
    // Order matters, direction does not: 6, 5, 4 passes as 4, 5, 6 does.
    if (!isSequence(mCards[i], mCards[i - 1])) return false;
  }
  return true;
}

bool Meld::isSequence(const Card* nextCard, const Card* card) {
  if (nextCard == nullptr || card == nullptr || nextCard->mSymbol != card->mSymbol) return false;
  if (std::abs(nextCard->mRank - card->mRank) == 1) return true;
  // Reached when ranks are not one apart: face values 11 and 12 pass if both values are 10.
  return std::abs(nextCard->mValue - card->mValue) != 1 && std::abs(nextCard->mFaceValue - card->mFaceValue) == 1;
}

}  // namespace ft
