// Rasterizes a list of sprites on a worker thread while the main thread does other start-up
// work (making the renderer takes the longest), for the sprite cache to take when it is asked.
//
// Limits: only surfaces, never textures (a texture belongs to the renderer's thread); one
// worker, in the order given; where threads cannot be made (a browser page without them)
// nothing is made ahead and every request misses.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ft {

// The text of the art file <name>.svg in artDir; empty when it is missing or unreadable.
std::string readSvgFile(const std::filesystem::path& artDir, const std::string& name);
// The SVG text rasterized at width x height (the caller owns it); nullptr for text that holds
// no SVG or that the loader cannot draw. Safe on any thread.
SDL_Surface* rasterizeSvg(const std::string& svg, int width, int height);

class SpritePrefetch {
 public:
  struct Ask {
    std::string mName;
    int mWidth = 0;
    int mHeight = 0;
  };
  SpritePrefetch(std::filesystem::path artDir, std::vector<Ask> asks);
  ~SpritePrefetch();
  SpritePrefetch(const SpritePrefetch&) = delete;
  SpritePrefetch& operator=(const SpritePrefetch&) = delete;

  // The raster of name at exactly width x height, after the worker has finished; the caller
  // owns it. nullptr when it was not asked for, could not be made, or was taken already.
  SDL_Surface* take(const std::string& name, int width, int height);
  std::size_t taken() const { return mTaken; }

 private:
  static int work(void* self);
  void waitForWorker();

  std::filesystem::path mArtDir;
  std::vector<Ask> mAsks;
  std::vector<SDL_Surface*> mMade;  // one per ask, filled by the worker
  SDL_Thread* mWorker = nullptr;
  std::size_t mTaken = 0;
};

}  // namespace ft
