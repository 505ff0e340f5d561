// The one order a pack is built in and the one way it is shuffled: the deck's card objects and
// the match's records come out alike for the same generator.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cards/card.h"
#include "platform/random.h"

namespace ft {

// Built suit by suit in this order, two to ace in each.
inline constexpr const char* PACK_FACES[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
inline constexpr const char* PACK_SUITS[] = {"c", "s", "h", "d"};

// One pack's records (deck number 0) in the build order.
std::vector<Card> packInBuildOrder();

// Each item drawn uniformly from what is left, until none is; `list` is left empty.
template <class T>
std::vector<T> drawEachFromWhatIsLeft(std::vector<T>& list, Random& random) {
  std::vector<T> drawn;
  drawn.reserve(list.size());
  while (!list.empty()) {
    const auto i = static_cast<std::size_t>(random.below(static_cast<int>(list.size())));
    drawn.push_back(std::move(list[i]));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return drawn;
}

}  // namespace ft
