// Pointer routing: press, drag and release to the object under the pointer; taps to buttons and notifiers.
#include "platform/input.h"

#include <algorithm>
#include <cmath>

#include "platform/components.h"
#include "platform/scene.h"
#include "platform/trace.h"

namespace ft {

namespace {

// Turns queued pointer events into handler calls and taps on scene objects, and tracks the spare
// room around the design space. Calls from the back end convert pixels to UI units and queue;
// dispatch drains the queue. A press records the object it hit in a per-touch entry, and later
// moves and the release go to that object for as long as it lives. Handlers may destroy it or hand
// the touch on, so pressedObject is asked again between steps. Window and inset changes both end
// in roomMoved, which wakes the watching anchors.
template <class F>
void forHandlers(SceneObject& obj, F f) {
  // Components added by a handler wait for the next event.
  const std::size_t count = obj.componentCount();
  for (std::size_t i = 0; i < count; ++i) {
    PointerHandler* h = pointerHandlerOf(obj.componentAt(i));
    if (h && h->enabled()) f(*h);
  }
}

Vec2 minus(Vec2 a, Vec2 b) { return Vec2{a.x - b.x, a.y - b.y}; }

}  // namespace

Input::~Input() {
  // Watching anchors would otherwise keep a dangling pointer to this Input.
  for (EdgeAnchor* a : mRoomWatchers) a->mWatch.mInput = nullptr;
}

void Input::unwatchRoom(EdgeAnchor& anchor) {
  const auto it = std::find(mRoomWatchers.begin(), mRoomWatchers.end(), &anchor);
  if (it != mRoomWatchers.end()) mRoomWatchers.erase(it);
}

void Input::roomMoved() {
  ++mRoomVersion;
  std::vector<EdgeAnchor*> woken;
  // Swapped out first, so an anchor that watches again while being woken joins the emptied list
  // for the next change and does not disturb this walk.
  woken.swap(mRoomWatchers);
  for (EdgeAnchor* a : woken) a->roomMoved();
}

void Input::setWindowSize(float widthPx, float heightPx) {
  // A zero or negative size is dropped and the previous one stays; the scale below would divide by
  // zero.
  if (widthPx <= 0 || heightPx <= 0) return;
  mWidthPx = widthPx;
  mHeightPx = heightPx;
  // The smaller ratio makes the whole design space fit. A window 2 times the design width and 3
  // times its height gives 0.5 UI units per pixel, and edgeRoom then finds a quarter of the design
  // height spare above and below.
  mPixelsToUi = 1.0f / std::min(widthPx / DESIGN_WIDTH, heightPx / DESIGN_HEIGHT);
  roomMoved();
}

void Input::setSafeInsets(float leftPx, float topPx, float rightPx, float bottomPx) {
  auto sane = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
  mInsetLeft = sane(leftPx);
  mInsetTop = sane(topPx);
  mInsetRight = sane(rightPx);
  mInsetBottom = sane(bottomPx);
  roomMoved();
}

EdgeRoom Input::edgeRoom() const {
  const float spareX = (mWidthPx * mPixelsToUi - DESIGN_WIDTH) / 2;
  const float spareY = (mHeightPx * mPixelsToUi - DESIGN_HEIGHT) / 2;
  // An inset deeper than the spare leaves no room, never negative room: spare 100 with inset 30
  // gives 70, with inset 120 gives 0.
  auto room = [](float spare, float insetUi) { return std::max(0.0f, spare - insetUi); };
  return EdgeRoom{room(spareX, mInsetLeft * mPixelsToUi), room(spareX, mInsetRight * mPixelsToUi),
                  room(spareY, mInsetTop * mPixelsToUi), room(spareY, mInsetBottom * mPixelsToUi)};
}

Vec2 Input::screenToUi(Vec2 px) const {
  // Pixels count down from the top left, UI units up from the centre: in a 200 x 100 window pixel
  // (0, 0) is (-100, 50) before scaling.
  return Vec2{(px.x - mWidthPx / 2) * mPixelsToUi, (mHeightPx / 2 - px.y) * mPixelsToUi};
}

Vec2 Input::uiToScreen(Vec2 ui) const {
  return Vec2{ui.x / mPixelsToUi + mWidthPx / 2, mHeightPx / 2 - ui.y / mPixelsToUi};
}

void Input::press(int touchId, Vec2 px) { mQueue.push_back(Event{Kind::Press, touchId, screenToUi(px)}); }
void Input::move(int touchId, Vec2 px) { mQueue.push_back(Event{Kind::Move, touchId, screenToUi(px)}); }
void Input::release(int touchId, Vec2 px) {
  mQueue.push_back(Event{Kind::Release, touchId, screenToUi(px)});
}

SceneObject* Input::pressedObject(const Touch& t) const {
  // The life guard comes first, since mPressed must not be followed once it has expired.
  if (!t.mPressed || t.mPressedLife.expired() || t.mPressed->isDestroyed()) return nullptr;
  return t.mPressed;
}

void Input::transferTouch(int touchId, SceneObject& to, bool dragging) {
  auto it = mTouches.find(touchId);
  if (it == mTouches.end()) return;
  // mStart and mLast stay, so deltas run on unbroken. With dragging true the new object gets no
  // onDragStart and its release is no tap.
  it->second.mPressed = &to;
  it->second.mPressedLife = to.lifeGuard();
  it->second.mDragging = dragging;
}

void Input::dispatch(Scene* scene, Trace& trace) {
  mBackDown = mBackQueued;
  mBackQueued = false;
  std::vector<Event> events;
  // Events queued by handlers during this pass wait for the next dispatch.
  events.swap(mQueue);
  if (!scene) {
    mTouches.clear();
    return;
  }
  for (const Event& e : events) {
    switch (e.mKind) {
      case Kind::Press:
        onPress(*scene, trace, e);
        break;
      case Kind::Move:
        onMove(trace, e);
        break;
      case Kind::Release:
        onRelease(*scene, trace, e);
        break;
    }
  }
}

void Input::onPress(Scene& scene, Trace& trace, const Event& e) {
  Touch t;
  t.mStart = t.mLast = e.mUi;
  t.mPressed = scene.hitTest(e.mUi);
  if (t.mPressed) t.mPressedLife = t.mPressed->lifeGuard();
  // Stored before the handlers run, so that transferTouch called from onPress finds the touch. A
  // press that hits nothing is stored too and counts as pressed.
  mTouches[e.mTouchId] = t;
  if (!t.mPressed) return;
  trace.event("press", t.mPressed->name());
  PointerEvent ev{e.mTouchId, e.mUi, {}, {}, t.mPressed};
  forHandlers(*t.mPressed, [&](PointerHandler& h) { h.onPress(ev); });
}

void Input::onMove(Trace& trace, const Event& e) {
  auto it = mTouches.find(e.mTouchId);
  if (it == mTouches.end()) return;
  Touch& t = it->second;
  Vec2 delta = minus(e.mUi, t.mLast);
  Vec2 total = minus(e.mUi, t.mStart);
  t.mLast = e.mUi;
  SceneObject* obj = pressedObject(t);
  if (!obj) return;
  if (!t.mDragging) {
    // Straight-line distance from the press: (5, 5) is about 7.1 and may still be a tap, (6, 6) is
    // about 8.5 and starts a drag.
    if (std::hypot(total.x, total.y) < DRAG_THRESHOLD) return;
    t.mDragging = true;
    trace.event("drag", obj->name() + " start");
    PointerEvent start{e.mTouchId, e.mUi, total, total, obj};
    forHandlers(*obj, [&](PointerHandler& h) { h.onDragStart(start); });
    // The first drag step carries the whole way from the press, so a dragged object keeps up.
    delta = total;
    // If onDragStart transferred the touch, the first onDrag already goes to the new object.
    if (!(obj = pressedObject(t))) return;
  }
  PointerEvent ev{e.mTouchId, e.mUi, delta, total, obj};
  forHandlers(*obj, [&](PointerHandler& h) { h.onDrag(ev); });
}

void Input::onRelease(Scene& scene, Trace& trace, const Event& e) {
  auto it = mTouches.find(e.mTouchId);
  if (it == mTouches.end()) return;
  // Copied and erased before any handler runs, so handlers see the touch as no longer pressed.
  Touch t = it->second;
  mTouches.erase(it);
  SceneObject* obj = pressedObject(t);
  if (!obj) return;
  SceneObject* under = scene.hitTest(e.mUi);
  Vec2 total = minus(e.mUi, t.mStart);
  PointerEvent ev{e.mTouchId, e.mUi, minus(e.mUi, t.mLast), total, under};
  if (t.mDragging) {
    trace.event("drag", obj->name() + " end");
    forHandlers(*obj, [&](PointerHandler& h) { h.onDragEnd(ev); });
  }
  if (!(obj = pressedObject(t))) return;
  forHandlers(*obj, [&](PointerHandler& h) { h.onRelease(ev); });
  // A tap needs a touch that never became a drag, released over the same object, which must have
  // survived onRelease.
  if (t.mDragging || under != obj || !(obj = pressedObject(t))) return;
  trace.event("tap", obj->name());
  std::weak_ptr<const void> life = obj->lifeGuard();
  if (Button* b = obj->get<Button>(); b && b->enabled() && b->action) {
    // The copy keeps the callable alive if the action destroys its own button.
    std::function<void()> action = b->action;
    action();
  }
  if (life.expired() || obj->isDestroyed()) return;
  TapNotifier* n = obj->get<TapNotifier>();
  if (!n || !n->enabled() || !n->target || n->target->isDestroyed()) return;
  if (TapReceiver* r = n->target->get<TapReceiver>(); r && r->onTap) r->onTap(*obj);
}

}  // namespace ft
