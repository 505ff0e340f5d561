// Headless screenshots: the command line, and the frame at the asked moment written as PNG.
#include "cli/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/app.h"
#include "platform/components.h"
#include "cli/window_command.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

// A card that slides linearly from x -600 to 600 over 1 s, with a timed call at 0.5 s
// that turns it face down: the shot must show motion and timed calls at their moment.
void registerSlideScreen(App& app) {
  app.registerScreen("Slide", [](Screen& screen) {
    Scene& scene = screen.scene();
    SceneObject& card = scene.create("card", scene.root());
    card.addComponent<Sprite>("card-face", 250.0f, 350.0f);
    card.setLocalPosition({-600, 0, 0});
    // The pip is a child of the card, so its position counts from the card's centre: it stays 100
    // units above the card for the whole slide, and its path is "card/pip".
    screen.scene().create("pip", card).setLocalPosition({0, 100, 0});
    screen.tweens().moveTo(card, {600, 0, 0}, seconds(1.0), Ease::Linear);
    // Only the sprite's name changes here, so the slide goes on undisturbed and a shot after 0.5 s
    // differs from an earlier one in both place and face.
    screen.scheduler().callAfter(seconds(0.5), "turnDown", [&card] {
      card.get<Sprite>()->name = "card-back";
    });
  });
}

// Owns one surface and frees it, so it is handed about in a unique_ptr and not copied. The surface
// stays null when the picture could not be loaded; at() needs it set and a point inside the
// picture.
struct Shot {
  SDL_Surface* mSurface = nullptr;
  ~Shot() {
    if (mSurface) SDL_FreeSurface(mSurface);
  }
  SDL_Color at(int x, int y) const {
    SDL_Color c{};
    // Rows are stepped by pitch in bytes, which may be more than width times pixel size, hence the
    // byte pointer until the last cast. Reading a Uint32 fits because shoot() has converted the
    // picture to four bytes a pixel.
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mSurface->pixels) + y * mSurface->pitch +
                                                 x * mSurface->format->BytesPerPixel),
                mSurface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }
};

class ScreenshotTest : public testing::Test {
 protected:
  // The process id in the name keeps test processes running side by side from overwriting or
  // removing each other's picture.
  fs::path mFile = fs::temp_directory_path() / ("ft-shot-" + std::to_string(::getpid()) + ".png");
  // Removing a file that does not exist is no error, so the test that writes nothing ends cleanly
  // too.
  void TearDown() override { fs::remove(mFile); }

  // Takes the shot and reads it back from disk, so the PNG itself is what gets tested. It returns
  // a value and so can only EXPECT; callers must assert that mSurface is set before they look at a
  // pixel.
  std::unique_ptr<Shot> shoot(double at, int w, int h) {
    ScreenshotOptions o;
    o.mFile = mFile.string();
    o.mScene = "Slide";
    o.mAt = seconds(at);
    o.mWidth = w;
    o.mHeight = h;
    EXPECT_EQ(takeScreenshot(o, registerSlideScreen), 0);
    auto shot = std::make_unique<Shot>();
    SDL_Surface* raw = IMG_Load(mFile.string().c_str());
    if (raw) {
      // PNGs load in whatever format suits their content, so the picture is brought to the one
      // layout at() reads. The conversion makes a new surface, and the loaded one is freed
      // separately.
      shot->mSurface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(raw);
    }
    return shot;
  }
};

// The two tests exclude each other: paper has red of at least 221, and blue would then have to
// exceed 261, beyond what a byte holds.
bool isPaper(SDL_Color c) { return c.r > 220 && c.g > 220 && c.b > 210; }
bool isBlue(SDL_Color c) { return c.b > 80 && c.b > c.r + 40; }

TEST_F(ScreenshotTest, ShowsTheFrameOfTheAskedMoment) {
  // At 0.25 s the card is a quarter of the way: x = -300 (pixel 660 of 1920), still face up.
  auto early = shoot(0.25, 1920, 1080);
  ASSERT_NE(early->mSurface, nullptr);
  EXPECT_EQ(early->mSurface->w, 1920);
  EXPECT_EQ(early->mSurface->h, 1080);
  EXPECT_TRUE(isPaper(early->at(660, 540)));
  // The card is 250 wide and centred on pixel 660, so it ends near 785 and the middle of the frame
  // is still bare.
  EXPECT_FALSE(isPaper(early->at(960, 540)));
  // At 0.75 s it has passed the middle (x = 300, pixel 1260) and the call at 0.5 s turned it.
  auto late = shoot(0.75, 1920, 1080);
  ASSERT_NE(late->mSurface, nullptr);
  EXPECT_TRUE(isBlue(late->at(1260, 540)));
  EXPECT_FALSE(isBlue(late->at(660, 540)));
}

