// Rasterizes the SVG sprites of assets/art into textures at the size they are drawn, and keeps them.
//
// Limits: SDL_image's SVG rasterizer drops <text>, <use>, clip paths and filters (the art
// avoids them). A sprite is rasterized at the exact size it is drawn at for its first few
// sizes; past those, sizes are rounded up to steps of about 1/8, so a sprite drawn at many
// sizes (a scale tween) costs a handful of rasterizations, each a few milliseconds for a card.
// clear() after a resize or a change of pixel density, which change every drawn size;
// dropUnused() lets go of what a new screen did not draw (the title's art during play).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/sdl/sprite_prefetch.h"

namespace ft {

// A sprite's raster as a frame asks the cache for it: its name and pixel size.
struct SpriteAsk {
  std::string mName;
  float mPixelWidth = 0, mPixelHeight = 0;
};

class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, std::filesystem::path artDir);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The sprite rasterized for about pixelWidth x pixelHeight, or nullptr when no such
  // sprite exists (reported once in the log).
  SDL_Texture* texture(const std::string& name, float pixelWidth, float pixelHeight);
  bool exists(const std::string& name);
  void clear();
  // Forgets which textures were asked for; dropUnused() then lets go of the others.
  void startTally();
  void dropUnused();
  std::size_t rasterizations() const { return mRasterizations; }
  std::size_t cachedTextures() const { return mTextures.size(); }
  // How many times the textures were let go: those before are gone.
  std::size_t clears() const { return mClears; }

  // The rounded size a request rasterizes at once a sprite has its exact sizes: never smaller.
  static int bucket(float pixels);

  // The rasters a new cache would make for these requests, once each: what to make ahead.
  static std::vector<SpritePrefetch::Ask> firstRasters(const std::vector<SpriteAsk>& asks);
  // Rasters made ahead: a request they hold takes its surface instead of rasterizing.
  void adoptPrefetch(std::unique_ptr<SpritePrefetch> prefetch) { mPrefetch = std::move(prefetch); }
  // Lets go of what was made ahead and not asked for.
  void finishPrefetch() {
    if (mPrefetch) mPrefetchTaken += mPrefetch->taken();
    mPrefetch.reset();
  }
  std::size_t prefetched() const { return mPrefetchTaken + (mPrefetch ? mPrefetch->taken() : 0); }

 private:
  const std::string* svgText(const std::string& name);

  SDL_Renderer* mRenderer;
  std::filesystem::path mArtDir;
  std::unordered_map<std::string, std::string> mSvg;  // empty text: missing sprite
  struct Entry {
    SDL_Texture* mTexture = nullptr;
    bool mAsked = true;  // since the last startTally
  };
  std::map<std::tuple<std::string, int, int>, Entry> mTextures;
  std::unordered_map<std::string, int> mSizesOf;  // rasterized sizes per sprite
  std::size_t mRasterizations = 0;
  std::size_t mClears = 0;
  std::unique_ptr<SpritePrefetch> mPrefetch;
  std::size_t mPrefetchTaken = 0;
};

}  // namespace ft
