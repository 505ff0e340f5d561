// The game in a real window: SDL set-up, the event loop that sleeps when nothing is due, drawing.
//
// Limits: one window; one renderer (accelerated with vsync when there is one, else
// software). The loop steps and draws only when an event came, something fell due or
// something moves; otherwise it blocks in SDL_WaitEventTimeout until the next due item.
// While the window is minimised game time stands still and nothing is drawn. Full screen
// (F11) on X11 needs a window manager to grant it; without one the window keeps its size.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/vec.h"

namespace ft {

class App;

// Registers the game's screens on a new App (and anything kept across screens).
using ScreenRegistrar = std::function<void(App&)>;
// A point (UI units) for a name that is no object's name (the game's "card:CODE"); none otherwise.
using PointFinder = std::function<std::optional<Vec2>(App&, const std::string&)>;

struct WindowOptions {
  std::string mStartScreen = "TitleScene";
  std::optional<std::string> mConfigDir;
  bool mSettingsInMemory = false;  // no folder at all, not even the platform's
  int mWidth = 1280;   // points, the window's first size
  int mHeight = 720;
  bool mFullScreen = false;
  PointFinder mFindPoint;  // for the page's locate(); may be empty
  long mQuitAfterFrames = 0;  // quit once this many frames are drawn (timing start-up); 0 never
};

// Runs until the player quits or the window is closed (SIGTERM closes it too). The exit code.
int runWindowGame(const WindowOptions& options, const ScreenRegistrar& registerScreens);

// The platform's folder for this game's preferences (the settings' default); none when the
// platform has none.
std::optional<std::filesystem::path> platformPreferenceFolder();

}  // namespace ft
