// Drawing scenes: placement in the letterbox, the flip's squeeze, depth, opacity, labels.
#include "platform/sdl/scene_renderer.h"

#include <gtest/gtest.h>

#include "platform/components.h"
#include "platform/scene.h"
#include "platform/sdl/offscreen_canvas.h"

namespace ft {
namespace {

const std::filesystem::path ASSETS(FT_SOURCE_ASSETS_DIR);

bool isPaper(SDL_Color c) { return c.r > 220 && c.g > 220 && c.b > 210; }
bool isBar(SDL_Color c) { return c.r < 20 && c.g < 40 && c.b < 25; }
bool isBackBlue(SDL_Color c) { return c.b > 80 && c.b > c.r + 40; }
bool isRedInk(SDL_Color c) { return c.r > 120 && c.g < 90 && c.b < 90; }

class SceneDrawing : public testing::Test {
 protected:
  // Half the design size: one UI unit is half a pixel.
  OffscreenCanvas mCanvas{960, 540, ASSETS};
  Scene mScene{&mCanvas.text()};

  SceneObject& card(const char* sprite, Vec3 at) {
    SceneObject& o = mScene.create(sprite, mScene.root());
    o.addComponent<Sprite>(sprite, 250.0f, 350.0f);
    o.setLocalPosition(at);
    return o;
  }
  SDL_Color at(float uiX, float uiY) {
    const Letterbox& b = mCanvas.renderer().letterbox();
    return mCanvas.pixel(static_cast<int>(b.toPixelX(uiX)), static_cast<int>(b.toPixelY(uiY)));
  }
  void draw() { mCanvas.render({&mScene}); }
};

TEST_F(SceneDrawing, SpriteLandsWhereTheDesignSpacePutsIt) {
  card("card-face", {-400, 200, 0});
  draw();
  EXPECT_TRUE(isPaper(at(-400, 200)));
  EXPECT_TRUE(isPaper(at(-400 + 110, 200 + 160)));  // inside, near the top right corner
  EXPECT_TRUE(isBar(at(-400 + 140, 200)));          // just right of the card
  EXPECT_TRUE(isBar(at(-400, 200 - 190)));          // just below it (+y is up)
  EXPECT_TRUE(isBar(at(400, -200)));
}

TEST_F(SceneDrawing, LetterboxKeepsTheCardInItsPlaceOnATallWindow) {
  OffscreenCanvas tall(600, 800, ASSETS);
  Scene scene(&tall.text());
  SceneObject& o = scene.create("c", scene.root());
  o.addComponent<Sprite>("card-face", 250.0f, 350.0f);
  o.setLocalPosition({600, 0, 0});
  tall.render({&scene});
  const Letterbox& b = tall.renderer().letterbox();
  EXPECT_FLOAT_EQ(b.mPixelsPerUnit, 600 / 1920.0f);
  EXPECT_TRUE(isPaper(tall.pixel(static_cast<int>(b.toPixelX(600)), 400)));
  // Beyond the design space is screen too: an object there (a panel kept to the edge) is drawn.
  o.setLocalPosition({0, 700, 0});
  tall.render({&scene});
  EXPECT_TRUE(isPaper(tall.pixel(300, static_cast<int>(b.toPixelY(700)))));
  o.setLocalPosition({0, 1500, 0});  // wholly off the screen: nothing of it
  tall.render({&scene});
  EXPECT_TRUE(isBar(tall.pixel(300, 5)));
}

TEST_F(SceneDrawing, TurnAboutTheVerticalAxisSqueezesByCosine) {
  SceneObject& o = card("card-face", {0, 0, 0});
  o.setEulerAngles({0, 60, 0});  // half width: 62.5 units either side
  draw();
  EXPECT_TRUE(isPaper(at(50, 0)));
  EXPECT_TRUE(isBar(at(75, 0)));
  EXPECT_TRUE(isPaper(at(0, 160))) << "height unchanged";
  o.setEulerAngles({0, 120, 0});  // past edge-on: same width, not mirrored away
  draw();
  EXPECT_TRUE(isPaper(at(-50, 0)));
  EXPECT_TRUE(isBar(at(-75, 0)));
  o.setEulerAngles({0, 90, 0});
  draw();
  EXPECT_TRUE(isBar(at(0, 0))) << "edge-on draws nothing";
}

TEST_F(SceneDrawing, TurnAboutTheViewAxisRotates) {
  SceneObject& o = card("card-face", {0, 0, 0});
  o.setEulerAngles({0, 0, 90});  // lying on its side: 350 wide, 250 high
  draw();
  EXPECT_TRUE(isPaper(at(160, 0)));
  EXPECT_TRUE(isBar(at(0, 150)));
}

TEST_F(SceneDrawing, HigherDepthDrawsOnTop) {
  SceneObject& face = card("card-face", {0, 0, 0});
  SceneObject& back = card("card-back", {0, 0, 0});
  face.setDepth(5);
  back.setDepth(2);
  // Probes at (-40, 0): plain paper on the face, the medallion's plain blue on the back.
  draw();
  EXPECT_TRUE(isPaper(at(-40, 0)));
  face.setDepth(1);
  draw();
  EXPECT_TRUE(isBackBlue(at(-40, 0)));
}

TEST_F(SceneDrawing, OpacityAndHiddenParentsReachTheChildren) {
  SceneObject& panel = mScene.create("panel", mScene.root());
  SceneObject& c = mScene.create("card", panel);
  c.addComponent<Sprite>("card-face", 250.0f, 350.0f);
  auto& fade = panel.addComponent<Opacity>(0.0f);
  draw();
  EXPECT_TRUE(isBar(at(0, 0)));
  fade.alpha = 0.5f;
  draw();
  const SDL_Color half = at(0, 0);
  EXPECT_GT(half.r, 100);
  EXPECT_LT(half.r, 160);
  fade.alpha = 1.0f;
  panel.setActive(false);
  draw();
  EXPECT_TRUE(isBar(at(0, 0)));
}

TEST_F(SceneDrawing, LabelsDrawInTheirColourAtTheirPlace) {
  card("card-face", {0, 0, 0});
  SceneObject& index = mScene.create("letter_top_left", mScene.root());
  index.addComponent<Label>("10", Color{201, 0, 15, 255}, 120);
  index.setLocalPosition({-60, 100, 0});
  index.setDepth(1);
  draw();
  int red = 0;
  for (int y = 60; y <= 140; y += 4)
    for (int x = -120; x <= 0; x += 4) red += isRedInk(at(static_cast<float>(x), static_cast<float>(y)));
  EXPECT_GT(red, 20) << "the index shows in red";
  int redElsewhere = 0;
  for (int y = -140; y <= -60; y += 4)
    for (int x = 0; x <= 120; x += 4) redElsewhere += isRedInk(at(static_cast<float>(x), static_cast<float>(y)));
  EXPECT_EQ(redElsewhere, 0);
  EXPECT_GT(index.get<Label>()->measuredWidth(), 100) << "measured by the real font";
}

TEST_F(SceneDrawing, ArtOutsideTheDesignSpaceIsNotDrawn) {
  struct Case {
    const char* what;
    Vec3 at;
    float turn;  // about the view axis
    std::size_t drawn;
  };
  // The card is 250 x 350 units, at half a pixel a unit; the design space runs to x = +-960, y = +-540.
  const Case cases[] = {
      {"parked far right, like a dialog waiting to slide in", {3000, 0, 0}, 0, 0},
      {"just past the left edge", {-960 - 130, 0, 0}, 0, 0},
      {"a sliver over the left edge", {-960 - 120, 0, 0}, 0, 1},
      {"above the top", {0, 540 + 180, 0}, 0, 0},
      {"turned, so a corner reaches in over the top", {0, 540 + 180, 0}, 45, 1},
      {"in the middle", {0, 0, 0}, 0, 1},
  };
  SceneObject& c = card("card-face", {});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.setLocalPosition(k.at);
    c.setEulerAngles({0, 0, k.turn});
    draw();
    EXPECT_EQ(mCanvas.renderer().drawnLastFrame(), k.drawn);
  }
  // A label by its measured extent: a long line reaches in from far off.
  SceneObject& line = mScene.create("line", mScene.root());
  line.addComponent<Label>("A long line of text that reaches far", Color{201, 0, 15, 255}, 60);
  c.setActive(false);
  for (const auto& [x, drawn] : {std::pair{3000.0f, 0u}, std::pair{1400.0f, 1u}}) {
    line.setLocalPosition({x, 0, 0});
    draw();
    EXPECT_EQ(mCanvas.renderer().drawnLastFrame(), drawn) << x;
  }
}

TEST_F(SceneDrawing, TheSpritesAskedAheadAreTheOnesTheFrameRasterizes) {
  SceneObject& felt = mScene.create("felt", mScene.root());
  felt.addComponent<Sprite>("table-felt", 1920.0f, 1080.0f).fillsScreen = true;
  card("card-face", {-400, 200, 0});
  card("card-back", {300, -100, 0}).setEulerAngles({0, 60, 0});  // half turned: squeezed, same raster
  card("card-face", {200, 0, 0}).setScale(1.5f);
  card("dialog-panel", {3000, 0, 0});                            // parked off screen
  card("court-king-red", {0, 0, 0}).addComponent<Opacity>(0.0f);  // faded out
  const auto plan = SpriteCache::firstRasters(spritesToDraw({&mScene}, 960, 540));
  ASSERT_EQ(plan.size(), 4u);
  mCanvas.sprites().adoptPrefetch(std::make_unique<SpritePrefetch>(ASSETS / "art", plan));
  draw();
  EXPECT_EQ(mCanvas.sprites().rasterizations(), 4u);
  EXPECT_EQ(mCanvas.sprites().prefetched(), 4u) << "every raster the frame made was made ahead";
}

TEST_F(SceneDrawing, SameSceneGivesTheSameImage) {
  card("card-back", {100, 50, 0}).setEulerAngles({0, 30, 10});
  draw();
  const SDL_Surface* s = mCanvas.surface();
  std::vector<Uint8> first(static_cast<const Uint8*>(s->pixels), static_cast<const Uint8*>(s->pixels) + s->pitch * s->h);
  draw();
  std::vector<Uint8> second(static_cast<const Uint8*>(s->pixels), static_cast<const Uint8*>(s->pixels) + s->pitch * s->h);
  EXPECT_EQ(first, second);
}

std::vector<Uint8> pixelsOf(const OffscreenCanvas& canvas) {
  const SDL_Surface* s = canvas.surface();
  const auto* bytes = static_cast<const Uint8*>(s->pixels);
  return std::vector<Uint8>(bytes, bytes + s->pitch * s->h);
}

// The table under an open dialog: felt, cards, the backdrop over all of it, the panel above.
struct DialogTable {
  explicit DialogTable(int width, int height) : canvas(width, height, ASSETS), scene(&canvas.text()) {
    // The felt and the backdrop fill the whole screen, as the game's layouts have them.
    add("table-felt", 1920, 1080, {0, 0, 0}, 0).get<Sprite>()->fillsScreen = true;
    card = &add("card-face", 250, 350, {-300, -200, 0}, 1);
    add("card-back", 250, 350, {300, 200, 0}, 2).setEulerAngles({0, 0, 20});
    add("dialog-backdrop", 1920, 1080, {0, 0, 0}, 3).get<Sprite>()->fillsScreen = true;
    add("dialog-panel", 920, 560, {0, 40, 0}, 4);
    SceneObject& title = scene.create("title", scene.root());
    title.addComponent<Label>("Your Hand Score", Color{23, 24, 28, 255}, 44);
    title.setDepth(5);
  }
  SceneObject& add(const char* sprite, float w, float h, Vec3 at, int depth) {
    SceneObject& o = scene.create(sprite, scene.root());
    o.addComponent<Sprite>(sprite, w, h);
    o.setLocalPosition(at);
    o.setDepth(depth);
    return o;
  }
  std::vector<Uint8> draw() {
    canvas.render({&scene});
    return pixelsOf(canvas);
  }
  OffscreenCanvas canvas;
  Scene scene;
  SceneObject* card = nullptr;
};

TEST(LayerCacheDrawing, HeldLayersGiveTheSameBytesAsDrawingThem) {
  struct Step {
    const char* what;
    Vec3 card;
    bool mended;  // only the changed rectangle is drawn again
  };
  const Step steps[] = {
      {"the first frame", {-300, -200, 0}, false},
      {"the same again, from the texture", {-300, -200, 0}, false},
      {"the card moves under the dialog", {-200, -200, 0}, true},
      {"and again, a little", {-190, -205, 0}, true},
      {"onto the turned card: a turned copy cut by the changed rectangle", {250, 150, 0}, false},
      {"back, across the table", {-300, -200, 0}, false},
  };
  // 16:10: the felt and the backdrop stretch past the design space to the screen's edges.
  for (const auto& [w, h] : {std::pair{960, 540}, std::pair{800, 500}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    DialogTable held(w, h);
    DialogTable direct(w, h);
    direct.canvas.renderer().layers().setHolding(false);
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      held.card->setLocalPosition(step.card);
      direct.card->setLocalPosition(step.card);
      const std::size_t mends = held.canvas.renderer().layers().mends();
      EXPECT_EQ(held.draw(), direct.draw());
      EXPECT_TRUE(held.canvas.renderer().layers().drewFromCache());
      EXPECT_EQ(held.canvas.renderer().layers().mends() > mends, step.mended);
    }
    EXPECT_FALSE(direct.canvas.renderer().layers().drewFromCache());
  }
}

TEST(LayerCacheDrawing, ChangesAboveOrWithoutTheBackdropDrawAsEver) {
  DialogTable table(960, 540);
  table.draw();
  table.draw();
  // The title above the backdrop changes: the held layers stay, the title is new.
  table.scene.root().find("title")->get<Label>()->text = "Crib Score";
  const std::vector<Uint8> retitled = table.draw();
  EXPECT_TRUE(table.canvas.renderer().layers().drewFromCache());
  DialogTable fresh(960, 540);
  fresh.canvas.renderer().layers().setHolding(false);
  fresh.scene.root().find("title")->get<Label>()->text = "Crib Score";
  EXPECT_EQ(fresh.draw(), retitled);
  // The dialog closes: nothing covers the table but the felt, nothing is held.
  table.scene.root().find("dialog-backdrop")->setActive(false);
  table.draw();
  table.draw();
  EXPECT_FALSE(table.canvas.renderer().layers().drewFromCache());
}

TEST(ScreenChangeDrawing, AScreenDrawnAgainAfterAnotherLooksTheSame) {
  // The second screen lets go of the first one's art; coming back rasterizes it anew.
  DialogTable first(960, 540);
  Scene second(&first.canvas.text());
  SceneObject& title = second.create("title-background", second.root());
  title.addComponent<Sprite>("title-background", 1920.0f, 1080.0f);
  const std::vector<Uint8> table = first.draw();
  first.draw();  // the bottom layers are held from here on
  first.canvas.render({&second});
  const std::vector<Uint8> titleScreen = pixelsOf(first.canvas);
  EXPECT_NE(titleScreen, table);
  EXPECT_EQ(first.draw(), table);
  EXPECT_EQ(first.draw(), table);
  first.canvas.render({&second});
  EXPECT_EQ(pixelsOf(first.canvas), titleScreen);
}

}  // namespace
}  // namespace ft

