// An ordered group of references to card records: a run, a set, a fifteen, a flush.
#pragma once

#include <cstdint>
#include <string>

#include "cards/card.h"
#include "cards/card_list.h"

namespace ft {

// Holds references only; the records belong to their card objects.
class Meld {
 public:
  CardList mCards;

  Meld() = default;
  explicit Meld(const CardList& cards);  // keeps duplicates the list holds

  // Ascending by rank; equal ranks keep their order except in a meld of three.
  void sort();
  // Skips a card whose face value and suit are already in the meld.
  void addCard(const Card& card) {
    for (const Card* held : mCards) {
      if (held->mFaceValue == card.mFaceValue && held->mSymbol == card.mSymbol) return;
    }
    mCards.push_back(&card);
  }
  void addCardList(const CardList& cards) {
    for (const Card* card : cards) mCards.push_back(card);
  }
  void clear() { mCards.clear(); }

  const Card& getLastCard() const { return *mCards.back(); }    // needs a card
  const Card& getFirstCard() const { return *mCards.front(); }  // needs a card
  std::int32_t getCardCount() const { return static_cast<std::int32_t>(mCards.size()); }
  // The meld's own list: sorting or changing it changes the meld.
  CardList& getAllCards() { return mCards; }
  const CardList& getAllCards() const { return mCards; }

  // Looks at the two ends only, taking the meld as sorted.
  const Card* isRankExist(std::int32_t rank) const;
  std::int32_t getCardSum() const;
  std::int32_t getCardSum(const Card& excludeCard) const;
  // Removes the first card that compares equal (Card::compare).
  void removeCard(const Card& cardToRem);
  bool isCardExists(const Card& cardToRem) const;
  std::string toString() const;

  // Same-suit neighbours in the meld's current order, three cards or more.
  bool verifySequence() const;
  // Same suit and neighbouring ranks.
  static bool isSequence(const Card* nextCard, const Card* card);
};

}  // namespace ft
