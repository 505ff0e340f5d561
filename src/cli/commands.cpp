// The command table, --help and dispatch.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/command.h"
#include "cli/parser.h"
#include "platform/terminal_text.h"
#include "platform/trace.h"

namespace ft {

// Turns a command line into at most one command's run and an exit status. Each table entry first
// declares its options, the nameless game on the root and the others on subcommands, and returns
// the run that reads them after the parse. Usage errors and help end the path before a run; help
// and runs finish with a flush whose failure turns success into status 1.
const std::vector<Command>& commandTable() {
  static const std::vector<Command> table = {
      playCommand(),
      simCommand(),
      countCommand(),
      statsCommand(),
  };
  return table;
}

namespace {

constexpr const char* PROGRAM = "fifteen-two";
constexpr const char* DESCRIPTION = "Two-handed cribbage against the computer, to 121 points.";
constexpr int EXIT_USAGE = 2;

// A full disk or a closed standard output loses the command's answer: a failure too, unless
// the command failed already and said why.
int checkOutput(std::FILE* out, std::FILE* err, int status) {
  // Cleared so that a failed flush is not explained by an older error.
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  if (status != 0 || (flushed && !std::ferror(out))) return status;
  int failure = !flushed ? errno : 0;
  // A flush can succeed although an earlier write failed; errno then says nothing, so the trace is
  // asked when it echoes to this stream.
  if (failure == 0 && trace().echo() == out) failure = trace().echoFailure();
  const std::string why = failure != 0 ? std::strerror(failure) : "an earlier write failed";
  std::fprintf(err, "fifteen-two: could not write standard output: %s\n", why.c_str());
  return 1;
}

int usageError(std::FILE* err, const std::string& line) {
  std::fprintf(err, "%s\n", line.c_str());
  return EXIT_USAGE;
}

}  // namespace

int runCli(const std::vector<std::string>& args, const CliHooks& hooks, std::FILE* out, std::FILE* err) {
  CLI::App root(DESCRIPTION, PROGRAM);
  configureParser(root);
  // Zero subcommands is valid: the game itself runs on the root.
  root.require_subcommand(0, 1);
  GlobalArguments globals;
  declareGlobalOptions(root, globals);
  // Each command's options go on its own app; the game's own on the root, in a group of theirs.
  std::vector<std::pair<CLI::App*, CommandRun>> runs;
  std::vector<const CLI::Option*> gameOptions;
  for (const Command& c : commandTable()) {
    if (c.mName.empty()) {
      // Marks where the game's options begin: with 5 on the root before and 8 after, the last 3
      // are the game's.
      const std::size_t before = root.get_options().size();
      runs.emplace_back(&root, c.mDeclare(root));
      const auto all = root.get_options();
      gameOptions.assign(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
      continue;
    }
    CLI::App* sub = root.add_subcommand(c.mName, c.mSummary);
    configureParser(*sub);
    runs.emplace_back(sub, c.mDeclare(*sub));
  }
  if (const auto problem = parseArguments(root, args)) return usageError(err, problemLine(*problem));
  const CLI::App* chosen = &chosenCommand(root);
  // The game's own options do not go with another command.
  if (chosen != &root) {
    for (const CLI::Option* o : gameOptions) {
      // The root parses these even when a subcommand is chosen, so their use is refused here.
      if (o->count() == 0) continue;
      return usageError(err, problemLine(ParseProblem{chosen, "unknown option " + quoteForTerminal(o->get_name(false, false), NAME_LIMIT), true}));
    }
  }
  if (helpAsked(root) || helpAsked(*chosen)) {
    std::fputs(helpText(helpAsked(root) ? root : *chosen).c_str(), out);
    return checkOutput(out, err, 0);
  }
  GlobalOptions options;
  // Read after the help check, so a bad global value found here does not keep help from printing.
  if (const std::string problem = readGlobalOptions(globals, options); !problem.empty())
    return usageError(err, problemLine(ParseProblem{&root, problem, true}));
  for (const auto& [app, run] : runs) {
    if (app != chosen) continue;
    applyOptions(options);
    return checkOutput(out, err, run(CommandContext{options, hooks, out, err}));
  }
  return usageError(err, problemLine(ParseProblem{&root, "no such command", true}));
}

}  // namespace ft