namespace ft {
namespace {

bool isFelt(SDL_Color c) { return c.g > 40 && c.g > c.r + 15 && c.g > c.b + 10; }

// The felt reaches every edge of a screen of any shape; the rest stays inside the design space.
TEST(ScreenFilling, TheFeltCoversTheBarsAtEveryShape) {
  struct Shape {
    int w, h;
    const char* what;
  };
  for (const Shape s : {Shape{800, 800, "square"}, Shape{1024, 768, "4:3"}, Shape{2520, 1080, "21:9"},
                        Shape{2400, 1080, "20:9"}, Shape{1920, 1080, "16:9"}}) {
    OffscreenCanvas canvas(s.w, s.h, ASSETS);
    Scene scene(&canvas.text());
    SceneObject& felt = scene.create("TableFelt", scene.root());
    felt.addComponent<Sprite>("table-felt", 1920.0f, 1080.0f).fillsScreen = true;
    felt.setDepth(-100);
    SceneObject& panel = scene.create("c", scene.root());
    panel.addComponent<Sprite>("card-face", 250.0f, 350.0f);
    const Letterbox& b = canvas.renderer().letterbox();
    canvas.render({&scene});
    // A card in the room left of or above the design space lies on the felt, not under it.
    panel.setLocalPosition({b.toUiX(b.mOffsetX / 2), b.toUiY(b.mOffsetY / 2), 0});
    canvas.render({&scene});
    if (b.mOffsetX > 90 || b.mOffsetY > 90) {
      EXPECT_TRUE(isPaper(canvas.pixel(static_cast<int>(b.mOffsetX / 2), static_cast<int>(b.mOffsetY / 2))))
          << s.what;
    }
    panel.setActive(false);
    canvas.render({&scene});
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{s.w - 3, 2}, std::pair{2, s.h - 3},
                               std::pair{s.w - 3, s.h - 3}, std::pair{s.w / 2, 1}, std::pair{1, s.h / 2}})
      EXPECT_TRUE(isFelt(canvas.pixel(x, y))) << s.what << " at " << x << "," << y;
  }
}

}  // namespace
}  // namespace ft
