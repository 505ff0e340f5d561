// The one parser of every command: what it refuses and in which words, help that wraps, and
// what the game's own options hand to the window.
#include "cli/parser.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/option_checks.h"

namespace ft {
namespace {

// Checks how command lines are parsed, refused and explained, and what reaches the game's window.
// Most tests pass a list of words to runCli, which writes to two temporary files that are then
// read back and compared. The window is replaced by a hook that records its options. The last test
// goes below runCli and gives a small CLI11 parser to configureParser and parseArguments, to see
// how messages for typed options are worded.
struct CliRun {
  int status = 0;
  std::string out;
  std::string err;
};

// The rewind is needed because writing left the position at the end, and C requires a reposition
// between writing and reading. Closing also deletes the temporary file, so each file can be read
// back only once. The character is held as an int to keep EOF apart from a 0xFF byte.
std::string readBack(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

CliRun run(const std::vector<std::string>& args, const CliHooks& hooks = {}) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  CliRun r;
  r.status = runCli(args, hooks, out, err);
  r.out = readBack(out);
  r.err = readBack(err);
  return r;
}

TEST(CommandLine, RefusesWithOneLineNamingTheCommand) {
  struct Case {
    std::vector<std::string> args;
    std::string line;
  };
  // The name at the start of the line tells which parser refused. --seed is shared, so it may
  // follow "sim" but is still reported under the program's name, while --size and --fullscreen
  // belong to the game and are unknown to "sim" even when given before it. After "--" the word
  // "sim" no longer picks a command.
  const std::vector<Case> cases = {
      {{"--bogus"}, "fifteen-two: unknown option '--bogus' (try --help)"},
      {{"plya"}, "fifteen-two: unknown command 'plya' (try --help)"},
      {{"--", "sim"}, "fifteen-two: unknown command 'sim' (try --help)"},
      {{"--seed", "twelve"}, "fifteen-two: --seed needs a whole number (try --help)"},
      {{"sim", "--seed", "-3"}, "fifteen-two: --seed needs a whole number (try --help)"},  // shared, after the name
      {{"--size"}, "fifteen-two: --size needs a value (try --help)"},
      {{"--size", "10x10"}, "fifteen-two: --size takes WIDTHxHEIGHT, e.g. 1280x720 (try --help)"},
      {{"--at", "3"}, "fifteen-two: --at needs --screenshot or --locate (try --help)"},
      {{"sim", "--matches"}, "fifteen-two sim: --matches needs a value"},
      {{"sim", "--matches", "0"}, "fifteen-two sim: --matches needs a positive number, not '0'"},
      {{"sim", "--player", "bot"}, "fifteen-two sim: unknown player 'bot' (auto, random, drag, fuzz)"},
      {{"sim", "--bogus"}, "fifteen-two sim: unknown option '--bogus' (try --help)"},
      {{"sim", "stray"}, "fifteen-two sim: unknown argument 'stray' (try --help)"},
      {{"sim", "count"}, "fifteen-two sim: unknown argument 'count' (try --help)"},  // one command a run
      {{"--size", "100x100", "sim"}, "fifteen-two sim: unknown option '--size' (try --help)"},
      {{"sim", "--fullscreen"}, "fifteen-two sim: unknown option '--fullscreen' (try --help)"},
      {{"count", "--fast", "5S"}, "fifteen-two count: unknown option '--fast' (try --help)"},
      {{"count", "--play", "--crib", "KC"}, "fifteen-two count: --play takes neither --crib nor --batch"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    const CliRun r = run(c.args);
    EXPECT_EQ(r.status, 2) << joined;
    // The whole error text is compared, so a second line or an added usage text would fail.
    EXPECT_EQ(r.err, c.line + "\n") << joined;
    EXPECT_EQ(r.out, "") << joined;
  }
}

TEST(CommandLine, HelpWrapsAndEachCommandHasItsOwn) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> holds;
  };
  // Asking for help wins over other mistakes: the unknown --bogus after --help still gives status
  // 0 and an empty error stream.
  const std::vector<Case> cases = {
      {{"--help"}, {"usage: fifteen-two ", "--seed N", "--screenshot FILE", "commands:", "  sim ", "  count "}},
      {{"-h", "sim"}, {"usage: fifteen-two [options]"}},  // the root's, asked first
      {{"sim", "--help"}, {"usage: fifteen-two sim", "--matches N", "--player auto|random|drag|fuzz", "--seed"}},
      {{"sim", "--help", "--bogus"}, {"usage: fifteen-two sim"}},  // help is help
      {{"count", "-h"}, {"usage: fifteen-two count", "--batch", "cards: rank"}},
  };
  for (const Case& c : cases) {
    const CliRun r = run(c.args);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    for (const std::string& text : c.holds) EXPECT_NE(r.out.find(text), std::string::npos) << text << "\n" << r.out;
    // Steps from line break to line break, with from at the start of the current line. Text after
    // the last break is not measured.
    std::size_t from = 0;
    for (std::size_t nl = r.out.find('\n'); nl != std::string::npos; from = nl + 1, nl = r.out.find('\n', from)) {
      // Columns, not bytes: the suit signs take three bytes and one column.
      std::size_t columns = 0;
      // UTF-8 continuation bytes have the form 10xxxxxx and are left out. A heart is E2 99 A5, of
      // which only E2 counts, so it adds one column and not three.
      for (std::size_t i = from; i < nl; ++i) columns += (static_cast<unsigned char>(r.out[i]) & 0xC0) != 0x80;
      EXPECT_LE(columns, 80u) << r.out.substr(from, nl - from);
    }
  }
}

TEST(CommandLine, TheGameGetsItsOptionsReadAndTheSharedOnesAfterAnyOrder) {
  std::optional<WindowCommand> given;
  std::optional<GlobalOptions> shared;
  CliHooks hooks;
  // The hook copies both structures into the optionals, so they can still be read after runCli has
  // returned.
  hooks.mRunWindow = [&](const GlobalOptions& o, const WindowCommand& c) {
    shared = o;
    given = c;
    return 0;
  };
  const CliRun r = run({"--scene=GameScene", "--seed", "12", "--size", "640x360", "--frames", "3"}, hooks);
  EXPECT_EQ(r.status, 0) << r.err;
  // Stops the test if the hook was never called, since the lines below read both optionals.
  ASSERT_TRUE(given && shared);
  EXPECT_EQ(given->mScene, "GameScene");
  EXPECT_EQ(given->mSize, std::make_pair(640, 360));
  EXPECT_EQ(given->mFrames, 3);
  EXPECT_FALSE(given->mScreenshotFile);
  EXPECT_EQ(shared->mSeed, 12u);
}

// A typed option, as a new one is added: CLI11 reads it, the messages are ours.
TEST(CommandLine, TypedOptionsAreRefusedInOurWords) {
  struct Case {
    std::vector<std::string> args;
    std::string message;  // empty: accepted
  };
  // The wording depends on how the option was declared. With a check, the check's words are used
  // even when the text is no number at all, as with "fast". With only a type name it is "takes R",
  // and with neither it is "needs a number". "inf" does parse as a double, so it is the check for
  // a positive number that must refuse it.
  const std::vector<Case> cases = {
      {{"--speed", "2.5", "--hands", "3"}, ""},
      {{"--speed", "fast"}, "--speed needs a positive number, not 'fast'"},
      {{"--ratio", "half"}, "--ratio takes R, not 'half'"},
      {{"--speed", "0"}, "--speed needs a positive number, not '0'"},
      {{"--speed", "inf"}, "--speed needs a positive number, not 'inf'"},
      {{"--hands", "1.5"}, "--hands needs a positive whole number, not '1.5'"},
      {{"--count", "many"}, "--count needs a number, not 'many'"},
      {{"--speed"}, "--speed needs a value"},
  };
  for (const Case& c : cases) {
    // Each case gets its own parser and variables, so no value or error carries over. CLI11 keeps
    // references to the variables and writes to them while parsing, so they must live until
    // parseArguments returns.
    CLI::App app("", "fifteen-two sim");
    configureParser(app);
    double speed = 0;
    int hands = 0, count = 0;
    app.add_option("--speed", speed, "game seconds per wall second")->type_name("X")->check(positiveNumber());
    app.add_option("--hands", hands, "hands")->check(positiveWholeNumber());
    app.add_option("--count", count, "a count");
    double ratio = 0;
    app.add_option("--ratio", ratio, "a ratio")->type_name("R");
    const auto problem = parseArguments(app, c.args);
    // No problem counts as an empty message, which is how an accepted case is written in the
    // table.
    EXPECT_EQ(problem ? problem->mMessage : "", c.message) << c.args.front();
  }
}

}  // namespace
}  // namespace ft
