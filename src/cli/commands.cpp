// The command table, --help and dispatch.
#include <cerrno>
#include <cstring>
#include <string>

#include "cli/command.h"
#include "platform/terminal_text.h"
#include "platform/trace.h"

namespace ft {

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

// A full disk or a closed standard output loses the command's answer: a failure too, unless
// the command failed already and said why.
int checkOutput(std::FILE* out, std::FILE* err, int status) {
  errno = 0;
  const bool flushed = std::fflush(out) == 0;
  if (status != 0 || (flushed && !std::ferror(out))) return status;
  int failure = !flushed ? errno : 0;
  if (failure == 0 && trace().echo() == out) failure = trace().echoFailure();
  const std::string why = failure != 0 ? std::strerror(failure) : "an earlier write failed";
  std::fprintf(err, "fifteen-two: could not write standard output: %s\n", why.c_str());
  return 1;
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
    return checkOutput(out, err, 0);
  }
  for (const Command& c : commandTable()) {
    if (c.mName != o.mCommand) continue;
    applyOptions(o);
    return checkOutput(out, err, c.mRun(CommandContext{o, hooks, out, err}));
  }
  std::fprintf(err, "fifteen-two: unknown command %s (try --help)\n", quoteForTerminal(o.mCommand, NAME_LIMIT).c_str());
  return 2;
}

}  // namespace ft
