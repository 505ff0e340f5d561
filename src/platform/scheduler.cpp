// The screen's scheduler: timed calls, sequences and frame callbacks on one ordered queue.
#include "platform/scheduler.h"

#include <algorithm>

#include "platform/trace.h"

namespace ft {

Scheduler::Scheduler(Trace* t) : mTrace(t ? t : &trace()) {}

Scheduler::~Scheduler() { clear(); }

void Scheduler::push(GameTime due, Item item) {
  item.mStep = mStep;
  mQueue.emplace(Key{due, mNextRequest++}, std::move(item));
}

void Scheduler::callAfter(GameTime delay, std::string name, std::function<void()> op) {
  Item item;
  item.mName = std::move(name);
  item.mOp = std::move(op);
  push(mNow + std::max(delay, GameTime{0}), std::move(item));
}

void Scheduler::callAfter(GameTime delay, std::string name, std::function<void()> op,
                          LifeGuard guard) {
  Item item;
  item.mName = std::move(name);
  item.mOp = std::move(op);
  item.mGuard = std::move(guard);
  item.mGuarded = true;
  push(mNow + std::max(delay, GameTime{0}), std::move(item));
}

void Scheduler::at(GameTime due, std::function<void()> op) {
  Item item;
  item.mOp = std::move(op);
  push(std::max(due, mNow), std::move(item));
}

void Scheduler::startSequence(std::string name, Sequence seq) {
  startGuarded(std::move(name), std::move(seq), {}, false);
}

void Scheduler::startSequence(std::string name, Sequence seq, LifeGuard guard) {
  startGuarded(std::move(name), std::move(seq), std::move(guard), true);
}

void Scheduler::startGuarded(std::string name, Sequence seq, LifeGuard guard, bool guarded) {
  if (!seq.isValid()) return;
  mTrace->eventAt(mNow, "seq", name + " start");
  Sequence::Handle h = seq.release();
  std::uint64_t id = mNextSequence++;
  h.promise().mScheduler = this;
  h.promise().mId = id;
  mSequences.emplace(id, Running{std::move(name), h, std::move(guard), guarded});
  resume(id);
}

void Scheduler::resume(std::uint64_t id) {
  auto it = mSequences.find(id);
  if (it == mSequences.end()) return;
  if (it->second.mGuarded && it->second.mGuard.expired()) {
    Sequence::Handle h = it->second.mHandle;
    mSequences.erase(it);
    h.destroy();
    return;
  }
  Sequence::Handle h = it->second.mHandle;
  h.resume();
  if (h.done()) {
    mSequences.erase(id);
    h.destroy();
  }
}

void Scheduler::resumeAfter(std::uint64_t id, GameTime delay) {
  Item item;
  item.mSequence = id;
  push(mNow + std::max(delay, GameTime{0}), std::move(item));
}

void Scheduler::resumeNextFrame(std::uint64_t id) {
  mFrameWaiters.push_back(FrameWaiter{mNextRequest++, id, mStep});
}

FrameCallbackId Scheduler::onEveryFrame(std::function<void()> op) {
  FrameCallbackId id = mNextFrameCallback++;
  mFrameCallbacks.push_back(FrameCallback{id, std::move(op)});
  return id;
}

void Scheduler::removeFrameCallback(FrameCallbackId id) {
  for (auto& cb : mFrameCallbacks) {
    if (cb.mId == id) cb.mOp = nullptr;  // swept after the walk, so a walk in progress stays valid
  }
}

std::optional<GameTime> Scheduler::nextDue() const {
  if (mQueue.empty()) return std::nullopt;
  return mQueue.begin()->first.first;
}

bool Scheduler::hasPending() const {
  return !mQueue.empty() || !mFrameWaiters.empty() || !mSequences.empty();
}

void Scheduler::beginStep(GameTime t) {
  ++mStep;
  mNow = std::max(t, mNow);
}

void Scheduler::runFrameCallbacks() {
  // Callbacks added during the walk wait for the next step.
  std::size_t count = mFrameCallbacks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!mFrameCallbacks[i].mOp) continue;
    std::function<void()> op = mFrameCallbacks[i].mOp;  // the callback may remove itself
    op();
  }
  std::erase_if(mFrameCallbacks, [](const FrameCallback& cb) { return !cb.mOp; });
}

void Scheduler::runDue() {
  const GameTime stepTime = mNow;
  const std::uint64_t step = mStep;
  // Frame waits from earlier steps fall due now, keeping their request order.
  std::vector<FrameWaiter> waiting;
  waiting.swap(mFrameWaiters);
  for (const FrameWaiter& w : waiting) {
    if (w.mStep < step) {
      Item item;
      item.mSequence = w.mSequence;
      item.mStep = w.mStep;
      mQueue.emplace(Key{stepTime, w.mRequest}, std::move(item));
    } else {
      mFrameWaiters.push_back(w);
    }
  }
  std::optional<GameTime> sampled;
  for (;;) {
    auto it = mQueue.begin();
    while (it != mQueue.end() && it->first.first <= stepTime && it->second.mStep >= step) ++it;
    if (it == mQueue.end() || it->first.first > stepTime) break;
    GameTime due = it->first.first;
    Item item = std::move(it->second);
    mQueue.erase(it);
    mNow = due;
    if (item.mGuarded && item.mGuard.expired()) continue;
    if (mBeforeMoment && sampled != due) {
      sampled = due;
      mBeforeMoment();
    }
    if (item.mSequence != 0) {
      resume(item.mSequence);
    } else {
      if (!item.mName.empty()) mTrace->eventAt(due, "call", item.mName);
      if (item.mOp) item.mOp();
    }
  }
  mNow = stepTime;
}

void Scheduler::clear() {
  mQueue.clear();
  mFrameWaiters.clear();
  mFrameCallbacks.clear();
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
