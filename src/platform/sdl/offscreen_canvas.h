// Draws scenes into a memory surface with SDL's software renderer and saves them as PNG.
//
// Limits: software rendering only, no window and no video driver; the same scene gives
// the same bytes on every run. A surface of at most 8192 pixels a side.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_renderer.h"

namespace ft {

class Scene;

class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height, const std::filesystem::path& assetsDir);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool isReady() const { return mRenderer != nullptr; }
  // Why the canvas is not ready, when it is not.
  const std::string& error() const { return mError; }
  // Measures labels like the window does; give it to the App or Scene that is drawn here.
  const TextRenderer& text() const { return *mText; }
  SceneRenderer& renderer() { return *mScene; }
  SpriteCache& sprites() { return *mSprites; }

  void render(const std::vector<Scene*>& scenes);
  // Empty on success, else "could not write FILE: why" (and no partial file is left).
  std::string savePng(const std::string& file) const;
  // RGBA of one pixel of the last render.
  SDL_Color pixel(int x, int y) const;
  SDL_Surface* surface() const { return mSurface; }

 private:
  std::string mError;
  SDL_Surface* mSurface = nullptr;
  SDL_Renderer* mRenderer = nullptr;
  std::unique_ptr<SpriteCache> mSprites;
  std::unique_ptr<TextRenderer> mText;
  std::unique_ptr<SceneRenderer> mScene;
};

}  // namespace ft
