// The show's total alone, by arithmetic over the five cards instead of the awards' searches.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "cards/card.h"

namespace ft {

inline constexpr std::size_t SHOW_HAND_CARDS = 4;

// The same number as the sum of countShow's awards, for a fraction of the work: batch
// counting wants totals only. Records outside the dealt ranks and values go through the
// awards' searches instead.
std::int32_t showTotal(const std::array<const Card*, SHOW_HAND_CARDS>& hand, const Card& starter, bool cribCards);

// The totals of one kept four with starter after starter, as showTotal gives them: the four's
// own share (their groups' sums, ranks, suit, jacks) is worked out once, and what a starter's
// rank adds (fifteens, pairs, runs) once a rank, so each further starter of that rank costs only
// its suit (flush, nobs). The weighing of throws asks this for every throw and every starter.
class KeptHandTotals {
 public:
  KeptHandTotals(const std::array<const Card*, SHOW_HAND_CARDS>& hand, bool cribCards);
  std::int32_t with(const Card& starter);

 private:
  std::int32_t rankPart(std::int32_t rank, std::int32_t value) const;
  std::int32_t suitPart(CardSymbols suit) const;

  static constexpr std::size_t RANK_SLOTS = 15;  // ranks 1 .. 13 by number, and a blank past the king

  std::array<const Card*, SHOW_HAND_CARDS> mHand;
  bool mCribCards;
  bool mDealt = true;           // false: a record outside the dealt ranks, left to showTotal
  std::uint64_t mWays = 1;      // nibble s: the groups of the four that add up to s
  std::array<std::int32_t, RANK_SLOTS> mOfRank{};
  std::int32_t mPairPoints = 0;
  bool mFlush = false;
  std::uint32_t mNobsSuits = 0;  // one bit a suit: a held jack of it
  // What a starter of each rank adds, for the counting value it was worked out for (0: not yet).
  std::array<std::int32_t, RANK_SLOTS> mRankPoints{};
  std::array<std::int32_t, RANK_SLOTS> mRankPointsValue{};
};

}  // namespace ft
