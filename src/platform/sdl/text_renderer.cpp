// Measures and renders label text with SDL_ttf.
#include "platform/sdl/text_renderer.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"

namespace ft {
namespace {
// Turns strings into SDL textures and sizes, sharing one lazily filled table of fonts between
// measuring and drawing. Both go through font(), which opens a face the first time a size and
// weight are asked for. render() keeps its textures in a cache stamped with a frame counter;
// endFrame() advances that counter and drops old entries, while dropUndrawn() and clear() empty
// more of it on request. Textures handed out stay owned by the cache, so callers must not destroy
// them or hold them past an eviction.
constexpr const char* REGULAR_FONT = "DejaVuSans.ttf";
constexpr const char* BOLD_FONT = "DejaVuSans-Bold.ttf";
constexpr int MIN_PIXEL_SIZE = 4;
constexpr int MAX_PIXEL_SIZE = 600;
// Past this many cached texts, those not drawn for a few seconds are dropped.
constexpr std::size_t CACHE_SOFT_LIMIT = 300;
constexpr std::uint64_t STALE_FRAMES = 180;

// Starts with one line, so "" gives one empty line and "a\n" gives two: a trailing newline counts
// towards the height.
std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  return lines;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::filesystem::path fontsDir)
    : mRenderer(renderer), mFontsDir(std::move(fontsDir)) {
  // TTF_Init counts its callers, so several renderers may live at once.
  if (TTF_Init() != 0) {
    logLine(std::string("no text: ") + TTF_GetError());
    return;
  }
  mTtfStarted = true;
  // Mapped once: every size opens its face from memory, not with hundreds of small reads.
  for (const bool bold : {false, true}) {
    const auto path = mFontsDir / (bold ? BOLD_FONT : REGULAR_FONT);
    MappedFile& data = bold ? mBoldData : mRegularData;
    data = MappedFile(path);
    if (data.empty()) logLine("font missing: " + path.string());
  }
  // Needs both faces, though font() still serves whichever one did load.
  mReady = !mBoldData.empty() && !mRegularData.empty();
}

TextRenderer::~TextRenderer() {
  clear();
  // Faces read from the mapped files and belong to SDL_ttf, so they are closed before TTF_Quit and
  // before the mappings go with the members. A null entry marks a face that failed to open.
  for (auto& [key, f] : mFonts)
    if (f) TTF_CloseFont(f);
  mFonts.clear();
  if (mTtfStarted) TTF_Quit();
}

TTF_Font* TextRenderer::font(int pixelSize, bool bold) const {
  pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
  const auto key = std::make_pair(pixelSize, bold);
  if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
  const MappedFile& data = bold ? mBoldData : mRegularData;
  TTF_Font* f = nullptr;
  if (!data.empty()) {
    // SDL reads the mapping in place without copying it, so the mapped data must outlive the font.
    // The 1 makes SDL_ttf close the stream itself.
    f = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixelSize);
    if (!f) logLine(std::string("font unreadable: ") + (bold ? BOLD_FONT : REGULAR_FONT) + ": " + TTF_GetError());
  }
  if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
  // A failure is stored as null too, so it is logged once per size and face, not on every call.
  mFonts.emplace(key, f);
  return f;
}

TextSize TextRenderer::measure(std::string_view text, int fontSize, bool bold) const {
  TTF_Font* f = font(fontSize, bold);
  if (!f || text.empty()) return {};
  int widest = 0;
  const auto lines = splitLines(text);
  for (const auto& line : lines) {
    int w = 0, h = 0;
    if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  // Fonts are opened at the clamped size: scale back to the asked one.
  const float k = static_cast<float>(fontSize) / std::clamp(fontSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
  // The last line adds its full height and those before it one line skip each: three lines take
  // the height plus two skips. At fontSize 2 the face is opened at 4, so k is 0.5.
  const int height = TTF_FontHeight(f) + (static_cast<int>(lines.size()) - 1) * TTF_FontLineSkip(f);
  return {widest * k, height * k};
}

TextRenderer::Rendered TextRenderer::render(const std::string& text, int pixelSize, bool bold, SDL_Color colour) {
  if (text.empty()) return {};
  // Alpha is left out of the key, so labels that differ only in alpha share one opaque texture.
  colour.a = 255;
  const Uint32 rgb = static_cast<Uint32>(colour.r) << 16 | static_cast<Uint32>(colour.g) << 8 | colour.b;
  const auto key = std::make_tuple(text, pixelSize, bold, rgb);
  if (auto it = mTextures.find(key); it != mTextures.end()) {
    it->second.mLastUsed = mFrame;
    return it->second.mRendered;
  }
  TTF_Font* f = font(pixelSize, bold);
  if (!f) return {};
  SDL_Surface* s = text.find('\n') == std::string::npos
                       ? TTF_RenderUTF8_Blended(f, text.c_str(), colour)
                       : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), colour, 0);
  if (!s) return {};
  Rendered r;
  r.mTexture = SDL_CreateTextureFromSurface(mRenderer, s);
  r.mWidth = s->w;
  r.mHeight = s->h;
  SDL_FreeSurface(s);
  if (!r.mTexture) return {};
  SDL_SetTextureBlendMode(r.mTexture, SDL_BLENDMODE_BLEND);
  // Only successes are cached; a failed render is tried again at the next call.
  mTextures.emplace(key, Entry{r, mFrame});
  return r;
}

void TextRenderer::endFrame() {
  ++mFrame;
  if (mTextures.size() <= CACHE_SOFT_LIMIT) return;
  for (auto it = mTextures.begin(); it != mTextures.end();) {
    // A text last used at frame 100 survives frame 280 and goes at 281. Recently used texts stay
    // even above the limit.
    if (mFrame - it->second.mLastUsed > STALE_FRAMES) {
      SDL_DestroyTexture(it->second.mRendered.mTexture);
      it = mTextures.erase(it);
    } else {
      ++it;
    }
  }
}

void TextRenderer::dropUndrawn() {
  bool dropped = false;
  for (auto it = mTextures.begin(); it != mTextures.end();) {
    // Entries stamped with the current count were drawn since the last endFrame(), so this must
    // run before the next one.
    if (it->second.mLastUsed == mFrame) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.mRendered.mTexture);
    it = mTextures.erase(it);
    dropped = true;
  }
  if (dropped) ++mClears;
}

void TextRenderer::clear() {
  ++mClears;
  for (auto& [key, e] : mTextures) SDL_DestroyTexture(e.mRendered.mTexture);
  mTextures.clear();
}

}  // namespace ft
