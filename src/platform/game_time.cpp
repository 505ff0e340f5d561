// The real clock: steady time with pause and resume.
#include "platform/game_time.h"

namespace ft {

RealClock::RealClock() : mStart(std::chrono::steady_clock::now()) {}

GameTime RealClock::now() const {
  if (mPaused) return mPausedAt;
  return std::chrono::duration_cast<GameTime>(std::chrono::steady_clock::now() - mStart);
}

void RealClock::pause() {
  if (mPaused) return;
  mPausedAt = now();
  mPaused = true;
}

void RealClock::resume() {
  if (!mPaused) return;
  // Shift the origin so that time goes on from where it stopped.
  mStart = std::chrono::steady_clock::now() - mPausedAt;
  mPaused = false;
}

}  // namespace ft
