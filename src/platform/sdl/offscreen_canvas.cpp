// The software canvas behind screenshots and drawing tests.
#include "platform/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/log.h"
#include "platform/terminal_text.h"

namespace ft {
namespace {
// Draws scenes with SDL's software renderer into a surface in memory, then gives the picture back
// as a PNG file or as single pixels. The constructor builds surface, renderer, caches and scene
// renderer in that order, each resting on the ones before. If the surface or renderer fails,
// mError says why and render does nothing.
constexpr int MAX_SIDE = 8192;
}

OffscreenCanvas::OffscreenCanvas(int width, int height, const std::filesystem::path& assetsDir) {
  width = std::clamp(width, 1, MAX_SIDE);
  height = std::clamp(height, 1, MAX_SIDE);
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which pixel() relies on.
  mSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (mSurface) mRenderer = SDL_CreateSoftwareRenderer(mSurface);
  if (!mRenderer) mError = "could not draw offscreen: " + escapeForTerminal(SDL_GetError());
  // SDL reads this hint when a texture is created, so it is set before the caches can make any.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  mSprites = std::make_unique<SpriteCache>(mRenderer, assetsDir / "art");
  mText = std::make_unique<TextRenderer>(mRenderer, assetsDir / "fonts");
  mScene = std::make_unique<SceneRenderer>(mRenderer, *mSprites, *mText);
  mScene->setOutputSize(width, height);
}

OffscreenCanvas::~OffscreenCanvas() {
  // Taken down in reverse: the scene renderer refers to both caches, the caches to the renderer,
  // and the renderer draws into the surface.
  mScene.reset();
  mText.reset();
  mSprites.reset();
  if (mRenderer) SDL_DestroyRenderer(mRenderer);
  if (mSurface) SDL_FreeSurface(mSurface);
}

void OffscreenCanvas::render(const std::vector<Scene*>& scenes) {
  if (!mRenderer) return;
  mScene->beginFrame();
  mScene->draw(scenes);
  mScene->endFrame();
  SDL_RenderPresent(mRenderer);
}

// Returns an empty string on success, otherwise the message to show.
std::string OffscreenCanvas::savePng(const std::string& file) const {
  const std::string failed = "could not write " + escapeForTerminal(file) + ": ";
  if (!mSurface) return failed + "nothing was drawn";
  // The file is opened here, not by SDL, so that the message can say why it failed.
  errno = 0;
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return failed + std::strerror(errno);
  std::string why;
  // SDL_FALSE leaves the FILE open when SDL frees its wrapper, so the stream can still be checked,
  // flushed and closed below.
  SDL_RWops* rw = SDL_RWFromFP(out, SDL_FALSE);
  errno = 0;
  if (!rw || IMG_SavePNG_RW(mSurface, rw, /*freedst=*/1) != 0) why = escapeForTerminal(IMG_GetError());
  if (std::ferror(out) && errno != 0) why = std::strerror(errno);  // the system's reason says more
  errno = 0;
  // Buffered bytes may fail to reach the disk only at the flush or the close, for example when it
  // is full. errno is cleared before each step so that no stale reason is reported.
  if (why.empty() && std::fflush(out) != 0) why = std::strerror(errno);
  errno = 0;
  if (std::fclose(out) != 0 && why.empty()) why = std::strerror(errno);
  if (why.empty()) return {};
  // A half-written picture is not left behind (but a device or a pipe named as the file is).
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) std::filesystem::remove(file, ec);
  return failed + why;
}

SDL_Color OffscreenCanvas::pixel(int x, int y) const {
  if (!mSurface || x < 0 || y < 0 || x >= mSurface->w || y >= mSurface->h) return {0, 0, 0, 0};
  // pitch is the row length in bytes and may exceed 4 * w, so rows are stepped by it and not by
  // the width.
  const auto* row = static_cast<const Uint8*>(mSurface->pixels) + y * mSurface->pitch;
  const Uint8* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace ft
