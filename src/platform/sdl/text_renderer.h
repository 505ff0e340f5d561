// Text labels through SDL_ttf with the bundled DejaVu Sans: measuring and drawing.
//
// Limits: one typeface in regular and bold; lines break only at '\n' (no word wrap);
// lines are centred on each other. Glyphs are rendered white and tinted per label, so a
// colour change costs nothing; a text change costs one render (about 0.02 ms a line).
// Textures unused for a while are dropped once many pile up (score labels change often).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

namespace ft {

struct TextSize {
  float mWidth = 0;
  float mHeight = 0;
};

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontsDir);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool isReady() const { return mReady; }

  // The text's extent when drawn at fontSize pixels (or UI units: it scales linearly).
  TextSize measure(const std::string& text, int fontSize, bool bold);

  struct Rendered {
    SDL_Texture* mTexture = nullptr;
    int mWidth = 0;
    int mHeight = 0;
  };
  // White text at pixelSize; nullptr texture for empty text or no font.
  Rendered render(const std::string& text, int pixelSize, bool bold);

  // Marks the end of a frame: the age counter of the texture cache.
  void endFrame();
  void clear();
  std::size_t cachedTextures() const { return mTextures.size(); }

 private:
  TTF_Font* font(int pixelSize, bool bold);

  SDL_Renderer* mRenderer;
  std::filesystem::path mFontsDir;
  bool mReady = false;
  std::map<std::pair<int, bool>, TTF_Font*> mFonts;
  struct Entry {
    Rendered mRendered;
    std::uint64_t mLastUsed = 0;
  };
  std::map<std::tuple<std::string, int, bool>, Entry> mTextures;
  std::uint64_t mFrame = 0;
};

}  // namespace ft
