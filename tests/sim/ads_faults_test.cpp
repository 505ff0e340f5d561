// Whole matches while the ad SDK fails or never answers: no advertisement, no wait, the match
// plays to its end. The same run with working ads shows them, so the setup does reach them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ads/ad_helper.h"
#include "platform/headless/harness.h"
#include "platform/house_ads.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "app/game_screens.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"

namespace ft {
namespace {

int countLines(std::FILE* f, const std::string& what) {
  std::rewind(f);
  int n = 0;
  char buf[512];
  while (std::fgets(buf, sizeof buf, f)) n += std::string(buf).find(what) != std::string::npos;
  return n;
}

struct AdsCase {
  const char* mWhat;
  HouseAdsConfig mConfig;
  bool mStorm;  // the storm's back key closes a shown advertisement; the plain player never would
  int mShownAtLeast;
};

HouseAdsConfig failing() {
  HouseAdsConfig c;
  c.mBannerFails = true;
  c.mInterstitialFails = true;
  return c;
}

HouseAdsConfig neverAnswering() {
  HouseAdsConfig c;
  c.mLoadDelay = seconds(3 * 3600.0);
  return c;
}

TEST(AdsFaults, AFailingOrSilentAdSdkNeverHoldsUpAMatch) {
  const AdsCase cases[] = {
      {"failing to load", failing(), false, 0},
      {"timing out", neverAnswering(), false, 0},
      {"working", HouseAdsConfig{}, true, 1},
  };
  for (const AdsCase& c : cases) {
    SCOPED_TRACE(c.mWhat);
    sharedRandom().reseed(31);
    Harness h(registerSimScreens);
    ASSERT_NE(h.app().houseAds(), nullptr);
    h.app().houseAds()->config() = c.mConfig;
    std::FILE* echo = std::tmpfile();
    trace().setEcho(echo);
    // From the title, where the ad controller lives and starts its requests.
    h.load(FIRST_SCREEN);
    h.step();
    ASSERT_NE(AdHelper::myInstance, nullptr);
    MatchOptions options;
    options.mMatches = 1;
    options.mPlayerSeed = 31;
    if (c.mStorm) options.mFuzz = FuzzOptions{};
    const MatchesResult result = runMatches(h, options);
    trace().setEcho(nullptr);

    EXPECT_FALSE(result.mViolation.has_value()) << *result.mViolation;
    ASSERT_EQ(result.mMatches.size(), 1u);
    EXPECT_GE(result.mMatches[0].mHands, 3) << "long enough for the table to ask for an advertisement";
    const int shown = countLines(echo, "ad interstitial shown");
    EXPECT_GE(shown, c.mShownAtLeast);
    if (c.mShownAtLeast == 0) {
      EXPECT_EQ(shown, 0);
      EXPECT_EQ(countLines(echo, "ad interstitial requested"), 1) << "a failed or silent request is not repeated";
    }
    std::fclose(echo);
  }
}

}  // namespace
}  // namespace ft
