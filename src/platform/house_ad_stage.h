// The house ads on the engine: banners above every screen, the interstitial over the current one.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <memory>

#include "platform/house_ads.h"
#include "platform/scheduler.h"

namespace ft {

class App;
class Screen;
class SceneObject;

class EngineAdStage : public HouseAdStage {
 public:
  // Names of the objects it makes, for tests and the automatic player.
  static constexpr const char* BANNER_NAME = "AdBanner";
  static constexpr const char* COVER_NAME = "AdInterstitial";
  static constexpr const char* CLOSE_NAME = "AdInterstitialClose";
  // Above everything a screen draws (a dragged card is at 500, dialogs below 1000).
  static constexpr int BANNER_DEPTH = 10000;
  static constexpr int COVER_DEPTH = 30000;

  explicit EngineAdStage(App& app);
  ~EngineAdStage() override;
  EngineAdStage(const EngineAdStage&) = delete;
  EngineAdStage& operator=(const EngineAdStage&) = delete;

  void post(GameTime delay, std::function<void()> op) override;
  void showBanner(int id, AdPosition position, float width, float height) override;
  void removeBanner(int id) override;
  void cover(std::function<void()> onClosed) override;

  bool isCovered() const { return mCover.has_value(); }
  // The close control while covered, else null.
  SceneObject* closeControl() const;
  // The app is going away: from now on nothing is drawn, removed or posted.
  void shutdown();

 private:
  struct Cover {
    Screen* mScreen = nullptr;  // valid while mLife holds
    SceneObject* mObject = nullptr;
    std::weak_ptr<const void> mLife;
    std::function<void()> mOnClosed;
    FrameCallbackId mWatch = 0;
  };
  struct Banner {
    SceneObject* mObject = nullptr;
    std::weak_ptr<const void> mLife;
  };
  void close();
  void showBanners(bool on);

  App* mApp;
  std::optional<Cover> mCover;
  std::map<int, Banner> mBanners;
};

}  // namespace ft
