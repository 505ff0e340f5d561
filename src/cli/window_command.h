// The bare command's runs over the window back end: the game in its window, or a headless
// screenshot or locate (the options: cli/window_options.h).
#pragma once

#include "cli/options.h"
#include "cli/screenshot.h"
#include "cli/window_options.h"
#include "platform/sdl/window_game.h"

namespace ft {

struct WindowHooks {
  ScreenRegistrar mRegisterScreens;
  PointFinder mFindPoint;  // names beyond objects' for --locate and the page's locate()
};

// Runs the bare command as its options ask: the exit status.
int runWindowCommand(const GlobalOptions& options, const WindowCommand& command, const WindowHooks& hooks);

}  // namespace ft
