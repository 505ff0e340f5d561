// Splits each frame at its topmost full-screen quad and replays the part below from a texture.
#include "platform/sdl/layer_cache.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace ft {
namespace {

// Past this share of the design space changed, drawing every layer again costs no more.
constexpr long MEND_SHARE_LIMIT = 2;

bool covers(const Quad& q, const SDL_Rect& clip) {
  return q.mAngle == 0 && q.mDst.x <= clip.x && q.mDst.y <= clip.y && q.mDst.x + q.mDst.w >= clip.x + clip.w &&
         q.mDst.y + q.mDst.h >= clip.y + clip.h;
}

bool sameLayers(const std::vector<Quad>& held, const std::vector<Quad>& quads, std::size_t count) {
  return held.size() == count && std::equal(held.begin(), held.end(), quads.begin());
}

// The pixels a quad may touch, with a pixel to spare each side for the renderer's rounding.
SDL_Rect reach(const Quad& q) {
  const double turn = q.mAngle * 3.14159265358979323846 / 180.0;
  const double c = std::abs(std::cos(turn)), s = std::abs(std::sin(turn));
  const double halfW = (q.mDst.w * c + q.mDst.h * s) / 2, halfH = (q.mDst.w * s + q.mDst.h * c) / 2;
  const double cx = q.mDst.x + q.mDst.w / 2.0, cy = q.mDst.y + q.mDst.h / 2.0;
  const int x0 = static_cast<int>(std::floor(cx - halfW)) - 1, y0 = static_cast<int>(std::floor(cy - halfH)) - 1;
  const int x1 = static_cast<int>(std::ceil(cx + halfW)) + 1, y1 = static_cast<int>(std::ceil(cy + halfH)) + 1;
  return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Copied 1:1 on whole pixels: cut by a clip rectangle, its pixels inside stay the same.
bool isPlain(const Quad& q) {
  int w = 0, h = 0;
  SDL_QueryTexture(q.mTexture, nullptr, nullptr, &w, &h);
  return q.mAngle == 0 && q.mDst.x == std::floor(q.mDst.x) && q.mDst.y == std::floor(q.mDst.y) &&
         q.mDst.w == static_cast<float>(w) && q.mDst.h == static_cast<float>(h);
}

void unite(SDL_Rect& into, bool& any, const SDL_Rect& r) {
  if (any) {
    SDL_UnionRect(&into, &r, &into);
  } else {
    into = r;
    any = true;
  }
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
  if (bottom == 0 || !mHolding || !SDL_RenderTargetSupported(mRenderer)) {
    clear();  // nothing worth holding: give the memory back
  } else if ((mInTexture && sameLayers(mHeld, quads, bottom)) ||
             mend(quads, bottom, outputWidth, outputHeight, clip, background) ||
             render(quads, bottom, outputWidth, outputHeight, clip, background)) {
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
  mHeld.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(count));
  mInTexture = true;
  return true;
}

bool LayerCache::mend(const std::vector<Quad>& quads, std::size_t count, int outputWidth, int outputHeight,
                      const SDL_Rect& clip, SDL_Color background) {
  if (!mInTexture || mWidth != outputWidth || mHeight != outputHeight) return false;
  // Where the layers differ, place by place in the drawing order: a pixel outside it has the
  // same quads over it, in the same order, as in the held frame.
  SDL_Rect changed{};
  bool any = false;
  for (std::size_t i = 0; i < std::max(mHeld.size(), count); ++i) {
    const Quad* was = i < mHeld.size() ? &mHeld[i] : nullptr;
    const Quad* is = i < count ? &quads[i] : nullptr;
    if (was && is && *was == *is) continue;
    if (was) unite(changed, any, reach(*was));
    if (is) unite(changed, any, reach(*is));
  }
  SDL_Rect dirty{};
  if (any && SDL_IntersectRect(&changed, &clip, &dirty)) {
    if (static_cast<long>(dirty.w) * dirty.h * MEND_SHARE_LIMIT > static_cast<long>(clip.w) * clip.h) return false;
    for (std::size_t i = 0; i < count; ++i) {
      const SDL_Rect r = reach(quads[i]);
      SDL_Rect inside{}, cut{};
      if (SDL_IntersectRect(&r, &dirty, &cut) && !(SDL_UnionRect(&r, &dirty, &inside), SDL_RectEquals(&inside, &dirty)) &&
          !isPlain(quads[i])) {
        return false;  // a scaled or turned copy cut by the edge might sample differently
      }
    }
    if (SDL_SetRenderTarget(mRenderer, mTexture) != 0) return false;
    SDL_RenderSetClipRect(mRenderer, &dirty);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(mRenderer, &dirty);  // a clear would ignore the clip
    for (std::size_t i = 0; i < count; ++i) {
      const SDL_Rect r = reach(quads[i]);
      if (SDL_HasIntersection(&r, &dirty)) drawQuad(mRenderer, quads[i]);
    }
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_RenderSetClipRect(mRenderer, &clip);
    ++mMends;
  }
  mHeld.assign(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(count));
  return true;
}

}  // namespace ft
