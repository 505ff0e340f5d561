// One loaded screen: its scene, scheduler, tweens and sound player, which all end together.
#pragma once

#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/sound.h"
#include "platform/tweens.h"

namespace ft {

class App;
class Input;
class Trace;

class Screen {
 public:
  // app may be null for a screen used on its own (unit tests).
  Screen(App* app, std::string name, AudioDevice& audio, const TextMeasurer* measurer = nullptr,
         Trace* trace = nullptr);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  const std::string& name() const { return mName; }
  Scene& scene() { return mScene; }
  Scheduler& scheduler() { return mScheduler; }
  Tweens& tweens() { return mTweens; }
  SoundPlayer& sound() { return mSound; }
  GameTime now() const { return mScheduler.now(); }

  bool hasApp() const { return mApp != nullptr; }
  App& app() const;
  Input& input() const;

  // Stops this screen's time, as a phone pauses a game under a full-screen advertisement:
  // until resume() no frame, timed call, sequence step or tween of it runs (input is still
  // delivered), and its time then goes on from where it stood, without a jump.
  void pause();
  void resume();
  bool isPaused() const { return mPaused; }

  // Loop phases, in the order scheduler.h documents; App::step calls them with the app's time.
  // Inline: the app runs them for each screen at every step, most of them with nothing to do.
  void beginStep(GameTime t) {
    mAppNow = t;
    if (!mPaused) mScheduler.beginStep(t - mPausedFor);
  }
  void runFrames() {
    if (mPaused) return;
    mScene.runFrames();
    mScheduler.runFrameCallbacks();
  }
  void runDue() {
    if (!mPaused) mScheduler.runDue();
  }
  void stepTweens() {
    if (!mPaused) mTweens.step();
  }
  void safePoint() {
    if (mScene.hasPendingDestroys()) collectDestroyed();
  }
  // Starts every component now (a freshly built screen, so that its start-up is timed from its load).
  void startAll() { mScene.startAll(); }
  // Ends every call, sequence, tween and callback; the scene goes with the screen.
  void end();

  // In the app's time.
  std::optional<GameTime> nextDue() const {
    if (mPaused) return std::nullopt;
    std::optional<GameTime> due = mScheduler.nextDue();
    if (due) *due += mPausedFor;
    return due;
  }
  bool isAnimating() const { return !mPaused && (mTweens.isAnimating() || mScheduler.wantsFrames()); }

 private:
  GameTime appNow() const;
  void collectDestroyed();

  App* mApp;
  std::string mName;
  // The screen's time is the app's time less the time it stood paused.
  GameTime mAppNow{0};
  GameTime mPausedFor{0};
  GameTime mPausedAt{0};
  bool mPaused = false;
  Scheduler mScheduler;
  Tweens mTweens;
  SoundPlayer mSound;
  Scene mScene;
};

}  // namespace ft
