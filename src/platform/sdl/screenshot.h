// Headless screenshots: the game on a virtual clock up to a moment, drawn offscreen to a PNG.
//
// Limits: no window, no video or sound device (software rendering into memory, silence).
// Time moves like the headless harness's: a step at every due time and at most one
// 60 Hz frame apart, so the picture at --at is the one the game shows at that moment.
// Settings live in memory: a screenshot never touches the player's stored sound choice.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/game_time.h"
#include "platform/sdl/window_game.h"

namespace ft {

struct ScreenshotOptions {
  std::string mFile;
  std::string mScene = "TitleScene";
  GameTime mAt{0};
  int mWidth = 1920;
  int mHeight = 1080;
  std::filesystem::path mAssetsDir;  // empty: search as the window does
};

// Runs after every step with the clock at the step's time: an automatic player's turn.
using StepDriver = std::function<void(App&)>;

// 0 on success; 2 for an unknown screen, 1 when the image could not be made or written.
int takeScreenshot(const ScreenshotOptions& options, const ScreenRegistrar& registerScreens,
                   const StepDriver& driver = {});

// Prints "X Y": the window pixel at which the named object (its hit area's centre, else its
// position) lies at that moment, for tests that click the real window. Exit codes as above,
// 3 for no such object.
int locateObject(const ScreenshotOptions& options, const std::string& objectName,
                 const ScreenRegistrar& registerScreens, const StepDriver& driver = {});

// "1280x720" into width and height; false for anything else.
bool parseSize(const std::string& text, int& width, int& height);

}  // namespace ft
