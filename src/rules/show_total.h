// The show's total alone, by arithmetic over the five cards instead of the awards' searches.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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
class StarterTally;

class KeptHandTotals {
 public:
  KeptHandTotals(const std::array<const Card*, SHOW_HAND_CARDS>& hand, bool cribCards);
  std::int32_t with(const Card& starter);
  // The sum of `with` over every starter of the tally: each rank's share once, times the
  // starters of that rank, and each suit's once, times the starters of that suit. None for a
  // four outside the dealt records, which goes starter by starter.
  std::optional<std::int32_t> sumOver(const StarterTally& starters);

 private:
  std::int32_t rankPart(std::int32_t rank, std::int32_t value);
  std::int32_t runPointsWith(std::size_t slot);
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
  std::int32_t mOwnRunPoints = -1;  // the four's runs, worked out when first asked (-1: not yet)
  // What a starter of each rank adds, for the counting value it was worked out for (0: not yet).
  std::array<std::int32_t, RANK_SLOTS> mRankPoints{};
  std::array<std::int32_t, RANK_SLOTS> mRankPointsValue{};
};

// The starters a kept four may meet, counted by rank and by suit. Records outside the dealt
// ranks and values, or whose rank another counting value already claimed, are kept aside and
// counted one by one.
class StarterTally {
 public:
  void add(const Card& starter);
  // Takes back one starter that was added, a record of the dealt ranks and values.
  void remove(const Card& starter);
  std::int32_t count() const { return mCount; }

 private:
  friend class KeptHandTotals;
  friend std::optional<std::int32_t> sumOfShowTotals(const std::array<const Card*, SHOW_HAND_CARDS>& hand,
                                                     bool cribCards, const StarterTally& starters);
  static constexpr std::size_t RANK_SLOTS = 15;
  static constexpr std::size_t SUITS = 4;

  std::array<std::int32_t, RANK_SLOTS> mOfRank{};
  std::array<std::int32_t, RANK_SLOTS> mValueOfRank{};
  std::array<std::int32_t, SUITS> mOfSuit{};
  std::vector<const Card*> mOdd;
  std::int32_t mCount = 0;
  bool mCountedAsDealt = true;  // every tallied rank counts as the deck counts it
};

// KeptHandTotals(hand, cribCards).sumOver(starters), for a four and starters of the dealt ranks
// and values read from a table of what each starter rank adds to each four of ranks.
std::optional<std::int32_t> sumOfShowTotals(const std::array<const Card*, SHOW_HAND_CARDS>& hand, bool cribCards,
                                            const StarterTally& starters);

// The same table, for callers that weigh many fours of plain ranks and add the suits
// themselves. A four of ranks, ace 1 to king 13 ascending (repeats allowed), is numbered by
// adding one term a place; its row holds what a starter of each rank adds in fifteens, pairs
// and runs (slot r for rank r, slot 0 is 0), those thirteen added up, and the four's own ranks'
// slots added up.
struct StarterRankRow {
  std::array<std::int8_t, 14> mPoints{};
  std::int16_t mOwnSum = 0;
  std::int32_t mSum = 0;
};
std::size_t fourOfRanksTerm(std::size_t place, std::int32_t rank);
// The rows by a four's number, made on first use.
const StarterRankRow* starterRankRows();

}  // namespace ft
