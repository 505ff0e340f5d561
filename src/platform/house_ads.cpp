// House advertisements: load outcomes after a delay, notifications on the main loop, the cover.
#include "platform/house_ads.h"

#include <utility>
#include <vector>

#include "platform/ad_identifiers.h"
#include "platform/log.h"
#include "platform/trace.h"

namespace ft {
namespace {

using SharedPtr = std::shared_ptr<HouseAdsSdk::Shared>;
using WeakShared = std::weak_ptr<HouseAdsSdk::Shared>;

// Plays the part of an ad network with local outcomes. A load request settles at once whether it
// will fail, then posts the result to the stage after the configured delay; success shows a banner
// directly, while an interstitial tells its handlers and waits for show(). Views hold the SDK's
// shared part weakly, and posted callbacks hold the view's state weakly, so either side may go
// away first. The phase moves forward only and guards each step, so a repeated or late call is
// ignored.
enum class Phase { Idle, Loading, Loaded, Failed, Showing, Closed };

// Why a load must fail whatever the config says, or empty.
std::string refusal(const SharedPtr& sdk, bool unitValid) {
  // A missing start is reported ahead of a bad unit identifier when both apply.
  if (!sdk || !sdk->mStarted) return "SDK not started";
  if (!unitValid) return "Malformed unit identifier";
  return {};
}

class HouseBanner : public BannerView {
 public:
  HouseBanner(WeakShared sdk, std::string unitId, AdSize size, AdPosition position)
      : mState(std::make_shared<State>()) {
    mState->mSdk = std::move(sdk);
    mState->mUnitValid = parseUnitId(unitId).has_value();
    mState->mSize = size;
    mState->mPosition = position;
    // The id is fixed here, before any load, and is the key the stage files this banner under.
    if (auto shared = mState->mSdk.lock()) mState->mId = shared->mNextBannerId++;
  }

  ~HouseBanner() override {
    auto shared = mState->mSdk.lock();
    // Only a loaded banner has been given to the stage. One still loading needs no removal: its
    // posted callback finds the state gone and shows nothing.
    if (shared && mState->mPhase == Phase::Loaded) shared->mStage->removeBanner(mState->mId);
  }

  void loadAd(const AdRequest&) override {
    auto shared = mState->mSdk.lock();
    // One load per object: a failed banner stays failed, and another try needs a new view.
    if (!shared || mState->mPhase != Phase::Idle) return;
    mState->mPhase = Phase::Loading;
    trace().event("ad", "banner requested");
    // Decided at request time, so starting the SDK during the delay does not rescue this load. A
    // refusal also takes precedence over the configured failure message.
    std::string why = refusal(shared, mState->mUnitValid);
    if (why.empty() && shared->mConfig.mBannerFails) why = shared->mConfig.mFailureMessage;
    std::weak_ptr<State> weak = mState;
    shared->mStage->post(shared->mConfig.mLoadDelay, [weak, why] {
      auto state = weak.lock();
      auto sdk = state ? state->mSdk.lock() : nullptr;
      // Runs after the delay, when the view or the SDK may have been destroyed; then nothing is
      // traced or drawn.
      if (!sdk || state->mPhase != Phase::Loading) return;
      if (!why.empty()) {
        state->mPhase = Phase::Failed;
        // Banners have no handlers here, so the log is where the reason for a failure appears.
        logLine("House banner failed to load: " + why);
        return;
      }
      state->mPhase = Phase::Loaded;
      trace().event("ad", "banner loaded");
      sdk->mStage->showBanner(state->mId, state->mPosition,
                              static_cast<float>(state->mSize.mWidth) * DESIGN_UNITS_PER_AD_POINT,
                              static_cast<float>(state->mSize.mHeight) * DESIGN_UNITS_PER_AD_POINT);
    });
  }

  bool isLoaded() const override { return mState->mPhase == Phase::Loaded; }

 private:
  struct State {
    WeakShared mSdk;
    bool mUnitValid = false;
    AdSize mSize;
    AdPosition mPosition = AdPosition::Bottom;
    int mId = 0;
    Phase mPhase = Phase::Idle;
  };
  std::shared_ptr<State> mState;
};

class HouseInterstitial : public InterstitialAd {
 public:
  HouseInterstitial(WeakShared sdk, std::string_view unitId) : mState(std::make_shared<State>()) {
    mState->mSdk = std::move(sdk);
    mState->mUnitValid = parseUnitId(unitId).has_value();
  }

