// Whole seeded matches of the match value: every card in one place after every move, the same
// seed the same match, a copy that plays on alike, and the pack the table's deck would deal.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "cards/card_code.h"
#include "cards/deck.h"
#include "cards/full_pack.h"
#include "match/pack.h"
#include "match_fixture.h"

namespace ft::test {
namespace {

using CardKey = std::tuple<int, int, int>;

// Every card of the pack is in exactly one place: not dealt, a hand, the crib, laid, the starter.
void expectEveryCardOnce(const MatchState& s, const std::string& where) {
  std::multiset<CardKey> seen;
  auto add = [&](const Card& c) { seen.insert({static_cast<int>(c.mSymbol), c.mFaceValue, c.mDeck}); };
  for (std::size_t i = s.mDealt; i < s.mPack.size(); ++i) add(s.mPack[i]);
  if (s.mPhase == MatchPhase::Cut || s.mHandNumber == 0) {
    for (const Card& c : s.mCut) add(c);
    if (s.mYourCut) add(*s.mYourCut);
    if (s.mComputersCut) add(*s.mComputersCut);
  } else {
    for (const auto* list : {&s.mYourHand, &s.mComputersHand, &s.mYourLaid, &s.mComputersLaid})
      for (const Card& c : *list) add(c);
    for (const CribCard& c : s.mCrib) add(c.mCard);
    if (s.mStarter) add(*s.mStarter);
  }
  EXPECT_EQ(seen.size(), CARDS_IN_PACK) << where;
  EXPECT_EQ(std::set<CardKey>(seen.begin(), seen.end()).size(), CARDS_IN_PACK) << where;
}

void expectSound(const MatchState& s, const std::string& where) {
  std::int32_t count = 0;
  for (const Card& c : s.mPile) count += c.mValue;
  EXPECT_EQ(s.mCount, count) << where;
  EXPECT_LE(s.mCount, 31) << where;
  for (const Pegs& p : {s.mYourPegs, s.mComputersPegs}) EXPECT_LE(p.mBack, p.mFront) << where;
  EXPECT_EQ(s.mTurn.has_value(), s.mPhase != MatchPhase::Show && s.mPhase != MatchPhase::Over) << where;
  if (s.mPhase == MatchPhase::Play) {
    EXPECT_EQ(s.mYourHand.size() + s.mYourLaid.size(), 4u) << where;
    EXPECT_EQ(s.mComputersHand.size() + s.mComputersLaid.size(), 4u) << where;
  }
  expectEveryCardOnce(s, where);
}

struct Played {
  MatchState end;
  std::vector<std::string> events;
};

// Plays to the end, checking after every move; stops early (and fails) if nothing can move.
Played playWhole(MatchState s) {
  Played p;
  for (int step = 0; !s.isOver(); ++step) {
    const std::optional<MatchMove> move = plainMove(s);
    if (!move) {
      std::string all;
      for (const std::string& l : p.events) all += l + "\n";
      ADD_FAILURE() << "stuck at step " << step << "\n" << all;
      break;
    }
    const std::vector<MatchEvent> events = applyMove(s, *move);
    if (events.empty()) {
      ADD_FAILURE() << "a refused move at step " << step;
      break;
    }
    for (const MatchEvent& e : events) p.events.push_back(describeEvent(e));
    expectSound(s, "step " + std::to_string(step) + " after " + p.events.back());
    if (::testing::Test::HasFailure()) break;
  }
  p.end = s;
  return p;
}

TEST(WholeMatch, EndsAtTheFirstSideTo121WithEveryCardInOnePlaceThroughout) {
  for (std::uint64_t seed : {1u, 2u, 3u, 7u, 42u}) {
    const Played p = playWhole(startMatch(seed));
    ASSERT_TRUE(p.end.mWinner.has_value()) << seed;
    EXPECT_GE(p.end.scoreOf(*p.end.mWinner), MATCH_TARGET) << seed;
    EXPECT_LT(p.end.scoreOf(otherSide(*p.end.mWinner)), MATCH_TARGET) << seed;
    EXPECT_EQ(p.events.back(), std::string("match over ") + sideName(*p.end.mWinner)) << seed;
    EXPECT_GT(p.end.mHandNumber, 3) << seed;
  }
}

TEST(WholeMatch, TheSameSeedPlaysTheSameMatchAndACopyPlaysOnAlike) {
  const Played once = playWhole(startMatch(5));
  const Played again = playWhole(startMatch(5));
  EXPECT_EQ(once.events, again.events);
  EXPECT_EQ(once.end, again.end);
  EXPECT_NE(playWhole(startMatch(6)).events, once.events);

  // A copy taken in the middle of a hand is the whole match: it plays on to the same end.
  MatchState s = startMatch(5);
  for (int i = 0; i < 40; ++i) applyMove(s, *plainMove(s));
  const MatchState kept = s;
  EXPECT_EQ(playWhole(kept).end, once.end);
  EXPECT_EQ(s, kept);
}

// Every level plays whole matches: each side's points by where they came from add up to its
// score, the same seed plays the same match, and the weighed levels choose otherwise than Easy.
TEST(WholeMatch, EveryLevelPlaysToAnEndItsPointsAddingUpBySource) {
  for (Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    for (std::uint64_t seed : {1u, 2u}) {
      const Played p = playWhole(startMatch(seed, level));
      ASSERT_TRUE(p.end.mWinner.has_value()) << levelName(level) << " " << seed;
      for (Side side : {Side::You, Side::Computer}) {
        const PointsBySource& points = side == Side::You ? p.end.mYourPoints : p.end.mComputersPoints;
        EXPECT_EQ(points.mPlay + points.mHand + points.mCrib, p.end.scoreOf(side)) << levelName(level) << " " << seed;
        EXPECT_GT(points.mHand, 0) << levelName(level) << " " << seed;
      }
      if (level == Level::Easy) continue;
      EXPECT_EQ(playWhole(startMatch(seed, level)).events, p.events) << levelName(level) << " " << seed;
      EXPECT_NE(playWhole(startMatch(seed)).events, p.events) << levelName(level) << " " << seed;
    }
  }
}

// The best hand is the person's highest whole count of its own hand over the match (never a
// crib, never the computer's), kept across hands.
TEST(WholeMatch, KeepsThePersonsBestHand) {
  for (std::uint64_t seed : {1u, 2u, 3u, 7u, 42u}) {
    MatchState s = startMatch(seed);
    std::int32_t best = 0;
    bool cutShort = false;  // the match ended inside a count of your hand
    while (!s.isOver()) {
      const std::optional<MatchMove> move = plainMove(s);
      ASSERT_TRUE(move.has_value());
      for (const MatchEvent& e : applyMove(s, *move)) {
        const bool yourHand = e.mSide == Side::You && !e.mIsCrib;
        if (e.mKind == MatchEventKind::ShowCounting) cutShort = yourHand;
        if (e.mKind == MatchEventKind::ShowCounted) {
          cutShort = false;
          if (yourHand) best = std::max(best, e.mPoints);
        }
      }
      if (!s.isOver()) {
        EXPECT_EQ(s.mYourBestHand, best) << seed;
      }
    }
    // A count cut short by the end of the match is worth its whole count.
    if (cutShort) {
      EXPECT_GE(s.mYourBestHand, best) << seed;
    } else {
      EXPECT_EQ(s.mYourBestHand, best) << seed;
    }
    EXPECT_GT(s.mYourBestHand, 0) << seed;
  }
}

// The pack as the table's deck builds it from its codes with the same generator.
TEST(ShuffledPack, DealsTheDecksOrderForTheSameGenerator) {
  for (std::uint64_t seed : {1u, 9u, 123456789u}) {
    Deck deck;
    std::vector<std::string> codes;
    for (const std::string& suit : deck.mCardSymbols)
      for (const std::string& face : deck.mCardFaceValues) codes.push_back(makeCardCode(face, suit, 0));
    Random forDeck(seed);
    Random forPack(seed);
    const std::vector<std::string> shuffled = Deck::ShuffleList(codes, forDeck);
    const std::vector<Card> pack = shuffledPack(forPack);
    ASSERT_EQ(pack.size(), shuffled.size());
    for (std::size_t i = 0; i < pack.size(); ++i) EXPECT_EQ(pack[i], *cardFromCode(shuffled[i])) << seed << " " << i;
    EXPECT_EQ(forPack, forDeck) << "both drew alike";
  }
}

}  // namespace
}  // namespace ft::test
