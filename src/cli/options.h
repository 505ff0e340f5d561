// The options every fifteen-two command shares: --help, --verbose, --trace, --config-dir, --seed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace ft {

struct GlobalOptions {
  bool mVerbose = false;
  bool mTrace = false;
  std::optional<std::string> mConfigDir;
  std::optional<std::uint64_t> mSeed;
};

// The shared options as given, before they are read.
struct GlobalArguments {
  bool mVerbose = false;
  bool mTrace = false;
  std::optional<std::string> mConfigDir;
  std::optional<std::string> mSeed;
};

// Declares them on the root app; they may come before or after the subcommand's name.
void declareGlobalOptions(CLI::App& app, GlobalArguments& arguments);

// Reads them: what is wrong with them ("--seed needs a whole number"), or empty.
std::string readGlobalOptions(const GlobalArguments& arguments, GlobalOptions& options);

// Applies --verbose, --trace and --seed to the process's log, trace and shared generator.
void applyOptions(const GlobalOptions& options);

}  // namespace ft
