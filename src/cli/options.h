// The options every fifteen-two command shares: --help, --verbose, --trace, --config-dir, --seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ft {

struct GlobalOptions {
  bool mHelp = false;
  bool mVerbose = false;
  bool mTrace = false;
  std::optional<std::string> mConfigDir;
  std::optional<std::uint64_t> mSeed;
  // The subcommand's name ("" for the game itself) and its own arguments.
  std::string mCommand;
  std::vector<std::string> mArgs;
};

struct ParsedOptions {
  GlobalOptions mOptions;
  std::string mError;  // empty when the command line made sense
};

// Global options may come before or after the subcommand's name; "--" ends them.
ParsedOptions parseOptions(const std::vector<std::string>& args);

// Applies --verbose, --trace and --seed to the process's log, trace and shared generator.
void applyOptions(const GlobalOptions& options);

}  // namespace ft