  void subscribe(AdEvent event, AdEventHandler handler) override {
    // Handlers add up: several for one event are kept, and they run in the order they were
    // subscribed.
    mState->mHandlers.emplace_back(event, std::move(handler));
  }

  void loadAd(const AdRequest&) override {
    auto shared = mState->mSdk.lock();
    if (!shared || mState->mPhase != Phase::Idle) return;
    mState->mPhase = Phase::Loading;
    trace().event("ad", "interstitial requested");
    std::string why = refusal(shared, mState->mUnitValid);
    if (why.empty() && shared->mConfig.mInterstitialFails) why = shared->mConfig.mFailureMessage;
    std::weak_ptr<State> weak = mState;
    shared->mStage->post(shared->mConfig.mLoadDelay, [weak, why] {
      auto state = weak.lock();
      // Only the state is needed to report the outcome, so unlike the banner's callback this one
      // does not ask for the SDK.
      if (!state || state->mPhase != Phase::Loading) return;
      if (!why.empty()) {
        state->mPhase = Phase::Failed;
        trace().event("ad", "interstitial failed");
        notify(state, AdEvent::FailedToLoad, AdEventArgs{why});
        return;
      }
      state->mPhase = Phase::Loaded;
      trace().event("ad", "interstitial loaded");
      notify(state, AdEvent::Loaded, AdEventArgs{});
    });
  }

  bool isLoaded() const override { return mState->mPhase == Phase::Loaded; }

  void show() override {
    auto shared = mState->mSdk.lock();
    if (!shared || mState->mPhase != Phase::Loaded) return;
    // Set before the stage is called, so a second show() is ignored and the closing callback finds
    // the phase it expects.
    mState->mPhase = Phase::Showing;
    trace().event("ad", "interstitial shown");
    std::weak_ptr<State> weak = mState;
    shared->mStage->cover([weak] {
      // Traced ahead of the check, so the closing is recorded even when the interstitial was
      // dropped while on screen.
      trace().event("ad", "interstitial closed");
      auto state = weak.lock();
      if (!state || state->mPhase != Phase::Showing) return;
      state->mPhase = Phase::Closed;
      notify(state, AdEvent::Closed, AdEventArgs{});
    });
    // The opening is told on the next loop step, not inside the caller's show().
    shared->mStage->post(GameTime{0}, [weak] {
      if (auto state = weak.lock()) notify(state, AdEvent::Opening, AdEventArgs{});
    });
  }

 private:
  struct State {
    WeakShared mSdk;
    bool mUnitValid = false;
    Phase mPhase = Phase::Idle;
    std::vector<std::pair<AdEvent, AdEventHandler>> mHandlers;
  };

  // The handlers are copied and the state held, so a handler may drop this interstitial.
  static void notify(const std::shared_ptr<State>& state, AdEvent event, const AdEventArgs& args) {
    std::vector<AdEventHandler> handlers;
    for (const auto& [kind, handler] : state->mHandlers) {
      // An empty handler is skipped, since calling an empty std::function throws.
      if (kind == event && handler) handlers.push_back(handler);
    }
    for (const auto& handler : handlers) handler(args);
  }

  std::shared_ptr<State> mState;
};

}  // namespace

HouseAdsSdk::HouseAdsSdk(HouseAdStage& stage, HouseAdsConfig config)
    : mShared(std::make_shared<Shared>()) {
  // The stage is borrowed and must outlive this SDK object. The views hold the shared part weakly,
  // so once the SDK is destroyed their loads and shows do nothing.
  mShared->mStage = &stage;
  mShared->mConfig = std::move(config);
}

HouseAdsSdk::~HouseAdsSdk() = default;

// Returns an empty string on success and the reason otherwise. A malformed identifier also undoes
// an earlier successful start, so later loads are refused.
std::string HouseAdsSdk::start(std::string_view applicationId) {
  if (!parseApplicationId(applicationId)) {
    mShared->mStarted = false;
    return "malformed application identifier \"" + std::string(applicationId) + "\"";
  }
  mShared->mStarted = true;
  return {};
}

std::unique_ptr<BannerView> HouseAdsSdk::createBannerView(std::string_view unitId, AdSize size,
                                                          AdPosition position) {
  // A view can be made before start() or with a malformed unit; either shows up as a failed load,
  // not here.
  return std::make_unique<HouseBanner>(mShared, std::string(unitId), size, position);
}

std::unique_ptr<InterstitialAd> HouseAdsSdk::createInterstitial(std::string_view unitId) {
  return std::make_unique<HouseInterstitial>(mShared, unitId);
}

}  // namespace ft
