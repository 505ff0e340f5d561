// Rasterizes sprites ahead on a worker thread.
#include "platform/sdl/sprite_prefetch.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>

namespace ft {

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
    std::ifstream in(me.mArtDir / (ask.mName + ".svg"), std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (svg.empty()) continue;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // As the cache does: a file with no SVG in it is not handed to the loader.
    if (rw && IMG_isSVG(rw)) me.mMade[i] = IMG_LoadSizedSVG_RW(rw, ask.mWidth, ask.mHeight);
    if (rw) SDL_RWclose(rw);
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
