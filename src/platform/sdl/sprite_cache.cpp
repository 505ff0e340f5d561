// Rasterizes and caches sprite textures.
#include "platform/sdl/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace ft {
namespace {
constexpr int MAX_TEXTURE_SIDE = 4096;
constexpr int MAX_EXACT_SIZES = 6;
constexpr Uint32 OPAQUE_ALPHA = 0xFF;

// Every pixel fully opaque; false for a format without alpha the rasterizer never gives.
bool isOpaque(const SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  if (format.BytesPerPixel != 4 || format.Amask == 0) return false;
  if (SDL_MUSTLOCK(&surface)) return false;
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      if (((row[x] & format.Amask) >> format.Ashift) != OPAQUE_ALPHA) return false;
    }
  }
  return true;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path artDir)
    : mRenderer(renderer), mArtDir(std::move(artDir)) {}

SpriteCache::~SpriteCache() { clear(); }

int SpriteCache::bucket(float pixels) {
  const int want = std::clamp(static_cast<int>(std::ceil(pixels)), 1, MAX_TEXTURE_SIDE);
  if (want <= 16) return want;
  // Steps of 1/8 of the enclosing power of two: at most 12.5 % larger than asked.
  int power = 16;
  while (power * 2 <= want) power *= 2;
  const int step = power / 8;
  return std::min(MAX_TEXTURE_SIDE, (want + step - 1) / step * step);
}

namespace {
// The pixel size of the exact raster asked for.
int exactSide(float pixels) { return std::clamp(static_cast<int>(std::ceil(pixels - 0.01f)), 1, MAX_TEXTURE_SIDE); }
}  // namespace

std::vector<SpritePrefetch::Ask> SpriteCache::firstRasters(const std::vector<SpriteAsk>& asks) {
  // texture()'s choice of size, on a cache that starts empty.
  std::map<std::tuple<std::string, int, int>, bool> made;
  std::unordered_map<std::string, int> sizesOf;
  std::vector<SpritePrefetch::Ask> out;
  for (const SpriteAsk& ask : asks) {
    if (ask.mPixelWidth < 0.5f || ask.mPixelHeight < 0.5f) continue;
    int w = exactSide(ask.mPixelWidth);
    int h = exactSide(ask.mPixelHeight);
    if (made.count(std::make_tuple(ask.mName, w, h)) != 0) continue;
    if (sizesOf[ask.mName] >= MAX_EXACT_SIZES) {
      w = bucket(ask.mPixelWidth);
      h = bucket(ask.mPixelHeight);
    }
    if (!made.emplace(std::make_tuple(ask.mName, w, h), true).second) continue;
    ++sizesOf[ask.mName];
    out.push_back(SpritePrefetch::Ask{ask.mName, w, h});
  }
  return out;
}

const std::string* SpriteCache::svgText(const std::string& name) {
  auto it = mSvg.find(name);
  if (it == mSvg.end()) {
    it = mSvg.emplace(name, readSvgFile(mArtDir, name)).first;
    if (it->second.empty()) logLine("sprite missing: " + name);
  }
  return it->second.empty() ? nullptr : &it->second;
}

bool SpriteCache::exists(const std::string& name) { return svgText(name) != nullptr; }

SDL_Texture* SpriteCache::texture(const std::string& name, float pixelWidth, float pixelHeight) {
  if (pixelWidth < 0.5f || pixelHeight < 0.5f) return nullptr;
  // The exact size first: drawn 1:1 it is crisp and the cheapest copy. A sprite asked at
  // many sizes (a scale tween) falls back to the rounded steps.
  int w = exactSide(pixelWidth);
  int h = exactSide(pixelHeight);
  if (auto it = mTextures.find(std::make_tuple(name, w, h)); it != mTextures.end()) {
    it->second.mAsked = true;
    return it->second.mTexture;
  }
  if (mSizesOf[name] >= MAX_EXACT_SIZES) {
    w = bucket(pixelWidth);
    h = bucket(pixelHeight);
  }
  const auto key = std::make_tuple(name, w, h);
  if (auto it = mTextures.find(key); it != mTextures.end()) {
    it->second.mAsked = true;
    return it->second.mTexture;
  }
  SDL_Surface* surface = mPrefetch ? mPrefetch->take(name, w, h) : nullptr;
  if (!surface) {
    const std::string* svg = svgText(name);
    if (!svg) return nullptr;
    surface = rasterizeSvg(*svg, w, h);
  }
  SDL_Texture* tex = nullptr;
  bool opaque = false;
  if (surface) {
    opaque = isOpaque(*surface);
    tex = SDL_CreateTextureFromSurface(mRenderer, surface);
    SDL_FreeSurface(surface);
  }
  if (!tex) {
    logLine("sprite " + name + " could not be rasterized: " + SDL_GetError());
    mSvg[name].clear();  // do not try again every frame
    return nullptr;
  }
  // An opaque raster (the felt, full-screen backgrounds) is copied, not blended: the same
  // pixels at a fraction of the cost.
  SDL_SetTextureBlendMode(tex, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  ++mRasterizations;
  ++mSizesOf[name];
  mTextures.emplace(key, Entry{tex, true});
  return tex;
}

void SpriteCache::clear() {
  ++mClears;
  for (auto& [key, entry] : mTextures) SDL_DestroyTexture(entry.mTexture);
  mTextures.clear();
  mSizesOf.clear();
}

void SpriteCache::startTally() {
  for (auto& [key, entry] : mTextures) entry.mAsked = false;
}

void SpriteCache::dropUnused() {
  bool dropped = false;
  for (auto it = mTextures.begin(); it != mTextures.end();) {
    if (it->second.mAsked) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.mTexture);
    --mSizesOf[std::get<0>(it->first)];
    it = mTextures.erase(it);
    dropped = true;
  }
  if (dropped) ++mClears;
}

}  // namespace ft
