// The window game's command line: play in a window, or take a headless screenshot.
//
//   fifteen-two [--fullscreen] [--size WxH] [--scene NAME] [--config-dir DIR] [--seed S]
//               [--verbose] [--trace]
//   fifteen-two --screenshot FILE [--scene NAME] [--at SECONDS] [--seed S] [--size WxH]
//   fifteen-two --locate OBJECT [--scene NAME] [--at SECONDS] [--seed S] [--size WxH]
//
// Limits: options only in these spellings ("--size 1280x720", no "="); an unknown option
// is an error (exit 64) so a typo never silently starts the game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/screenshot.h"
#include "platform/sdl/window_game.h"

namespace ft {

struct GameCommand {
  bool mHelp = false;
  bool mVerbose = false;
  bool mTrace = false;
  std::optional<std::uint64_t> mSeed;
  std::optional<std::string> mScreenshotFile;
  std::optional<std::string> mLocate;
  std::optional<std::string> mScene;
  std::optional<double> mAtSeconds;
  std::optional<std::pair<int, int>> mSize;
  std::optional<std::string> mConfigDir;
  bool mFullScreen = false;
};

// The parsed command, or an error text.
struct ParsedCommand {
  GameCommand mCommand;
  std::string mError;
};
ParsedCommand parseGameCommand(const std::vector<std::string>& args);

const char* gameUsage();

struct GameHooks {
  ScreenRegistrar mRegisterScreens;
  std::function<void(std::uint64_t)> mSeed;  // seeds the shared random generator
  StepDriver mScreenshotDriver;              // plays the game during a screenshot run
};

// Runs the command: the exit code.
int runGameCommand(const std::vector<std::string>& args, const GameHooks& hooks);

}  // namespace ft
