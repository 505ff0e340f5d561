// Our own ads SDK: house advertisements from the game's assets, loaded after a configurable delay.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads_sdk.h"
#include "platform/game_time.h"

namespace ft {

// How loads behave, so every state of an advertisement can be reached on purpose.
struct HouseAdsConfig {
  GameTime mLoadDelay = seconds(0.5);
  bool mBannerFails = false;
  bool mInterstitialFails = false;
  std::string mFailureMessage = "No fill";
};

// A landscape phone is about 360 points tall, so one point is three units of the 1080-unit design
// height: the standard banner covers 960 x 150 units.
constexpr float DESIGN_UNITS_PER_AD_POINT = 3.0f;

// What the house SDK needs from the game around it; the engine provides it (house_ad_stage.h).
class HouseAdStage {
 public:
  virtual ~HouseAdStage() = default;
  // Runs op on the main loop after delay; survives changes of screen.
  virtual void post(GameTime delay, std::function<void()> op) = 0;
  // Draws banner `id` at the given edge, in design units, above every screen.
  virtual void showBanner(int id, AdPosition position, float width, float height) = 0;
  virtual void removeBanner(int id) = 0;
  // Covers the screen with the interstitial and stops the game clock; when the player uses the
  // close control the cover goes, the clock runs on and onClosed runs once.
  virtual void cover(std::function<void()> onClosed) = 0;
};

class HouseAdsSdk : public AdsSdk {
 public:
  HouseAdsSdk(HouseAdStage& stage, HouseAdsConfig config);
  ~HouseAdsSdk() override;

  std::string start(std::string_view applicationId) override;
  std::unique_ptr<BannerView> createBannerView(std::string_view unitId, AdSize size,
                                               AdPosition position) override;
  std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId) override;

  // Later loads follow the changed config; loads under way keep the outcome they were given.
  HouseAdsConfig& config() { return mShared->mConfig; }
  bool isStarted() const { return mShared->mStarted; }

  // What the ads of one SDK share; ads hold it weakly, so they outlive a dropped SDK harmlessly.
  struct Shared {
    HouseAdStage* mStage = nullptr;
    HouseAdsConfig mConfig;
    bool mStarted = false;
    int mNextBannerId = 1;
  };

 private:
  std::shared_ptr<Shared> mShared;
};

}  // namespace ft
