// One screen's tweens: moves, turns and fades of scene objects.
//
// A tween is a pure function of progress: value = from + (to - from) * ease(t).
// Its steps run once per loop step (after the due items); its end is an item on
// the scheduler's queue at the exact end time, which sets the exact end value and
// fires the end notification once, however far a frame overshoots. One tween of
// each kind per object: a new move replaces a running move (the old one never
// ends), likewise turns and fades. Tweens die with their object and their screen.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/game_time.h"
#include "platform/vec.h"

namespace ft {

class Scheduler;
class SceneObject;

enum class Ease { Linear, OutExpo, OutQuad };
float applyEase(Ease e, float t);

class Tweens {
 public:
  explicit Tweens(Scheduler& scheduler) : mScheduler(scheduler) {}
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // To a local position over dur.
  void moveTo(SceneObject& obj, Vec3 local, GameTime dur, Ease ease = Ease::OutExpo,
              std::function<void()> onEnd = {});
  // To a local position at a speed: duration = distance / speed.
  void moveAtSpeed(SceneObject& obj, Vec3 local, float unitsPerSecond, Ease ease = Ease::OutExpo,
                   std::function<void()> onEnd = {});
  // To Euler angles (degrees, as given); onStep after every step including the last.
  void turnTo(SceneObject& obj, Vec3 euler, GameTime dur, Ease ease = Ease::OutQuad,
              std::function<void()> onStep = {}, std::function<void()> onEnd = {});
  // The object's Opacity (added when missing) to alpha, linearly.
  void fadeTo(SceneObject& obj, float alpha, GameTime dur, std::function<void()> onEnd = {});

  // Stops without the end notification.
  void stopMove(SceneObject& obj);
  bool isMoving(const SceneObject& obj) const;
  bool isAnimating() const { return !mRunning.empty(); }
  std::size_t count() const { return mRunning.size(); }

  // Loop phase: every tween started before this step takes its value at now.
  void step() {
    if (!mRunning.empty()) stepRunning();
  }
  // Brings moves and fades up to now() without their notifications, so work that runs between
  // frames reads where a moving object is at that exact moment, whatever the frame rate.
  void sampleAtNow();
  // Forget tweens of destroyed objects before they are freed (the safe point).
  void dropDestroyed();
  void clear() {
    mRunning.clear();
    mSlots.clear();
    mFreeSlots.clear();
    mNotifiedEachStep = 0;
  }

 private:
  enum class Kind { Move, Turn, Fade };
  struct Tween {
    SceneObject* mObject;
    Kind mKind;
    Vec3 mFrom, mTo;
    GameTime mStart, mDuration;
    Ease mEase;
    std::function<void()> mOnStep, mOnEnd;
    std::uint64_t mId = 0;  // while running; 0 once its slot is free
    // The value at the last sampled elapsed time: a frame after a due item at the same moment
    // asks again, and the answer, a pure function of the elapsed time, is the same.
    GameTime mSampledAfter{-1};
    Vec3 mSample{};
    bool mNotifiesEachStep = false;  // has an onStep, counted in mNotifiedEachStep
  };
  // A tween's place in the running order: by id, which only grows.
  struct Ref {
    std::uint64_t mId;
    std::uint32_t mSlot;
  };
  void stepRunning();
  void start(Tween tween);
  // Sets the value at elapsed (0 <= elapsed < duration) on the object.
  void sample(Tween& t, GameTime elapsed);
  // Sets v unless the object already holds exactly v: an equal set would only mark the
  // object's transform changed, and everything worked out from it must be worked out again.
  static void put(Tween& t, Vec3 v);
  void finish(std::uint64_t id);
  static void finishOf(void* tweens, std::uint64_t id) { static_cast<Tweens*>(tweens)->finish(id); }
  // The running order's entry of id, or its end.
  std::vector<Ref>::iterator find(std::uint64_t id);
  // Takes it out of the running order; its slot is used again.
  void end(std::vector<Ref>::iterator at);

  Scheduler& mScheduler;
  std::uint64_t mNextId = 1;
  // A match starts thousands, a few at a time: slots used again, not a node per tween.
  std::vector<Tween> mSlots;
  std::vector<std::uint32_t> mFreeSlots;
  std::vector<Ref> mRunning;
  std::vector<Ref> mStepRefs;  // step's list of due tweens, kept to spare an allocation
  std::size_t mNotifiedEachStep = 0;  // running tweens with an onStep
};

}  // namespace ft
