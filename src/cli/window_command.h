// The bare command's own options: play in a window, or take a headless screenshot or locate.
//
//   fifteen-two [--fullscreen] [--size WxH] [--scene NAME] [--frames N]
//   fifteen-two --screenshot FILE [--scene NAME] [--at SECONDS] [--size WxH]
//   fifteen-two --locate OBJECT [--scene NAME] [--at SECONDS] [--size WxH]
// (plus the shared --verbose, --trace, --seed, --config-dir of every command).
//
// Limits: values follow their option as the next argument or after "="; an unknown
// option is an error (exit 2) so a typo never silently starts the game.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"
#include "cli/screenshot.h"
#include "platform/sdl/window_game.h"

namespace ft {

struct WindowCommand {
  std::optional<std::string> mScreenshotFile;
  std::optional<std::string> mLocate;
  std::optional<std::string> mScene;
  std::optional<double> mAtSeconds;
  std::optional<std::pair<int, int>> mSize;
  bool mFullScreen = false;
  std::optional<long> mFrames;
};

struct ParsedWindowCommand {
  WindowCommand mCommand;
  std::string mError;  // empty when the arguments made sense
};
ParsedWindowCommand parseWindowCommand(const std::vector<std::string>& args);

struct WindowHooks {
  ScreenRegistrar mRegisterScreens;
  PointFinder mFindPoint;  // names beyond objects' for --locate and the page's locate()
};

// Runs the bare command with its arguments (options.mArgs): the exit status.
int runWindowCommand(const GlobalOptions& options, const WindowHooks& hooks);

}  // namespace ft
