// The software canvas behind screenshots and drawing tests.
#include "platform/sdl/offscreen_canvas.h"

#include <SDL_image.h>

#include <algorithm>

#include "platform/log.h"

namespace ft {
namespace {
constexpr int MAX_SIDE = 8192;
}

OffscreenCanvas::OffscreenCanvas(int width, int height, const std::filesystem::path& assetsDir) {
  width = std::clamp(width, 1, MAX_SIDE);
  height = std::clamp(height, 1, MAX_SIDE);
  mSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (mSurface) mRenderer = SDL_CreateSoftwareRenderer(mSurface);
  if (!mRenderer) logLine(std::string("no software renderer: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  mSprites = std::make_unique<SpriteCache>(mRenderer, assetsDir / "art");
  mText = std::make_unique<TextRenderer>(mRenderer, assetsDir / "fonts");
  mScene = std::make_unique<SceneRenderer>(mRenderer, *mSprites, *mText);
  mScene->setOutputSize(width, height);
}

OffscreenCanvas::~OffscreenCanvas() {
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

bool OffscreenCanvas::savePng(const std::string& file) const {
  if (!mSurface) return false;
  if (IMG_SavePNG(mSurface, file.c_str()) != 0) {
    logLine("could not write " + file + ": " + IMG_GetError());
    return false;
  }
  return true;
}

SDL_Color OffscreenCanvas::pixel(int x, int y) const {
  if (!mSurface || x < 0 || y < 0 || x >= mSurface->w || y >= mSurface->h) return {0, 0, 0, 0};
  const auto* row = static_cast<const Uint8*>(mSurface->pixels) + y * mSurface->pitch;
  const Uint8* p = row + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace ft
