// The screen's scheduler: timed calls, sequences and frame callbacks on one ordered queue.
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/trace.h"

namespace ft {

Scheduler::Scheduler(Trace* t) : mTrace(t ? t : &trace()) {}

Scheduler::~Scheduler() { clear(); }

namespace {

// Entries run off the front are dropped in one go once they are this many and half the list.
constexpr std::size_t QUEUE_FRONT_KEPT = 32;

}  // namespace

Scheduler::Item& Scheduler::push(GameTime due) { return insert(due, mNextRequest++, mStep); }

Scheduler::Item& Scheduler::insert(GameTime due, std::uint64_t request, std::uint64_t step) {
  std::uint32_t slot;
  if (!mFreeSlots.empty()) {
    slot = mFreeSlots.back();
    mFreeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(mItems.size());
    mItems.emplace_back();
  }
  if (mHead == mQueue.size()) {
    mQueue.clear();
    mHead = 0;
  } else if (mHead >= QUEUE_FRONT_KEPT && mHead * 2 >= mQueue.size()) {
    mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(mHead));
    mHead = 0;
  }
  const Entry e{due, request, step, slot};
  // Most requests fall due after everything queued: they go at the end.
  if (mHead == mQueue.size() || !before(e, mQueue.back())) {
    mQueue.push_back(e);
  } else {
    const auto at = std::upper_bound(mQueue.begin() + static_cast<std::ptrdiff_t>(mHead), mQueue.end(), e, before);
    mQueue.insert(at, e);
  }
  // A slot used again holds what was left of the item run from it: every field is set anew.
  Item& item = mItems[slot];
  item.mName.clear();
  item.mOp = nullptr;
  item.mSequence = 0;
  item.mGuard.reset();
  item.mGuarded = false;
  item.mPlain = nullptr;
  item.mQuiet = false;
  return item;
}

namespace {

// "<prefix>.<name>", or just "<name>" with no prefix.
void assignName(std::string& out, std::string_view prefix, std::string_view name) {
  out.assign(prefix);
  if (!prefix.empty()) out += '.';
  out += name;
}

}  // namespace

void Scheduler::callAfter(GameTime delay, std::string_view name, std::function<void()> op) {
  Item& item = push(mNow + std::max(delay, GameTime{0}));
  item.mName.assign(name);
  item.mOp = std::move(op);
}

void Scheduler::callAfter(GameTime delay, std::string_view name, std::function<void()> op,
                          LifeGuard guard) {
  callAfter(delay, {}, name, std::move(op), std::move(guard));
}

void Scheduler::callAfter(GameTime delay, std::string_view prefix, std::string_view name,
                          std::function<void()> op, LifeGuard guard) {
  Item& item = push(mNow + std::max(delay, GameTime{0}));
  assignName(item.mName, prefix, name);
  item.mOp = std::move(op);
  item.mGuard = std::move(guard);
  item.mGuarded = true;
}

void Scheduler::at(GameTime due, std::function<void()> op) {
  Item& item = push(std::max(due, mNow));
  item.mOp = std::move(op);
}

void Scheduler::at(GameTime due, PlainOp op, void* target, std::uint64_t arg, bool quiet) {
  Item& item = push(std::max(due, mNow));
  item.mPlain = op;
  item.mPlainTarget = target;
  item.mPlainArg = arg;
  item.mQuiet = quiet;
}

void Scheduler::startSequence(std::string_view name, Sequence seq) {
  startGuarded({}, name, std::move(seq), {}, false);
}

void Scheduler::startSequence(std::string_view prefix, std::string_view name, Sequence seq, LifeGuard guard) {
  startGuarded(prefix, name, std::move(seq), std::move(guard), true);
}

void Scheduler::startGuarded(std::string_view prefix, std::string_view name, Sequence seq, LifeGuard guard,
                             bool guarded) {
  if (!seq.isValid()) return;
  assignName(mSeqLine, prefix, name);
  mSeqLine += " start";
  mTrace->eventAt(mNow, "seq", mSeqLine);
  Sequence::Handle h = seq.release();
  std::uint64_t id = mNextSequence++;
  h.promise().mScheduler = this;
  h.promise().mId = id;
  mSequences.emplace_back(id, Running{h, std::move(guard), guarded});
  resume(id);
}

Scheduler::Running* Scheduler::findSequence(std::uint64_t id) {
  const auto it = std::lower_bound(mSequences.begin(), mSequences.end(), id,
                                   [](const auto& s, std::uint64_t want) { return s.first < want; });
  return it != mSequences.end() && it->first == id ? &it->second : nullptr;
}

void Scheduler::eraseSequence(std::uint64_t id) {
  const auto it = std::lower_bound(mSequences.begin(), mSequences.end(), id,
                                   [](const auto& s, std::uint64_t want) { return s.first < want; });
  if (it != mSequences.end() && it->first == id) mSequences.erase(it);
}

void Scheduler::resume(std::uint64_t id) {
  Running* r = findSequence(id);
  if (!r) return;
  Sequence::Handle h = r->mHandle;
  if (r->mGuarded && r->mGuard.expired()) {
    eraseSequence(id);
    h.destroy();
    return;
  }
  // The body may start sequences of its own: r may move.
  h.resume();
  if (h.done()) {
    eraseSequence(id);
    h.destroy();
  }
}

void Scheduler::resumeAfter(std::uint64_t id, GameTime delay) {
  push(mNow + std::max(delay, GameTime{0})).mSequence = id;
}

