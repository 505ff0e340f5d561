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

}  // namespace ft
