// The computer's discard as a table: the dealt hand in table order, the two cards it throws.
#include "match/computer_discard.h"

#include <gtest/gtest.h>

#include "support/card_literals.h"

namespace ft {
namespace {

using test::Cards;
using test::notationOf;

TEST(ComputerDiscard, ThrowsTheTwoLowestRanksTheEarlierOfATieFirst) {
  struct Row {
    const char* hand;
    const char* thrown;
  };
  const Row rows[] = {
      {"7C 2D KH 2S AC 9D", "AC 2D"},     // the ace is lowest; of the two twos the first dealt
      {"KC KD KH KS QC JD", "JD QC"},     // court cards go by rank, not by their equal value
      {"5H 5C 5S 5D JH 10C", "5H 5C"},    // four of a kind: the hand's order decides
      {"10S 9S 8S 7S 6S 5S", "5S 6S"},    // a run it would keep is broken all the same
      {"AS AH 2C 3D 4H 5S", "AS AH"},
      {"QH 3C", "3C QH"},                 // a short hand gives both
      {"9D", "9D"},                       // and one card is all there is
      {"", ""},
  };
  for (const Row& r : rows) {
    const Cards hand(r.hand);
    EXPECT_EQ(notationOf(computerDiscard(hand.list())), r.thrown) << r.hand;
  }
}

TEST(ComputerDiscard, GivesTheHandsOwnRecordsAndLeavesTheHandAlone) {
  const Cards hand("7C 2D KH 2S AC 9D");
  const CardList before = hand.list();
  const CardList thrown = computerDiscard(before);
  ASSERT_EQ(thrown.size(), 2u);
  EXPECT_EQ(thrown[0], &hand[4]);
  EXPECT_EQ(thrown[1], &hand[1]);
  EXPECT_EQ(before, hand.list());
}

}  // namespace
}  // namespace ft
