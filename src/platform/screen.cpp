// A loaded screen and its loop phases.
#include "platform/screen.h"

#include <cassert>

#include "platform/app.h"

namespace ft {

Screen::Screen(App* app, std::string name, AudioDevice& audio, const TextMeasurer* measurer,
               Trace* trace)
    : mApp(app),
      mName(std::move(name)),
      mScheduler(trace),
      mTweens(mScheduler),
      mSound(audio),
      mScene(measurer) {
  mScene.setScreen(this);
}

Screen::~Screen() { end(); }

App& Screen::app() const {
  assert(mApp && "screen has no app");
  return *mApp;
}

Input& Screen::input() const { return app().input(); }

void Screen::runFrames() {
  mScene.runFrames();
  mScheduler.runFrameCallbacks();
}

void Screen::safePoint() {
  if (!mScene.hasPendingDestroys()) return;
  mTweens.dropDestroyed();
  mScene.collectDestroyed();
}

void Screen::end() {
  // Work first, objects after: a sequence frame or callback may still name objects.
  mScheduler.clear();
  mTweens.clear();
  mSound.stop();
}

}  // namespace ft
