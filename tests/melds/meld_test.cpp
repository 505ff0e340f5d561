// Meld's list operations and its two notions of the same card.
#include <gtest/gtest.h>

#include "melds/meld.h"
#include "support/card_literals.h"

namespace ft {
namespace {

using test::Cards;
using test::notationOf;

// Only a match in both face and suit is refused: the second 5H leaves the count at 1, while 5S
// shares just the face and goes in.
TEST(Meld, AddCardSkipsTheSameFaceAndSuitOnly) {
  const Cards cards("5H 5H 5S");  // two records of the same card, as from two packs
  Meld meld;
  meld.addCard(cards[0]);
  meld.addCard(cards[1]);
  EXPECT_EQ(meld.getCardCount(), 1);
  meld.addCard(cards[2]);
  EXPECT_EQ(notationOf(meld.getAllCards()), "5H 5S");
}

// Neither the list constructor nor addCardList makes the duplicate check that addCard makes, so
// two 5H records count 2 and then 4.
TEST(Meld, ListConstructorAndAddCardListKeepDuplicates) {
  const Cards cards("5H 5H");
  Meld meld(cards.list());
  EXPECT_EQ(meld.getCardCount(), 2);
  meld.addCardList(cards.list());
  EXPECT_EQ(meld.getCardCount(), 4);
  // The meld keeps its own list of card pointers, so emptying the caller's list does not shorten
  // it.
  CardList given = cards.list();
  Meld own(given);
  given.clear();
  EXPECT_EQ(own.getCardCount(), 2);
}

// The sort must be stable: 3D stays before 3C and 5H before 5C, as they were given. The ace ranks
// lowest.
TEST(Meld, SortKeepsEqualRanksInOrder) {
  const Cards cards("5H 3D 5C AS 3C");
  Meld meld(cards.list());
  meld.sort();
  EXPECT_EQ(notationOf(meld.getAllCards()), "AS 3D 3C 5H 5C");
}

TEST(Meld, GetAllCardsIsTheMeldsOwnList) {
  const Cards cards("9C 2D");
  Meld meld(cards.list());
  // The swap goes through the returned reference and reorders the meld itself, so 2D is now its
  // first card.
  std::swap(meld.getAllCards()[0], meld.getAllCards()[1]);
  EXPECT_EQ(meld.getFirstCard().toString(), "D2");
  EXPECT_EQ(meld.getLastCard().toString(), "C9");
  meld.clear();
  EXPECT_EQ(meld.getCardCount(), 0);
}

TEST(Meld, SumsByCountingValue) {
  const Cards cards("KS 5D AH 9C");
  Meld meld(CardList{&cards[0], &cards[1], &cards[2]});
  // A king counts 10 and an ace 1: 10 + 5 + 1 = 16.
  EXPECT_EQ(meld.getCardSum(), 16);
  EXPECT_EQ(meld.getCardSum(cards[3]), 16);  // not in the meld
  // A card that is in the meld is left out of the sum: 16 - 5 = 11.
  EXPECT_EQ(meld.getCardSum(cards[1]), 11);
  EXPECT_EQ(Meld().getCardSum(), 0);
}

TEST(Meld, RemoveAndExistUseCompareAndTakeTheFirstMatch) {
  const Cards cards("5H 9C 5H 5S");
  Meld meld(CardList{&cards[0], &cards[1], &cards[2]});
  EXPECT_TRUE(meld.isCardExists(cards[2]));
  EXPECT_FALSE(meld.isCardExists(cards[3]));
  meld.removeCard(cards[2]);  // removes the first equal record, not the given one
  ASSERT_EQ(meld.getCardCount(), 2);
  // Addresses are compared because the two 5H records would read alike as text.
  EXPECT_EQ(meld.getAllCards()[0], &cards[1]);
  EXPECT_EQ(meld.getAllCards()[1], &cards[2]);
  meld.removeCard(cards[3]);
  EXPECT_EQ(meld.getCardCount(), 2);
}

// The 5 is held but lies in the middle, so asking for it gives null; only the first and last cards
// can be returned.
TEST(Meld, IsRankExistLooksAtTheEndsOnly) {
  const Cards cards("4C 5D 6H");
  const Meld meld(cards.list());
  EXPECT_EQ(meld.isRankExist(5), nullptr);
  EXPECT_EQ(meld.isRankExist(4), &cards[0]);
  EXPECT_EQ(meld.isRankExist(6), &cards[2]);
}

TEST(Meld, ToStringListsSuitInitialAndFaceValue) {
  const Cards cards("5H JS");
  EXPECT_EQ(Meld(cards.list()).toString(), "H5 S11 ");
  EXPECT_EQ(Meld().toString(), "");
}

TEST(Meld, SuitedNeighbours) {
  const Cards cards("5H 6H 6S 7H 9H");
  // The first argument must be the same suit and one rank above the second: 6H follows 5H, but 6S
  // differs in suit and 9H leaves a gap after 7H.
  EXPECT_TRUE(Meld::isSequence(&cards[1], &cards[0]));
  EXPECT_FALSE(Meld::isSequence(&cards[2], &cards[0]));
  EXPECT_FALSE(Meld::isSequence(&cards[4], &cards[3]));
  EXPECT_FALSE(Meld::isSequence(nullptr, &cards[0]));
  EXPECT_TRUE(Meld(CardList{&cards[0], &cards[1], &cards[3]}).verifySequence());
  // Two neighbours are too few for a run, and below a single 6S among hearts spoils one of three
  // cards.
  EXPECT_FALSE(Meld(CardList{&cards[0], &cards[1]}).verifySequence());
  EXPECT_FALSE(Meld(CardList{&cards[0], &cards[2], &cards[3]}).verifySequence());
}

}  // namespace
}  // namespace ft
