// The sort procedure: order by rank or face value, and where equal cards end up.
#include <gtest/gtest.h>

#include "cards/card_sorters.h"
#include "support/card_literals.h"

namespace ft {
namespace {

using test::Cards;
using test::notationOf;

// Sorts small hands written in card notation and compares the result as text, under the rank order
// and the face value order. Where equal cards end up depends on how many there are: the tested
// lists of two and of four or more keep their order, while three cards go through fixed swaps that
// can turn a pair round.
TEST(CardSorters, AceIsLowestAndKingAboveQueenUnderBoth) {
  const Cards cards("KS QH AD 2C");
  CardList byRank = cards.list();
  sortCards(byRank, RankSorter{});
  EXPECT_EQ(notationOf(byRank), "AD 2C QH KS");
  CardList byValue = cards.list();
  sortCards(byValue, ValueSorter{});
  EXPECT_EQ(notationOf(byValue), "AD 2C QH KS");
}

TEST(CardSorters, ValueSorterUsesFaceValueNotCountingValue) {
  const Cards cards("KS 10H JD");  // all three count 10
  CardList list = cards.list();
  sortCards(list, ValueSorter{});
  // By counting value the three would tie and the king could stay in front; face values 10, 11 and
  // 13 decide it.
  EXPECT_EQ(notationOf(list), "10H JD KS");
  // Positive when the first card is the higher, as with king against ten.
  EXPECT_EQ(RankSorter{}.Compare(cards[0], cards[1]), 1);
  EXPECT_EQ(RankSorter{}.Compare(cards[1], cards[0]), -1);
  EXPECT_EQ(ValueSorter{}.Compare(cards[0], cards[0]), 0);
}

TEST(CardSorters, EqualRanksKeepTheirOrderForTwoAndForFourOrMore) {
  struct Case {
    const char* before;
    const char* after;
  };
  // Lists of 2, 5, 6, 4 and 16 cards; three is left out because it behaves differently.
  const Case cases[] = {
      {"5H 5C", "5H 5C"},
      {"5H 3D 5C AS 3C", "AS 3D 3C 5H 5C"},
      {"9C 5H KD 5S 2C QH", "2C 5H 5S 9C QH KD"},
      {"7D 7C 7H 7S", "7D 7C 7H 7S"},
      {"KC KD QS QH JC JD 10S 10H 9C 9D 8S 8H 7C 7D 6S 6H", "6S 6H 7C 7D 8S 8H 9C 9D 10S 10H JC JD QS QH KC KD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    const Cards cards(c.before);
    CardList list = cards.list();
    sortCards(list, RankSorter{});
    EXPECT_EQ(notationOf(list), c.after);
  }
}

TEST(CardSorters, ThreeCardsGoThroughThreeFixedSwaps) {
  // The first swap (first, third) carries the first two past the second.
  const Cards cards("2H 2C AS");
  CardList list = cards.list();
  sortCards(list, RankSorter{});
  // The ace and the two of hearts change places, which leaves that two behind the two of clubs; no
  // later swap puts the pair back.
  EXPECT_EQ(notationOf(list), "AS 2C 2H");
  // With the highest card already last nothing is swapped, so the pair keeps its order.
  const Cards inOrder("2H 2C 3S");
  CardList kept = inOrder.list();
  sortCards(kept, RankSorter{});
  EXPECT_EQ(notationOf(kept), "2H 2C 3S");
}

TEST(CardSorters, SortsCardValuesAndShortLists) {
  // Here the records themselves are moved, not pointers to them; the two fives stay diamond before
  // spade.
  std::vector<Card> values{test::card("9C"), test::card("AH"), test::card("5D"), test::card("5S")};
  sortCards(values, RankSorter{});
  EXPECT_EQ(values[0].toString(), "H1");
  EXPECT_EQ(values[1].toString(), "D5");
  EXPECT_EQ(values[2].toString(), "S5");
  EXPECT_EQ(values[3].toString(), "C9");
  CardList empty;
  sortCards(empty, RankSorter{});
  EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace ft
