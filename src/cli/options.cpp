// Declaring, reading and applying the shared options.
#include "cli/options.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdlib>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/trace.h"

namespace ft {

namespace {

// Takes the shared options through three steps that must run in order: they are bound to raw
// fields, read into GlobalOptions or answered with a message, and then applied to process-wide
// state. The seed stays text until the second step, so a bad one is refused in this program's own
// words.
bool parseSeed(const std::string& text, std::uint64_t& out) {
  // strtoull accepts a minus sign and wraps the value: "-1" would become 18446744073709551615.
  if (text.empty() || text[0] == '-') return false;
  errno = 0;
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 10);
  // errno reports a number beyond 64 bits; a character left at `end` means trailing text, as in
  // "12x".
  if (errno != 0 || *end != '\0') return false;
  out = v;
  return true;
}

}  // namespace

void declareGlobalOptions(CLI::App& app, GlobalArguments& a) {
  app.add_flag("-v,--verbose", a.mVerbose, "print the debug log (progress lines) to stderr");
  app.add_flag("--trace", a.mTrace, "print the event trace to stdout, one line per event");
  app.add_option("--config-dir", a.mConfigDir,
                 "keep the settings file in DIR (else $FIFTEEN_TWO_CONFIG_DIR, else the platform's preferences folder)")
      ->type_name("DIR");
  app.add_option("--seed", a.mSeed, "seed the shared random generator with N (default: the clock)")->type_name("N");
}

std::string readGlobalOptions(const GlobalArguments& a, GlobalOptions& o) {
  o.mVerbose = a.mVerbose;
  o.mTrace = a.mTrace;
  if (a.mConfigDir) {
    // A refusal returns at once, leaving `o` partly filled.
    if (a.mConfigDir->empty()) return "--config-dir needs a folder";
    o.mConfigDir = a.mConfigDir;
  }
  if (a.mSeed) {
    std::uint64_t seed = 0;
    if (!parseSeed(*a.mSeed, seed)) return "--seed needs a whole number";
    o.mSeed = seed;
  }
  return {};
}

void applyOptions(const GlobalOptions& o) {
  setVerbose(o.mVerbose);
  if (o.mTrace) trace().setEcho(stdout);
  if (o.mSeed) sharedRandom().reseed(*o.mSeed);
}

}  // namespace ft
