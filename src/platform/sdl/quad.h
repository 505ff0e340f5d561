// One textured rectangle of a frame, as the scene renderer hands it to SDL.
#pragma once

#include <SDL.h>

namespace ft {

struct Quad {
  SDL_Texture* mTexture = nullptr;
  SDL_FRect mDst{};       // pixels
  double mAngle = 0;      // clockwise degrees about the centre; 0 takes the plain copy
  Uint8 mAlpha = 255;

  friend bool operator==(const Quad& a, const Quad& b) {
    return a.mTexture == b.mTexture && a.mDst.x == b.mDst.x && a.mDst.y == b.mDst.y && a.mDst.w == b.mDst.w &&
           a.mDst.h == b.mDst.h && a.mAngle == b.mAngle && a.mAlpha == b.mAlpha;
  }
};

// Queues the quad on the renderer's current target.
inline void drawQuad(SDL_Renderer* r, const Quad& q) {
  SDL_SetTextureAlphaMod(q.mTexture, q.mAlpha);
  if (q.mAngle == 0)
    SDL_RenderCopyF(r, q.mTexture, nullptr, &q.mDst);
  else
    SDL_RenderCopyExF(r, q.mTexture, nullptr, &q.mDst, q.mAngle, nullptr, SDL_FLIP_NONE);
}

}  // namespace ft
