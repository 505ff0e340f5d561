// Every card of one pack once, and whether a card is among others, for rules that look over the
// cards not yet seen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "cards/card.h"

namespace ft {

inline constexpr std::size_t CARDS_IN_PACK = 52;

// Clubs, diamonds, hearts, spades; ace to king in each.
std::span<const Card> everyCard();

// The card's place in the pack (suit by suit, ace to king) when it is one of the pack's 52 as the
// deck makes them, else -1: two such records pass the rules' test of one card exactly when their
// places agree.
inline std::int32_t packPlace(const Card& card) {
  constexpr std::int32_t SUITS = 4, FACES = 13, COURT_VALUE = 10;
  const auto suit = static_cast<std::int32_t>(card.mSymbol);
  if (suit < 0 || suit >= SUITS || card.mFaceValue < 1 || card.mFaceValue > FACES ||
      card.mValue != std::min(card.mFaceValue, COURT_VALUE))
    return -1;
  return suit * FACES + card.mFaceValue - 1;
}

// By the rules' test of one card (`Card::compare`), wherever the records lie.
bool isAmong(const Card& card, std::span<const Card> cards);

// Cards as a set by the same test, one bit a card of the pack: for rules that ask of every
// card of the pack whether it is among a few (the starters a kept hand may meet).
class PackSet {
 public:
  PackSet() = default;
  explicit PackSet(std::span<const Card> cards) { add(cards); }
  void add(std::span<const Card> cards);
  void add(const Card& card);
  bool has(const Card& card) const;

 private:
  std::uint64_t mBits = 0;
  std::vector<Card> mOthers;  // records that are none of the pack's 52 (a joker), tested one by one
};

}  // namespace ft
