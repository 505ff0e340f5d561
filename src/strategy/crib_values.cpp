// The checked-in crib table and its lookup.
#include "strategy/crib_values.h"

namespace ft {
namespace {

// Made by tools/make_crib_values.cpp; rerun it to refresh the numbers.
constexpr CribValueTable TABLE = {
#include "strategy/crib_values_table.inc"
};

bool isRank(std::int32_t rank) { return rank >= 1 && rank <= RANK_COUNT; }

}  // namespace

const CribValueTable& cribValueTable() { return TABLE; }

double expectedCribPoints(std::int32_t rankA, std::int32_t rankB, CribOwner owner, const CribValueTable& table) {
  if (!isRank(rankA) || !isRank(rankB)) return 0.0;
  const auto& values = owner == CribOwner::Mine ? table.mDealer : table.mPone;
  return values[rankA - 1][rankB - 1];
}

}  // namespace ft
