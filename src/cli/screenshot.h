// Headless screenshots: the game on a virtual clock up to a moment, drawn offscreen to a PNG.
//
// Limits: no window, no video or sound device (software rendering into memory, silence).
// The game runs in the headless harness (a step at every due time, at most one 60 Hz frame
// apart) with the automatic player of `fifteen-two sim` taking the person's turns, so the
// picture at --at is what a player of that seed sees then. Labels are measured with the
// real font. Settings live in memory: a screenshot never touches the stored sound choice.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  std::uint64_t mSeed = 0;           // the run's seed; the automatic player's follows from it
  PointFinder mFindPoint;            // names beyond objects' for locateObject; may be empty
  std::vector<std::pair<std::string, int>> mSettings;  // set in memory before the screen loads
};

// 0 on success; 2 for an unknown screen, 1 when the image could not be made or written.
int takeScreenshot(const ScreenshotOptions& options, const ScreenRegistrar& registerScreens);

// Prints "X Y": the window pixel at which the named object (its hit area's centre, else its
// position) lies at that moment, for tests that click the real window. A name with "/" is a
// path from the scene's root, for names that several objects share. Exit codes as above,
// 3 for no such object.
int locateObject(const ScreenshotOptions& options, const std::string& objectName,
                 const ScreenRegistrar& registerScreens);

}  // namespace ft
