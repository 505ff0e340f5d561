// The computer's discard: the stable rank sort of its hand, the first two.
#include "match/computer_discard.h"

#include "cards/card_sorters.h"

namespace ft {

namespace {

constexpr std::size_t DISCARD_SIZE = 2;

}  // namespace

CardList computerDiscard(const CardList& hand) {
  CardList sorted = hand;
  sortCards(sorted, RankSorter{});
  CardList thrown;
  for (std::size_t i = 0; i < DISCARD_SIZE && i < sorted.size(); ++i) thrown.push_back(sorted[i]);
  return thrown;
}

}  // namespace ft
