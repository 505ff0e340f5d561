// Drawing the busiest table: every card of a hand in play, the crib, the pile, panels, a dialog.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/components.h"
#include "platform/scene.h"
#include "platform/sdl/offscreen_canvas.h"

namespace ft {
namespace {

// Builds one fixed, crowded table and times an offscreen canvas drawing it in three situations:
// nothing changed, one card moving, and the output size just changed. Small helpers create each
// object under a parent and place it, and some return it so that the caller can set its depth.
// Each benchmark makes its canvas first, then a scene that uses the canvas's text, then fills the
// scene and renders it in the timed loop.
SceneObject& sprite(Scene& s, SceneObject& parent, const std::string& name, float w, float h, Vec3 at) {
  SceneObject& o = s.create(name, parent);
  o.addComponent<Sprite>(name, w, h);
  o.setLocalPosition(at);
  return o;
}

SceneObject& label(Scene& s, SceneObject& parent, const std::string& text, int size, Vec3 at) {
  SceneObject& o = s.create("label", parent);
  o.addComponent<Label>(text, Color{23, 24, 28, 255}, size);
  o.setLocalPosition(at);
  return o;
}

// A face-up card built like the card template: body, two indices, suit, pip.
void card(Scene& s, Vec3 at, float scale, int depth, const char* face, const char* suit, float turn = 0) {
  // The parts are children of this object, so their offsets are in the card's own 250 by 350
  // space, and the position, scale and turn are set once here.
  SceneObject& c = s.create("card", s.root());
  c.setLocalPosition(at);
  c.setScale(scale);
  c.setDepth(depth);
  c.setEulerAngles({0, turn, 0});
  sprite(s, c, "card-face", 250, 350, {});
  label(s, c, face, 60, {-84, 132, 0});
  label(s, c, face, 60, {84, -132, 0});
  sprite(s, c, suit, 40, 40, {-90, 78, 0});
  sprite(s, c, suit, 140, 140, {});
}

void back(Scene& s, Vec3 at, float scale, int depth) {
  sprite(s, s.root(), "card-back", 250, 350, at).setScale(scale);
  // Finds the new sprite again as the root's last child, so nothing may be added to the root
  // between these two lines.
  s.root().children().back()->setDepth(depth);
}

void buildBusyTable(Scene& s) {
  const char* suits[] = {"Club", "Diamond", "Heart", "Spade"};
  const char* faces[] = {"A", "5", "10", "J", "Q", "K", "7", "9"};
  sprite(s, s.root(), "table-felt", 1920, 1080, {});
  // The offset i - 2.5 centres six cards on x = -450: the first lies at -900 and the last at 0.
  for (int i = 0; i < 6; ++i) card(s, {-450.0f + 180 * (i - 2.5f), -275, 0}, 0.98f, 200 + i, faces[i], suits[i % 4]);
  for (int i = 0; i < 6; ++i) back(s, {-175.0f + 70 * (i - 2.5f), 470, 0}, 0.85f, 10 + i);
  for (int i = 0; i < 4; ++i) back(s, {700, 180.0f - 8 * i, 0}, 0.98f, 50 + i);
  // Eight cards from x = -170 to 425, using each face once. The last is turned 60 degrees about
  // the vertical axis, as if caught in the middle of a flip.
  for (int i = 0; i < 8; ++i) card(s, {-170.0f + 85 * i, 130, 0}, 0.98f, 100 + i, faces[i], suits[(i + 1) % 4], i == 7 ? 60.0f : 0);
  sprite(s, s.root(), "score-panel", 420, 230, {-745, 425, 0}).setDepth(300);
  label(s, s.root(), "87", 56, {-705, 473, 0}).setDepth(301);
  label(s, s.root(), "94", 56, {-705, 375, 0}).setDepth(301);
  sprite(s, s.root(), "count-badge", 160, 160, {-450, 400, 0}).setDepth(300);
  label(s, s.root(), "31", 64, {-450, 400, 0}).setDepth(301);
  sprite(s, s.root(), "playerScoreBG", 320, 170, {600, 250, 0}).setDepth(400);
  label(s, s.root(), "2", 64, {600, 280, 0}).setDepth(401);
  label(s, s.root(), "THIRTY ONE", 30, {600, 210, 0}).setDepth(401);
  sprite(s, s.root(), "hint-bg", 640, 100, {-760, -250, 0}).setDepth(300);
  label(s, s.root(), "Your turn", 40, {-760, -250, 0}).setDepth(301);
  // Covers the full 1920 by 1080 table at a depth above everything placed so far, whose highest is
  // 401; the dialog's own parts follow at 901 and 902.
  sprite(s, s.root(), "dialog-backdrop", 1920, 1080, {}).setDepth(900);
  sprite(s, s.root(), "dialog-panel", 920, 560, {0, 40, 0}).setDepth(901);
  label(s, s.root(), "Your Hand Score", 44, {0, 255, 0}).setDepth(902);
  label(s, s.root(), "12", 120, {0, 50, 0}).setDepth(902);
  sprite(s, s.root(), "button-ok", 280, 110, {0, -130, 0}).setDepth(902);
}

// Warm caches: what every frame of play costs.
void BM_RenderBusyTable(benchmark::State& state) {
  // The argument is the width, and the height follows at 16:9: 1280 gives 720 and 1920 gives 1080.
  const int w = static_cast<int>(state.range(0)), h = w * 9 / 16;
  OffscreenCanvas canvas(w, h, FT_SOURCE_ASSETS_DIR);
  // The scene keeps to the canvas's text object, so the canvas is declared first and destroyed
  // last.
  Scene scene(&canvas.text());
  buildBusyTable(scene);
  // This untimed frame fills the caches, so the loop does not pay for the first drawing.
  canvas.render({&scene});
  for (auto _ : state) canvas.render({&scene});
  state.counters["drawn"] = static_cast<double>(canvas.renderer().drawnLastFrame());
}
BENCHMARK(BM_RenderBusyTable)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

// Warm caches, but a card under the dialog moves every frame, so nothing beneath the
// backdrop can be reused: the cost of a frame of a motion.
void BM_RenderBusyTableMoving(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = w * 9 / 16;
  OffscreenCanvas canvas(w, h, FT_SOURCE_ASSETS_DIR);
  Scene scene(&canvas.text());
  buildBusyTable(scene);
  SceneObject* moving = nullptr;
  // Keeps the last match, which is the turned eighth card of the row in play. The face-down ones
  // are named card-back and do not match.
  for (SceneObject* o : scene.root().children()) {
    if (o->name() == "card") moving = o;
  }
  canvas.render({&scene});
  float x = 0;
  for (auto _ : state) {
    // Runs 1, 2, up to 21, then 0 again, so the card's x stays within 425 to 446 and differs from
    // the frame before every time.
    x = x > 20 ? 0 : x + 1;
    moving->setLocalPosition({-170.0f + 85 * 7 + x, 130, 0});
    canvas.render({&scene});
  }
}
BENCHMARK(BM_RenderBusyTableMoving)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

// Cold caches: the first frame after start or a resize rasterizes every sprite.
void BM_RenderBusyTableAfterResize(benchmark::State& state) {
  OffscreenCanvas canvas(1920, 1080, FT_SOURCE_ASSETS_DIR);
  Scene scene(&canvas.text());
  buildBusyTable(scene);
  bool flip = false;
  for (auto _ : state) {
    flip = !flip;
    // The width alternates because each pass must bring a real change of size; the first goes from
    // 1920 to 1919. The resize itself is inside the timed loop.
    canvas.renderer().setOutputSize(flip ? 1919 : 1920, 1080);  // a resize empties the caches
    canvas.render({&scene});
  }
}
BENCHMARK(BM_RenderBusyTableAfterResize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ft
