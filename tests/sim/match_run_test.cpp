// Whole seeded matches headless: the tripwire of one match, the invariants' own faults, the watchdog.
#include "sim/match_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cards/deck.h"
#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "presentation/card_object.h"
#include "sim/sim_run.h"
#include "sim/table_invariants.h"
#include "table/game_play_script.h"
#include "table/game_scene.h"
#include "table/table_trace.h"

namespace ft {
namespace {

struct SeededRun {
  MatchesResult mResult;
  std::vector<std::string> mTrace;
};

SeededRun runSeeded(std::uint64_t seed, int matches, PlayerPolicy policy = PlayerPolicy::Auto) {
  sharedRandom().reseed(seed);
  Harness harness(registerSimScreens);
  MatchOptions options;
  options.mMatches = matches;
  options.mPlayerSeed = playerSeedFor(seed);
  options.mPolicy = policy;
  SeededRun run;
  run.mResult = runMatches(harness, options);
  run.mTrace = harness.trace().lines();
  return run;
}

// The tripwire: the same seed gives the same match, event by event. Its result changes only
// when the game's behaviour does, and then on purpose.
TEST(SimMatch, ASeededMatchIsTheSameTwice) {
  const SeededRun first = runSeeded(1, 1);
  const SeededRun second = runSeeded(1, 1);
  ASSERT_FALSE(first.mResult.mViolation.has_value()) << *first.mResult.mViolation;
  ASSERT_EQ(first.mResult.mMatches.size(), 1u);
  EXPECT_EQ(matchLine(1, first.mResult.mMatches[0]), "match 1 winner YOU score 121-101 hands 11 seconds 365.06");
  EXPECT_GT(first.mTrace.size(), 1000u);
  EXPECT_EQ(first.mTrace, second.mTrace);
  EXPECT_EQ(first.mTrace.back().substr(first.mTrace.back().find(' ') + 1), "dialog VictoryDialog show Congratulations! \\n You Won.");
}

// After the victory dialog's OK the table starts afresh: a second match from its own cut.
TEST(SimMatch, TheVictoryDialogsOkStartsTheNextMatch) {
  const SeededRun run = runSeeded(4, 2, PlayerPolicy::Random);
  ASSERT_FALSE(run.mResult.mViolation.has_value()) << *run.mResult.mViolation;
  ASSERT_EQ(run.mResult.mMatches.size(), 2u);
  for (const MatchRecord& match : run.mResult.mMatches) {
    const std::int32_t winnerScore = match.mWinner == GamePlayScript::YOU ? match.mPlayerScore : match.mAIScore;
    EXPECT_GE(winnerScore, GamePlayScript::WINNING_SCORE);
    EXPECT_GE(match.mHands, 3);
  }
}

TEST(SimMatch, APhaseThatLastsTooLongIsAStall) {
  sharedRandom().reseed(1);
  Harness harness(registerSimScreens);
  MatchOptions options;
  options.mPhaseLimit = seconds(0.5);
  const MatchesResult result = runMatches(harness, options);
  ASSERT_TRUE(result.mViolation.has_value());
  EXPECT_EQ(result.mViolation->rfind("the phase PICKMODE has lasted 0.", 0), 0u) << *result.mViolation;
}

TEST(SimMatch, SummaryLine) {
  MatchesResult result;
  result.mMatches = {MatchRecord{GamePlayScript::YOU, 121, 90, 9, seconds(300), {}, {}},
                     MatchRecord{GamePlayScript::AI, 100, 123, 10, seconds(320), {}, {}},
                     MatchRecord{GamePlayScript::AI, 110, 121, 11, seconds(340), {}, {}}};
  EXPECT_EQ(summaryLine(result, 12.345),
            "matches 3 you 1 ai 2 skunks-you 1 skunks-ai 0 peg 0.00 0.00 hand 0.00 0.00 crib 0.00 0.00 "
            "violations 0 matches/s 12.3");
  result.mViolation = "the count passed 31: 32";
  EXPECT_EQ(summaryLine(result, 0),
            "matches 3 you 1 ai 2 skunks-you 1 skunks-ai 0 peg 0.00 0.00 hand 0.00 0.00 crib 0.00 0.00 "
            "violations 1 matches/s 0.0");
}

// A loser on 91 is not skunked, one on 90 is; the averages are per hand over every match.
TEST(SimMatch, SummaryCountsSkunksAndPointsPerHand) {
  struct Case {
    std::vector<MatchRecord> mMatches;
    std::string mMiddle;  // between the wins and the violations
  };
  const std::vector<Case> cases = {
      {{}, "skunks-you 0 skunks-ai 0 peg 0.00 0.00 hand 0.00 0.00 crib 0.00 0.00"},
      {{MatchRecord{GamePlayScript::AI, 91, 121, 8, seconds(1), {30, 50, 11}, {40, 60, 21}}},
       "skunks-you 0 skunks-ai 0 peg 3.75 5.00 hand 6.25 7.50 crib 1.38 2.62"},
      {{MatchRecord{GamePlayScript::AI, 90, 121, 8, seconds(1), {30, 50, 10}, {40, 60, 21}},
        MatchRecord{GamePlayScript::YOU, 125, 60, 2, seconds(1), {25, 90, 10}, {20, 30, 10}}},
       "skunks-you 1 skunks-ai 1 peg 5.50 6.00 hand 14.00 9.00 crib 2.00 3.10"},
  };
  for (const Case& c : cases) {
    MatchesResult result;
    result.mMatches = c.mMatches;
    const std::string line = summaryLine(result, 1.0);
    EXPECT_NE(line.find(" " + c.mMiddle + " violations 0 "), std::string::npos) << line;
  }
}

// The invariants themselves: a table broken on purpose is caught, with the rule it breaks.
class BrokenTable : public ::testing::Test {
 protected:
  void SetUp() override {
    sharedRandom().reseed(7);
    mHarness = std::make_unique<Harness>(registerGameScene);
    mHarness->load(GAME_SCENE);
    runToThePlay();
  }
  // Through the real game with the automatic player until the play has begun.
  void runToThePlay() {
    AutoPlayer player(mHarness->app(), 9);
    while (table().mGameState != GameState::PEGMODE || table().mPegCards.empty()) {
      if (player.act()) {
        mHarness->step();
        continue;
      }
      mHarness->advance(FRAME_PERIOD);
      ASSERT_LT(toSeconds(mHarness->now()), 120.0);
      const std::optional<std::string> broken = mInvariants.check(table());
      ASSERT_FALSE(broken.has_value()) << *broken << " at " << toSeconds(mHarness->now());
    }
  }
  GamePlayScript& table() { return *GamePlayScript::mInstance; }
  std::string broken() { return mInvariants.check(table()).value_or("nothing"); }
  // A new table played to the same moment, for the next case of a table of faults.
  void playAgain() {
    mHarness.reset();
    SetUp();
  }
  // The check names the fault in one of these ways.
  void expectBrokenAsAnyOf(const std::vector<const char*>& wants) {
    const std::string found = broken();
    bool matched = false;
    for (const char* want : wants) matched = matched || found.find(want) != std::string::npos;
    EXPECT_TRUE(matched) << found;
  }

