// The ad controller: a bottom banner for the whole run and one interstitial kept loaded.
#pragma once

#include <memory>
#include <string>

#include "platform/ad_identifiers.h"
#include "platform/ads_sdk.h"
#include "platform/behaviour.h"

namespace ft {

class LayoutTypes;

class AdHelper : public Behaviour {
 public:
  // The single live ad controller; the table reaches it here.
  static AdHelper* myInstance;

  ~AdHelper() override;

  std::unique_ptr<BannerView> banner;
  std::unique_ptr<InterstitialAd> interstitial;
  // The account; the build's own unless changed before the controller starts.
  AdIdentifiers mIdentifiers = builtAdIdentifiers();

  void ShowInterstitial();
  void RequestInterstitial();
  void RequestBanner();
  AdRequest createRequest() const;

  void HandleInterstitialLoaded(const AdEventArgs& args);
  void HandleInterstitialFailedToLoad(const AdEventArgs& args);
  void HandleInterstitialOpened(const AdEventArgs& args);
  void HandleInterstitialClosed(const AdEventArgs& args);
  void HandleInterstitialLeftApplication(const AdEventArgs& args);

  // False when the identifiers or the SDK kept the ads off.
  bool isAdsOn() const { return mAdsOn; }
  bool isDuplicate() const { return mDuplicate; }

  void onAwake() override;
  void onStart() override;

 private:
  AdsSdk* sdk() const;

  bool mDuplicate = false;
  bool mAdsOn = false;
};

// Registers "AdHelper" for the layouts that hold one.
void addAdLayoutTypes(LayoutTypes& types);

}  // namespace ft
