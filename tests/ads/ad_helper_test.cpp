// The ad controller over the house ads: requests, loads, failures, the cover and the single instance.
#include "ads/ad_helper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/headless/harness.h"
#include "platform/house_ad_stage.h"
#include "support/blank_screen.h"

namespace ft {
namespace {

// Runs the ad controller in a headless app on simulated time and judges it by three things: the
// trace lines tagged "ad", the cover on the ad stage and the controller's own fields. A harness
// sets the house ads' configuration, then loads a screen that holds a controller, whose start
// makes the first requests. Tests advance the clock by the load delay before they expect an
// interstitial. The controller sits behind a static instance that outlives its screen, so later
// screens meet the same one.
constexpr double LOAD_DELAY = 0.5;

void registerAdScreens(App& app) {
  // "Ads" holds an ad controller, as the title and table layouts do; "Plain" holds none.
  app.registerScreen("Ads", [](Screen& s) {
    s.scene().create("AdHelper", s.scene().root()).addComponent<AdHelper>();
  });
  app.registerScreen("Plain", [](Screen&) {});
}

struct AdHarness : Harness {
  explicit AdHarness(HouseAdsConfig config = {}) : Harness(registerAdScreens) {
    // Overwrites the delay in the caller's configuration; its other settings, such as a failing
    // interstitial, stay as passed.
    config.mLoadDelay = seconds(LOAD_DELAY);
    // Must come before the load: the controller makes its requests at 0.00, so a later change
    // would miss them.
    app().houseAds()->config() = config;
    load("Ads");
  }
  // Dereferences the instance unchecked, which holds because the constructor has already loaded
  // "Ads".
  AdHelper& ads() { return *AdHelper::myInstance; }
  EngineAdStage& stage() { return *app().houseAdStage(); }
  std::vector<std::string> adLines() { return test::linesOf(trace(), "ad"); }
};

TEST(AdHelper, StartRequestsBannerAndInterstitialWhichLoadLater) {
  AdHarness h;
  ASSERT_NE(AdHelper::myInstance, nullptr);
  // Short of the 0.5 delay, so only the requests can be in the trace yet.
  h.advance(seconds(0.1));
  EXPECT_EQ(h.adLines(), (std::vector<std::string>{"0.00 ad banner requested",
                                                   "0.00 ad interstitial requested"}));
  EXPECT_FALSE(h.ads().interstitial->isLoaded());
  // The clock now stands at about 0.6, but the lines carry the moment of the load, 0.50.
  h.advance(seconds(LOAD_DELAY));
  EXPECT_EQ(h.adLines(),
            (std::vector<std::string>{"0.00 ad banner requested", "0.00 ad interstitial requested",
                                      "0.50 ad banner loaded", "0.50 ad interstitial loaded"}));
  EXPECT_TRUE(h.ads().interstitial->isLoaded());

  // The banner: the standard size scaled to the design space, along the bottom, above every screen.
  SceneObject* banner = h.app().keptScreen().scene().findAnywhere(EngineAdStage::BANNER_NAME);
  ASSERT_NE(banner, nullptr);
  const Sprite* art = banner->get<Sprite>();
  ASSERT_NE(art, nullptr);
  EXPECT_FLOAT_EQ(art->width, 960);
  EXPECT_FLOAT_EQ(art->height, 150);
  // The centre of a banner 150 high: its lower edge is at -465 - 75 = -540, the bottom of a design
  // space 1080 high with its origin in the middle.
  EXPECT_FLOAT_EQ(banner->worldPosition().y, -465);
  EXPECT_GT(banner->worldDepth(), 1000);
}

TEST(AdHelper, ShowsOnlyWhenLoadedAndAClosedOneIsReplacedAtOnce) {
  AdHarness h;
  h.ads().ShowInterstitial();  // still loading: nothing, and nothing remembered
  h.advance(seconds(LOAD_DELAY));
  EXPECT_FALSE(h.stage().isCovered());
  // Two requests and two loads; a showing remembered from the early call would have added a line.
  EXPECT_EQ(h.adLines().size(), 4u);

  h.ads().ShowInterstitial();
  h.step();
  ASSERT_TRUE(h.stage().isCovered());
  EXPECT_EQ(h.adLines().back(), "0.50 ad interstitial shown");
  EXPECT_FALSE(h.ads().interstitial->isLoaded()) << "an interstitial shows once";

  h.advance(seconds(3));
  SceneObject* close = h.stage().closeControl();
  ASSERT_NE(close, nullptr);
  h.tap(*close);
  EXPECT_FALSE(h.stage().isCovered());
  // Read after the tap, so that the last two lines give the order: the old one closes first, then
  // its replacement is requested.
  std::vector<std::string> lines = h.adLines();
  ASSERT_GE(lines.size(), 2u);
  // The table's clock stood still under the cover, so these read the time of the showing.
  EXPECT_EQ(lines[lines.size() - 2], "0.50 ad interstitial closed");
  EXPECT_EQ(lines.back(), "0.50 ad interstitial requested");
  // The replacement needs the whole load delay again, on a clock that runs once more now that the
  // cover is gone.
  h.advance(seconds(LOAD_DELAY));
  EXPECT_TRUE(h.ads().interstitial->isLoaded()) << "ready for the next call";
}

TEST(AdHelper, AFailedInterstitialIsNeverRequestedAgain) {
  HouseAdsConfig config;
  config.mInterstitialFails = true;
  AdHarness h(config);
  h.advance(seconds(LOAD_DELAY));
  EXPECT_EQ(h.adLines(),
            (std::vector<std::string>{"0.00 ad banner requested", "0.00 ad interstitial requested",
                                      "0.50 ad banner loaded", "0.50 ad interstitial failed"}));
  h.app().houseAds()->config().mInterstitialFails = false;  // the network is back: still no retry
  // Five calls with ten seconds after each leave ample time for a retry, which would show up as a
  // fifth line.
  for (int hand = 0; hand < 5; ++hand) {
    h.ads().ShowInterstitial();
    h.advance(seconds(10));
  }
  EXPECT_EQ(h.adLines().size(), 4u);
  EXPECT_FALSE(h.stage().isCovered());
}

TEST(AdHelper, ASecondControllerRemovesItselfAndTheFirstKeepsItsAds) {
  AdHarness h;
  h.advance(seconds(LOAD_DELAY));
  // Kept for comparing identity after two screen changes; an equal-looking new controller or
  // banner would not pass.
  AdHelper* first = AdHelper::myInstance;
  BannerView* firstBanner = first->banner.get();
  // Takes the first "Ads" screen away, so the next load builds a second controller while the first
  // is still alive.
  h.load("Plain");
  h.load("Ads");
  h.advance(seconds(LOAD_DELAY));
  EXPECT_EQ(AdHelper::myInstance, first);
  EXPECT_EQ(first->banner.get(), firstBanner);
  EXPECT_TRUE(first->interstitial->isLoaded());
  EXPECT_EQ(h.find("AdHelper"), nullptr) << "the newcomer's object is gone";
  EXPECT_EQ(h.adLines().size(), 4u) << "nothing requested twice";
  // The banner belongs to the kept screen, which is why changing the loaded screen does not remove
  // it.
  EXPECT_NE(h.app().keptScreen().scene().findAnywhere(EngineAdStage::BANNER_NAME), nullptr);
}

TEST(AdHelper, MalformedIdentifiersLeaveTheAdsOffAndTheGameGoesOn) {
  Harness h([](App& app) {
    app.registerScreen("Ads", [](Screen& s) {
      auto& ads = s.scene().create("AdHelper", s.scene().root()).addComponent<AdHelper>();
      // Set while the screen is being built, before the controller reads its identifiers; the
      // banner's alone is enough to turn all ads off.
      ads.mIdentifiers.mBannerUnit = "banner-unit-1";
    });
  });
  h.load("Ads");
  bool ran = false;
  // A witness from the game's own scheduler: it can run only if the failed start did not stop the
  // screen.
  h.screen().scheduler().callAfter(seconds(1), "dealCards", [&] { ran = true; });
  h.advance(seconds(2));
  // The instance is set even with the ads off, so callers can still go through it.
  ASSERT_NE(AdHelper::myInstance, nullptr);
  EXPECT_FALSE(AdHelper::myInstance->isAdsOn());
  EXPECT_EQ(AdHelper::myInstance->interstitial, nullptr);
  EXPECT_TRUE(test::linesOf(h.trace(), "ad").empty());
  // There is no interstitial object at this point, so the call has to return without touching one.
  AdHelper::myInstance->ShowInterstitial();
  h.advance(seconds(1));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(h.app().houseAdStage()->isCovered());
}

TEST(AdHelper, TheCoverStopsTheGameClockAndTheBackKeyClosesIt) {
  AdHarness h;
  h.advance(seconds(LOAD_DELAY));
  std::vector<std::string> ran;
  // Due at 0.50 + 0.75 = 1.25 on the game clock.
  h.screen().scheduler().callAfter(seconds(0.75), "dealCards",
                                   [&] { ran.push_back(Trace::formatTime(h.screen().now())); });
  // Brings the clock to 0.75, which leaves 0.50 of the wait when the cover goes up.
  h.advance(seconds(0.25));
  h.ads().ShowInterstitial();
  h.step();
  ASSERT_TRUE(h.stage().isCovered());
  // Taps under the cover reach the cover, not the game.
  int gameTaps = 0;
  // Placed at the centre, where the taps land, and active throughout, so only the cover can keep a
  // tap from it.
  SceneObject& button = h.scene().create("Deal", h.scene().root());
  button.addComponent<HitArea>(Vec3{0, 0, 0}, Vec3{200, 200, 1});
  button.addComponent<Button>([&] { ++gameTaps; });
  h.tapAt(Vec2{0, 0});
  // Far longer than the 0.50 still to wait; the callback would have run if the clock had counted
  // this time.
  h.advance(seconds(20));
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(gameTaps, 0);
  EXPECT_EQ(h.app().keptScreen().scene().findAnywhere(EngineAdStage::BANNER_NAME)->activeSelf(),
            false)
      << "the interstitial covers the banner too";

  h.back();
  EXPECT_FALSE(h.stage().isCovered());
  EXPECT_TRUE(h.app().keptScreen().scene().findAnywhere(EngineAdStage::BANNER_NAME)->activeSelf());
  // Just short of the remaining 0.50; the next 0.02 carries the clock over 1.25.
  h.advance(seconds(0.49));
  EXPECT_TRUE(ran.empty());
  h.advance(seconds(0.02));
  EXPECT_EQ(ran, std::vector<std::string>{"1.25"});
  // The same tap as before now counts, which proves that the button works and that the cover had
  // swallowed the first one.
  h.tapAt(Vec2{0, 0});
  EXPECT_EQ(gameTaps, 1);
}

TEST(AdHelper, LeavingTheScreenUnderTheCoverEndsTheShowing) {
  AdHarness h;
  h.advance(seconds(LOAD_DELAY));
  h.ads().ShowInterstitial();
  h.step();
  ASSERT_TRUE(h.stage().isCovered());
  // Changes the screen while the old one is stopped by the cover; the new screen must not come up
  // paused, or its clock would never run.
  h.load("Plain");
  h.step();
  EXPECT_FALSE(h.stage().isCovered());
  EXPECT_FALSE(h.screen().isPaused());
  // "Plain" has no controller of its own, so this load can only come from the surviving one.
  h.advance(seconds(LOAD_DELAY));
  EXPECT_TRUE(h.ads().interstitial->isLoaded()) << "the next one was requested";
}

}  // namespace
}  // namespace ft
