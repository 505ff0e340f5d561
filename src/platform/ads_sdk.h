// The advertising SDK the game talks to: start, banner views, interstitials and their notifications.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ft {

// What an ad request may ask for; a default request asks for nothing in particular.
struct AdRequest {
  std::vector<std::string> mKeywords;
  std::vector<std::string> mTestDevices;
  std::map<std::string, std::string> mTargeting;
};

// Ad sizes are in device points; the SDK scales them to the screen.
struct AdSize {
  int mWidth = 0;
  int mHeight = 0;
};
constexpr AdSize AD_SIZE_BANNER{320, 50};

enum class AdPosition { Top, Bottom };

// A banner: shows itself once loaded and stays until it is dropped.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
};

enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, LeftApplication };

// Delivered with every notification; the message is set only for a failed load.
struct AdEventArgs {
  std::string mMessage;
};
using AdEventHandler = std::function<void(const AdEventArgs&)>;

// A full-screen advertisement. Notifications arrive on the main loop, never inside the call that
// caused them; a dropped interstitial notifies nobody, and dropping one from its own handler is safe.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  // Handlers of one event run in the order they were subscribed.
  virtual void subscribe(AdEvent event, AdEventHandler handler) = 0;
  virtual void loadAd(const AdRequest& request) = 0;
  virtual bool isLoaded() const = 0;
  // Shows it when loaded; otherwise does nothing. Each interstitial shows at most once.
  virtual void show() = 0;
};

class AdsSdk {
 public:
  virtual ~AdsSdk() = default;
  // Empty on success; otherwise why the SDK refused to start (and every ad then fails to load).
  virtual std::string start(std::string_view applicationId) = 0;
  virtual std::unique_ptr<BannerView> createBannerView(std::string_view unitId, AdSize size,
                                                       AdPosition position) = 0;
  virtual std::unique_ptr<InterstitialAd> createInterstitial(std::string_view unitId) = 0;
};

}  // namespace ft
