// Parsing and applying the shared options.
#include "cli/options.h"

#include <cerrno>
#include <cstdlib>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/terminal_text.h"
#include "platform/trace.h"

namespace ft {

namespace {

bool parseSeed(const std::string& text, std::uint64_t& out) {
  if (text.empty() || text[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

// The bare command's (the game window's) own options; a value of theirs is never a command name.
struct BareOption {
  const char* mName;
  bool mTakesValue;
};
constexpr BareOption BARE_OPTIONS[] = {{"--fullscreen", false}, {"--size", true},   {"--scene", true},
                                       {"--screenshot", true},  {"--locate", true}, {"--at", true},
                                       {"--frames", true}};

const BareOption* findBareOption(const std::string& name) {
  for (const BareOption& b : BARE_OPTIONS)
    if (name == b.mName) return &b;
  return nullptr;
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  GlobalOptions& o = r.mOptions;
  bool commandSeen = false, optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (optionsEnded || a.size() < 2 || a[0] != '-') {
      if (!commandSeen && !optionsEnded) {
        o.mCommand = a;
        commandSeen = true;
      } else {
        o.mArgs.push_back(a);
      }
      continue;
    }
    std::string name = a, value;
    bool hasValue = false;
    if (std::size_t eq = a.find('='); eq != std::string::npos) {
      name = a.substr(0, eq);
      value = a.substr(eq + 1);
      hasValue = true;
    }
    auto takeValue = [&]() -> bool {
      if (hasValue) return true;
      if (i + 1 >= args.size()) return false;
      value = args[++i];
      return true;
    };
    if (name == "--") {
      optionsEnded = true;
    } else if (name == "--help" || name == "-h") {
      o.mHelp = true;
    } else if (name == "--verbose" || name == "-v") {
      o.mVerbose = true;
    } else if (name == "--trace") {
      o.mTrace = true;
    } else if (name == "--config-dir") {
      if (!takeValue() || value.empty()) r.mError = "--config-dir needs a folder";
      else o.mConfigDir = value;
    } else if (name == "--seed") {
      std::uint64_t seed = 0;
      if (!takeValue() || !parseSeed(value, seed)) r.mError = "--seed needs a whole number";
      else o.mSeed = seed;
    } else if (commandSeen) {
      o.mArgs.push_back(a);  // the subcommand's own option
    } else if (const BareOption* bare = findBareOption(name)) {
      o.mArgs.push_back(a);  // the game's own option, checked by the window back end
      if (bare->mTakesValue && !hasValue && i + 1 < args.size()) o.mArgs.push_back(args[++i]);
    } else {
      r.mError = "unknown option " + quoteForTerminal(a, NAME_LIMIT);
    }
    if (!r.mError.empty()) return r;
  }
  return r;
}

void applyOptions(const GlobalOptions& o) {
  setVerbose(o.mVerbose);
  if (o.mTrace) trace().setEcho(stdout);
  if (o.mSeed) sharedRandom().reseed(*o.mSeed);
}

}  // namespace ft
