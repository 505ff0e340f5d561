// The throw to the crib that leaves the best expected points, as a pure rule over the dealt six.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "cards/card.h"
#include "strategy/crib_values.h"

namespace ft {

inline constexpr std::size_t DEALT_CARDS = 6;
inline constexpr std::size_t KEPT_CARDS = 4;

struct ThrowOption {
  std::array<std::size_t, 2> mThrown{};  // positions in the dealt six, ascending
  double mHandPoints = 0.0;              // the kept four's exact average over the possible starters
  double mCribPoints = 0.0;              // the thrown pair's crib value: added to one's own, taken off the other's
  double value() const { return mHandPoints + mCribPoints; }
};

// The show's points of the four kept cards, averaged over every starter that is not among `seen`
// (the thrower's own six). 0 for a list that is not four cards.
double averageHandPoints(std::span<const Card> kept, std::span<const Card> seen);

// All fifteen throws of the six, best first; equal values keep the order of their positions,
// so the same six always give the same answer. Empty unless six cards are given.
std::vector<ThrowOption> rankThrows(std::span<const Card> dealt, CribOwner owner,
                                   const CribValueTable& cribValues = cribValueTable());

// rankThrows' first, without ranking the rest: the first of the throws worth most.
std::optional<ThrowOption> bestThrow(std::span<const Card> dealt, CribOwner owner,
                                     const CribValueTable& cribValues = cribValueTable());

}  // namespace ft
