// The show's count: every award with its reason, points and cards, in the fixed order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

#include "support/card_literals.h"
#include "melds/rummy.h"
#include "rules/show_scoring.h"
#include "rules/show_total.h"

namespace ft {
namespace {

using test::Cards;
using test::notationOf;
using Lines = std::vector<std::string>;

// "HAND STARTER" written as five cards, the starter last.
std::vector<Award> count(const Cards& five, bool crib) {
  const CardList all = five.list();
  const CardList hand(all.begin(), all.end() - 1);
  return countShow(hand, *all.back(), crib);
}

Lines linesOf(const std::vector<Award>& awards) {
  Lines lines;
  for (const Award& award : awards) {
    lines.push_back(std::to_string(award.mPoints) + " " + award.mReason + " " + notationOf(award.mCards));
  }
  return lines;
}

TEST(ShowScoring, TwentyNineHandScoresEveryAwardInOrder) {
  const Cards five("5S 5D JH 5C 5H");
  const auto awards = count(five, false);
  EXPECT_EQ(linesOf(awards), (Lines{
                                 "2 15 for 5C 5D 5S",
                                 "2 15 for 5H 5D 5S",
                                 "2 15 for JH 5S",
                                 "2 15 for 5H 5C 5S",
                                 "2 15 for JH 5D",
                                 "2 15 for 5H 5C 5D",
                                 "2 15 for 5C JH",
                                 "2 15 for 5H JH",
                                 "12 4 of a kind 5S 5D 5C 5H",
                                 "1 nobs JH",
                             }));
  EXPECT_EQ(totalPoints(awards), 29);
  EXPECT_EQ(awards.back().mCards[0], &five[2]);  // the awards refer to the given records
}

TEST(ShowScoring, DoubleDoubleRunFindsAllFourRunsOnce) {
  EXPECT_EQ(linesOf(count(Cards("3C 3D 4C 4D 5H"), false)), (Lines{
                                                                "2 15 for 5H 4C 3D 3C",
                                                                "2 15 for 5H 4D 3D 3C",
                                                                "3 run 3C 4C 5H",
                                                                "3 run 3D 4C 5H",
                                                                "3 run 3C 4D 5H",
                                                                "3 run 3D 4D 5H",
                                                                "2 pair 3C 3D",
                                                                "2 pair 4D 4C",
                                                            }));
}

TEST(ShowScoring, GroupsOfOneOrTwoAreNoRuns) {
  // Read literally, the run search would also score the aces and 8-9 as runs (13 points).
  EXPECT_EQ(linesOf(count(Cards("AD 6S 8S 9D AS"), false)), (Lines{
                                                                "2 15 for 8S 6S AD",
                                                                "2 15 for AS 8S 6S",
                                                                "2 15 for 9D 6S",
                                                                "2 pair AD AS",
                                                            }));
}

TEST(ShowScoring, RunOfFourScoresOnceWithoutItsPieces) {
  EXPECT_EQ(linesOf(count(Cards("3C 4D 5H 6S KC"), false)), (Lines{
                                                                "2 15 for 6S 5H 4D",
                                                                "2 15 for KC 5H",
                                                                "4 run 3C 4D 5H 6S",
                                                            }));
}

TEST(ShowScoring, TotalsOfKnownHands) {
  struct Case {
    const char* five;  // four hand cards, then the starter
    bool crib;
    int total;
  };
  const Case cases[] = {
      {"3C 4C 4D 5H 9S", false, 8},   // double run: two runs of three and a pair
      {"3C 4D 5H 6C 5S", false, 14},  // double run of four
      {"3C 5D 5H 4C 5S", false, 17},  // triple run
      {"5C 5D 5H 5S JH", false, 28},
      {"5C 5D 5H JS 5S", true, 29},
      {"AC 2D 3H 4S 5C", false, 7},  // run of five and one fifteen
      {"2C 4D 6H 8S 10C", false, 0},
      {"QC KD AH 9S 7D", false, 0},  // the ace is low only
      // Flushes: four in the hand, not in the crib; five in either.
      {"2H 4H 6H 8H KC", false, 4},
      {"2H 4H 6H 8H KC", true, 0},
      {"2H 4H 6H 8H KH", false, 5},
      {"2H 4H 6H 8H KH", true, 5},
      {"2H 4H 6H 8C KH", false, 0},  // the starter does not make a four-card flush
      // Nobs: only a jack in the hand, of the starter's suit.
      {"JC 2D 4H 8S 6C", false, 1},
      {"2D 4H 8S 6C JC", false, 0},
      {"JD 2D 4H 8S 6C", false, 0},
      {"JC 2D 4H 8S 6C", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.five) + (c.crib ? " crib" : " hand"));
    const Cards five(c.five);
    EXPECT_EQ(totalPoints(count(five, c.crib)), c.total);
    EXPECT_EQ(showTotal({&five[0], &five[1], &five[2], &five[3]}, five[4], c.crib), c.total) << "totals path";
  }
}

TEST(ShowScoring, TotalsPathTakesOddRecordsThroughTheSearches) {
  // A joker counts -5 and ranks below the ace: no histogram of dealt ranks holds it, yet
  // the searches still give it a number, and the totals path must give the same one.
  const Cards five("5C 5D 5H 10S AS");
  Card joker = makeCard(CardSymbols::None, FaceCards::None);
  Card wideRank = five[4];
  wideRank.mRank = 20;
  struct Case {
    const char* name;
    const Card* first;
  };
  for (const Case& c : {Case{"joker", &joker}, Case{"rank past the king", &wideRank}}) {
    SCOPED_TRACE(c.name);
    const CardList hand{c.first, &five[1], &five[2], &five[3]};
    for (bool crib : {false, true}) {
      EXPECT_EQ(showTotal({c.first, &five[1], &five[2], &five[3]}, five[0], crib),
                totalPoints(countShow(hand, five[0], crib)));
      // As the starter of a kept four of dealt cards.
      const CardList dealtFour{&five[0], &five[1], &five[2], &five[3]};
      EXPECT_EQ(KeptHandTotals({&five[0], &five[1], &five[2], &five[3]}, crib).with(*c.first),
                totalPoints(countShow(dealtFour, *c.first, crib)));
    }
  }
}

// Summed over a tally, each four of ranks and each starter reads its own row of the table:
// every four of ranks (repeats allowed) with every starter alone, one suit throughout or
// mixed, for the hand and for the crib.
TEST(ShowScoring, TotalsOverATallyMatchStarterByStarter) {
  auto record = [](std::int32_t rank, CardSymbols suit) {
    Card card = makeCard(suit, rank == 1 ? FaceCards::Ace : static_cast<FaceCards>(rank));
    return card;
  };
  for (std::int32_t a = 1; a <= 13; ++a)
    for (std::int32_t b = a; b <= 13; ++b)
      for (std::int32_t c = b; c <= 13; ++c)
        for (std::int32_t d = c; d <= 13; ++d) {
          const bool oneSuit = (a + b + c + d) % 3 == 0;
          const CardSymbols other = oneSuit ? CardSymbols::Heart : CardSymbols::Spade;
          // Shuffled out of rank order, as a kept four comes.
          const std::array<Card, 4> four = {record(c, CardSymbols::Heart), record(a, CardSymbols::Heart),
                                            record(d, other), record(b, CardSymbols::Heart)};
          const std::array<const Card*, 4> hand = {&four[0], &four[1], &four[2], &four[3]};
          for (std::int32_t rank = 1; rank <= 13; ++rank) {
            const Card starter = record(rank, rank % 2 ? CardSymbols::Heart : CardSymbols::Club);
            StarterTally tally;
            tally.add(starter);
            for (bool crib : {false, true}) {
              const std::optional<std::int32_t> sum = sumOfShowTotals(hand, crib, tally);
              ASSERT_TRUE(sum.has_value());
              ASSERT_EQ(*sum, KeptHandTotals(hand, crib).with(starter)) << a << b << c << d << " with " << rank;
            }
          }
        }
}

TEST(ShowScoring, FlushAwardsNameTheirCards) {
  EXPECT_EQ(linesOf(count(Cards("2H 4H 6H 8H KC"), false)), (Lines{"4 flush 2H 4H 6H 8H"}));
  EXPECT_EQ(linesOf(count(Cards("2H 4H 6H 8H KH"), true)), (Lines{"5 flush 2H 4H 6H 8H KH"}));
}

TEST(ShowScoring, FifteenSearchLeavesItsStateEmpty) {
  const Cards five("5S 5D JH 5C 5H");
  FifteenFinder finder;
  finder.populateFifteenCards(five.list(), 0, 5);
  EXPECT_EQ(finder.fifteenMelds.size(), 8u);
  EXPECT_TRUE(finder.stack.empty());
  EXPECT_EQ(finder.sumInStack, 0);
}

TEST(ShowScoring, FlushOfOneCardOrNone) {
  const Cards cards("5H");
  EXPECT_EQ(getFlush(cards.list())->getCardCount(), 1);
  EXPECT_EQ(getFlush(CardList{})->getCardCount(), 0);
  EXPECT_FALSE(getFlush(Cards("5H 6H 7C").list()).has_value());
}

TEST(ShowScoring, ReusedAwardListIsRefilled) {
  std::vector<Award> awards;
  const Cards a("5S 5D JH 5C 5H");
  const Cards b("2C 4D 6H 8S 10C");
  countShow(CardList{&a[0], &a[1], &a[2], &a[3]}, a[4], false, awards);
  EXPECT_EQ(totalPoints(awards), 29);
  countShow(CardList{&b[0], &b[1], &b[2], &b[3]}, b[4], false, awards);
  EXPECT_TRUE(awards.empty());
}

// Runs at both ends of the faces, near misses and repeated faces: the runs each search finds,
// and the list it was given left sorted by rank.
TEST(ShowScoring, RunsAtTheEdgesAndNearMisses) {
  const std::pair<const char*, Lines> cases[] = {
      {"AC 2D 3H 9S KC", {"AC 2D 3H"}},
      {"JC QD KH 2S 5C", {"JC QD KH"}},
      {"QC KD AH 2S 3C", {"AH 2S 3C"}},
      {"QC KD AH 5S 7C", {}},  // the faces do not wrap round
      {"2C 3D 5H 6S 8C", {}},
      {"9C TD 9H TS 2C", {}},  // two faces twice each are no run
      {"7C 7D 8H 9S 7H", {"7C 8H 9S", "7D 8H 9S", "7H 8H 9S"}},
      {"9C TD JH QS KC", {"9C 10D JH QS KC"}},
      {"2C 4D 5H 6S 8C", {"4D 5H 6S"}},
  };
  for (const auto& [notations, runs] : cases) {
    const Cards five(notations);
    CardList cards = five.list();
    Lines found;
    for (const Meld& run : getAllSequences(cards)) found.push_back(notationOf(run.mCards));
    EXPECT_EQ(found, runs) << notations;
    EXPECT_TRUE(std::is_sorted(cards.begin(), cards.end(), [](const Card* a, const Card* b) { return a->mRank < b->mRank; }))
        << notations;
  }
}

// The run search told from the faces alone, against the two searches it stands in for, meld by
// meld and card by card: every five of two corners of the pack (many repeated faces), and lists
// of other sizes drawn from two packs, where a card may come twice.
std::vector<Meld> searchedRuns(CardList cards, CardList& sortedOut) {
  Rummy rummy;
  std::vector<Meld> runs = rummy.getPureSequences(cards);
  sortedOut = cards;
  CardList reversed(cards.begin(), cards.end());
  std::reverse(reversed.begin(), reversed.end());
  std::vector<Meld> back = rummy.getPureSequences(reversed);
  runs.insert(runs.end(), back.begin(), back.end());
  return rummy.removeDupes(runs);
}

void expectSameRuns(const CardList& list) {
  CardList sortedBySearch;
  const std::vector<Meld> expected = searchedRuns(list, sortedBySearch);
  CardList cards = list;
  const std::vector<Meld> found = getAllSequences(cards);
  ASSERT_EQ(found.size(), expected.size()) << notationOf(list);
  for (std::size_t i = 0; i < found.size(); ++i) ASSERT_EQ(found[i].mCards, expected[i].mCards) << notationOf(list);
  ASSERT_EQ(cards, sortedBySearch) << notationOf(list);
}

TEST(ShowScoring, RunsFromTheFacesMatchTheSearchesMeldByMeld) {
  const CardSymbols suits[] = {CardSymbols::Club, CardSymbols::Diamond, CardSymbols::Heart, CardSymbols::Spade};
  for (const auto& [low, high] : {std::pair{1, 5}, std::pair{9, 13}}) {
    std::vector<Card> corner;
    for (CardSymbols suit : suits)
      for (int face = low; face <= high; ++face) corner.push_back(makeCard(suit, static_cast<FaceCards>(face == 1 ? 14 : face)));
    const std::size_t n = corner.size();
    for (std::size_t a = 0; a < n; ++a)
      for (std::size_t b = a + 1; b < n; ++b)
        for (std::size_t c = b + 1; c < n; ++c)
          for (std::size_t d = c + 1; d < n; ++d)
            for (std::size_t e = d + 1; e < n; ++e)
              ASSERT_NO_FATAL_FAILURE(expectSameRuns({&corner[a], &corner[b], &corner[c], &corner[d], &corner[e]}));
  }
  std::vector<Card> twoPacks;
  for (int pack = 0; pack < 2; ++pack)
    for (CardSymbols suit : suits)
      for (int face = 2; face <= 14; ++face) twoPacks.push_back(makeCard(suit, static_cast<FaceCards>(face), pack));
  std::mt19937 draw(7);
  for (int trial = 0; trial < 20000; ++trial) {
    std::shuffle(twoPacks.begin(), twoPacks.end(), draw);
    const std::size_t size = 3 + static_cast<std::size_t>(trial % 5);
    CardList list;
    for (std::size_t i = 0; i < size; ++i) list.push_back(&twoPacks[i]);
    ASSERT_NO_FATAL_FAILURE(expectSameRuns(list));
  }
}

}  // namespace
}  // namespace ft