void Scheduler::resumeNextFrame(std::uint64_t id) {
  mFrameWaiters.push_back(FrameWaiter{mNextRequest++, id, mStep});
}

FrameCallbackId Scheduler::onEveryFrame(std::function<void()> op) {
  FrameCallbackId id = mNextFrameCallback++;
  if (!op) return id;  // nothing to run: nothing kept
  (mWalkingFrames ? mAddedFrameCallbacks : mFrameCallbacks).push_back(FrameCallback{id, std::move(op)});
  return id;
}

void Scheduler::removeFrameCallback(FrameCallbackId id) {
  std::erase_if(mAddedFrameCallbacks, [id](const FrameCallback& cb) { return cb.mId == id; });
  if (!mWalkingFrames) {
    std::erase_if(mFrameCallbacks, [id](const FrameCallback& cb) { return cb.mId == id; });
    return;
  }
  for (auto& cb : mFrameCallbacks) {
    if (cb.mId == id) {
      cb.mRemoved = true;
      mFrameRemovals = true;
    }
  }
}

bool Scheduler::hasPending() const {
  return mHead != mQueue.size() || !mFrameWaiters.empty() || !mSequences.empty();
}

void Scheduler::walkFrameCallbacks() {
  // Callbacks added during the walk wait for the next step.
  mWalkingFrames = true;
  for (std::size_t i = 0; i < mFrameCallbacks.size(); ++i) {
    const FrameCallback& cb = mFrameCallbacks[i];
    if (!cb.mRemoved) cb.mOp();
  }
  mWalkingFrames = false;
  if (mFrameRemovals) {
    std::erase_if(mFrameCallbacks, [](const FrameCallback& cb) { return cb.mRemoved; });
    mFrameRemovals = false;
  }
  if (!mAddedFrameCallbacks.empty()) {
    for (FrameCallback& cb : mAddedFrameCallbacks) mFrameCallbacks.push_back(std::move(cb));
    mAddedFrameCallbacks.clear();
  }
}

void Scheduler::runDueItems() {
  const GameTime stepTime = mNow;
  const std::uint64_t step = mStep;
  // Frame waits from earlier steps fall due now, keeping their request order.
  mWaiting.clear();
  mWaiting.swap(mFrameWaiters);
  for (const FrameWaiter& w : mWaiting) {
    if (w.mStep < step) {
      insert(stepTime, w.mRequest, w.mStep).mSequence = w.mSequence;
    } else {
      mFrameWaiters.push_back(w);
    }
  }
  std::optional<GameTime> sampled;
  for (;;) {
    // Items requested during this step wait for a later one, though due.
    std::size_t i = mHead;
    while (i < mQueue.size() && mQueue[i].mDue <= stepTime && mQueue[i].mStep >= step) ++i;
    if (i == mQueue.size() || mQueue[i].mDue > stepTime) break;
    const Entry e = mQueue[i];
    if (i == mHead) ++mHead;
    else mQueue.erase(mQueue.begin() + static_cast<std::ptrdiff_t>(i));
    // Only what the run needs leaves the slot: the work may queue more and move mItems. What
    // the call held goes with it, not when its slot is next used.
    Item& slot = mItems[e.mSlot];
    bool expired = false;
    if (slot.mGuarded) {
      expired = slot.mGuard.expired();
      slot.mGuard.reset();
    }
    const std::uint64_t sequence = slot.mSequence;
    const PlainOp plain = slot.mPlain;
    void* const plainTarget = slot.mPlainTarget;
    const std::uint64_t plainArg = slot.mPlainArg;
    const bool quiet = slot.mQuiet;
    std::function<void()> op;
    if (slot.mOp) op.swap(slot.mOp);
    const bool named = !slot.mName.empty();
    if (named) mCallName.swap(slot.mName);
    mFreeSlots.push_back(e.mSlot);
    const GameTime due = e.mDue;
    mNow = due;
    if (expired) continue;
    // A quiet item shows nothing of the moment: the next item that may look brings it up.
    if (mBeforeMoment && !quiet && sampled != due) {
      sampled = due;
      mBeforeMoment();
    }
    if (sequence != 0) {
      resume(sequence);
    } else if (plain) {
      plain(plainTarget, plainArg);
    } else {
      if (named) mTrace->eventAt(due, "call", mCallName);
      if (op) op();
    }
  }
  mNow = stepTime;
}

void Scheduler::clear() {
  mQueue.clear();
  mHead = 0;
  mItems.clear();
  mFreeSlots.clear();
  mFrameWaiters.clear();
  mAddedFrameCallbacks.clear();
  if (mWalkingFrames) {
    // The callback that called this is still running from the list: all are marked, and the
    // sweep after the walk frees them.
    for (FrameCallback& cb : mFrameCallbacks) cb.mRemoved = true;
    mFrameRemovals = true;
  } else {
    mFrameCallbacks.clear();
  }
  // Destroying a frame runs its locals' destructors; none of them may start new work.
  decltype(mSequences) running;
  running.swap(mSequences);
  for (auto& [id, r] : running) r.mHandle.destroy();
}

void WaitFor::await_suspend(Sequence::Handle h) const {
  h.promise().mScheduler->resumeAfter(h.promise().mId, mDelay);
}

void NextFrame::await_suspend(Sequence::Handle h) const {
  h.promise().mScheduler->resumeNextFrame(h.promise().mId);
}

}  // namespace ft
