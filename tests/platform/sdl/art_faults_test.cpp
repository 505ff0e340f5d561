// Missing and broken art files: the sprite shows nothing, the rest of the scene draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/components.h"
#include "platform/scene.h"
#include "platform/sdl/offscreen_canvas.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace ft {
namespace {

namespace fs = std::filesystem;
// Draws a scene whose art folder holds unusable SVG files beside one good card, and checks that
// the good card still appears. The test builds an asset root of its own in a temporary folder,
// renders three frames offscreen from it, then reads a pixel, the count of drawn objects and the
// captured log.
const fs::path ASSETS(FT_SOURCE_ASSETS_DIR);

// Binary mode keeps the bytes as they are on disk; a file that cannot be opened reads as an empty
// string.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool isPaper(SDL_Color c) { return c.r > 220 && c.g > 220 && c.b > 210; }

TEST(ArtFaults, ABrokenOrMissingSpriteShowsNothingAndTheSceneStillDraws) {
  test::TempDir dir;
  const fs::path art = dir.path() / "art";
  fs::create_directories(art);
  // The canvas takes the temporary folder as its asset root, so the real fonts are linked in.
  fs::create_directory_symlink(ASSETS / "fonts", dir.path() / "fonts");
  fs::copy_file(ASSETS / "art" / "card-face.svg", art / "card-face.svg");
  const std::string back = readText(ASSETS / "art" / "card-back.svg");
  struct Broken {
    const char* mName;
    std::string mText;
  };
  // The garbage entry passes its length, 20, because the text holds zero bytes and would otherwise
  // end at the first one.
  const Broken broken[] = {
      {"empty", ""},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xff\xff\xff", 20)},
      {"not-svg", "this is not a picture\n"},
      {"cut-short", back.substr(0, back.size() / 2)},
      {"a-folder", ""},
  };
  for (const Broken& b : broken) std::ofstream(art / (std::string(b.mName) + ".svg"), std::ios::binary) << b.mText;
  // The loop above wrote a plain file under this name too; it must go before a folder can take the
  // name.
  fs::remove(art / "a-folder.svg");
  fs::create_directory(art / "a-folder.svg");

  test::LogCapture log;
  OffscreenCanvas canvas(960, 540, dir.path());
  ASSERT_TRUE(canvas.isReady());
  Scene scene(&canvas.text());
  float x = -800;
  for (const char* name : {"empty", "garbage", "not-svg", "a-folder", "never-drawn", "cut-short"}) {
    SceneObject& o = scene.create(name, scene.root());
    o.addComponent<Sprite>(name, 200.0f, 280.0f);
    o.setLocalPosition({x, 250, 0});
    x += 230;
  }
  SceneObject& good = scene.create("good", scene.root());
  good.addComponent<Sprite>("card-face", 250.0f, 350.0f);
  good.setLocalPosition({0, -250, 0});
  for (int frame = 0; frame < 3; ++frame) canvas.render({&scene});  // later frames retry nothing

  const Letterbox& box = canvas.renderer().letterbox();
  // The bad sprites lie between y = 110 and 390, clear of the good card's -425 to -75, so paper
  // here can only be the good card. At half a pixel a unit the probe is pixel (480, 395).
  EXPECT_TRUE(isPaper(canvas.pixel(static_cast<int>(box.toPixelX(0)), static_cast<int>(box.toPixelY(-250)))));
  // The good card, and at most what the rasterizer made of the half file.
  EXPECT_GE(canvas.renderer().drawnLastFrame(), 1u);
  EXPECT_LE(canvas.renderer().drawnLastFrame(), 2u);
  EXPECT_TRUE(log.has("sprite missing: never-drawn")) << log.text();
}

}  // namespace
}  // namespace ft
