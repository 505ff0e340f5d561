// Text labels through SDL_ttf with the bundled DejaVu Sans: measuring and drawing.
//
// Limits: one typeface in regular and bold; lines break only at '\n' (no word wrap);
// lines are centred on each other. Glyphs are rendered in the label's colour: a tinted copy
// takes the software renderer's slowest blit, several times a plain blended one. A change
// of text or colour costs one render (about 0.02 ms a line).
// Textures unused for a while are dropped once many pile up (score labels change often).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/sdl/mapped_file.h"
#include "platform/text_measurer.h"

namespace ft {

// Labels are drawn in the bold face: it reads better small on a phone and at a distance.
inline constexpr bool LABELS_BOLD = true;

class TextRenderer : public TextMeasurer {
 public:
  TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontsDir);
  ~TextRenderer() override;
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  bool isReady() const { return mReady; }
  // The renderer to draw with, when it is made after the text (start-up builds the first
  // screen, which measures labels, while the renderer is still to come); none draws nothing.
  void setRenderer(SDL_Renderer* renderer) {
    clear();
    mRenderer = renderer;
  }

  // The text's extent when drawn at fontSize pixels (or UI units: it scales linearly).
  TextSize measure(std::string_view text, int fontSize, bool bold) const;
  // Labels' measure for the scene, in the face labels are drawn with.
  TextSize measure(std::string_view text, int fontSize) const override {
    return measure(text, fontSize, LABELS_BOLD);
  }

  struct Rendered {
    SDL_Texture* mTexture = nullptr;
    int mWidth = 0;
    int mHeight = 0;
  };
  // Text at pixelSize in the colour's red, green and blue (its alpha is the drawer's);
  // nullptr texture for empty text or no font.
  Rendered render(const std::string& text, int pixelSize, bool bold, SDL_Color colour = WHITE);

  static constexpr SDL_Color WHITE{255, 255, 255, 255};

  // Marks the end of a frame: the age counter of the texture cache.
  void endFrame();
  void clear();
  // Lets go of every text not drawn since the start of the current frame.
  void dropUndrawn();
  std::size_t cachedTextures() const { return mTextures.size(); }
  // How many times every texture was let go.
  std::size_t clears() const { return mClears; }

 private:
  TTF_Font* font(int pixelSize, bool bold) const;

  SDL_Renderer* mRenderer;
  std::filesystem::path mFontsDir;
  bool mReady = false;
  bool mTtfStarted = false;
  MappedFile mRegularData, mBoldData;  // the font files; the faces read from them
  mutable std::map<std::pair<int, bool>, TTF_Font*> mFonts;
  struct Entry {
    Rendered mRendered;
    std::uint64_t mLastUsed = 0;
  };
  std::map<std::tuple<std::string, int, bool, Uint32>, Entry> mTextures;  // by text, size, face, colour
  std::uint64_t mFrame = 0;
  std::size_t mClears = 0;
};

}  // namespace ft