TEST_F(ScreenshotTest, TakesTheAskedSizeLetterboxed) {
  // The 1920x1080 view scaled to 800 wide is 450 high, which leaves bars of 175 above and below;
  // row 20 lies well inside the upper one. At 0.5 s the card is at x = 0 and the timed call of
  // that very moment has already run.
  auto shot = shoot(0.5, 800, 800);  // square: bars above and below
  ASSERT_NE(shot->mSurface, nullptr);
  EXPECT_EQ(shot->mSurface->w, 800);
  EXPECT_EQ(shot->mSurface->h, 800);
  EXPECT_TRUE(isBlue(shot->at(400, 400)));
  const SDL_Color bar = shot->at(400, 20);
  EXPECT_LT(bar.g, 40);
}

TEST_F(ScreenshotTest, UnknownScreenIsAnErrorAndWritesNothing) {
  ScreenshotOptions o;
  o.mFile = mFile.string();
  o.mScene = "NoSuchScene";
  // The two failures have codes of their own: 2 for an unknown screen, 3 for an unknown object.
  EXPECT_EQ(takeScreenshot(o, registerSlideScreen), 2);
  EXPECT_FALSE(fs::exists(mFile));
}

TEST(Locate, PrintsTheWindowPixelOfAnObjectAtThatMoment) {
  ScreenshotOptions o;
  o.mScene = "Slide";
  o.mAt = seconds(0.75);  // x = 300 units: pixel 1260 of 1920, or 630 of a 960-wide window
  o.mWidth = 960;
  o.mHeight = 540;
  testing::internal::CaptureStdout();
  EXPECT_EQ(locateObject(o, "card", registerSlideScreen), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "630 270\n");
  EXPECT_EQ(locateObject(o, "nothing", registerSlideScreen), 3);
  // Each capture ends when its text is fetched, so it is started anew for every output that is
  // compared.
  testing::internal::CaptureStdout();
  EXPECT_EQ(locateObject(o, "card/pip", registerSlideScreen), 0);  // a path: 100 units up is 50 pixels
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "630 220\n");
}

TEST(WindowCommandLine, ParsesWhatTheReadmeShows) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
  };
  const Case cases[] = {
      {{}, true},
      {{"--screenshot", "a.png", "--scene", "GameScene", "--at", "12.5", "--size", "1280x720"}, true},
      {{"--screenshot=a.png", "--at=3"}, true},
      {{"--fullscreen", "--size", "1600x900", "--scene", "GameScene"}, true},
      {{"--locate", "PlayButton", "--at", "1"}, true},
      {{"--frames", "1", "--size", "1920x1080"}, true},
      {{"--frames", "0"}, false},
      {{"--frames", "2x"}, false},
      {{"--frames", "1", "--screenshot", "a.png"}, false},
      {{"--size", "1280"}, false},
      {{"--size", "10x10"}, false},
      {{"--at", "-1", "--screenshot", "a.png"}, false},
      {{"--at", "3"}, false},  // a moment only makes sense for a screenshot
      {{"--screenshot"}, false},
      {{"--locate", "PlayButton", "--screenshot", "a.png"}, false},
      {{"--fullscreen", "--screenshot", "a.png"}, false},
      {{"--bogus"}, false},
      {{"stray"}, false},
      {{"--screenshot", "a.png", "--setting", "large-indices=1", "--setting=four-colour-deck=-0"}, true},
      {{"--locate", "PlayButton", "--setting", "level=2"}, true},
      {{"--setting", "large-indices=1"}, false},  // nothing of the window's own is stored
      {{"--screenshot", "a.png", "--setting", "large-indices"}, false},
      {{"--screenshot", "a.png", "--setting", "=1"}, false},
      {{"--screenshot", "a.png", "--setting", "Large=1"}, false},
      {{"--screenshot", "a.png", "--setting", "level=2x"}, false},
      {{"--screenshot", "a.png", "--setting", "level="}, false},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    // The table only says whether a line is accepted; the joined arguments name the failing row.
    EXPECT_EQ(parseWindowCommand(c.args).mError.empty(), c.ok) << joined;
  }
  // Rows are picked by position, here 1 and below 18, so a row added before them shifts both
  // numbers.
  const WindowCommand full = parseWindowCommand(cases[1].args).mCommand;
  EXPECT_EQ(*full.mScreenshotFile, "a.png");
  EXPECT_EQ(*full.mScene, "GameScene");
  EXPECT_DOUBLE_EQ(*full.mAtSeconds, 12.5);
  EXPECT_EQ(full.mSize->first, 1280);
  EXPECT_EQ(full.mSize->second, 720);
  const WindowCommand dressed = parseWindowCommand(cases[18].args).mCommand;
  // Settings keep the order of the command line, both spellings of the option end up in one list,
  // and "-0" is stored as 0.
  EXPECT_EQ(dressed.mSettings,
            (std::vector<std::pair<std::string, int>>{{"large-indices", 1}, {"four-colour-deck", 0}}));
}

}  // namespace
}  // namespace ft
