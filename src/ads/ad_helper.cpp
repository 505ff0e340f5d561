// The ad controller's single instance, its start, the two requests and the interstitial handlers.
#include "ads/ad_helper.h"

#include "platform/app.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/single_instance.h"

namespace ft {

// Runs the app's advertising from one shared controller. Waking claims the single instance;
// starting checks the identifiers, starts the SDK and only then turns the ads on and requests a
// banner and an interstitial. Both requests do nothing while the ads are off, so a failed start
// needs no handling elsewhere. The interstitial reports back through the handlers, and its closing
// requests the next one.
AdHelper* AdHelper::myInstance = nullptr;

AdHelper::~AdHelper() { releaseSingleInstance(myInstance, *this); }

// A failed claim marks this object as a duplicate, which onStart reads to leave the ads alone.
void AdHelper::onAwake() { mDuplicate = !claimSingleInstance(myInstance, *this); }

void AdHelper::onStart() {
  if (mDuplicate) return;
  // Comes before the checks below, so the controller is kept alive even when the ads stay off.
  if (screen().hasApp()) screen().app().keepAlive(owner());
  AdsSdk* ads = sdk();
  if (!ads) {
    logLine("Ads off: no advertising SDK");
    return;
  }
  // An empty string means success, here and from the SDK's start; anything else is the reason for
  // the log.
  if (std::string why = checkAdIdentifiers(mIdentifiers); !why.empty()) {
    logLine("Ads off: " + why);
    return;
  }
  if (std::string why = ads->start(mIdentifiers.mApplication); !why.empty()) {
    logLine("Ads off: the SDK did not start: " + why);
    return;
  }
  // Must be set before the two requests, which return at once while it is false.
  mAdsOn = true;
  RequestBanner();
  RequestInterstitial();
}

// Null when the screen has no app, so callers check the result before using it.
AdsSdk* AdHelper::sdk() const {
  if (!screen().hasApp()) return nullptr;
  return &screen().app().ads();
}

AdRequest AdHelper::createRequest() const { return AdRequest{}; }

void AdHelper::RequestBanner() {
  AdsSdk* ads = sdk();
  if (!mAdsOn || !ads) return;
  logLine("Request Banner");
  // Assigning a new view destroys the banner held before.
  banner = ads->createBannerView(mIdentifiers.mBannerUnit, AD_SIZE_BANNER, AdPosition::Bottom);
  if (banner) banner->loadAd(createRequest());
}

void AdHelper::RequestInterstitial() {
  AdsSdk* ads = sdk();
  if (!mAdsOn || !ads) return;
  logLine("Request Interstitial");
  logLine("Request Interstitial: " + mIdentifiers.mInterstitialUnit);
  interstitial = ads->createInterstitial(mIdentifiers.mInterstitialUnit);
  if (!interstitial) return;
  // Guarded: the controller may be gone (the app ending) when a late notification arrives.
  auto life = lifeGuard();
  // Turns a handler into a callback that owns copies of all it needs, so it can outlive this
  // function. The guard only observes the controller's life and does not prolong it.
  auto bind = [this, life](void (AdHelper::*handler)(const AdEventArgs&)) {
    return [this, life, handler](const AdEventArgs& args) {
      if (!life.expired()) (this->*handler)(args);
    };
  };
  // All handlers are subscribed before loadAd, so an event raised during loading is not missed.
  interstitial->subscribe(AdEvent::Loaded, bind(&AdHelper::HandleInterstitialLoaded));
  interstitial->subscribe(AdEvent::FailedToLoad, bind(&AdHelper::HandleInterstitialFailedToLoad));
  interstitial->subscribe(AdEvent::Opening, bind(&AdHelper::HandleInterstitialOpened));
  interstitial->subscribe(AdEvent::Closed, bind(&AdHelper::HandleInterstitialClosed));
  interstitial->subscribe(AdEvent::LeftApplication,
                          bind(&AdHelper::HandleInterstitialLeftApplication));
  interstitial->loadAd(createRequest());
}

// Does nothing when no ad is ready; it neither waits nor requests one.
void AdHelper::ShowInterstitial() {
  if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void AdHelper::HandleInterstitialLoaded(const AdEventArgs&) {
  logLine("HandleInterstitialLoaded event received.");
}

// Only logs the message: unlike closing, a failed load starts no new request here.
void AdHelper::HandleInterstitialFailedToLoad(const AdEventArgs& args) {
  logLine("HandleInterstitialFailedToLoad event received with message: " + args.mMessage);
}

void AdHelper::HandleInterstitialOpened(const AdEventArgs&) {
  logLine("HandleInterstitialOpened event received");
}

void AdHelper::HandleInterstitialClosed(const AdEventArgs&) {
  logLine("HandleInterstitialClosed event received");
  RequestInterstitial();
}

void AdHelper::HandleInterstitialLeftApplication(const AdEventArgs&) {
  logLine("HandleInterstitialLeftApplication event received");
}

void addAdLayoutTypes(LayoutTypes& types) { types.add<AdHelper>("AdHelper"); }

}  // namespace ft
