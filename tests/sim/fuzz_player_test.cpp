// The fuzz player: its storm reaches every kind of gesture, spares the quit dialog's Yes unless
// allowed, finds a card left out of reach, and still lets matches end.
#include "sim/fuzz_player.h"

#include <gtest/gtest.h>

#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/screen.h"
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

// The look keeps what it found between steps: a card's place until something above it moves,
// and the shown objects while only visibility changes. Each way a card comes to lie off the
// screen is still found, and a hidden card is not looked at until it is shown again.
TEST(FuzzPlayer, ACardThatComesToLieOffTheScreenIsFoundHoweverItGotThere) {
  enum class Hide { Nothing, TheCard, ItsParent };
  struct Case {
    const char* mName;
    Hide mHide;
    bool mReshapeWhileHidden;  // an object is made while it is hidden: the tree changes shape
    bool mMoveTheParent;       // else the card itself
    bool mUnderNewParts = false;  // first moved below a new chain of objects holding nothing to hit
  };
  const Case cases[] = {
      {"moved off at rest", Hide::Nothing, false, false},
      {"moved off with the object it lies on", Hide::Nothing, false, true},
      {"hidden, moved off and shown again", Hide::TheCard, false, false},
      {"hidden while the tree changed, moved off and shown again", Hide::TheCard, true, false},
      {"its parent hidden while the tree changed, shown again", Hide::ItsParent, true, false},
      {"moved below new parts, the parts moved off", Hide::Nothing, false, true, true},
      {"moved below new parts, hidden there, moved off and shown again", Hide::TheCard, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mName);
    sharedRandom().reseed(3);
    Harness h(registerSimScreens);
    h.load(GAME_SCENE);
    FuzzPlayer player(h.app(), 3);
    h.advance(seconds(3.0));  // the cut lies spread
    ASSERT_EQ(player.check(), std::nullopt);
    SceneObject* card = GamePlayScript::mInstance->mCutToDealCards.at(0);
    SceneObject* parent = card->parent();
    ASSERT_NE(parent, nullptr);
    if (c.mUnderNewParts) {
      // The look passes by what holds no hit area: the card brings its own along.
      Scene& scene = h.app().currentScreen()->scene();
      SceneObject& outer = scene.create("ProbeOuter", *parent);
      SceneObject& inner = scene.create("ProbeInner", outer);
      card->setParent(inner, true);
      parent = &inner;
      h.advance(seconds(0.5));
      ASSERT_EQ(player.check(), std::nullopt);
      if (c.mMoveTheParent) parent = &outer;
    }
    SceneObject* hidden = c.mHide == Hide::ItsParent ? parent : card;
    if (c.mHide != Hide::Nothing) {
      hidden->setActive(false);
      if (c.mReshapeWhileHidden) h.app().currentScreen()->scene().create("Probe", *parent);
      h.advance(seconds(0.5));
      EXPECT_EQ(player.check(), std::nullopt);
    }
    SceneObject* moved = c.mMoveTheParent ? parent : card;
    moved->setLocalPosition(moved->localPosition() + Vec3{0, 2000, 0});
    h.advance(seconds(0.5));
    if (c.mHide != Hide::Nothing) {
      EXPECT_EQ(player.check(), std::nullopt) << "a hidden card is out of the look";
      hidden->setActive(true);
      h.advance(seconds(0.5));
    }
    const std::optional<std::string> broken = player.check();
    ASSERT_TRUE(broken.has_value());
    EXPECT_NE(broken->find("off the screen"), std::string::npos) << *broken;
  }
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
