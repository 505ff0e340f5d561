// Splits each frame at its topmost full-screen quad and replays the part below from a texture.
#include "platform/sdl/layer_cache.h"

#include <algorithm>
#include <string>

#include "platform/log.h"

namespace ft {
namespace {

bool covers(const Quad& q, const SDL_Rect& clip) {
  return q.mAngle == 0 && q.mDst.x <= clip.x && q.mDst.y <= clip.y && q.mDst.x + q.mDst.w >= clip.x + clip.w &&
         q.mDst.y + q.mDst.h >= clip.y + clip.h;
}

bool sameLayers(const std::vector<Quad>& held, const std::vector<Quad>& quads, std::size_t count) {
  return held.size() == count && std::equal(held.begin(), held.end(), quads.begin());
}

}  // namespace

LayerCache::LayerCache(SDL_Renderer* renderer) : mRenderer(renderer) {}

LayerCache::~LayerCache() { clear(); }

void LayerCache::clear() {
  if (mTexture) SDL_DestroyTexture(mTexture);
  mTexture = nullptr;
  mWidth = mHeight = 0;
  mHeld.clear();
  mInTexture = false;
}

void LayerCache::draw(const std::vector<Quad>& quads, int outputWidth, int outputHeight, const SDL_Rect& clip,
                      SDL_Color background) {
  mDrewFromCache = false;
  // The bottom: every quad up to the last one that hides all before it.
  std::size_t bottom = 0;
  for (std::size_t i = quads.size(); i-- > 1;) {
    if (covers(quads[i], clip)) {
      bottom = i + 1;
      break;
    }
  }
  std::size_t next = 0;
  if (bottom == 0 || !SDL_RenderTargetSupported(mRenderer)) {
    clear();  // nothing worth holding: give the memory back
  } else if (!sameLayers(mHeld, quads, bottom)) {
    mHeld.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(bottom));
    mInTexture = false;  // drawn directly this once: it may be a frame of a motion
  } else if (mInTexture || render(quads, bottom, outputWidth, outputHeight, clip, background)) {
    const SDL_FRect area{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                         static_cast<float>(clip.h)};
    SDL_RenderCopyF(mRenderer, mTexture, &clip, &area);
    mDrewFromCache = true;
    next = bottom;
  }
  for (std::size_t i = next; i < quads.size(); ++i) drawQuad(mRenderer, quads[i]);
}

bool LayerCache::render(const std::vector<Quad>& quads, std::size_t count, int outputWidth, int outputHeight,
                        const SDL_Rect& clip, SDL_Color background) {
  if (!mTexture || mWidth != outputWidth || mHeight != outputHeight) {
    if (mTexture) SDL_DestroyTexture(mTexture);
    // The format the sprites are rasterized in: copies between the two are plain.
    mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, outputWidth,
                                 outputHeight);
    mWidth = outputWidth;
    mHeight = outputHeight;
    if (!mTexture) {
      logLine(std::string("no layer texture: ") + SDL_GetError());
      mWidth = mHeight = 0;
      return false;
    }
    SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(mRenderer, mTexture) != 0) return false;
  SDL_RenderSetClipRect(mRenderer, nullptr);
  SDL_SetRenderDrawColor(mRenderer, background.r, background.g, background.b, background.a);
  SDL_RenderClear(mRenderer);
  SDL_RenderSetClipRect(mRenderer, &clip);
  for (std::size_t i = 0; i < count; ++i) drawQuad(mRenderer, quads[i]);
  SDL_SetRenderTarget(mRenderer, nullptr);
  SDL_RenderSetClipRect(mRenderer, &clip);
  mInTexture = true;
  return true;
}

}  // namespace ft
