// The application: registered screens, the current one, objects kept across screens, and the loop step.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ads_sdk.h"
#include "platform/game_time.h"
#include "platform/house_ads.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace ft {

class EngineAdStage;
class Settings;
class Trace;

// What a back end supplies. Null members fall back to: no sound, fixed text metrics,
// settings in memory, the process's trace.
struct AppServices {
  Clock* mClock = nullptr;            // game time (required)
  const Clock* mRealClock = nullptr;  // wall time for press-and-hold; defaults to mClock
  AudioDevice* mAudio = nullptr;
  const TextMeasurer* mText = nullptr;
  Settings* mSettings = nullptr;
  Trace* mTrace = nullptr;
  AdsSdk* mAds = nullptr;        // null: the house ads, loading as mHouseAds says
  HouseAdsConfig mHouseAds;
};

class App {
 public:
  using ScreenBuilder = std::function<void(Screen&)>;

  explicit App(AppServices services);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  void registerScreen(std::string name, ScreenBuilder builder);
  bool hasScreen(std::string_view name) const;
  // Replaces the current screen at the safe point of the current (or next) step: the old
  // screen's objects, calls and sequences end. False for an unknown name (nothing happens).
  bool loadScreen(std::string_view name);
  void quit() { mQuitRequested = true; }
  // What the application keeps when the window is minimised, loses focus or closes (the game
  // fills it in; the back end calls suspend()).
  void setOnSuspend(std::function<void()> hook) { mOnSuspend = std::move(hook); }
  void suspend() {
    if (mOnSuspend) mOnSuspend();
  }
  bool isQuitRequested() const { return mQuitRequested; }
  // Moves obj (and its subtree) to the screen that is never unloaded; its place on screen stays.
  // Kept objects get frames, timed calls and tweens there, and are drawn above the current
  // screen, but the pointer only reaches the current screen.
  void keepAlive(SceneObject& obj);

  Screen* currentScreen() { return mCurrent.get(); }
  Screen& keptScreen() { return *mKept; }
  Input& input() { return mInput; }
  Settings& settings() { return *mSettings; }
  AudioDevice& audio() { return *mAudio; }
  const TextMeasurer& textMeasurer() const { return *mText; }
  Trace& trace() { return *mTrace; }
  AdsSdk& ads() { return *mAds; }
  // The house ads and their stage when the app runs its own (null with an outside SDK).
  HouseAdsSdk* houseAds() { return mOwnAds.get(); }
  EngineAdStage* houseAdStage() { return mOwnAdStage.get(); }
  GameTime now() const { return mClock->now(); }

  // How many times faster than the wall game time runs (1 by default). The back end applies
  // it: the window's clock runs faster, the headless frames stand further apart in game time.
  // Only the pace changes: every due item still runs at its own game time.
  void setTimeRate(int rate) { mTimeRate = rate < 1 ? 1 : rate; }
  int timeRate() const { return mTimeRate; }

  // One loop step at the clock's time; the order of its phases is in scheduler.h.
  void step();
  // The earliest due item of any screen: the loop may sleep until then...
  std::optional<GameTime> nextDue() const;
  // ...unless something moves, which needs frames.
  bool isAnimating() const;
  bool hasScreenChangePending() const { return mPending.has_value(); }

 private:
  void changeScreen(GameTime t);
  GameTime traceTime() const;

  Clock* mClock;
  AudioDevice* mAudio;
  const TextMeasurer* mText;
  Settings* mSettings;
  Trace* mTrace;
  std::unique_ptr<AudioDevice> mOwnAudio;
  std::unique_ptr<Settings> mOwnSettings;
  AdsSdk* mAds;
  std::unique_ptr<EngineAdStage> mOwnAdStage;
  std::unique_ptr<HouseAdsSdk> mOwnAds;
  Input mInput;
  std::map<std::string, ScreenBuilder, std::less<>> mBuilders;
  std::unique_ptr<Screen> mKept;
  std::unique_ptr<Screen> mCurrent;
  std::optional<std::string> mPending;
  bool mQuitRequested = false;
  int mTimeRate = 1;
  std::function<void()> mOnSuspend;
};

}  // namespace ft
