// Timed sequences: coroutines that run in steps on the screen's scheduler.
//
//   Sequence rotateCardToHideFace() {
//     for (...) { ...; co_await waitSeconds(0.3); }
//   }
//   scheduler.startSequence("rotateCardToHideFace", rotateCardToHideFace());
//
// The body runs at once up to its first co_await; each wait then goes on the
// scheduler's queue beside the timed calls. Take parameters by value: a
// reference parameter dangles once the caller returns.
#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/coroutine_shim.h"
#include "platform/game_time.h"

namespace ft {

class Scheduler;

class Sequence {
 public:
  struct promise_type {
    Scheduler* mScheduler = nullptr;
    std::uint64_t mId = 0;

    Sequence get_return_object() {
      return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    // Suspended until started, so that the scheduler can adopt it first.
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // The scheduler destroys the frame once it sees it done.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : mHandle(h) {}
  Sequence(Sequence&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      reset();
      mHandle = std::exchange(o.mHandle, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  bool isValid() const { return static_cast<bool>(mHandle); }
  // Hands the frame over; the scheduler owns it from then on.
  Handle release() { return std::exchange(mHandle, {}); }

 private:
  void reset() {
    if (mHandle) mHandle.destroy();
    mHandle = {};
  }
  Handle mHandle{};
};

// co_await waitFor(d): resume after d of game time (0 resumes at a later loop step).
struct WaitFor {
  GameTime mDelay;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await nextFrame(): resume at the next loop step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitFor waitFor(GameTime d) { return WaitFor{d}; }
inline WaitFor waitSeconds(double s) { return WaitFor{seconds(s)}; }
inline NextFrame nextFrame() { return NextFrame{}; }

}  // namespace ft
