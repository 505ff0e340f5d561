// Keeps the bottom of the frame, up to its topmost full-screen layer, as one texture while
// it stays the same from frame to frame.
//
// A dialog's backdrop darkens the whole table: blended pixel by pixel over the felt and the
// cards beneath, it costs the software renderer more than the rest of the frame together,
// although nothing under it moves while the dialog is read. From the second frame alike the
// layers up to the backdrop come from the texture in one plain copy; the quads above are
// drawn as ever. The texture holds a full output's pixels only while a frame has a
// full-screen layer over something else, and is let go in the first frame without one.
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

 private:
  bool render(const std::vector<Quad>& quads, std::size_t count, int outputWidth, int outputHeight,
              const SDL_Rect& clip, SDL_Color background);

  SDL_Renderer* mRenderer;
  SDL_Texture* mTexture = nullptr;
  int mWidth = 0, mHeight = 0;
  std::vector<Quad> mHeld;  // the bottom layers of the latest frame
  bool mInTexture = false;  // mHeld's pixels are in mTexture
  bool mDrewFromCache = false;
};

}  // namespace ft
