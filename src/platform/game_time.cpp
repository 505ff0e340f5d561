// The real clock: steady time with pause, resume and a rate.
#include "platform/game_time.h"

#include <algorithm>

namespace ft {

RealClock::RealClock() : mStart(std::chrono::steady_clock::now()) {}

GameTime RealClock::now() const {
  if (mPaused) return mPausedAt;
  return mBase + std::chrono::duration_cast<GameTime>(std::chrono::steady_clock::now() - mStart) * mRate;
}

void RealClock::pause() {
  if (mPaused) return;
  mPausedAt = now();
  mPaused = true;
}

void RealClock::resume() {
  if (!mPaused) return;
  // Time goes on from where it stopped.
  mBase = mPausedAt;
  mStart = std::chrono::steady_clock::now();
  mPaused = false;
}

void RealClock::setRate(int rate) {
  rate = std::max(rate, 1);
  if (rate == mRate) return;
  if (!mPaused) {
    mBase = now();
    mStart = std::chrono::steady_clock::now();
  }
  mRate = rate;
}

}  // namespace ft
