// The fuzz player: its storm reaches every kind of gesture, spares the quit dialog's Yes unless
// allowed, finds a card left out of reach, and still lets matches end.
#include "sim/fuzz_player.h"

#include <gtest/gtest.h>

#include "platform/headless/harness.h"
#include "platform/random.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"
#include "table/game_play_script.h"
#include "table/game_scene.h"

namespace ft {
namespace {

MatchesResult storm(std::uint64_t seed, int matches, bool allowQuit) {
  sharedRandom().reseed(seed);
  Harness h(registerSimScreens);
  MatchOptions options;
  options.mMatches = matches;
  options.mPlayerSeed = playerSeedFor(seed);
  options.mFuzz = FuzzOptions{allowQuit};
  return runMatches(h, options);
}

TEST(FuzzPlayer, AMatchOfStormReachesEveryGestureAndNeverAnswersYes) {
  const MatchesResult r = storm(3, 1, false);
  ASSERT_FALSE(r.mViolation.has_value()) << *r.mViolation;
  ASSERT_EQ(r.mMatches.size(), 1u);
  ASSERT_TRUE(r.mFuzzCounts.has_value());
  const FuzzCounts& c = *r.mFuzzCounts;
  for (long n : {c.mObjectTaps, c.mPointTaps, c.mRepeatedTaps, c.mDrags, c.mTwoFingerDrags, c.mHolds, c.mBacks,
                 c.mBursts, c.mNeededTaps})
    EXPECT_GT(n, 0) << fuzzLine(c, r.mLeft);
  EXPECT_GT(c.mYesSpared, 0) << "the quit dialog was open under the storm's fingers";
  EXPECT_EQ(r.mLeft, 0) << "no match was left by the quit dialog";
}

TEST(FuzzPlayer, ACardLeftOffTheScreenAtRestIsFound) {
  sharedRandom().reseed(3);
  Harness h(registerSimScreens);
  h.load(GAME_SCENE);
  FuzzPlayer player(h.app(), 3);
  h.advance(seconds(3.0));  // the cut lies spread
  EXPECT_EQ(player.check(), std::nullopt);
  SceneObject* card = GamePlayScript::mInstance->mCutToDealCards.at(0);
  card->setLocalPosition(Vec3{0, 2000, 0});
  h.advance(seconds(0.5));
  const std::optional<std::string> broken = player.check();
  ASSERT_TRUE(broken.has_value());
  EXPECT_NE(broken->find("off the screen"), std::string::npos) << *broken;
}

// Release build only: several whole matches.
TEST(FuzzPlayerSlow, WithQuittingAllowedMatchesAreLeftAndTheTableComesBack) {
  const MatchesResult r = storm(5, 5, true);
  ASSERT_FALSE(r.mViolation.has_value()) << *r.mViolation;
  EXPECT_EQ(r.mMatches.size(), 5u) << "matches still end";
  EXPECT_GT(r.mLeft, 0) << fuzzLine(*r.mFuzzCounts, r.mLeft);
}

}  // namespace
}  // namespace ft
