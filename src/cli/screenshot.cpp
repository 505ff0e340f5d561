// Steps the game on a virtual clock and saves the frame.
#include "cli/screenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/app.h"
#include "platform/headless/harness.h"
#include "platform/components.h"
#include "platform/log.h"
#include "platform/sdl/asset_paths.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/terminal_text.h"
#include "sim/auto_player.h"
#include "sim/sim_run.h"

namespace ft {

namespace {

// Steps a fresh game up to the options' moment, the automatic player taking the person's
// turns as in `fifteen-two sim`, then hands it over.
int runHeadless(const ScreenshotOptions& options, const ScreenRegistrar& registerScreens,
                const std::function<int(App&, OffscreenCanvas&)>& then) {
  const auto assets = options.mAssetsDir.empty() ? findProgramAssets() : options.mAssetsDir;
  OffscreenCanvas canvas(options.mWidth, options.mHeight, assets);
  if (!canvas.isReady()) {
    std::fprintf(stderr, "fifteen-two: %s\n", canvas.error().c_str());
    return 1;
  }

  HarnessOptions ho;
  ho.mWindowWidthPx = static_cast<float>(options.mWidth);
  ho.mWindowHeightPx = static_cast<float>(options.mHeight);
  // The harness measures text through this pointer into the canvas. The canvas is therefore
  // declared first, which means it is destroyed last.
  ho.mText = &canvas.text();
  Harness harness(registerScreens, ho);
  for (const auto& [key, value] : options.mSettings) harness.app().settings().setInt(key, value);
  // Checked before load(), so that a mistyped screen name ends with a message and status 2.
  if (!harness.app().hasScreen(options.mScene)) {
    std::fprintf(stderr, "fifteen-two: no screen named %s\n", quoteForTerminal(options.mScene, NAME_LIMIT).c_str());
    return 2;
  }
  harness.load(options.mScene);
  AutoPlayer player(harness.app(), playerSeedFor(options.mSeed));
  // A negative moment counts as 0. The loop then does not run, and the single step after it makes
  // the frame.
  const GameTime target = std::max(GameTime{0}, options.mAt);
  // A requested quit also ends the run, so the frame may come from before the target.
  while (harness.now() < target && !harness.app().isQuitRequested()) {
    // After an action the clock stays where it is: the step handles the tap, and the player is
    // asked again at the same time.
    if (player.act()) {
      harness.step();  // the tap lands now
      continue;
    }
    // The next stop is the nearest of one frame ahead, the game's next due time, the player's next
    // look and the target. With something due 5 ms ahead and a frame of about 16.7 ms, the clock
    // moves 5 ms. A time already past is raised to now, so the clock never runs backwards.
    GameTime next = harness.now() + FRAME_PERIOD;
    if (const auto due = harness.app().nextDue(); due && *due < next) next = std::max(*due, harness.now());
    if (const auto look = player.nextLook(); look && *look < next) next = std::max(*look, harness.now());
    harness.advanceTo(std::min(next, target));
  }
  harness.step();  // the frame of the moment itself: motions stand where they are at `at`
  // The game and the canvas live in this function, so `then` must finish with both references
  // before it returns. Its result becomes the exit status.
  return then(harness.app(), canvas);
}

// The order counts twice: it is the order handed to render(), and the order in which locateObject
// searches, so a name shown in both scenes is found in the current screen first. There may be no
// current screen, but the kept one is added regardless.
std::vector<Scene*> drawnScenes(App& app) {
  std::vector<Scene*> scenes;
  if (Screen* s = app.currentScreen()) scenes.push_back(&s->scene());
  scenes.push_back(&app.keptScreen().scene());
  return scenes;
}

}  // namespace

int takeScreenshot(const ScreenshotOptions& options, const ScreenRegistrar& registerScreens) {
  // Capturing by reference is sound because runHeadless calls the function before it returns.
  return runHeadless(options, registerScreens, [&](App& app, OffscreenCanvas& canvas) {
    canvas.render(drawnScenes(app));
    if (const std::string error = canvas.savePng(options.mFile); !error.empty()) {
      std::fprintf(stderr, "fifteen-two: %s\n", error.c_str());
      return 1;
    }
    logLine("screenshot " + options.mFile + " of " + options.mScene + " at " + std::to_string(toSeconds(options.mAt)) +
            " s: " + std::to_string(canvas.renderer().drawnLastFrame()) + " sprites and labels");
    return 0;
  });
}

int locateObject(const ScreenshotOptions& options, const std::string& objectName,
                 const ScreenRegistrar& registerScreens) {
  return runHeadless(options, registerScreens, [&](App& app, OffscreenCanvas& canvas) {
    const Letterbox& box = canvas.renderer().letterbox();
    // The caller's finder goes first. If it is unset or does not know the name, the search goes on
    // among the scenes' objects.
    if (options.mFindPoint) {
      if (const auto at = options.mFindPoint(app, objectName)) {
        std::printf("%d %d\n", static_cast<int>(std::lround(box.toPixelX(at->x))),
                    static_cast<int>(std::lround(box.toPixelY(at->y))));
        return 0;
      }
    }
    for (Scene* scene : drawnScenes(app)) {
      // A path ("Dialogs/CribDialogRoot/CribDialogPanel/OkButton") picks one of several of a name.
      const SceneObject* obj = objectName.find('/') != std::string::npos ? scene->root().find(objectName)
                                                                         : scene->findAnywhere(objectName);
      // An inactive match does not end the search; the next scene may still show an object of that
      // name.
      if (!obj || !obj->isActiveInHierarchy()) continue;
      Vec3 p = obj->worldPosition();
      // A hit area's centre replaces the position, because the printed pixel is meant to be
      // clicked and the position need not lie inside the area.
      if (const HitArea* h = obj->get<HitArea>()) p = h->worldBounds().center();
      const Letterbox& b = canvas.renderer().letterbox();
      std::printf("%d %d\n", static_cast<int>(std::lround(b.toPixelX(p.x))),
                  static_cast<int>(std::lround(b.toPixelY(p.y))));
      return 0;
    }
    std::fprintf(stderr, "fifteen-two: no shown object named %s\n", quoteForTerminal(objectName, NAME_LIMIT).c_str());
    return 3;
  });
}

}  // namespace ft
