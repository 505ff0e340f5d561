// The headless harness: the real screens and controllers on a virtual clock, driven by tests.
//
//   Harness h(registerGameScreens);
//   h.load("GameScene");
//   h.advance(seconds(1.5));
//   h.tap(*h.find("OkButton"));
//   EXPECT_EQ(h.trace().lines(), expected);
//
// Time moves event by event: a step runs at every due time (so a call due at t runs
// with the clock at exactly t) and at most one 60 Hz frame after the previous step,
// for tweens and frame waits (at a faster game speed the frames stand further apart in
// game time, as a window's do). The harness uses the process's trace and clears it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/app.h"
#include "platform/game_time.h"
#include "platform/headless/recording_audio_device.h"
#include "platform/settings.h"
#include "platform/text_measurer.h"
#include "platform/trace.h"

namespace ft {

struct HarnessOptions {
  // Where settings are stored; none keeps them in memory.
  std::optional<std::filesystem::path> mConfigDir;
  float mWindowWidthPx = DESIGN_WIDTH;
  float mWindowHeightPx = DESIGN_HEIGHT;
  // Label metrics; none gives the fixed headless ones (screenshots pass the real font's).
  const TextMeasurer* mText = nullptr;
};

class Harness {
 public:
  explicit Harness(const std::function<void(App&)>& registerScreens = {}, HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  App& app() { return *mApp; }
  // The current screen (a test that has loaded none gets a failed assertion).
  Screen& screen();
  Scene& scene() { return screen().scene(); }
  Trace& trace() { return ft::trace(); }
  RecordingAudioDevice& audio() { return mAudio; }
  Settings& settings() { return *mSettings; }
  VirtualClock& clock() { return mClock; }
  GameTime now() const { return mClock.now(); }

  // Loads the screen at once (one step at the current time).
  void load(std::string_view name);
  void advance(GameTime d) { advanceTo(now() + d); }
  void advanceTo(GameTime t);
  void advanceFrames(int frames) { advance(framePeriod() * frames); }
  // One frame of the wall in game time: FRAME_PERIOD times the app's time rate.
  GameTime framePeriod() const { return FRAME_PERIOD * mApp->timeRate(); }
  // One loop step at the current time: queued input is delivered.
  void step();

  // Any object of the current screen by name (inactive ones too).
  SceneObject* find(std::string_view name);

  // Where a pointer aimed at obj lands: the centre of its hit area, else its position.
  static Vec2 aimAt(const SceneObject& obj);
  void tap(const SceneObject& obj) { tapAt(aimAt(obj)); }
  void tapAt(Vec2 ui, int touchId = 0);
  void press(const SceneObject& obj, int touchId = 0) { pressAt(aimAt(obj), touchId); }
  void pressAt(Vec2 ui, int touchId = 0);
  void moveTo(Vec2 ui, int touchId = 0);
  void releaseAt(Vec2 ui, int touchId = 0);
  // Press on obj, move to `to` in even steps one frame apart, release there.
  void drag(const SceneObject& obj, Vec2 to, int moves = 8, int touchId = 0);
  void back();

 private:
  VirtualClock mClock;
  RecordingAudioDevice mAudio{&mClock};
  FixedTextMeasurer mText;
  std::unique_ptr<Settings> mSettings;
  std::unique_ptr<App> mApp;
  GameTime mLastStep{0};
};

}  // namespace ft
