// Declaring and reading the bare command's window, screenshot and locate options.
#include "cli/window_options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "cli/parser.h"

namespace ft {

namespace {

// Turns the bare command's arguments into a checked WindowCommand in two stages.
// declareWindowOptions binds each option to a field of WindowArguments, mostly as raw text; once
// the parser has filled them, readWindowCommand converts the values and then tests the
// combinations. parseWindowCommand runs both stages on a parser of its own. A failure travels as
// text in mError, so callers must check that before using mCommand, which may be partly filled.
constexpr const char* GAME_GROUP = "game options (without a command)";

// The whole text must be a number: strtod stops at the first character it can't use, so "12.5s"
// fails. Empty text needs its own test, because there end also rests on the terminator. NaN and
// infinity fail the range comparisons.
bool parseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && out >= 0 && out < 1e7;
}

}  // namespace

bool parseSize(const std::string& text, int& width, int& height) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  // A count of exactly 3 means both numbers and the separator were read and nothing followed:
  // "1280x720" gives 3, "1280x720p" gives 4.
  if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
  width = w;
  height = h;
  return true;
}

bool parseSetting(const std::string& text, std::pair<std::string, int>& setting) {
  const std::size_t eq = text.find('=');
  // eq is also the key's length, so keys run from 1 to 32 characters; "large-indices=1" gives 13.
  if (eq == 0 || eq == std::string::npos || eq > 32) return false;
  const std::string key = text.substr(0, eq);
  for (const char ch : key)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-')) return false;
  const std::string value = text.substr(eq + 1);
  char* end = nullptr;
  // strtol clamps on overflow, so oversized numbers still fail the range test, which also keeps
  // the cast to int lossless.
  const long n = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || !end || *end != '\0' || n < -1000000 || n > 1000000) return false;
  setting = {key, static_cast<int>(n)};
  return true;
}

void declareWindowOptions(CLI::App& app, WindowArguments& a) {
  const auto game = [](CLI::Option* o) { o->group(GAME_GROUP); };
  game(app.add_flag("--fullscreen", a.mFullScreen, "play full screen"));
  game(app.add_option("--size", a.mSize, "the window's (or the picture's) size, e.g. 1280x720")->type_name("WxH"));
  game(app.add_option("--scene", a.mScene, "start on the screen NAME (TitleScene, GameScene)")->type_name("NAME"));
  game(app.add_option("--frames", a.mFrames, "close the window once N frames are drawn")->type_name("N"));
  game(app.add_option("--screenshot", a.mScreenshotFile, "headless: save the screen at --at to FILE (PNG)")
           ->type_name("FILE"));
  game(app.add_option("--locate", a.mLocate, "headless: print the window pixel \"X Y\" of OBJECT at --at")
           ->type_name("OBJECT"));
  game(app.add_option("--at", a.mAt, "the moment of --screenshot or --locate, in game seconds (default 0)")
           ->type_name("SECONDS"));
  // Each --setting takes one value and repeats accumulate; without allow_extra_args(false) a
  // vector option would also swallow the plain arguments after it.
  game(app.add_option("--setting", a.mSettings,
                      "with --screenshot or --locate: the setting KEY is NUMBER for this run (not stored)")
           ->type_name("KEY=NUMBER")
           ->allow_extra_args(false)
           ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll));
}

ParsedWindowCommand readWindowCommand(const WindowArguments& a) {
  ParsedWindowCommand p;
  WindowCommand& c = p.mCommand;
  c.mFullScreen = a.mFullScreen;
  c.mScreenshotFile = a.mScreenshotFile;
  c.mLocate = a.mLocate;
  c.mScene = a.mScene;
  if (a.mAt) {
    double s = 0;
    if (!parseSeconds(*a.mAt, s)) {
      p.mError = "--at takes seconds, e.g. 12.5";
      return p;
    }
    c.mAtSeconds = s;
  }
  if (a.mSize) {
    int w = 0, h = 0;
    if (!parseSize(*a.mSize, w, h)) {
      p.mError = "--size takes WIDTHxHEIGHT, e.g. 1280x720";
      return p;
    }
    c.mSize = std::make_pair(w, h);
  }
  if (a.mFrames) {
    char* end = nullptr;
    const long n = std::strtol(a.mFrames->c_str(), &end, 10);
    if (a.mFrames->empty() || !end || *end != '\0' || n < 1) {
      p.mError = "--frames takes a count of frames, e.g. 1";
      return p;
    }
    c.mFrames = n;
  }
  for (const std::string& text : a.mSettings) {
    std::pair<std::string, int> setting;
    if (!parseSetting(text, setting)) {
      p.mError = "--setting takes KEY=NUMBER, e.g. large-indices=1";
      return p;
    }
    c.mSettings.push_back(setting);
  }
  // Presence counts here, not value: "--at 0" alone is still refused. Only the first conflict
  // found is reported.
  if (c.mScreenshotFile && c.mLocate) p.mError = "--screenshot and --locate are two runs";
  else if (!c.mScreenshotFile && !c.mLocate && c.mAtSeconds) p.mError = "--at needs --screenshot or --locate";
  else if (c.mFullScreen && (c.mScreenshotFile || c.mLocate)) p.mError = "--fullscreen is for the window";
  else if (c.mFrames && (c.mScreenshotFile || c.mLocate)) p.mError = "--frames is for the window";
  else if (!c.mSettings.empty() && !c.mScreenshotFile && !c.mLocate)
    p.mError = "--setting needs --screenshot or --locate";
  return p;
}

ParsedWindowCommand parseWindowCommand(const std::vector<std::string>& args) {
  CLI::App app("", "fifteen-two");
  configureParser(app);
  WindowArguments arguments;
  declareWindowOptions(app, arguments);
  // The parser writes into arguments by reference, so they are read only after parsing has
  // succeeded.
  if (const auto problem = parseArguments(app, args)) {
    ParsedWindowCommand p;
    p.mError = problem->mMessage;
    return p;
  }
  return readWindowCommand(arguments);
}

}  // namespace ft
