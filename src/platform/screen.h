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

  // Loop phases, in the order scheduler.h documents; App::step calls them.
  void beginStep(GameTime t) { mScheduler.beginStep(t); }
  void runFrames();
  void runDue() { mScheduler.runDue(); }
  void stepTweens() { mTweens.step(); }
  void safePoint();
  // Starts every component now (a freshly built screen, so that its start-up is timed from its load).
  void startAll() { mScene.startAll(); }
  // Ends every call, sequence, tween and callback; the scene goes with the screen.
  void end();

  std::optional<GameTime> nextDue() const { return mScheduler.nextDue(); }
  bool isAnimating() const { return mTweens.isAnimating() || mScheduler.wantsFrames(); }

 private:
  App* mApp;
  std::string mName;
  Scheduler mScheduler;
  Tweens mTweens;
  SoundPlayer mSound;
  Scene mScene;
};

}  // namespace ft
