// The two card orderings and the one sort procedure every card list goes through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "cards/card_list.h"

namespace ft {

struct RankSorter {
  std::int32_t Compare(const Card& lhs, const Card& rhs) const {
    return lhs.mRank < rhs.mRank ? -1 : (lhs.mRank > rhs.mRank ? 1 : 0);
  }
};

// Orders by face number, not by counting value.
struct ValueSorter {
  std::int32_t Compare(const Card& lhs, const Card& rhs) const {
    return lhs.mFaceValue < rhs.mFaceValue ? -1 : (lhs.mFaceValue > rhs.mFaceValue ? 1 : 0);
  }
};

// Where equal cards end up is a rule, not an accident: lists of 2 and of 4 or more keep
// equal cards in their prior order (the show's run count and the AI's discard rely on it),
// while 3 cards go through three fixed compare-and-swap steps, which may reorder them.
// cardOf maps a list element to its Card record, so lists of card objects sort the same way.
template <class List, class Sorter, class CardOf>
void sortCards(List& list, const Sorter& sorter, CardOf cardOf) {
  const std::size_t n = list.size();
  auto greater = [&](const auto& a, const auto& b) { return sorter.Compare(cardOf(a), cardOf(b)) > 0; };
  auto compareAndSwap = [&](std::size_t i, std::size_t j) {
    if (greater(list[i], list[j])) std::swap(list[i], list[j]);
  };
  if (n < 2) return;
  // Two cards take the insertion pass below, which is that one compare-and-swap: it reads
  // the pair element by element, where a swap of both at once stalls on freshly built lists.
  if (n == 3) {
    compareAndSwap(0, 1);
    compareAndSwap(0, 2);
    compareAndSwap(1, 2);
    return;
  }
  for (std::size_t i = 1; i < n; ++i) {
    auto moving = std::move(list[i]);
    std::size_t j = i;
    for (; j > 0 && greater(list[j - 1], moving); --j) list[j] = std::move(list[j - 1]);
    list[j] = std::move(moving);
  }
}

template <class Sorter>
void sortCards(CardList& cards, const Sorter& sorter) {
  sortCards(cards, sorter, [](const Card* card) -> const Card& { return *card; });
}

template <class Sorter>
void sortCards(std::vector<Card>& cards, const Sorter& sorter) {
  sortCards(cards, sorter, [](const Card& card) -> const Card& { return card; });
}

}  // namespace ft
