// Integer game time and the clocks that supply it.
#pragma once

#include <chrono>
#include <cstdint>

namespace ft {

// Microsecond ticks: six 0.15 s steps land exactly on 0.9 s, which float seconds do not.
using GameTime = std::chrono::microseconds;

// Seconds to game time, rounded to the nearest microsecond.
constexpr GameTime seconds(double s) {
  return GameTime(static_cast<std::int64_t>(s >= 0 ? s * 1e6 + 0.5 : s * 1e6 - 0.5));
}

constexpr double toSeconds(GameTime t) { return static_cast<double>(t.count()) / 1e6; }

// One 60 Hz frame, the pace of the headless back end between events.
inline constexpr GameTime FRAME_PERIOD = seconds(1.0 / 60.0);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual GameTime now() const = 0;
};

// Steady-clock time since construction; pausing freezes it and resuming goes on
// without a jump (the app in the background, a full-screen advertisement). At a rate
// above 1 game time runs that many times faster than the wall, again without a jump.
class RealClock : public Clock {
 public:
  RealClock();
  GameTime now() const override;
  void pause();
  void resume();
  bool isPaused() const { return mPaused; }
  // Game seconds per wall second, 1 or more.
  void setRate(int rate);
  int rate() const { return mRate; }
  // The wall time until game time reaches `left` from now, rounded up.
  GameTime wallTimeFor(GameTime left) const { return (left + GameTime(mRate - 1)) / mRate; }

 private:
  std::chrono::steady_clock::time_point mStart;  // the wall time at which game time was mBase
  GameTime mBase{0};
  GameTime mPausedAt{0};
  bool mPaused = false;
  int mRate = 1;
};

// Time that moves only when told to: the headless back end and tests.
class VirtualClock : public Clock {
 public:
  GameTime now() const override { return mNow; }
  void set(GameTime t) { mNow = t; }
  void advance(GameTime d) { mNow += d; }

 private:
  GameTime mNow{0};
};

}  // namespace ft