  std::unique_ptr<Harness> mHarness;
  TableInvariants mInvariants;
};

TEST_F(BrokenTable, ACardInTwoHands) {
  table().mAICards.push_back(table().mPlayerCards.front());
  EXPECT_NE(broken().find("is in your hand and the AI's hand"), std::string::npos) << broken();
}

TEST_F(BrokenTable, ALostCard) {
  table().mAICards.pop_back();
  EXPECT_NE(broken().find("is in no place"), std::string::npos) << broken();
}

TEST_F(BrokenTable, ACountOffThePile) {
  table().mPegCount += 1;
  EXPECT_NE(broken().find("but the pile adds up to"), std::string::npos) << broken();
}

TEST_F(BrokenTable, APileOutOfStep) {
  table().mPegObjects.pop_back();
  EXPECT_NE(broken().find("records but"), std::string::npos) << broken();
}

// Each card still lies in one place, but a side holds the wrong number of cards, or cards
// dealt to the other side.
TEST_F(BrokenTable, SizesAndSides) {
  struct Case {
    const char* mWhat;
    std::function<void(GamePlayScript&)> mBreak;
    const char* mBroken;
  };
  const Case cases[] = {
      {"a crib card taken back into the hand",
       [](GamePlayScript& t) {
         t.mPlayerCards.push_back(t.mCribCards.front());
         t.mCribCards.erase(t.mCribCards.begin());
       },
       "your cards held and laid make 5 in PEGMODE, not 4"},
      {"an AI card handed to the crib",
       [](GamePlayScript& t) {
         t.mCribCards.push_back(t.mAICards.back());
         t.mAICards.pop_back();
       },
       "the AI's cards held and laid make 3 in PEGMODE, not 4"},
      {"the crib's throws out of order",
       [](GamePlayScript& t) { std::swap(t.mCribCards[0], t.mCribCards[3]); },
       "the crib's card 1 "},
      {"one card from each hand swapped",
       [](GamePlayScript& t) { std::swap(t.mPlayerCards.front(), t.mAICards.front()); },
       ", dealt to AI in PEGMODE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    playAgain();
    ASSERT_EQ(broken(), "nothing");
    c.mBreak(table());
    EXPECT_NE(broken().find(c.mBroken), std::string::npos) << broken();
  }
}

// Faults made in the scene alone, every list of the table as it was: a check right after a
// passing one must still look, though nothing the table lists has changed.
TEST_F(BrokenTable, FaultsOfTheSceneAloneAreSeen) {
  using Step = std::function<void(GamePlayScript&)>;
  struct Case {
    const char* mWhat;
    Step mPrepare;  // a change that breaks nothing
    Step mBreak;
    std::vector<const char*> mBroken;  // any of these
  };
  // A holder outside every place the table lays cards in.
  auto holderOf = [](GamePlayScript& t) -> SceneObject& {
    SceneObject* holder = t.owner().scene().root().child("holder");
    return holder ? *holder : t.owner().scene().create("holder", t.owner().scene().root());
  };
  const Case cases[] = {
      {"a card of the hand destroyed", [](GamePlayScript&) {},
       [](GamePlayScript& t) { t.owner().scene().destroy(*t.mPlayerCards.front()); },
       {"your hand holds a destroyed card object"}},
      {"a laid card destroyed with the object it was moved below",
       [&](GamePlayScript& t) { t.mPlayerPegCards.front()->setParent(holderOf(t), true); },
       [&](GamePlayScript& t) { t.owner().scene().destroy(holderOf(t)); },
       {"your laid cards holds a destroyed card object"}},
      {"a second object of a card of the hand left on the table", [](GamePlayScript&) {},
       [](GamePlayScript& t) { t.owner().scene().instantiate(*t.mPlayerCards.front(), *t.mPlayArea); },
       {"is in no place", "two card objects are"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    playAgain();
    c.mPrepare(table());
    ASSERT_EQ(broken(), "nothing");
    ASSERT_EQ(broken(), "nothing");  // passes again as it stands
    c.mBreak(table());
    expectBrokenAsAnyOf(c.mBroken);
  }
}

// Faults of the places, each right after a check that passed: the quick test of the places
// must leave every one to the walk that names it.
TEST_F(BrokenTable, PlaceFaultsAreNamed) {
  using Step = std::function<void(GamePlayScript&)>;
  struct Case {
    const char* mWhat;
    Step mBreak;
    const char* mBroken;
  };
  auto laidOfThePile = [](GamePlayScript& t) -> CardObjects& {
    SceneObject* first = t.mPegObjects.front();
    const bool yours = std::find(t.mPlayerPegCards.begin(), t.mPlayerPegCards.end(), first) != t.mPlayerPegCards.end();
    return yours ? t.mPlayerPegCards : t.mAIPegCards;
  };
  const Case cases[] = {
      {"a card listed twice in one hand", [](GamePlayScript& t) { t.mPlayerCards.push_back(t.mPlayerCards.front()); },
       "your hand holds "},
      {"the starter listed in the hand too", [](GamePlayScript& t) { t.mPlayerCards.push_back(t.mOpenCard); },
       "is in your hand and the starter"},
      {"a card of the pile taken back from the laid cards",
       [&](GamePlayScript& t) {
         CardObjects& laid = laidOfThePile(t);
         laid.erase(std::find(laid.begin(), laid.end(), t.mPegObjects.front()));
         (&laid == &t.mPlayerPegCards ? t.mPlayerCards : t.mAICards).push_back(t.mPegObjects.front());
       },
       "is not among the laid cards"},
      {"one code more handed out than lies on the table", [](GamePlayScript& t) { t.mDeck->mDeckTopPtr += 1; },
       "cards are dealt from the pack but"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    playAgain();
    ASSERT_NE(table().mOpenCard, nullptr);
    ASSERT_EQ(broken(), "nothing");
    c.mBreak(table());
    EXPECT_NE(broken().find(c.mBroken), std::string::npos) << broken();
  }
}

// One pointer rewritten where it lies, every size as it was, right after a check that passed:
// the check must read every pointer, not only the lists' sizes.
TEST_F(BrokenTable, APointerRewrittenInPlaceIsSeen) {
  struct Case {
    const char* mWhat;
    std::function<void(GamePlayScript&)> mBreak;
    std::vector<const char*> mBroken;  // any of these
  };
  // The starter's old object then lies in no place too: the walk names whichever it meets first.
  const Case cases[] = {
      {"the starter replaced by a card of the hand", [](GamePlayScript& t) { t.mOpenCard = t.mPlayerCards.front(); },
       {"is in your hand and the starter", "is in no place"}},
      {"a card of the hand replaced by the starter", [](GamePlayScript& t) { t.mPlayerCards.front() = t.mOpenCard; },
       {"is in your hand and the starter", "is in no place"}},
      {"the pile's first record replaced by a card of the hand's",
       [](GamePlayScript& t) { t.mPegCards[0] = cardRecord(t.mPlayerCards.front()); }, {"the pile's record 0 "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    playAgain();
    ASSERT_NE(table().mOpenCard, nullptr);
    ASSERT_EQ(broken(), "nothing");
    ASSERT_EQ(broken(), "nothing");
    c.mBreak(table());
    expectBrokenAsAnyOf(c.mBroken);
  }
}

// The pack's codes rewritten where they lie, every list, count and size as it was: a check
// right after a passing one must still read them.
TEST_F(BrokenTable, CodesRewrittenInPlaceAreSeen) {
  struct Case {
    const char* mWhat;
    std::size_t mOne, mOther;  // the codes swapped
    const char* mBroken;
  };
  const Case cases[] = {
      // The deal alternates from the player: the third code is the player's, the fourth the AI's.
      {"two dealt codes of the two sides swapped", 2, 3, "dealt to"},
      {"a dealt code swapped with one still in the deck", 5, 40, "is nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    playAgain();
    ASSERT_EQ(broken(), "nothing");
    ASSERT_EQ(broken(), "nothing");
    std::vector<std::string>& codes = table().mDeck->mDeck;
    ASSERT_GT(codes.size(), c.mOther);
    std::swap(codes[c.mOne], codes[c.mOther]);
    EXPECT_NE(broken().find(c.mBroken), std::string::npos) << broken();
  }
}

// A dealt code rewritten character by character within its string, which keeps its place and
// its length: short, with the text inside the string, or moved out to the heap first.
TEST_F(BrokenTable, CodesRewrittenWithinTheirStringsAreSeen) {
  struct Case {
    const char* mWhat;
    bool mOnTheHeap;
  };
  for (const Case& c : {Case{"a short code", false}, Case{"a code moved to the heap", true}}) {
    SCOPED_TRACE(c.mWhat);
    playAgain();
    std::vector<std::string>& codes = table().mDeck->mDeck;
    const std::size_t dealt = 5;
    ASSERT_GT(table().mDeck->mDeckTopPtr, static_cast<std::int32_t>(dealt));
    if (c.mOnTheHeap) codes[dealt].reserve(100);
    ASSERT_EQ(broken(), "nothing");
    ASSERT_EQ(broken(), "nothing");
    // A code still in the deck, of the same length, copied over the dealt one where it lies.
    const auto undealt = std::find_if(codes.begin() + table().mDeck->mDeckTopPtr, codes.end(),
                                      [&](const std::string& code) { return code.size() == codes[dealt].size(); });
    ASSERT_NE(undealt, codes.end());
    const char* const text = codes[dealt].data();
    std::copy(undealt->begin(), undealt->end(), codes[dealt].begin());
    ASSERT_EQ(codes[dealt].data(), text);
    EXPECT_NE(broken().find("is nowhere"), std::string::npos) << broken();
  }
}

// A new pack begins a new hand: a card object of the hand before that lies on the table and no
// list holds is a leak, named by its card; the same new pack with every card still listed is
// not. The first two codes the player was dealt change places: a new first code tells the new
// pack, and each side holds what the deal gave it.
TEST_F(BrokenTable, ACardOfAnEarlierHandLeftLyingAtANewPack) {
  struct Case {
    const char* mWhat;
    bool mLeave;  // the player's last card taken off the hand, its object left where it lies
    bool mCrossCheck;
  };
  const Case cases[] = {{"every card still listed", false, false},
                        {"every card still listed, checked in full", false, true},
                        {"a card of the hand left lying", true, false},
                        {"a card of the hand left lying, checked in full", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    mHarness.reset();
    mInvariants = TableInvariants();
    SetUp();
    mInvariants.crossCheck(c.mCrossCheck);
    ASSERT_EQ(broken(), "nothing");
    std::vector<std::string>& codes = table().mDeck->mDeck;
    ASSERT_NE(codes[0], codes[2]);
    std::swap(codes[0], codes[2]);
    std::string want = "nothing";
    if (c.mLeave) {
      const SceneObject* left = table().mPlayerCards.back();
      ASSERT_FALSE(left->isDestroyed());
      want = cardText(cardRecord(left)) + " of an earlier hand was never destroyed";
      table().mPlayerCards.pop_back();
    }
    EXPECT_EQ(broken(), want);
  }
}

TEST_F(BrokenTable, AFallingScore) {
  table().mPlayerScore += 5;
  ASSERT_EQ(broken(), "nothing");
  table().mPlayerScore -= 1;
  EXPECT_NE(broken().find("a score fell"), std::string::npos) << broken();
}

TEST_F(BrokenTable, AWinnerWhoWasNotFirst) {
  table().mAIScore = 121;
  ASSERT_EQ(broken(), "nothing");
  table().mPlayerScore = 125;
  table().mMatchWinner = GamePlayScript::YOU;
  EXPECT_EQ(broken(), "the winner is YOU but AI reached 121 first");
}

// The quick tests against the full checks on every step of whole matches: a table that reads
// as before, and places the quick test passes, must pass the full check and the walk too. The
// storm's player reaches the odd states: drags let go anywhere, taps during the deal.
TEST(InvariantsQuickTests, AgreeWithTheFullCheckOnEveryStep) {
  struct Case {
    const char* mWhat;
    std::uint64_t mSeed;
    PlayerPolicy mPolicy;
    bool mStorm;
  };
  const Case cases[] = {{"the automatic player", 3, PlayerPolicy::Auto, false},
                        {"the random player", 5, PlayerPolicy::Random, false},
                        {"the storm", 2, PlayerPolicy::Auto, true}};
  constexpr double GAME_SECONDS = 600.0;  // more than a match of the automatic player
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mWhat);
    sharedRandom().reseed(c.mSeed);
    Harness harness(registerSimScreens);
    harness.load(GAME_SCENE);
    AutoPlayer player(harness.app(), playerSeedFor(c.mSeed), c.mPolicy);
    std::optional<FuzzPlayer> storm;
    if (c.mStorm) storm.emplace(harness.app(), playerSeedFor(c.mSeed), FuzzOptions{}, c.mPolicy);
    TableInvariants invariants;
    invariants.crossCheck(true);
    int checks = 0;
    while (toSeconds(harness.now()) < GAME_SECONDS && !harness.app().isQuitRequested()) {
      if (const GamePlayScript* table = GamePlayScript::mInstance) {
        const std::optional<std::string> broken = invariants.check(*table);
        ASSERT_FALSE(broken.has_value()) << *broken << " at " << toSeconds(harness.now());
        ++checks;
      }
      if (storm ? storm->act() : player.act()) {
        harness.step();
        continue;
      }
      harness.advance(FRAME_PERIOD);
    }
    EXPECT_GT(checks, 1000);
  }
}

// Faults made between two steps all through a match, each undone after its check: the checks
// with their quick tests name every one on the step it is made, exactly as the full check does.
TEST(InvariantsQuickTests, SeeEveryFaultTheFullCheckSees) {
  using Undo = std::function<void()>;
  // Each fault returns its undoing, or none when the table has nothing it can break.
  using Fault = std::function<std::optional<Undo>(GamePlayScript&, Random&)>;
  auto lists = [](GamePlayScript& t) {
    return std::vector<CardObjects*>{&t.mPlayerCards, &t.mAICards, &t.mCribCards, &t.mPlayerPegCards, &t.mAIPegCards,
                                     &t.mPegObjects};
  };
  auto anyOf = [](std::vector<CardObjects*> from, Random& random) -> CardObjects* {
    from.erase(std::remove_if(from.begin(), from.end(), [](const CardObjects* l) { return l->empty(); }), from.end());
    return from.empty() ? nullptr : from[static_cast<std::size_t>(random.below(static_cast<int>(from.size())))];
  };
  auto at = [](const auto& list, Random& random) {
    return static_cast<std::size_t>(random.below(static_cast<int>(list.size())));
  };
  const std::vector<std::pair<const char*, Fault>> faults = {
      {"a card listed again", [&](GamePlayScript& t, Random& r) -> std::optional<Undo> {
         CardObjects* from = anyOf(lists(t), r);
         CardObjects* to = anyOf(lists(t), r);
         if (!from || !to) return std::nullopt;
         to->push_back((*from)[at(*from, r)]);
         return Undo([to] { to->pop_back(); });
       }},
      {"a card taken off its list", [&](GamePlayScript& t, Random& r) -> std::optional<Undo> {
         CardObjects* from = anyOf(lists(t), r);
         if (!from) return std::nullopt;
         const std::size_t i = at(*from, r);
         SceneObject* card = (*from)[i];
         from->erase(from->begin() + static_cast<std::ptrdiff_t>(i));
         return Undo([from, i, card] { from->insert(from->begin() + static_cast<std::ptrdiff_t>(i), card); });
       }},
      {"two cards swapped", [&](GamePlayScript& t, Random& r) -> std::optional<Undo> {
         CardObjects* one = anyOf(lists(t), r);
         CardObjects* other = anyOf(lists(t), r);
         if (!one || !other) return std::nullopt;
         SceneObject** a = &(*one)[at(*one, r)];
         SceneObject** b = &(*other)[at(*other, r)];
         std::swap(*a, *b);
         return Undo([a, b] { std::swap(*a, *b); });
       }},
      {"two codes swapped where they lie", [](GamePlayScript& t, Random& r) -> std::optional<Undo> {
         std::vector<std::string>& codes = t.mDeck->mDeck;
         if (codes.size() < 20) return std::nullopt;
         // Not the first code, which tells a new pack.
         std::string* a = &codes[1 + static_cast<std::size_t>(r.below(15))];
         std::string* b = &codes[1 + static_cast<std::size_t>(r.below(static_cast<int>(codes.size()) - 1))];
         std::swap(*a, *b);
         return Undo([a, b] { std::swap(*a, *b); });
       }},
      {"the count off by one", [](GamePlayScript& t, Random&) -> std::optional<Undo> {
         t.mPegCount += 1;
         return Undo([&t] { t.mPegCount -= 1; });
       }},
      {"a pile record taken off", [](GamePlayScript& t, Random&) -> std::optional<Undo> {
         if (t.mPegCards.empty()) return std::nullopt;
         const Card* record = t.mPegCards.back();
         t.mPegCards.pop_back();
         return Undo([&t, record] { t.mPegCards.push_back(record); });
       }},
      // The scores and the winner alone, every list and the scene as they were.
      {"a score lowered", [](GamePlayScript& t, Random& r) -> std::optional<Undo> {
         std::int32_t& score = r.below(2) == 0 ? t.mPlayerScore : t.mAIScore;
         if (score == 0) return std::nullopt;
         score -= 1;
         return Undo([&score] { score += 1; });
       }},
      {"a winner named short of the target", [](GamePlayScript& t, Random& r) -> std::optional<Undo> {
         if (t.mMatchWinner != GamePlayScript::NONE || t.mPlayerScore >= GamePlayScript::WINNING_SCORE ||
             t.mAIScore >= GamePlayScript::WINNING_SCORE)
           return std::nullopt;
         t.mMatchWinner = r.below(2) == 0 ? GamePlayScript::YOU : GamePlayScript::AI;
         return Undo([&t] { t.mMatchWinner = GamePlayScript::NONE; });
       }},
  };
  struct Case {
    const char* mWhat;
    std::uint64_t mSeed;
    PlayerPolicy mPolicy;
  };
  for (const Case& c : {Case{"the automatic player", 11, PlayerPolicy::Auto}, Case{"the random player", 12, PlayerPolicy::Random}}) {
    SCOPED_TRACE(c.mWhat);
    sharedRandom().reseed(c.mSeed);
    Random faultRandom(c.mSeed);
    Harness harness(registerSimScreens);
    harness.load(GAME_SCENE);
    AutoPlayer player(harness.app(), playerSeedFor(c.mSeed), c.mPolicy);
    TableInvariants quick;
    TableInvariants full;
    full.crossCheck(true);
    int caught = 0;
    for (int step = 0; toSeconds(harness.now()) < 400.0; ++step) {
      GamePlayScript* table = GamePlayScript::mInstance;
      ASSERT_NE(table, nullptr);
      ASSERT_EQ(quick.check(*table), std::nullopt) << "at " << toSeconds(harness.now());
      ASSERT_EQ(full.check(*table), std::nullopt) << "at " << toSeconds(harness.now());
      if (step % 5 == 0 && table->mDeck) {
        const auto& [what, fault] = faults[static_cast<std::size_t>(faultRandom.below(static_cast<int>(faults.size())))];
        SCOPED_TRACE(what);
        if (const std::optional<Undo> undo = fault(*table, faultRandom)) {
          const std::optional<std::string> seen = quick.check(*table);
          EXPECT_EQ(seen, full.check(*table)) << "at " << toSeconds(harness.now());
          caught += seen.has_value();
          (*undo)();
        }
      }
      if (player.act()) {
        harness.step();
        continue;
      }
      harness.advance(FRAME_PERIOD);
    }
    EXPECT_GT(caught, 100);
  }
}

// Seeded matches keep every invariant, and every match is won at 121: 1000 of the automatic
// player, and of the random one, which also taps the moment a move opens.
TEST(SimSlow, SeededMatchesKeepEveryInvariant) {
#ifndef NDEBUG
  GTEST_SKIP() << "plays 1300 whole matches: run from the release build";
#endif
  for (const auto& [policy, matches] : {std::pair{PlayerPolicy::Auto, 1000}, std::pair{PlayerPolicy::Random, 300}}) {
    const SeededRun run = runSeeded(1, matches, policy);
    ASSERT_FALSE(run.mResult.mViolation.has_value()) << *run.mResult.mViolation;
    ASSERT_EQ(run.mResult.mMatches.size(), static_cast<std::size_t>(matches));
    for (const MatchRecord& match : run.mResult.mMatches) {
      const std::int32_t winnerScore = match.mWinner == GamePlayScript::YOU ? match.mPlayerScore : match.mAIScore;
      EXPECT_GE(winnerScore, GamePlayScript::WINNING_SCORE);
    }
  }
}

}  // namespace
}  // namespace ft
