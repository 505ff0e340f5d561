// Input: pointer events per touch, routed through the scene's hit tests; the back key; real time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/design_space.h"
#include "platform/game_time.h"
#include "platform/pointer_handler.h"
#include "platform/vec.h"

namespace ft {

class EdgeAnchor;
class Scene;
class Trace;

// How far (UI units) a pressed pointer moves before it is a drag and no longer a tap.
inline constexpr float DRAG_THRESHOLD = 8;

// UI units of screen beyond the design space on each side, inside the safe area.
struct EdgeRoom {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class Input {
 public:
  explicit Input(const Clock* realClock = nullptr) : mRealClock(realClock) {}
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The window in screen pixels; the design space is fitted inside it, centred.
  void setWindowSize(float widthPx, float heightPx);
  // UI units per screen pixel.
  float pixelsToUi() const { return mPixelsToUi; }
  Vec2 screenToUi(Vec2 px) const;
  Vec2 uiToScreen(Vec2 ui) const;
  // Screen pixels a notch or rounded corner covers at each edge (a phone's safe area).
  void setSafeInsets(float leftPx, float topPx, float rightPx, float bottomPx);
  // Where edge-anchored objects go: the room beyond the design space, less the insets.
  EdgeRoom edgeRoom() const;
  // Moves whenever the window size or the insets are set: what edgeRoom() answers may differ.
  std::uint64_t roomVersion() const { return mRoomVersion; }
  // Settled anchors, woken (and forgotten) at the next change of the room.
  void watchRoom(EdgeAnchor& anchor) { mRoomWatchers.push_back(&anchor); }
  void unwatchRoom(EdgeAnchor& anchor);

  // Events from the back end, in screen pixels; delivered at the next loop step.
  void press(int touchId, Vec2 px);
  void move(int touchId, Vec2 px);
  void release(int touchId, Vec2 px);
  void pressBack() { mBackQueued = true; }

  // True for the one loop step after the back key (Escape) went down.
  bool backWentDown() const { return mBackDown; }
  // Wall-clock time for press-and-hold; the headless back end gives game time.
  GameTime realTime() const { return mRealClock ? mRealClock->now() : GameTime{0}; }
  void setRealClock(const Clock* c) { mRealClock = c; }

  // Hands a pressed touch over to another object (a dragged copy of a card): its later
  // moves and its release go there. dragging says whether the new object is already dragged.
  void transferTouch(int touchId, SceneObject& to, bool dragging);

  bool hasQueued() const { return !mQueue.empty() || mBackQueued; }
  bool isPressed(int touchId) const { return mTouches.count(touchId) != 0; }

  // Loop phase: delivers the queued events to the scene, in order.
  void dispatch(Scene* scene, Trace& trace);

 private:
  enum class Kind { Press, Move, Release };
  struct Event {
    Kind mKind;
    int mTouchId;
    Vec2 mUi;
  };
  struct Touch {
    SceneObject* mPressed = nullptr;
    std::weak_ptr<const void> mPressedLife;
    Vec2 mStart{}, mLast{};
    bool mDragging = false;
  };
  SceneObject* pressedObject(const Touch& t) const;
  void roomMoved();
  void onPress(Scene& scene, Trace& trace, const Event& e);
  void onMove(Trace& trace, const Event& e);
  void onRelease(Scene& scene, Trace& trace, const Event& e);

  const Clock* mRealClock;
  float mWidthPx = DESIGN_WIDTH, mHeightPx = DESIGN_HEIGHT, mPixelsToUi = 1;
  float mInsetLeft = 0, mInsetTop = 0, mInsetRight = 0, mInsetBottom = 0;  // pixels
  std::uint64_t mRoomVersion = 0;
  std::vector<EdgeAnchor*> mRoomWatchers;
  std::vector<Event> mQueue;
  std::map<int, Touch> mTouches;
  bool mBackQueued = false;
  bool mBackDown = false;
};

}  // namespace ft
