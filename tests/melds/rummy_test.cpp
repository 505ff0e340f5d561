// The run search, the removal of duplicate runs and the set search.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/full_pack.h"
#include "melds/rummy.h"
#include "platform/random.h"
#include "support/card_literals.h"

namespace ft {
namespace {

using test::Cards;
using test::notationOf;

std::vector<std::string> textsOf(const std::vector<Meld>& melds) {
  std::vector<std::string> texts;
  for (const Meld& meld : melds) texts.push_back(notationOf(meld.mCards));
  return texts;
}

using Texts = std::vector<std::string>;

TEST(RummyRuns, OneSearchFindsTheseRuns) {
  struct Case {
    const char* cards;
    Texts runs;
  };
  const Case cases[] = {
      {"3C 4C 5D 6H KS", {"3C 4C 5D 6H"}},  // the piece 4-5-6 from the six is a duplicate
      {"3C 4C 4D 5H 9S", {"3C 4C 5H", "3C 4D 5H"}},
      {"3C 3D 4C 4D 5H", {"3C 4C 5H", "3D 4C 5H", "3C 4D 5H"}},
      {"3C 4C 5C 5D 5H", {"3C 4C 5C", "3C 4C 5D"}},
      {"AC 2D 3H", {"AC 2D 3H"}},
      {"QC KD AH", {}},
      {"4C 5D 5H 6S", {"4C 5D 6S", "4C 5H 6S"}},
      {"AS 2H 3C 4D 7S 8H 9C", {"AS 2H 3C 4D"}},  // a later, shorter run is dropped too
      {"5H 6H", {}},
      {"5H", {}},
      {"", {}},
      {"AD 6S 8S 9D AS", {}},  // groups of one or two are no runs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    const Cards cards(c.cards);
    CardList list = cards.list();
    EXPECT_EQ(textsOf(Rummy().getPureSequences(list)), c.runs);
  }
}

TEST(RummyRuns, TheReversedListMeetsTheOtherCopies) {
  const Cards cards("3C 4C 5C 5D 5H");
  CardList list = cards.list();
  Rummy().getPureSequences(list);
  EXPECT_EQ(notationOf(list), "3C 4C 5C 5D 5H");  // sorted in place, equal ranks in order
  std::reverse(list.begin(), list.end());
  EXPECT_EQ(textsOf(Rummy().getPureSequences(list)), (Texts{"3C 4C 5H", "3C 4C 5D"}));

  const Cards doubleDouble("3C 3D 4C 4D 5H");
  CardList reversed = doubleDouble.list();
  std::reverse(reversed.begin(), reversed.end());
  const Texts fromReversed = textsOf(Rummy().getPureSequences(reversed));
  EXPECT_NE(std::find(fromReversed.begin(), fromReversed.end(), "3D 4D 5H"), fromReversed.end());
}

// Dealt faces take a shorter run test than other records; records ranked the same way but
// outside the dealt ranks take the long one, and both must find the same runs in the same order.
TEST(RummyRuns, DealtFacesFindWhatTheFullTestFinds) {
  Random random(44);
  const std::span<const Card> pack = everyCard();
  for (int trial = 0; trial < 1500; ++trial) {
    std::vector<Card> dealt;
    const int length = 1 + random.below(7);
    const int low = random.below(8);
    for (int i = 0; i < length; ++i) dealt.push_back(pack[static_cast<std::size_t>(random.below(4) * 13 + low + random.below(6))]);
    std::vector<Card> shifted = dealt;
    for (Card& card : shifted) card.mRank += 20;
    CardList plain, odd;
    for (std::size_t i = 0; i < dealt.size(); ++i) {
      plain.push_back(&dealt[i]);
      odd.push_back(&shifted[i]);
    }
    const Texts fast = textsOf(Rummy().getPureSequences(plain));
    const Texts full = textsOf(Rummy().getPureSequences(odd));
    ASSERT_EQ(fast, full) << notationOf(plain);
    ASSERT_EQ(notationOf(plain), notationOf(odd));
  }
}

TEST(RummyDupes, ShorterLaterMeldsAreDuplicatesLongerOnesAreNot) {
  const Cards cards("3C 4C 5D 6H 4D");
  auto meldOf = [&](std::initializer_list<std::size_t> picks) {
    Meld meld;
    for (std::size_t i : picks) meld.mCards.push_back(&cards[i]);
    return meld;
  };
  Rummy rummy;
  std::vector<Meld> suitsDiffer{meldOf({0, 1, 2}), meldOf({0, 4, 2})};
  EXPECT_EQ(rummy.removeDupes(suitsDiffer).size(), 2u);
  std::vector<Meld> longFirst{meldOf({0, 1, 2, 3}), meldOf({4, 2, 3})};
  EXPECT_EQ(textsOf(rummy.removeDupes(longFirst)), (Texts{"3C 4C 5D 6H"}));
  std::vector<Meld> shortFirst{meldOf({2, 4, 0}), meldOf({0, 1, 2, 3})};
  EXPECT_EQ(textsOf(rummy.removeDupes(shortFirst)), (Texts{"3C 4D 5D", "3C 4C 5D 6H"}));  // sorted too
  std::vector<Meld> same{meldOf({0, 1, 2}), meldOf({2, 1, 0}), meldOf({0, 1, 2})};
  EXPECT_EQ(rummy.removeDupes(same).size(), 1u);
}

TEST(RummySets, EveryGroupOfAFaceOnceAndItsCardsTaken) {
  struct Case {
    const char* cards;
    Texts sets;
    const char* left;
  };
  const Case cases[] = {
      {"5C 5D JH 5S 5H", {"5C 5D 5S 5H"}, "JH"},
      // After a set leaves, the next start is one further on: 2D is passed over as a start
      // and collected from 2S instead.
      {"9C 2D 9H 2S KC", {"9C 9H", "2S 2D"}, "KC"},
      {"7C 8D 7H 8S 8C", {"7C 7H", "8S 8D 8C"}, ""},
      {"AC 2C 3C 4C 5C", {}, "AC 2C 3C 4C 5C"},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cards);
    const Cards cards(c.cards);
    CardList list = cards.list();
    EXPECT_EQ(textsOf(Rummy().getSets(list)), c.sets);
    EXPECT_EQ(notationOf(list), c.left);
  }
}

TEST(RummySets, SameSuitIsNoSet) {
  const Cards cards("5C 5C 5D");
  Rummy rummy;
  EXPECT_FALSE(rummy.isSet(cards[0], &cards[1]));
  EXPECT_TRUE(rummy.isSet(cards[0], &cards[2]));
  EXPECT_FALSE(rummy.isSet(cards[0], nullptr));
}

}  // namespace
}  // namespace ft
