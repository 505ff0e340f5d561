// The command table of fifteen-two: one entry per subcommand, each in its own file.
//
// To add a subcommand: write src/cli/<name>_command.cpp defining a function that
// returns its Command, declare it below and list it in commandTable() (commands.cpp).
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "cli/options.h"

namespace ft {

// What the executable links in beyond the core: the window back end, once built.
struct CliHooks {
  std::function<int(const GlobalOptions&)> mRunWindow;
  // The platform's preferences folder, the settings' last default; may be empty.
  std::function<std::optional<std::filesystem::path>()> mPreferenceFolder;
};

struct CommandContext {
  const GlobalOptions& mOptions;
  const CliHooks& mHooks;
  std::FILE* mOut;
  std::FILE* mErr;
};

struct Command {
  std::string mName;     // "" is the game itself
  std::string mUsage;    // arguments after the name, for --help
  std::string mSummary;  // one line for --help
  std::function<int(const CommandContext&)> mRun;
};

// Every subcommand, in the order --help lists them.
const std::vector<Command>& commandTable();

Command playCommand();
Command simCommand();
Command countCommand();
Command statsCommand();

// Runs the command line (without the program name); the exit status.
int runCli(const std::vector<std::string>& args, const CliHooks& hooks, std::FILE* out = stdout,
           std::FILE* err = stderr);

}  // namespace ft
