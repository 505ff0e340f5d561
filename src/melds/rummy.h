// The finder of runs and sets among card records; holds nothing between calls.
#pragma once

#include <vector>

#include "cards/card.h"
#include "cards/card_list.h"
#include "melds/meld.h"

namespace ft {

class Rummy {
 public:
  // Every run of three or more consecutive ranks, suits ignored, duplicates removed; each
  // run sorted by rank. Sorts the given list by rank. One call finds the runs through the
  // first copies of a repeated face it meets; the show also searches the reversed list.
  std::vector<Meld> getPureSequences(CardList& cards);
  // The melds that are not duplicates of an earlier one, in their order; a later, shorter
  // meld counts as a duplicate. Sorts the given melds.
  std::vector<Meld> removeDupes(std::vector<Meld>& melds);
  // Every group of two or more cards of one face, in the order found, each sorted by rank;
  // their cards are removed from the given list.
  std::vector<Meld> getSets(CardList& cards);
  // Same face value, different suits.
  bool isSet(const Card& card, const Card* other) const;

 private:
  bool isSequence(Meld& meld) const;
  bool areEqualMelds(Meld& meld1, Meld& meld2) const;
};

}  // namespace ft
