// The one argument parser of every command (CLI11): how an app is set up, parsed and explained.
//
// Every command declares its options on a CLI::App: the root for the game itself, a subcommand
// for each of the others. Values that a rule of the game reads (a level, a phase, a player) are
// kept as text and read by the command, which says what it could not read in its own words;
// the rest are typed, and CLI11 reads them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace ft {

// Names after the program name: the root ("fifteen-two") and its subcommands ("fifteen-two sim").
std::string commandName(const CLI::App& app);

// Sets up `app` (a root or a subcommand about to get its options) the way every command here is:
// -h/--help its own flag, words it does not know kept for a message of ours, the last of a
// repeated option wins, the help text ours. A subcommand also hands the root's options on.
void configureParser(CLI::App& app);

// What the command line got wrong, and for which command.
struct ParseProblem {
  const CLI::App* mWhere = nullptr;
  std::string mMessage;  // "--size needs a value"
  bool mHint = false;    // worth a "(try --help)"
};

// Parses the arguments after the program name. Words that no command knows are a problem too.
std::optional<ParseProblem> parseArguments(CLI::App& app, const std::vector<std::string>& args);

// "fifteen-two sim: --matches needs a value", with " (try --help)" where it helps.
std::string problemLine(const ParseProblem& problem);

// The command's help: its usage, what it does, its options and subcommands, wrapped to 80 columns.
std::string helpText(const CLI::App& app);

// The subcommand the arguments named, else the root itself.
const CLI::App& chosenCommand(const CLI::App& root);

// Whether -h/--help was given to this app itself.
bool helpAsked(const CLI::App& app);

}  // namespace ft
