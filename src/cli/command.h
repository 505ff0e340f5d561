// The command table of fifteen-two: one entry per subcommand, each in its own file.
//
// To add a subcommand: write src/cli/<name>_command.cpp defining a function that returns its
// Command, declare it below and list it in commandTable() (commands.cpp). Its mDeclare puts its
// options on the CLI11 app it is given and returns the run that reads them (sim_command.cpp is
// the model); the shared options, --help and the messages for words nobody knows come with it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "cli/options.h"
#include "cli/window_options.h"

namespace CLI {
class App;
}  // namespace CLI

namespace ft {

// What the executable links in beyond the core: the window back end, once built.
struct CliHooks {
  std::function<int(const GlobalOptions&, const WindowCommand&)> mRunWindow;
  // The platform's preferences folder, the settings' last default; may be empty.
  std::function<std::optional<std::filesystem::path>()> mPreferenceFolder;
};

struct CommandContext {
  const GlobalOptions& mOptions;
  const CliHooks& mHooks;
  std::FILE* mOut;
  std::FILE* mErr;
};

using CommandRun = std::function<int(const CommandContext&)>;

struct Command {
  std::string mName;     // "" is the game itself, whose options sit on the root
  std::string mSummary;  // for --help, wrapped there
  // Declares the command's options on `app` and returns its run, which reads what they parsed.
  std::function<CommandRun(CLI::App& app)> mDeclare;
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
