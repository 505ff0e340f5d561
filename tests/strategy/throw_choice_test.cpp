// The throw to the crib: exact hand averages and the choices a sensible player makes.
#include "strategy/throw_choice.h"

#include <gtest/gtest.h>

#include "cards/full_pack.h"
#include "platform/random.h"
#include "rules/award.h"
#include "rules/show_scoring.h"
#include "support/card_literals.h"

namespace ft {
namespace {

using test::Cards;

std::vector<Card> recordsOf(const char* notations) {
  const Cards cards(notations);
  return {cards.records().begin(), cards.records().end()};
}

// The plain reading of a kept four's worth: the show's own awards over every starter not in `out`.
double averageByTheAwards(const std::vector<Card>& kept, const PackSet& out) {
  const CardList hand{&kept[0], &kept[1], &kept[2], &kept[3]};
  std::int32_t total = 0;
  std::int32_t starters = 0;
  for (const Card& starter : everyCard()) {
    if (out.has(starter)) continue;
    total += totalPoints(countShow(hand, starter, false));
    ++starters;
  }
  return static_cast<double>(total) / starters;
}

// 5C 5D 5H JS is 14 before the starter: each ten-card adds 6 (a jack also pairs), the last
// five makes 29, a spade gives nobs, anything else adds nothing. Worked out by hand:
// 5S 29 + fourteen ten-cards at 20 (three jacks +2, three spades +1) + the rest at 14
// (eight spades +1), over the 46 starters outside the six.
TEST(AverageHandPoints, CountsEveryUnseenStarterOnce) {
  struct Case {
    const char* seen;
    double expected;
  };
  const Case cases[] = {
      {"5C 5D 5H JS KH 2D", 760.0 / 46.0},  // the last five may come
      {"5C 5D 5H JS KH 5S", 745.0 / 46.0},  // it is in the thrower's own six
  };
  const Cards kept("5C 5D 5H JS");
  for (const Case& c : cases) {
    const Cards seen(c.seen);
    EXPECT_NEAR(averageHandPoints(kept.records(), seen.records()), c.expected, 1e-9) << c.seen;
  }
}

// Against the plain reading over random deals: every unseen starter counted by the show's own
// awards, however the weighing shares the work between a starter's rank and its suit.
TEST(AverageHandPoints, AgreesWithTheAwardsOverRandomDeals) {
  Random random(2026);
  const std::span<const Card> pack = everyCard();
  for (int deal = 0; deal < 200; ++deal) {
    std::vector<Card> left(pack.begin(), pack.end());
    std::vector<Card> six;
    for (int i = 0; i < 6; ++i) {
      const auto k = static_cast<std::size_t>(random.below(static_cast<int>(left.size())));
      six.push_back(left[k]);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
    }
    const std::vector<Card> kept(six.begin(), six.begin() + 4);
    const CardList hand{&kept[0], &kept[1], &kept[2], &kept[3]};
    std::int32_t total = 0;
    for (const Card& starter : left) total += totalPoints(countShow(hand, starter, false));
    EXPECT_NEAR(averageHandPoints(kept, six), static_cast<double>(total) / static_cast<double>(left.size()), 1e-9)
        << "deal " << deal;
  }
}

// The starters are the pack less the seen cards and the kept four, however they are given:
// the four apart from the seen, a card seen twice, a joker, a record of an odd value.
TEST(AverageHandPoints, LeavesOutTheSeenAndTheKeptAlike) {
  Card oddValue = test::card("9H");
  oddValue.mValue = 4;
  struct Case {
    const char* kept;
    std::vector<Card> seen;
  };
  const Case cases[] = {
      {"5C 5D JS KH", {}},
      {"5C 5D JS KH", recordsOf("2D 3D 2D 5C")},
      {"4H 6H 5H 9C", recordsOf("10S QS")},
      {"4H 6H 5H 9C", {makeCard(CardSymbols::None, FaceCards::None), oddValue}},
  };
  for (const Case& c : cases) {
    const std::vector<Card> kept = recordsOf(c.kept);
    PackSet out(c.seen);
    out.add(kept);
    EXPECT_EQ(averageHandPoints(kept, c.seen), averageByTheAwards(kept, out)) << c.kept;
  }
}

TEST(AverageHandPoints, AnythingButFourCardsIsWorthNothing) {
  const Cards three("5C 5D 5H");
  EXPECT_EQ(averageHandPoints(three.records(), three.records()), 0.0);
}

TEST(RankThrows, GivesAllFifteenThrowsBestFirst) {
  const Cards dealt("2C 4D 7H 9S JC KD");
  const auto options = rankThrows(dealt.records(), CribOwner::Mine);
  ASSERT_EQ(options.size(), 15u);
  for (std::size_t i = 1; i < options.size(); ++i) EXPECT_GE(options[i - 1].value(), options[i].value());
  EXPECT_TRUE(rankThrows(Cards("2C 4D 7H 9S JC").records(), CribOwner::Mine).empty());
}

// Plain cases any decent player agrees on, for either seat unless the case names one.
TEST(RankThrows, ThrowsWhatASensiblePlayerThrows) {
  struct Case {
    const char* dealt;
    CribOwner owner;
    const char* thrown;
  };
  const Case cases[] = {
      {"5C 5D JH QS 2C 9D", CribOwner::Mine, "2C 9D"},      // keep the fives with the court cards
      {"5C 5D JH QS 2C 9D", CribOwner::Theirs, "2C 9D"},
      {"4H 5H 6H 7H KC QD", CribOwner::Theirs, "KC QD"},    // a double run of four in one suit
      {"3C 4D 5H 6S KC 8D", CribOwner::Theirs, "KC 8D"},    // a run of four with a fifteen
  };
  for (const Case& c : cases) {
    const Cards dealt(c.dealt);
    const auto best = rankThrows(dealt.records(), c.owner).front();
    CardList thrown{&dealt[best.mThrown[0]], &dealt[best.mThrown[1]]};
    EXPECT_EQ(test::notationOf(thrown), c.thrown) << c.dealt;
  }
}

std::vector<Card> randomSix(Random& random) {
  std::vector<Card> left(everyCard().begin(), everyCard().end());
  std::vector<Card> six;
  for (int i = 0; i < 6; ++i) {
    const auto k = static_cast<std::size_t>(random.below(static_cast<int>(left.size())));
    six.push_back(left[k]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
  }
  return six;
}

// Every throw's hand points against the plain reading: the show's own awards over each
// starter outside the six, a six with a joker among them.
TEST(RankThrows, HandPointsAgreeWithTheAwards) {
  Random random(612);
  std::vector<std::vector<Card>> sixes;
  for (int deal = 0; deal < 30; ++deal) sixes.push_back(randomSix(random));
  sixes.push_back(recordsOf("5C 5D 5H JS 5S 10D"));
  sixes.push_back(recordsOf("JH 2H 3H 4H 9C 8C"));
  std::vector<Card> withJoker = recordsOf("4S 5S 6S 10D JD QD");
  withJoker[1] = makeCard(CardSymbols::None, FaceCards::None);
  sixes.push_back(withJoker);
  for (const std::vector<Card>& six : sixes) {
    const PackSet out(six);
    for (const ThrowOption& option : rankThrows(six, CribOwner::Theirs)) {
      std::vector<Card> kept;
      for (std::size_t i = 0; i < six.size(); ++i)
        if (i != option.mThrown[0] && i != option.mThrown[1]) kept.push_back(six[i]);
      const CardList hand{&kept[0], &kept[1], &kept[2], &kept[3]};
      ASSERT_EQ(option.mHandPoints, averageByTheAwards(kept, out)) << test::notationOf(hand);
    }
  }
}

// Each throw's option against averageHandPoints (the starter tally's sums) and the crib table,
// to the last bit: random sixes, a six of one suit (every throw a flush), four or five of one
// suit with jacks, and sixes the rank-and-suit reading must leave to the records (a card twice,
// a joker, a record of an odd value).
TEST(RankThrows, EveryOptionIsTheTallysAverageAndTheCribsValue) {
  Card oddValue = test::card("9H");
  oddValue.mValue = 4;
  Random random(4242);
  std::vector<std::vector<Card>> sixes;
  for (int deal = 0; deal < 2000; ++deal) sixes.push_back(randomSix(random));
  for (const char* six : {"AH 2H 3H JH QH KH", "JS 5S 10S KS 5H JH", "JD 4D 5D 6D JC 9D", "5C 5C 5D 5H JS 10S"})
    sixes.push_back(recordsOf(six));
  std::vector<Card> odd = recordsOf("4S 5S 6S 10D JD QD");
  odd[5] = oddValue;
  sixes.push_back(odd);
  odd[5] = makeCard(CardSymbols::None, FaceCards::None);
  sixes.push_back(odd);
  for (const std::vector<Card>& six : sixes) {
    for (CribOwner owner : {CribOwner::Mine, CribOwner::Theirs}) {
      const double sign = owner == CribOwner::Mine ? 1.0 : -1.0;
      const std::vector<ThrowOption> options = rankThrows(six, owner);
      ASSERT_EQ(options.size(), 15u);
      for (const ThrowOption& option : options) {
        std::vector<Card> kept;
        for (std::size_t i = 0; i < six.size(); ++i)
          if (i != option.mThrown[0] && i != option.mThrown[1]) kept.push_back(six[i]);
        const CardList hand{&kept[0], &kept[1], &kept[2], &kept[3]};
        ASSERT_EQ(option.mHandPoints, averageHandPoints(kept, six)) << test::notationOf(hand);
        const Card& a = six[option.mThrown[0]];
        const Card& b = six[option.mThrown[1]];
        ASSERT_EQ(option.mCribPoints, sign * expectedCribPoints(a.mFaceValue, b.mFaceValue, owner))
            << test::notationOf(hand);
      }
    }
  }
}

// The first of the ranking, found without ranking: ties go to the earlier positions.
TEST(BestThrow, IsTheRankingsFirst) {
  Random random(77);
  std::vector<std::vector<Card>> sixes;
  for (int deal = 0; deal < 300; ++deal) sixes.push_back(randomSix(random));
  sixes.push_back(recordsOf("2C 2D 2H 2S AC AD"));  // throws of equal worth
  sixes.push_back(recordsOf("KC KD KH KS QC QD"));
  for (const std::vector<Card>& six : sixes) {
    for (CribOwner owner : {CribOwner::Mine, CribOwner::Theirs}) {
      const auto best = bestThrow(six, owner);
      ASSERT_TRUE(best.has_value());
      const ThrowOption first = rankThrows(six, owner).front();
      ASSERT_EQ(best->mThrown, first.mThrown);
      ASSERT_EQ(best->value(), first.value());
    }
  }
  EXPECT_FALSE(bestThrow(recordsOf("2C 4D 7H 9S JC"), CribOwner::Mine).has_value());
}

// Into the other side's crib a pair of fives is a gift; into one's own it is points.
TEST(RankThrows, WeighsTheCribBySeat) {
  const Cards dealt("5C 5D 8H 9S 10C KD");
  auto thrownOf = [&](CribOwner owner) {
    const auto best = rankThrows(dealt.records(), owner).front();
    return test::notationOf(CardList{&dealt[best.mThrown[0]], &dealt[best.mThrown[1]]});
  };
  EXPECT_NE(thrownOf(CribOwner::Theirs), "5C 5D");
  const auto mine = rankThrows(dealt.records(), CribOwner::Mine);
  const auto theirs = rankThrows(dealt.records(), CribOwner::Theirs);
  EXPECT_GT(mine.front().value(), theirs.front().value());
}

}  // namespace
}  // namespace ft
