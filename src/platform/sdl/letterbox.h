// Fits the 1920 x 1080 design space into a window's pixels, centred, bars on the long side.
//
// Limits: uniform scale only (no stretch); the design space's origin is its centre and
// +y is up, while pixels count from the top left downwards.
#pragma once

#include <algorithm>

#include "platform/design_space.h"

namespace ft {

struct Letterbox {
  float mPixelsPerUnit = 1.0f;
  float mOffsetX = 0.0f;  // pixels of bar left of the design space
  float mOffsetY = 0.0f;  // pixels of bar above it

  static Letterbox fit(int pixelWidth, int pixelHeight) {
    Letterbox b;
    b.mPixelsPerUnit = std::max(1e-4f, std::min(pixelWidth / DESIGN_WIDTH, pixelHeight / DESIGN_HEIGHT));
    b.mOffsetX = (pixelWidth - DESIGN_WIDTH * b.mPixelsPerUnit) * 0.5f;
    b.mOffsetY = (pixelHeight - DESIGN_HEIGHT * b.mPixelsPerUnit) * 0.5f;
    return b;
  }

  float toPixelX(float uiX) const { return mOffsetX + (uiX + DESIGN_WIDTH * 0.5f) * mPixelsPerUnit; }
  float toPixelY(float uiY) const { return mOffsetY + (DESIGN_HEIGHT * 0.5f - uiY) * mPixelsPerUnit; }
  float toUiX(float px) const { return (px - mOffsetX) / mPixelsPerUnit - DESIGN_WIDTH * 0.5f; }
  float toUiY(float py) const { return DESIGN_HEIGHT * 0.5f - (py - mOffsetY) / mPixelsPerUnit; }
  // The factor drags use: one pixel of pointer motion in UI units.
  float pixelsToUi() const { return 1.0f / mPixelsPerUnit; }
};

}  // namespace ft
