// Keeps the bottom of the frame, up to its topmost full-screen layer, as one texture while
// it stays the same from frame to frame.
//
// A dialog's backdrop darkens the whole table: blended pixel by pixel over the felt and the
// cards beneath, it costs the software renderer more than the rest of the frame together,
// although little or nothing under it moves while the dialog is read. The layers up to the
// backdrop are drawn into the texture and come from it in one plain copy; the quads above
// are drawn as ever. When some of the layers change (a card moving under the dialog), only
// the rectangle where they differ is drawn again in the texture. The texture holds a full
// output's pixels only while a frame has a full-screen layer over something else, and is
// let go in the first frame without one.
//
// Limits: a texture or text raster freed and made again at the same address with other
// pixels would pass for the old one; the caches free theirs only after frames without
// them, and those frames drop this cache first.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/sdl/quad.h"

namespace ft {

class LayerCache {
 public:
  explicit LayerCache(SDL_Renderer* renderer);
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  // Draws the frame's quads in order, on an output of the given size that beginFrame has
  // cleared to `background` and clipped to `clip`.
  void draw(const std::vector<Quad>& quads, int outputWidth, int outputHeight, const SDL_Rect& clip,
            SDL_Color background);
  // Forget the held layers (their textures are gone, or the output changed).
  void clear();
  // The bottom layers came from the texture in the latest frame.
  bool drewFromCache() const { return mDrewFromCache; }
  // Frames whose texture was drawn again only where the layers changed.
  std::size_t mends() const { return mMends; }
  // Off: every frame draws every layer (what the texture must match).
  void setHolding(bool on) {
    mHolding = on;
    if (!on) clear();
  }

 private:
  // Draws the first `count` quads into the texture, all of them or (mend) only where they
  // differ from the held ones; false when that cannot be done.
  bool render(const std::vector<Quad>& quads, std::size_t count, int outputWidth, int outputHeight,
              const SDL_Rect& clip, SDL_Color background);
  bool mend(const std::vector<Quad>& quads, std::size_t count, int outputWidth, int outputHeight,
            const SDL_Rect& clip, SDL_Color background);

  SDL_Renderer* mRenderer;
  SDL_Texture* mTexture = nullptr;
  int mWidth = 0, mHeight = 0;
  std::vector<Quad> mHeld;  // the bottom layers of the latest frame
  bool mInTexture = false;  // mHeld's pixels are in mTexture
  bool mDrewFromCache = false;
  bool mHolding = true;
  std::size_t mMends = 0;
};

}  // namespace ft
