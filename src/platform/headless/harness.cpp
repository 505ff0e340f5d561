// The headless harness: event-by-event time and scripted input.
#include "platform/headless/harness.h"

#include <algorithm>
#include <cassert>

#include "platform/components.h"
#include "platform/log.h"

namespace ft {

// Drives the app on a clock that moves only when a test moves it. Input calls queue a pointer or
// back event and then run one step, which delivers it at the current time. Advancing takes the
// clock from one due time or frame to the next, with a step at each stop. Both ways end in step(),
// which notes when it ran, so the next frame is counted from there.
Harness::Harness(const std::function<void(App&)>& registerScreens, HarnessOptions options) {
  mSettings = options.mConfigDir ? std::make_unique<Settings>(*options.mConfigDir)
                                 : std::make_unique<Settings>();
  // Cleared before the app is made, so that what the app and its screens trace during set-up is
  // kept.
  ft::trace().clear();
  AppServices services;
  services.mClock = &mClock;
  services.mAudio = &mAudio;
  services.mText = options.mText ? options.mText : &mText;
  services.mSettings = mSettings.get();
  mApp = std::make_unique<App>(services);
  mApp->input().setWindowSize(options.mWindowWidthPx, options.mWindowHeightPx);
  if (registerScreens) registerScreens(*mApp);
}

Harness::~Harness() { mApp.reset(); }

Screen& Harness::screen() {
  Screen* s = mApp->currentScreen();
  assert(s && "no screen loaded");
  return *s;
}

void Harness::load(std::string_view name) {
  if (!mApp->loadScreen(name)) return;
  step();
}

void Harness::step() {
  mApp->step();
  mLastStep = mClock.now();
}

void Harness::advanceTo(GameTime target) {
  for (;;) {
    GameTime next = mLastStep + framePeriod();
    // A call due before the next frame pulls the step forward; one already overdue runs at the
    // present time, as the clock must not go back.
    if (std::optional<GameTime> due = mApp->nextDue(); due && *due < next)
      next = std::max(*due, mClock.now());
    if (next > target) break;
    mClock.set(next);
    step();
  }
  // The remainder passes without a step: from a step at 0 to a target of 20000 microseconds at
  // rate 1, a frame runs at 16667 and the clock then rests at 20000.
  if (target > mClock.now()) mClock.set(target);
}

SceneObject* Harness::find(std::string_view name) {
  Screen* s = mApp->currentScreen();
  return s ? s->scene().findAnywhere(name) : nullptr;
}

Vec2 Harness::aimAt(const SceneObject& obj) {
  Vec3 p = obj.worldPosition();
  if (const HitArea* h = obj.get<HitArea>()) p = h->worldBounds().center();
  return Vec2{p.x, p.y};
}

void Harness::tapAt(Vec2 ui, int touchId) {
  pressAt(ui, touchId);
  releaseAt(ui, touchId);
}

void Harness::pressAt(Vec2 ui, int touchId) {
  mApp->input().press(touchId, mApp->input().uiToScreen(ui));
  step();
}

void Harness::moveTo(Vec2 ui, int touchId) {
  mApp->input().move(touchId, mApp->input().uiToScreen(ui));
  step();
}

void Harness::releaseAt(Vec2 ui, int touchId) {
  mApp->input().release(touchId, mApp->input().uiToScreen(ui));
  step();
}

void Harness::drag(const SceneObject& obj, Vec2 to, int moves, int touchId) {
  // Worked out before the press, so an object that moves when pressed does not bend the path.
  Vec2 from = aimAt(obj);
  pressAt(from, touchId);
  moves = std::max(moves, 1);
  for (int i = 1; i <= moves; ++i) {
    float f = static_cast<float>(i) / static_cast<float>(moves);
    Vec2 p{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
    advance(FRAME_PERIOD);
    mApp->input().move(touchId, mApp->input().uiToScreen(p));
    step();
  }
  advance(FRAME_PERIOD);
  releaseAt(to, touchId);
}

void Harness::back() {
  mApp->input().pressBack();
  step();
}

}  // namespace ft
