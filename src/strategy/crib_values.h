// What a pair of cards thrown to the crib is worth on average, for the dealer and for the pone.
#pragma once

#include <cstdint>

namespace ft {

enum class CribOwner { Mine, Theirs };

// Ranks are face values, ace 1 to king 13. The table assumes the other side throws sensibly
// (the pone keeps the dealer's crib low, the dealer feeds it), as tools/make_crib_values.cpp
// simulates; suits are ignored, so a flush chance is averaged in.
inline constexpr std::int32_t RANK_COUNT = 13;

// The generator's output, indexed [rank - 1][rank - 1], symmetric.
struct CribValueTable {
  double mDealer[RANK_COUNT][RANK_COUNT];
  double mPone[RANK_COUNT][RANK_COUNT];
};

// The checked-in table.
const CribValueTable& cribValueTable();

// 0 for a rank outside 1 to 13. Inline: the throw weighing asks it for each of its 15 throws.
inline double expectedCribPoints(std::int32_t rankA, std::int32_t rankB, CribOwner owner,
                                 const CribValueTable& table = cribValueTable()) {
  const auto isRank = [](std::int32_t rank) { return rank >= 1 && rank <= RANK_COUNT; };
  if (!isRank(rankA) || !isRank(rankB)) return 0.0;
  const auto& values = owner == CribOwner::Mine ? table.mDealer : table.mPone;
  return values[rankA - 1][rankB - 1];
}

}  // namespace ft
