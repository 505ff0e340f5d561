// The application and its loop step.
#include "platform/app.h"

#include <algorithm>
#include <cassert>

#include "platform/house_ad_stage.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text_measurer.h"
#include "platform/trace.h"

namespace ft {

namespace {
// Runs the game on two screens: a kept one that lives as long as the application, and a current
// one that gets replaced. A step takes both through one phase before the next phase begins.
// loadScreen only notes a name, and changeScreen acts on it at the very end of a step, so a
// screen's own callback can ask for its replacement without being destroyed under its feet.
const FixedTextMeasurer& defaultMeasurer() {
  static const FixedTextMeasurer m;
  return m;
}
}  // namespace

App::App(AppServices s)
    : mClock(s.mClock),
      mAudio(s.mAudio),
      mText(s.mText ? s.mText : &defaultMeasurer()),
      mSettings(s.mSettings),
      mTrace(s.mTrace ? s.mTrace : &ft::trace()),
      mAds(s.mAds),
      mInput(s.mRealClock ? s.mRealClock : s.mClock) {
  assert(mClock && "an app needs a clock");
  if (!mAudio) {
    mOwnAudio = std::make_unique<SilentAudioDevice>();
    mAudio = mOwnAudio.get();
  }
  if (!mSettings) {
    mOwnSettings = std::make_unique<Settings>();
    mSettings = mOwnSettings.get();
  }
  mKept = std::make_unique<Screen>(this, "", *mAudio, mText, mTrace);
  mKept->beginStep(mClock->now());
  // Set only now because traceTime falls back to the kept screen, which must exist first.
  mTrace->setTimeSource([this] { return traceTime(); });
  if (!mAds) {
    mOwnAdStage = std::make_unique<EngineAdStage>(*this);
    mOwnAds = std::make_unique<HouseAdsSdk>(*mOwnAdStage, s.mHouseAds);
    mAds = mOwnAds.get();
  }
}

App::~App() {
  // Banners and the cover live in the screens about to go: the stage must not touch them.
  if (mOwnAdStage) mOwnAdStage->shutdown();
  // The time source captured this and reads the screens, so it goes before they do.
  mTrace->setTimeSource({});
  if (mCurrent) mCurrent->end();
  mCurrent.reset();
  mKept.reset();
}

GameTime App::traceTime() const {
  // Inside a step the screen's own time, which is a timed call's exact due time.
  return mCurrent ? mCurrent->now() : mKept->now();
}

void App::registerScreen(std::string name, ScreenBuilder builder) {
  mBuilders[std::move(name)] = std::move(builder);
}

bool App::hasScreen(std::string_view name) const { return mBuilders.find(name) != mBuilders.end(); }

bool App::loadScreen(std::string_view name) {
  if (!hasScreen(name)) {
    logLine("loadScreen: no screen named " + std::string(name));
    return false;
  }
  mPending = std::string(name);
  return true;
}

void App::keepAlive(SceneObject& obj) {
  if (&obj.scene() == &mKept->scene() || !obj.parent()) return;
  obj.setParent(mKept->scene().root(), true);
}

void App::step() {
  GameTime t = mClock->now();
  // These raw pointers hold for all the phases, since mCurrent is replaced only in changeScreen,
  // after the last loop.
  Screen* screens[2] = {mCurrent.get(), mKept.get()};
  for (Screen* s : screens)
    if (s) s->beginStep(t);
  mInput.dispatch(mCurrent ? &mCurrent->scene() : nullptr, *mTrace);
  for (Screen* s : screens)
    if (s) s->runFrames();
  for (Screen* s : screens)
    if (s) s->runDue();
  for (Screen* s : screens)
    if (s) s->stepTweens();
  for (Screen* s : screens)
    if (s) s->safePoint();
  if (mPending) changeScreen(t);
}

void App::changeScreen(GameTime t) {
  // Taken and cleared before the builder runs, so that a loadScreen call made during building or
  // start-up survives for the next step.
  std::string name = std::move(*mPending);
  mPending.reset();
  if (mCurrent) {
    mCurrent->end();
    mCurrent.reset();
  }
  mCurrent = std::make_unique<Screen>(this, name, *mAudio, mText, mTrace);
  mCurrent->beginStep(t);
  mTrace->eventAt(t, "screen", name);
  logLine("screen " + name);
  // The lookup cannot miss: loadScreen accepts registered names only, and builders are never
  // removed.
  mBuilders.find(name)->second(*mCurrent);
  // Started at once, so that the screen's start-up is timed from its load.
  mCurrent->startAll();
  mCurrent->safePoint();
}

std::optional<GameTime> App::nextDue() const {
  // A waiting change counts as due now, so the loop does not sleep on it.
  if (mPending) return mClock->now();
  const std::optional<GameTime> b = mKept->nextDue();
  if (!mCurrent) return b;
  const std::optional<GameTime> a = mCurrent->nextDue();
  if (a && b) return std::min(*a, *b);
  return a ? a : b;
}

bool App::isAnimating() const {
  // Queued input counts as movement because only a step dispatches it.
  return (mCurrent && mCurrent->isAnimating()) || mKept->isAnimating() || mInput.hasQueued();
}

}  // namespace ft
