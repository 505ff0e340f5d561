// Parses and runs the bare command's window, screenshot and locate options.
#include "cli/window_command.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/random.h"
#include "platform/settings.h"
#include "platform/terminal_text.h"

namespace ft {
namespace {
constexpr int EXIT_USAGE = 2;

bool parseSeconds(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && out >= 0 && out < 1e7;
}
}  // namespace

ParsedWindowCommand parseWindowCommand(const std::vector<std::string>& args) {
  ParsedWindowCommand p;
  WindowCommand& c = p.mCommand;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i], value;
    bool hasValue = false;
    if (const auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    const bool wantsValue =
        name == "--screenshot" || name == "--locate" || name == "--scene" || name == "--at" || name == "--size" ||
                           name == "--frames";
    if (wantsValue && !hasValue) {
      if (i + 1 >= args.size()) {
        p.mError = name + " needs a value";
        return p;
      }
      value = args[++i];
    }
    if (name == "--fullscreen") {
      c.mFullScreen = true;
    } else if (name == "--screenshot") {
      c.mScreenshotFile = value;
    } else if (name == "--locate") {
      c.mLocate = value;
    } else if (name == "--scene") {
      c.mScene = value;
    } else if (name == "--at") {
      double s = 0;
      if (!parseSeconds(value, s)) {
        p.mError = "--at takes seconds, e.g. 12.5";
        return p;
      }
      c.mAtSeconds = s;
    } else if (name == "--size") {
      int w = 0, h = 0;
      if (!parseSize(value, w, h)) {
        p.mError = "--size takes WIDTHxHEIGHT, e.g. 1280x720";
        return p;
      }
      c.mSize = std::make_pair(w, h);
    } else if (name == "--frames") {
      char* end = nullptr;
      const long n = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || !end || *end != '\0' || n < 1) {
        p.mError = "--frames takes a count of frames, e.g. 1";
        return p;
      }
      c.mFrames = n;
    } else {
      p.mError = (name.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + quoteForTerminal(name, NAME_LIMIT);
      return p;
    }
  }
  if (c.mScreenshotFile && c.mLocate) p.mError = "--screenshot and --locate are two runs";
  else if (!c.mScreenshotFile && !c.mLocate && c.mAtSeconds) p.mError = "--at needs --screenshot or --locate";
  else if (c.mFullScreen && (c.mScreenshotFile || c.mLocate)) p.mError = "--fullscreen is for the window";
  else if (c.mFrames && (c.mScreenshotFile || c.mLocate)) p.mError = "--frames is for the window";
  return p;
}

int runWindowCommand(const GlobalOptions& options, const WindowHooks& hooks) {
  const ParsedWindowCommand parsed = parseWindowCommand(options.mArgs);
  if (!parsed.mError.empty()) {
    std::fprintf(stderr, "fifteen-two: %s (try --help)\n", parsed.mError.c_str());
    return EXIT_USAGE;
  }
  const WindowCommand& c = parsed.mCommand;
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
