// One screen's queue of timed calls, sequence steps and tween ends, and its per-frame callbacks.
//
// Order inside one loop step (App::step drives it):
//   1. input events, in the order they arrived;
//   2. per-frame work: components' onStart/onFrame, then onEveryFrame callbacks;
//   3. due items in (due time, request number) order: timed calls, sequence steps,
//      tween ends; now() is each item's own due time while it runs, and moves and fades
//      are brought to that moment first (the screen's before-moment hook), save for a
//      quiet item, which runs no code that could look;
//   4. tween steps, at the step's time;
//   5. the safe point: deferred destroys, then a screen change.
// Anything requested during a step runs at a later step at the earliest, so a
// delay of 0 never runs inside its caller. Nothing is ever cancelled; clear()
// ends everything with the screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/game_time.h"
#include "platform/sequence.h"

namespace ft {

class Trace;

using FrameCallbackId = std::uint64_t;
// An expired guard silently drops the work it guards: the component that asked is gone.
using LifeGuard = std::weak_ptr<const void>;

class Scheduler {
 public:
  // trace: where "call" and "seq" lines go; nullptr means the process's trace.
  explicit Scheduler(Trace* trace = nullptr);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // A timed call: runs at the first step at or after now()+delay. Trace "call <name>".
  void callAfter(GameTime delay, std::string_view name, std::function<void()> op);
  void callAfter(GameTime delay, std::string_view name, std::function<void()> op, LifeGuard guard);
  // Named "<prefix>.<name>" (just "<name>" with no prefix), written straight into the call's
  // kept name: a controller's calls take no string of their own.
  void callAfter(GameTime delay, std::string_view prefix, std::string_view name, std::function<void()> op,
                 LifeGuard guard);

  // Starts a sequence: trace "seq <name> start", then its body runs at once up to its first wait.
  void startSequence(std::string_view name, Sequence seq);
  // Named as the prefixed callAfter.
  void startSequence(std::string_view prefix, std::string_view name, Sequence seq, LifeGuard guard);

  // Untraced work at an exact time, on the same queue.
  void at(GameTime due, std::function<void()> op);
  // As at(), a plain call op(target, arg): the tween ends, thousands a match, need no wrapper.
  using PlainOp = void (*)(void* target, std::uint64_t arg);
  // quiet: work that reads nothing and runs no other code (a tween end without notifications):
  // the before-moment hook is not run for it, since nothing could see it.
  void at(GameTime due, PlainOp op, void* target, std::uint64_t arg, bool quiet = false);

  FrameCallbackId onEveryFrame(std::function<void()> op);
  // Runs before the due items of each new moment within a step, with now() at that moment.
  void setBeforeMoment(std::function<void()> hook) { mBeforeMoment = std::move(hook); }
  void removeFrameCallback(FrameCallbackId id);

  GameTime now() const { return mNow; }
  // When the loop must step next for a due item; frame waits and tweens need frames instead.
  std::optional<GameTime> nextDue() const {
    if (mHead == mQueue.size()) return std::nullopt;
    return mQueue[mHead].mDue;
  }
  bool hasPending() const;
  // True while something needs frames to look right: sequences waiting for a frame.
  bool wantsFrames() const { return !mFrameWaiters.empty(); }
  std::size_t runningSequences() const { return mSequences.size(); }

  // Loop phases; App::step calls them in the order documented above.
  // Inline up to the common case of nothing to do: every screen runs them at every step.
  void beginStep(GameTime t) {
    ++mStep;
    mNow = std::max(t, mNow);
  }
  void runFrameCallbacks() {
    if (!mFrameCallbacks.empty()) walkFrameCallbacks();
  }
  void runDue() {
    if (!mFrameWaiters.empty() || (mHead != mQueue.size() && mQueue[mHead].mDue <= mNow)) runDueItems();
  }

  // Ends every pending call, sequence and frame callback.
  void clear();

  // Used by the awaiters of sequence.h.
  void resumeAfter(std::uint64_t sequenceId, GameTime delay);
  void resumeNextFrame(std::uint64_t sequenceId);

 private:
  struct Item {
    std::string mName;  // traced when not empty
    std::function<void()> mOp;
    std::uint64_t mSequence = 0;  // resumes this sequence when not 0
    LifeGuard mGuard;
    bool mGuarded = false;
    PlainOp mPlain = nullptr;  // runs instead of mOp when set
    void* mPlainTarget = nullptr;
    std::uint64_t mPlainArg = 0;
    bool mQuiet = false;  // see the plain at()
  };
  struct Running {
    Sequence::Handle mHandle;
    LifeGuard mGuard;
    bool mGuarded = false;
  };
  struct FrameWaiter {
    std::uint64_t mRequest;
    std::uint64_t mSequence;
    std::uint64_t mStep;
  };
  struct FrameCallback {
    FrameCallbackId mId;
    std::function<void()> mOp;
    bool mRemoved = false;  // taken off during a walk: it goes after the walk, not while it runs
  };
  // The queue's order: (due time, request number); the item lives in its slot of mItems.
  struct Entry {
    GameTime mDue;
    std::uint64_t mRequest;
    std::uint64_t mStep;  // the step in which it was requested
    std::uint32_t mSlot;
  };
  static bool before(const Entry& a, const Entry& b) {
    return a.mDue < b.mDue || (a.mDue == b.mDue && a.mRequest < b.mRequest);
  }

  // A new item on the queue, to be filled in at once: the reference lasts until the next one.
  Item& push(GameTime due);
  Item& insert(GameTime due, std::uint64_t request, std::uint64_t step);
  Running* findSequence(std::uint64_t id);
  void eraseSequence(std::uint64_t id);
  void resume(std::uint64_t sequenceId);
  void walkFrameCallbacks();
  void runDueItems();
  void startGuarded(std::string_view prefix, std::string_view name, Sequence seq, LifeGuard guard,
                    bool guarded);

  Trace* mTrace;
  GameTime mNow{0};
  std::uint64_t mStep = 0;
  std::uint64_t mNextRequest = 1;
  std::uint64_t mNextSequence = 1;
  FrameCallbackId mNextFrameCallback = 1;
  // Thousands of calls, waits and tween ends come and go each match, a few dozen at a time:
  // a sorted list whose front is mHead, over slots used again, allocates only as it grows.
  std::vector<Entry> mQueue;
  std::size_t mHead = 0;
  std::vector<Item> mItems;
  std::vector<std::uint32_t> mFreeSlots;
  // By id, which only grows: a new sequence goes at the end.
  std::vector<std::pair<std::uint64_t, Running>> mSequences;
  std::vector<FrameWaiter> mFrameWaiters;
  std::vector<FrameWaiter> mWaiting;  // runDue's working list, kept to spare an allocation
  std::string mSeqLine;  // "<name> start", its memory used again
  std::string mCallName;  // the name of the call being traced, its memory used again
  std::vector<FrameCallback> mFrameCallbacks;
  // During the walk the list stays where it is, so that each callback runs in place: those
  // added wait here, and those removed (or cleared) are marked and swept after the walk.
  bool mWalkingFrames = false;
  bool mFrameRemovals = false;
  std::vector<FrameCallback> mAddedFrameCallbacks;
  std::function<void()> mBeforeMoment;
};

}  // namespace ft
