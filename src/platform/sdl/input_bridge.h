// Turns SDL mouse, touch and key events into the engine's pointer and back-key input.
//
// Limits: the left mouse button is pointer 0; each finger gets its own pointer id from 1.
// Mouse events SDL makes up from touches (and touches made up from the mouse) are dropped,
// so one tap counts once. Mouse motion matters only while the button is held (no hover).
// Escape and the device back key are the back key; F11 is handled by the window.
#pragma once

#include <SDL.h>

#include <map>

namespace ft {

class Input;

class InputBridge {
 public:
  explicit InputBridge(Input& input) : mInput(input) {}

  // Window size in points (mouse coordinates) and the renderer's size in pixels.
  void setSizes(int windowPointsW, int windowPointsH, int pixelW, int pixelH);
  // True when the event was input for the game.
  bool handle(const SDL_Event& e);
  bool isMouseDown() const { return mMouseDown; }

  static constexpr int MOUSE_POINTER = 0;

 private:
  int fingerPointer(SDL_FingerID finger, bool create);

  Input& mInput;
  float mPointToPixelX = 1, mPointToPixelY = 1;
  float mPixelW = 1, mPixelH = 1;
  bool mMouseDown = false;
  std::map<SDL_FingerID, int> mFingers;
  int mNextFingerPointer = 1;
};

}  // namespace ft
