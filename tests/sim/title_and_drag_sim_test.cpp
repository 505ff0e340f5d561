// Whole matches from the title screen, with the advertisement between hands, and by drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"

namespace ft {
namespace {

struct MatchAds {
  std::vector<int> mShownAtHands;  // the hand each showing came before
  int mHands = 0;
  int mRequests = 0;
  int mDrags = 0;
  bool mClockStood = true;  // every showing and its close at one game time
  std::optional<std::string> mViolation;
};

MatchAds playFromTitle(std::uint64_t seed, HouseAdsConfig ads, PlayerPolicy policy = PlayerPolicy::Auto) {
  sharedRandom().reseed(seed);
  Harness harness(registerSimScreens);
  harness.app().houseAds()->config() = ads;
  MatchOptions options;
  options.mFromTitle = true;
  options.mPolicy = policy;
  options.mPlayerSeed = seed;
  const MatchesResult result = runMatches(harness, options);
  MatchAds out;
  out.mViolation = result.mViolation;
  std::string shownAt;
  // The trace holds the match from the table's load on.
  for (const std::string& line : harness.trace().lines()) {
    const std::string what = line.substr(line.find(' ') + 1);
    const std::string time = line.substr(0, line.find(' '));
    if (what == "phase CRIBMODE") ++out.mHands;
    if (what == "ad interstitial requested") ++out.mRequests;
    if (what.rfind("drag Card start", 0) == 0) ++out.mDrags;
    if (what == "ad interstitial shown") {
      out.mShownAtHands.push_back(out.mHands + 1);  // shown as the new hand begins, before its phase
      shownAt = time;
    }
    if (what == "ad interstitial closed") out.mClockStood = out.mClockStood && time == shownAt;
  }
  return out;
}

std::vector<int> everySecondHandFromTheThird(int hands) {
  std::vector<int> out;
  for (int hand = 3; hand <= hands; hand += 2) out.push_back(hand);
  return out;
}

TEST(SimFromTitle, TheInterstitialComesAtTheThirdFifthSeventhHandAndTheClockStandsUnderIt) {
  const MatchAds match = playFromTitle(11, HouseAdsConfig{});
  ASSERT_FALSE(match.mViolation) << *match.mViolation;
  ASSERT_GE(match.mHands, 5);
  EXPECT_EQ(match.mShownAtHands, everySecondHandFromTheThird(match.mHands));
  EXPECT_EQ(match.mRequests, static_cast<int>(match.mShownAtHands.size())) << "each close asks for the next";
  EXPECT_TRUE(match.mClockStood);
}

TEST(SimFromTitle, NoInterstitialWhenNoneLoadedOrItFailed) {
  HouseAdsConfig failing;
  failing.mInterstitialFails = true;
  HouseAdsConfig slow;
  slow.mLoadDelay = seconds(100000.0);
  for (const HouseAdsConfig& ads : {failing, slow}) {
    const MatchAds match = playFromTitle(12, ads);
    ASSERT_FALSE(match.mViolation) << *match.mViolation;
    EXPECT_GE(match.mHands, 5);
    EXPECT_TRUE(match.mShownAtHands.empty());
    EXPECT_EQ(match.mRequests, 0) << "nothing is asked again";
  }
}

TEST(SimDrag, TheDragPlayerPlaysAMatchByDrags) {
  const MatchAds match = playFromTitle(13, HouseAdsConfig{}, PlayerPolicy::Drag);
  ASSERT_FALSE(match.mViolation) << *match.mViolation;
  // Two discards and up to four laid cards a hand, some dropped back first.
  EXPECT_GE(match.mDrags, match.mHands * 4);
}

// Release build only: the long runs the command line promises.
TEST(SimSlow, TwoHundredMatchesByDragsAndTenFromTheTitleKeepEveryInvariant) {
#ifndef NDEBUG
  GTEST_SKIP() << "plays 210 matches: run from the release build";
#endif
  struct Case {
    PlayerPolicy mPolicy;
    bool mFromTitle;
    int mMatches;
  };
  for (const Case& c : {Case{PlayerPolicy::Drag, false, 200}, Case{PlayerPolicy::Auto, true, 10}}) {
    sharedRandom().reseed(5);
    Harness harness(registerSimScreens);
    MatchOptions options;
    options.mPolicy = c.mPolicy;
    options.mFromTitle = c.mFromTitle;
    options.mMatches = c.mMatches;
    options.mPlayerSeed = 5;
    const MatchesResult result = runMatches(harness, options);
    EXPECT_FALSE(result.mViolation) << *result.mViolation;
    EXPECT_EQ(static_cast<int>(result.mMatches.size()), c.mMatches);
  }
}

}  // namespace
}  // namespace ft
