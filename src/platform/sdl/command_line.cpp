// Parses and runs the window game's command line.
#include "platform/sdl/command_line.h"

#include <cstdio>
#include <cstdlib>

#include "platform/log.h"
#include "platform/trace.h"

namespace ft {
namespace {
// Turns the argument list into either a filled GameCommand or an error text, then acts on the
// result. parseGameCommand only reads the arguments and touches nothing else; runGameCommand calls
// it first and stops at an error or at the help. Otherwise it applies verbosity, trace echo and
// seed, and starts one run: a screenshot or locate run without a window, or the window game.
constexpr int EXIT_USAGE = 64;

// The whole text must be a number: for "12.5s" strtod stops at the "s", so *end is not the
// terminator and the parse fails. NaN fails both comparisons and infinity the upper one. out is
// written even on failure, so use it only after true.
bool parseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && out >= 0 && out < 1e7;
}
}  // namespace

const char* gameUsage() {
  return "usage: fifteen-two [--fullscreen] [--size WxH] [--scene NAME] [--config-dir DIR] [--seed S]\n"
         "                   [--verbose] [--trace]\n"
         "       fifteen-two --screenshot FILE [--scene TitleScene|GameScene] [--at SECONDS] [--seed S]\n"
         "                   [--size WxH]\n"
         "       fifteen-two --locate OBJECT [--scene NAME] [--at SECONDS] [--seed S] [--size WxH]\n";
}

// On an error the command comes back half filled, so check mError before mCommand. A repeated
// option simply overwrites its earlier value.
ParsedCommand parseGameCommand(const std::vector<std::string>& args) {
  ParsedCommand p;
  GameCommand& c = p.mCommand;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    // Moves i onto the value, and the loop's own ++i then steps past it, so call this once per
    // option. It has no bounds check of its own.
    auto value = [&]() -> const std::string& { return args[++i]; };
    if (a == "--help" || a == "-h") {
      c.mHelp = true;
    } else if (a == "--verbose") {
      c.mVerbose = true;
    } else if (a == "--trace") {
      c.mTrace = true;
    } else if (a == "--fullscreen") {
      c.mFullScreen = true;
    } else if (!hasValue && (a == "--screenshot" || a == "--locate" || a == "--scene" || a == "--at" || a == "--seed" ||
                             a == "--size" || a == "--config-dir")) {
      // This branch stands before those that call value(), which keeps them from reading past the
      // end. A new option that takes a value must be added to this list too.
      p.mError = a + " needs a value";
      return p;
    } else if (a == "--screenshot") {
      c.mScreenshotFile = value();
    } else if (a == "--locate") {
      c.mLocate = value();
    } else if (a == "--scene") {
      c.mScene = value();
    } else if (a == "--config-dir") {
      c.mConfigDir = value();
    } else if (a == "--at") {
      double s = 0;
      if (!parseNumber(value(), s)) {
        p.mError = "--at takes seconds, e.g. 12.5";
        return p;
      }
      c.mAtSeconds = s;
    } else if (a == "--seed") {
      const std::string& v = value();
      char* end = nullptr;
      const unsigned long long seed = std::strtoull(v.c_str(), &end, 10);
      // strtoull would accept "-1" and wrap it to a huge number, hence the test for a leading
      // minus.
      if (v.empty() || v[0] == '-' || !end || *end != '\0') {
        p.mError = "--seed takes a whole number";
        return p;
      }
      c.mSeed = seed;
    } else if (a == "--size") {
      int w = 0, h = 0;
      if (!parseSize(value(), w, h)) {
        p.mError = "--size takes WIDTHxHEIGHT, e.g. 1280x720";
        return p;
      }
      c.mSize = std::make_pair(w, h);
    } else {
      p.mError = "unknown option " + a;
      return p;
    }
  }
  // Checks between options wait for the end of the loop so that their order does not matter. "--at
  // 0" counts as given, since the optional is tested and not its number.
  if (!c.mScreenshotFile && !c.mLocate && c.mAtSeconds) p.mError = "--at needs --screenshot or --locate";
  if (c.mScreenshotFile && c.mLocate) p.mError = "--screenshot and --locate are two runs";
  return p;
}

int runGameCommand(const std::vector<std::string>& args, const GameHooks& hooks) {
  const ParsedCommand parsed = parseGameCommand(args);
  if (!parsed.mError.empty()) {
    std::fprintf(stderr, "fifteen-two: %s\n%s", parsed.mError.c_str(), gameUsage());
    return EXIT_USAGE;
  }
  const GameCommand& c = parsed.mCommand;
  if (c.mHelp) {
    std::fputs(gameUsage(), stdout);
    return 0;
  }
  setVerbose(c.mVerbose);
  if (c.mTrace) trace().setEcho(stdout);
  // Seeding comes before either kind of run starts. An optional holding 0 is still set, so "--seed
  // 0" seeds as well.
  if (c.mSeed && hooks.mSeed) hooks.mSeed(*c.mSeed);

  if (c.mScreenshotFile || c.mLocate) {
    // Only options that were given replace the defaults in the options structs. --config-dir and
    // --fullscreen are accepted here but reach only the window run.
    ScreenshotOptions o;
    if (c.mScreenshotFile) o.mFile = *c.mScreenshotFile;
    if (c.mScene) o.mScene = *c.mScene;
    if (c.mAtSeconds) o.mAt = seconds(*c.mAtSeconds);
    if (c.mSize) std::tie(o.mWidth, o.mHeight) = *c.mSize;
    if (c.mLocate) return locateObject(o, *c.mLocate, hooks.mRegisterScreens, hooks.mScreenshotDriver);
    return takeScreenshot(o, hooks.mRegisterScreens, hooks.mScreenshotDriver);
  }
  WindowOptions w;
  if (c.mScene) w.mStartScreen = *c.mScene;
  if (c.mSize) std::tie(w.mWidth, w.mHeight) = *c.mSize;
  w.mConfigDir = c.mConfigDir;
  w.mFullScreen = c.mFullScreen;
  return runWindowGame(w, hooks.mRegisterScreens);
}

}  // namespace ft
