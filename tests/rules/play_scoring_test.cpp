// The play's awards for the card just laid, and the pile tests behind them.
#include <gtest/gtest.h>

#include "cards/full_pack.h"
#include "platform/random.h"
#include "support/card_literals.h"
#include "rules/play_scoring.h"

namespace ft {
namespace {

using test::Cards;
using test::notationOf;
using Lines = std::vector<std::string>;

Lines awardsOfPile(const char* pile) {
  const Cards cards(pile);
  Lines lines;
  for (const Award& award : scorePlay(cards.list())) {
    lines.push_back(std::to_string(award.mPoints) + " [" + award.mReason + "] " + notationOf(award.mCards));
  }
  return lines;
}

TEST(PlayScoring, AwardsOfTheLastCardLaid) {
  struct Case {
    const char* pile;  // laying order, the card just laid last
    Lines awards;
  };
  const Case cases[] = {
      {"3C 4D 5H", {"3 [RUN] 3C 4D 5H"}},
      {"4C 6D 5H", {"3 [RUN] 4C 6D 5H", "2 [15 for] 4C 6D 5H"}},
      {"3C 4D 5H 2S", {"4 [RUN] 3C 4D 5H 2S"}},
      {"4C 5D 5H 6S", {}},  // the 5 repeats in every stretch holding the 6
      {"3C 4D 5H 3S", {"3 [RUN] 4D 5H 3S", "2 [15 for] 3C 4D 5H 3S"}},  // the 3 repeats in the four
      {"5C 5D 5H", {"6 [ 3 of a kind] 5H 5D 5C", "2 [15 for] 5C 5D 5H"}},
      {"2C 2D 2H 2S", {"12 [ 4 of a kind] 2S 2H 2D 2C"}},
      {"9C 9D", {"2 [ pair] 9D 9C"}},
      {"5C 6D 5H", {}},  // the two fives are not adjacent
      {"AC 2D 3H", {"3 [RUN] AC 2D 3H"}},
      {"QC KD AH", {}},  // the ace is low only
      {"10C 10D AH 5S 5D", {"2 [ pair] 5D 5S", "2 [thirty one] 10C 10D AH 5S 5D"}},
      {"KC 5D", {"2 [15 for] KC 5D"}},
      {"8C 7D 6H 5S 4C", {"5 [RUN] 8C 7D 6H 5S 4C"}},  // count 30: no other award
      {"KH", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile);
    EXPECT_EQ(awardsOfPile(c.pile), c.awards);
  }
}

TEST(PlayScoring, TupleOfACardNotYetLaid) {
  const Cards pile("7C 9D 9H");
  const Cards nine("9S");
  EXPECT_EQ(notationOf(isTuplePossible(nine[0], pile.list())), "9S 9H 9D");
  const Cards seven("7D");
  EXPECT_EQ(notationOf(isTuplePossible(seven[0], pile.list())), "7D");  // the 7C is not at the end
}

TEST(PlayScoring, RunIsTheLongestFinalStretchInPileOrder) {
  const Cards pile("KC 9D 2H 4S 3C");
  EXPECT_EQ(notationOf(isRunHit(pile.list())), "2H 4S 3C");
  const Cards none("2H 4S 6C");
  EXPECT_TRUE(isRunHit(none.list()).empty());
  Meld two(Cards("2H 3S").list());
  EXPECT_FALSE(isSequence(two));
}

TEST(PlayScoring, FifteenAndThirtyOneTakeTheWholePile) {
  const Cards pile("KC 5D");
  EXPECT_EQ(isFifteenPossible(pile.list(), pileCount(pile.list())).size(), 2u);
  EXPECT_TRUE(isThirtyOnePossible(pile.list(), 15).empty());
  EXPECT_EQ(isThirtyOnePossible(pile.list(), 31).size(), 2u);
  EXPECT_EQ(pileCount(Cards("KC QD AH 5S").list()), 26);
}

// The look-ahead's count of the points must be the awards' total for every pile it can meet,
// and for the odd records that go the awards' way.
TEST(PlayPoints, IsTheAwardsTotal) {
  const char* piles[] = {
      "",           "KH",          "3C 4D 5H",       "4C 6D 5H",       "3C 4D 5H 2S",     "4C 5D 5H 6S",
      "3C 4D 5H 3S", "5C 5D 5H",   "2C 2D 2H 2S",    "9C 9D",          "5C 6D 5H",        "AC 2D 3H",
      "QC KD AH",    "10C 10D AH 5S 5D", "KC 5D",  "8C 7D 6H 5S 4C", "9C 9C",           "9C 9D 9C",
      "7C 7D 9H 8S", "AC 3D 2H 4S 5C 6D", "KC QC JC 10C", "6C 4D 5H 5S", "2C 3C 4C 2C 3C",
  };
  for (const char* pile : piles) {
    const Cards cards(pile);
    EXPECT_EQ(playPoints(cards.list()), totalPoints(scorePlay(cards.list()))) << pile;
  }
  Card joker = makeCard(CardSymbols::None, FaceCards::None);
  Card oddRank = test::card("6H");
  oddRank.mRank = 9;  // a record whose rank is not its face
  const Cards around("4C 5D 7S");
  for (const Card* odd : {&joker, &oddRank}) {
    CardList pile = around.list();
    pile.insert(pile.begin() + 2, odd);
    EXPECT_EQ(playPoints(pile), totalPoints(scorePlay(pile)));
    pile.push_back(odd);
    EXPECT_EQ(playPoints(pile), totalPoints(scorePlay(pile)));
  }
}

TEST(PlayPoints, AgreesWithTheAwardsOverRandomPiles) {
  Random random(31);
  const std::span<const Card> pack = everyCard();
  for (int trial = 0; trial < 2000; ++trial) {
    CardList pile;
    const int length = 1 + random.below(8);
    // Few faces, so that pairs and runs come often; a face may come twice in one suit.
    const int low = random.below(9);
    for (int i = 0; i < length; ++i) {
      const int suit = random.below(4);
      const int face = low + random.below(5);
      pile.push_back(&pack[static_cast<std::size_t>(suit * 13 + face)]);
    }
    ASSERT_EQ(playPoints(pile), totalPoints(scorePlay(pile))) << notationOf(pile);
  }
}

// Each card laid on a fixed pile scores what the pile with it scores, the odd records and a
// card already on the pile included.
TEST(NextLayPoints, IsThePlayPointsOfThePileWithTheCard) {
  Random random(8);
  const std::span<const Card> pack = everyCard();
  Card joker = makeCard(CardSymbols::None, FaceCards::None);
  Card oddRank = test::card("8S");
  oddRank.mRank = 2;
  Card oddValue = test::card("4H");  // a dealt face counting 9: it makes fifteens the face would not
  oddValue.mValue = 9;
  for (int trial = 0; trial < 300; ++trial) {
    CardList pile;
    const int length = random.below(7);
    const int low = random.below(8);
    for (int i = 0; i < length; ++i) pile.push_back(&pack[static_cast<std::size_t>(random.below(4) * 13 + low + random.below(6))]);
    if (trial % 25 == 0 && !pile.empty()) pile[static_cast<std::size_t>(random.below(static_cast<int>(pile.size())))] = &oddRank;
    if (trial % 25 == 7 && !pile.empty()) pile[static_cast<std::size_t>(random.below(static_cast<int>(pile.size())))] = &oddValue;
    NextLayPoints after(pile);
    std::vector<const Card*> laid;
    for (const Card& card : pack) laid.push_back(&card);
    laid.push_back(&joker);
    laid.push_back(&oddRank);
    laid.push_back(&oddValue);
    for (const Card* card : laid) {
      CardList next = pile;
      next.push_back(card);
      ASSERT_EQ(after.of(*card), playPoints(next)) << notationOf(next);
    }
  }
}

TEST(PlayScoring, SetReasonsBeginWithABlank) {
  EXPECT_EQ(playSetReason(2), " pair");
  EXPECT_EQ(playSetReason(3), " 3 of a kind");
  EXPECT_EQ(playSetReason(4), " 4 of a kind");
}

}  // namespace
}  // namespace ft
