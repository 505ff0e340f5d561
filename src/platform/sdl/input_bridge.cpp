// Maps SDL events to pointer presses, moves, releases and the back key.
#include "platform/sdl/input_bridge.h"

#include "platform/input.h"

namespace ft {

// Brings mouse and finger positions to renderer pixels before passing them to Input, and filters
// out events that have no matching press. Call setSizes first and again after each size change,
// because handle uses the factors stored here. With 800 points across 1600 pixels the factor is 2,
// so mouse x 100 becomes 200, while a finger at share 0.25 becomes 400. A window size of zero
// falls back to a factor of 1.
void InputBridge::setSizes(int windowPointsW, int windowPointsH, int pixelW, int pixelH) {
  mPointToPixelX = windowPointsW > 0 ? static_cast<float>(pixelW) / windowPointsW : 1.0f;
  mPointToPixelY = windowPointsH > 0 ? static_cast<float>(pixelH) / windowPointsH : 1.0f;
  mPixelW = static_cast<float>(pixelW);
  mPixelH = static_cast<float>(pixelH);
  mInput.setWindowSize(mPixelW, mPixelH);
}

// Only a finger going down creates an entry; motion or release of an unknown finger gives -1 and
// is dropped. Numbers are not reused: after finger 1 lifts, the next touch is pointer 2.
int InputBridge::fingerPointer(SDL_FingerID finger, bool create) {
  auto it = mFingers.find(finger);
  if (it != mFingers.end()) return it->second;
  if (!create) return -1;
  return mFingers[finger] = mNextFingerPointer++;
}

bool InputBridge::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      const Vec2 px{e.button.x * mPointToPixelX, e.button.y * mPointToPixelY};
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A second press while held, or a release without a press, is ignored, so the mouse
        // pointer's presses and releases stay paired.
        if (mMouseDown) return false;
        mMouseDown = true;
        mInput.press(MOUSE_POINTER, px);
      } else {
        if (!mMouseDown) return false;
        mMouseDown = false;
        mInput.release(MOUSE_POINTER, px);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mMouseDown) return false;
      mInput.move(MOUSE_POINTER, {e.motion.x * mPointToPixelX, e.motion.y * mPointToPixelY});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      // Finger positions are shares of the window.
      const Vec2 px{e.tfinger.x * mPixelW, e.tfinger.y * mPixelH};
      const int id = fingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return false;
      if (e.type == SDL_FINGERDOWN) {
        mInput.press(id, px);
      } else if (e.type == SDL_FINGERMOTION) {
        mInput.move(id, px);
      } else {
        mInput.release(id, px);
        // Erased after the release, so a later touch with the same SDL id starts as a new pointer.
        mFingers.erase(e.tfinger.fingerId);
      }
      return true;
    }
    case SDL_KEYDOWN:
      // Holding the key down goes back only once.
      if (e.key.repeat) return false;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        mInput.pressBack();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace ft
