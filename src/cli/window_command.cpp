// Runs the bare command's window, screenshot and locate.
#include "cli/window_command.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/random.h"
#include "platform/settings.h"

namespace ft {

int runWindowCommand(const GlobalOptions& options, const WindowCommand& c, const WindowHooks& hooks) {
  if (c.mScreenshotFile || c.mLocate) {
    ScreenshotOptions o;
    if (c.mScreenshotFile) o.mFile = *c.mScreenshotFile;
    if (c.mScene) o.mScene = *c.mScene;
    if (c.mAtSeconds) o.mAt = seconds(*c.mAtSeconds);
    if (c.mSize) std::tie(o.mWidth, o.mHeight) = *c.mSize;
    o.mSeed = options.mSeed ? *options.mSeed : clockSeed();
    // The shuffles follow the same seed (the shared options applied it when it was given).
    sharedRandom().reseed(o.mSeed);
    o.mFindPoint = hooks.mFindPoint;
    o.mSettings = c.mSettings;
    if (c.mLocate) return locateObject(o, *c.mLocate, hooks.mRegisterScreens);
    return takeScreenshot(o, hooks.mRegisterScreens);
  }
  WindowOptions w;
  // A settings folder the player named is made ready before the game starts; one that cannot be
  // used is said once, and the game plays on, reading what it can (a folder it may not write to)
  // and keeping the rest in memory. The platform's own folder is made by SDL.
  if (const auto named = chooseConfigDir(options.mConfigDir, std::nullopt)) {
    if (const std::string error = prepareSettingsFolder(*named); !error.empty()) {
      std::fprintf(stderr, "fifteen-two: %s; the settings will not be kept\n", error.c_str());
      std::error_code ec;
      w.mSettingsInMemory = !std::filesystem::is_directory(*named, ec);
    }
  }
  if (c.mScene) w.mStartScreen = *c.mScene;
  if (c.mSize) std::tie(w.mWidth, w.mHeight) = *c.mSize;
  w.mConfigDir = options.mConfigDir;
  w.mFullScreen = c.mFullScreen;
  w.mFindPoint = hooks.mFindPoint;
  if (c.mFrames) w.mQuitAfterFrames = *c.mFrames;
  return runWindowGame(w, hooks.mRegisterScreens);
}

}  // namespace ft
