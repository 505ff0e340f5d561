// Rasterizes sprites ahead on a worker thread.
#include "platform/sdl/sprite_prefetch.h"

#include <SDL_image.h>

#include <fstream>
#include <sstream>

namespace ft {

std::string readSvgFile(const std::filesystem::path& artDir, const std::string& name) {
  // Through the stream's buffer: a folder in the file's place reads as nothing, not a throw.
  std::ifstream in(artDir / (name + ".svg"), std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  return text.str();
}

SDL_Surface* rasterizeSvg(const std::string& svg, int width, int height) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  // SDL_image 2.6 leaks what it parsed from a file with no SVG in it: do not ask it.
  SDL_Surface* surface = IMG_isSVG(rw) ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  SDL_RWclose(rw);  // the loader leaves its source open
  return surface;
}

SpritePrefetch::SpritePrefetch(std::filesystem::path artDir, std::vector<Ask> asks)
    : mArtDir(std::move(artDir)), mAsks(std::move(asks)), mMade(mAsks.size(), nullptr) {
  if (!mAsks.empty()) mWorker = SDL_CreateThread(&SpritePrefetch::work, "sprite-prefetch", this);
  if (!mWorker) mAsks.clear();  // no thread: the cache rasterizes as it goes
}

SpritePrefetch::~SpritePrefetch() {
  waitForWorker();
  for (SDL_Surface* s : mMade) SDL_FreeSurface(s);
}

int SpritePrefetch::work(void* self) {
  auto& me = *static_cast<SpritePrefetch*>(self);
  for (std::size_t i = 0; i < me.mAsks.size(); ++i) {
    const Ask& ask = me.mAsks[i];
    const std::string svg = readSvgFile(me.mArtDir, ask.mName);
    if (!svg.empty()) me.mMade[i] = rasterizeSvg(svg, ask.mWidth, ask.mHeight);
  }
  return 0;
}

void SpritePrefetch::waitForWorker() {
  if (!mWorker) return;
  SDL_WaitThread(mWorker, nullptr);
  mWorker = nullptr;
}

SDL_Surface* SpritePrefetch::take(const std::string& name, int width, int height) {
  for (std::size_t i = 0; i < mAsks.size(); ++i) {
    const Ask& ask = mAsks[i];
    if (ask.mWidth != width || ask.mHeight != height || ask.mName != name) continue;
    waitForWorker();
    SDL_Surface* s = mMade[i];
    mMade[i] = nullptr;
    if (s) ++mTaken;
    return s;
  }
  return nullptr;
}

}  // namespace ft
