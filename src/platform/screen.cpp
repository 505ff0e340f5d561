// A loaded screen and its loop phases.
#include "platform/screen.h"

#include <cassert>

#include "platform/app.h"
#include "platform/trace.h"

namespace ft {

Screen::Screen(App* app, std::string name, AudioDevice& audio, const TextMeasurer* measurer,
               Trace* trace)
    : mApp(app),
      mName(std::move(name)),
      mScheduler(trace),
      mTweens(mScheduler),
      mSound(audio, trace ? trace : &ft::trace(), [this] { return mScheduler.now(); }),
      mScene(measurer) {
  mScene.setScreen(this);
  mScheduler.setBeforeMoment([this] { mTweens.sampleAtNow(); });
}

// Members are destroyed in reverse order, mScene first, so work that may name its objects has to
// end here, before that.
Screen::~Screen() { end(); }

App& Screen::app() const {
  assert(mApp && "screen has no app");
  return *mApp;
}

Input& Screen::input() const { return app().input(); }

// With no app this is the time last given to beginStep, which stores it even while paused, so
// resume() can still measure the pause.
GameTime Screen::appNow() const { return mApp ? mApp->now() : mAppNow; }

void Screen::pause() {
  if (mPaused) return;
  mPaused = true;
  mPausedAt = appNow();
}

void Screen::resume() {
  if (!mPaused) return;
  mPaused = false;
  // A first pause from app time 100 to 150 adds 50, so beginStep(160) then hands the scheduler
  // 110.
  mPausedFor += appNow() - mPausedAt;
}

void Screen::collectDestroyed() {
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
