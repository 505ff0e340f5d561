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
// What is left is a list of places, so the items themselves move once each.
template <class T>
std::vector<T> drawEachFromWhatIsLeft(std::vector<T>& list, Random& random) {
  std::vector<T> drawn;
  drawn.reserve(list.size());
  std::vector<std::size_t> left(list.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
  while (!left.empty()) {
    const auto i = static_cast<std::size_t>(random.below(static_cast<int>(left.size())));
    drawn.push_back(std::move(list[left[i]]));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
  list.clear();
  return drawn;
}

}  // namespace ft
