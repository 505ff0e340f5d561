// The bare command's own options: play in a window, or take a headless screenshot or locate.
//
//   fifteen-two [--fullscreen] [--size WxH] [--scene NAME] [--frames N]
//   fifteen-two --screenshot FILE [--scene NAME] [--at SECONDS] [--size WxH]
//   fifteen-two --locate OBJECT [--scene NAME] [--at SECONDS] [--size WxH]
//   (both also take --setting KEY=NUMBER, any number of times: a setting for that run only)
// (plus the shared --verbose, --trace, --seed, --config-dir of every command).
//
// Limits: values follow their option as the next argument or after "="; an unknown
// option is an error (exit 2) so a typo never silently starts the game.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace ft {

struct WindowCommand {
  std::optional<std::string> mScreenshotFile;
  std::optional<std::string> mLocate;
  std::optional<std::string> mScene;
  std::optional<double> mAtSeconds;
  std::optional<std::pair<int, int>> mSize;
  bool mFullScreen = false;
  std::optional<long> mFrames;
  std::vector<std::pair<std::string, int>> mSettings;  // for a screenshot or locate run only
};

// The options as given, before they are read.
struct WindowArguments {
  bool mFullScreen = false;
  std::optional<std::string> mScreenshotFile, mLocate, mScene, mAt, mSize, mFrames;
  std::vector<std::string> mSettings;
};

struct ParsedWindowCommand {
  WindowCommand mCommand;
  std::string mError;  // empty when the arguments made sense
};

// Declares them on `app` (the root: they are the game's own), in a group of their own.
void declareWindowOptions(CLI::App& app, WindowArguments& arguments);
ParsedWindowCommand readWindowCommand(const WindowArguments& arguments);
// The bare command's arguments parsed alone, as the command line does.
ParsedWindowCommand parseWindowCommand(const std::vector<std::string>& args);

// "1280x720" into width and height; false for anything else.
bool parseSize(const std::string& text, int& width, int& height);

// "large-indices=1" into a setting key and its value; false for anything else.
bool parseSetting(const std::string& text, std::pair<std::string, int>& setting);

}  // namespace ft
