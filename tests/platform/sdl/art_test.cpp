// Every sprite in assets/art rasterizes through SDL_image and is listed for the layouts.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Checks the SVG sprites in the art folder as files, without the game's own loader. The tests take
// the sprite names from the folder itself, so a new sprite is covered as soon as it is there. One
// test rasterizes each sprite through SDL_image and measures the result; the others search the
// text of the SVG files and the README.
const fs::path ART_DIR = fs::path(FT_SOURCE_ASSETS_DIR) / "art";

// A file that cannot be opened reads as empty text, so a missing README lists nothing and every
// sprite is reported.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Names come without the extension, and the README in the same folder is passed over.
std::set<std::string> spriteNames() {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(ART_DIR))
    if (e.path().extension() == ".svg") names.insert(e.path().stem().string());
  return names;
}

// Share of pixels that are not fully transparent.
double coverage(SDL_Surface* s) {
  // RGBA32 puts alpha in the fourth byte on either byte order, which the +3 below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  long opaque = 0;
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by the pitch, since a surface may pad them beyond four bytes a pixel.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) opaque += row[x * 4 + 3] != 0;
  }
  const double share = static_cast<double>(opaque) / (rgba->w * rgba->h);
  SDL_FreeSurface(rgba);
  return share;
}

TEST(Art, EverySpriteRasterizesAtItsViewBoxAspect) {
  // Matches only a viewBox that starts at 0 0 with single spaces and plain numbers; a sprite with
  // any other form stops the test.
  const std::regex viewBox(R"re(viewBox="0 0 ([0-9.]+) ([0-9.]+)")re");
  ASSERT_GE(spriteNames().size(), 40u);
  for (const auto& name : spriteNames()) {
    SCOPED_TRACE(name);
    const std::string svg = readText(ART_DIR / (name + ".svg"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(svg, m, viewBox));
    const double w = std::stod(m[1]), h = std::stod(m[2]);
    // Twice the intended size, as on a high-density screen.
    const int pw = static_cast<int>(w * 2), ph = static_cast<int>(h * 2);
    // Reads straight from svg's memory without a copy, so the string must live until the load is
    // done.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, pw, ph);
    SDL_RWclose(rw);  // the loader leaves its source open
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_NEAR(s->w, pw, 1);
    EXPECT_NEAR(s->h, ph, 1);
    EXPECT_GT(coverage(s), 0.05) << "nearly empty: the rasterizer dropped its shapes";
    SDL_FreeSurface(s);
  }
}

TEST(Art, UsesNothingTheRasterizerDrops) {
  // Gradients with unitless fractions render wrong; text, use, clip paths and filters vanish.
  const std::regex dropped(R"re(<text|<use|<symbol|clip-path|filter=|<filter|<pattern|<image)re");
  // Only a number closed at once by the quote counts: cx="0.5" is caught, cx="50%" passes.
  const std::regex unitlessGradient(R"re(<(linear|radial)Gradient[^>]* (x1|x2|y1|y2|cx|cy|r)="[0-9.]+")re");
  for (const auto& name : spriteNames()) {
    SCOPED_TRACE(name);
    const std::string svg = readText(ART_DIR / (name + ".svg"));
    EXPECT_FALSE(std::regex_search(svg, dropped));
    EXPECT_FALSE(std::regex_search(svg, unitlessGradient));
  }
}

TEST(Art, ReadmeListsExactlyTheSprites) {
  const std::string readme = readText(ART_DIR / "README.md");
  std::set<std::string> listed;
  // A ticked word must be letters and hyphens throughout; one with a dot, such as a file name with
  // its extension, is not taken as listed.
  const std::regex tick("`([A-Za-z-]+)`");
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), tick); it != std::sregex_iterator(); ++it)
    listed.insert((*it)[1]);
  for (const auto& name : spriteNames()) EXPECT_TRUE(listed.count(name)) << name << " missing from README";
  for (const auto& name : listed) {
    // Ticked words without a hyphen are not held to have a file, so the README may quote other
    // words. A sprite such as Heart is still covered by the loop above.
    if (name.find('-') != std::string::npos) {
      EXPECT_TRUE(fs::exists(ART_DIR / (name + ".svg"))) << name << " listed but not drawn";
    }
  }
}

// The colour is compared as text, so red written in another notation, or with spaces, would not be
// found.
TEST(Art, SuitColoursMatchTheCards) {
  // Hearts and diamonds carry the table's red; clubs and spades do not.
  for (const char* red : {"Heart", "Diamond"})
    EXPECT_NE(readText(ART_DIR / (std::string(red) + ".svg")).find("rgb(201,0,15)"), std::string::npos) << red;
  for (const char* black : {"Club", "Spade"})
    EXPECT_EQ(readText(ART_DIR / (std::string(black) + ".svg")).find("rgb(201,0,15)"), std::string::npos) << black;
}

}  // namespace
