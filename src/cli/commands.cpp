// The command table, --help and dispatch.
#include <string>

#include "cli/command.h"

namespace ft {

const std::vector<Command>& commandTable() {
  static const std::vector<Command> table = {
      playCommand(),
      simCommand(),
      countCommand(),
  };
  return table;
}

namespace {

void printHelp(std::FILE* out) {
  std::fputs(
      "usage: fifteen-two [options] [command [arguments]]\n"
      "\n"
      "Two-handed cribbage against the computer, to 121 points.\n"
      "\n"
      "options:\n"
      "  -h, --help            show this help and exit\n"
      "  -v, --verbose         print the debug log (progress lines) to stderr\n"
      "      --trace           print the event trace to stdout, one line per event\n"
      "      --config-dir DIR  keep the settings file in DIR (else $FIFTEEN_TWO_CONFIG_DIR,\n"
      "                        else the platform's preferences folder)\n"
      "      --seed N          seed the shared random generator with N (default: the clock)\n"
      "\n"
      "commands:\n",
      out);
  for (const Command& c : commandTable()) {
    std::string left = c.mName.empty() ? "(none)" : c.mName;
    if (!c.mUsage.empty()) left += " " + c.mUsage;
    std::fprintf(out, "  %-20s  %s\n", left.c_str(), c.mSummary.c_str());
  }
}

}  // namespace

int runCli(const std::vector<std::string>& args, const CliHooks& hooks, std::FILE* out,
           std::FILE* err) {
  ParsedOptions parsed = parseOptions(args);
  if (!parsed.mError.empty()) {
    std::fprintf(err, "fifteen-two: %s (try --help)\n", parsed.mError.c_str());
    return 2;
  }
  const GlobalOptions& o = parsed.mOptions;
  if (o.mHelp) {
    printHelp(out);
    return 0;
  }
  for (const Command& c : commandTable()) {
    if (c.mName != o.mCommand) continue;
    applyOptions(o);
    return c.mRun(CommandContext{o, hooks, out, err});
  }
  std::fprintf(err, "fifteen-two: unknown command \"%s\" (try --help)\n", o.mCommand.c_str());
  return 2;
}

}  // namespace ft
