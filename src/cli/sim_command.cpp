// `fifteen-two sim`: a headless table played by the automatic player, with its trace.
//
// With --until it stops at a phase of the first hand; otherwise it plays --matches whole
// matches, checks the table's invariants after every step, prints one line per match and a
// summary, and on a broken invariant prints the trace's tail and the invariant to standard
// error and exits 1.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "cli/command.h"
#include "match/level.h"
#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/terminal_text.h"
#include "platform/trace.h"
#include "sim/auto_player.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"
#include "stats/statistics_recording.h"
#include "table/game_state.h"

namespace ft {

namespace {

constexpr std::size_t TRACE_TAIL_LINES = 40;

std::string shown(const std::string& given) { return quoteForTerminal(given, NAME_LIMIT); }

bool needsValue(const std::string& option) {
  return option == "--matches" || option == "--player" || option == "--level" || option == "--player-level" || option == "--phase-limit" ||
         option == "--until";
}

std::optional<int> parseCount(const std::string& text) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(text);
  return n > 0 ? std::optional<int>(n) : std::nullopt;
}

int runMatchesCommand(const CommandContext& context, Harness& harness, MatchOptions matchOptions, std::uint64_t seed) {
  std::FILE* out = context.mOut;
  matchOptions.mOnMatch = [out](const std::string& line) { std::fprintf(out, "%s\n", line.c_str()); };
  const auto started = std::chrono::steady_clock::now();
  const MatchesResult result = runMatches(harness, matchOptions);
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const double rate = wallSeconds > 0 ? static_cast<double>(result.mMatches.size()) / wallSeconds : 0.0;
  std::fprintf(out, "%s\n", summaryLine(result, rate).c_str());
  if (result.mFuzzCounts) std::fprintf(out, "%s\n", fuzzLine(*result.mFuzzCounts, result.mLeft).c_str());
  errno = 0;
  if (std::fflush(out) != 0 && errno != 0 && !result.mViolation) {
    std::fprintf(context.mErr, "fifteen-two sim: could not write standard output: %s\n", std::strerror(errno));
    return 1;
  }
  if (!result.mViolation) return 0;
  std::fprintf(context.mErr, "fifteen-two sim: seed %llu, match %zu\n", static_cast<unsigned long long>(seed),
               result.mMatches.size() + 1);
  const std::vector<std::string>& lines = harness.trace().lines();
  const std::size_t from = lines.size() > TRACE_TAIL_LINES ? lines.size() - TRACE_TAIL_LINES : 0;
  for (std::size_t i = from; i < lines.size(); ++i) std::fprintf(context.mErr, "%s\n", lines[i].c_str());
  std::fprintf(context.mErr, "fifteen-two sim: invariant broken: %s\n", result.mViolation->c_str());
  return 1;
}

int runSimCommand(const CommandContext& context) {
  SimOptions options;
  MatchOptions matchOptions;
  bool allowQuit = false;
  bool recordStats = false;  // count the run's matches into the statistics file
  std::optional<Level> level;
  const std::vector<std::string>& args = context.mOptions.mArgs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--matches" && i + 1 < args.size()) {
      const std::optional<int> n = parseCount(args[++i]);
      if (!n) {
        std::fprintf(context.mErr, "fifteen-two sim: --matches needs a positive number, not %s\n", shown(args[i]).c_str());
        return 2;
      }
      matchOptions.mMatches = *n;
    } else if (args[i] == "--player" && i + 1 < args.size() && args[i + 1] == "fuzz") {
      ++i;
      matchOptions.mFuzz = matchOptions.mFuzz.value_or(FuzzOptions{});
    } else if (args[i] == "--level" && i + 1 < args.size()) {
      level = parseLevel(args[++i]);
      if (!level) {
        std::fprintf(context.mErr, "fifteen-two sim: unknown level %s (easy, medium, hard)\n", shown(args[i]).c_str());
        return 2;
      }
    } else if (args[i] == "--player-level" && i + 1 < args.size()) {
      matchOptions.mPlayerLevel = parseLevel(args[++i]);
      if (!matchOptions.mPlayerLevel) {
        std::fprintf(context.mErr, "fifteen-two sim: unknown player level %s (easy, medium, hard)\n",
                     shown(args[i]).c_str());
        return 2;
      }
    } else if (args[i] == "--record-stats") {
      recordStats = true;
    } else if (args[i] == "--allow-quit") {
      allowQuit = true;
    } else if (args[i] == "--phase-limit" && i + 1 < args.size()) {
      const std::optional<int> limit = parseCount(args[++i]);
      if (!limit) {
        std::fprintf(context.mErr, "fifteen-two sim: --phase-limit needs a positive number of seconds, not %s\n",
                     shown(args[i]).c_str());
        return 2;
      }
      matchOptions.mPhaseLimit = seconds(*limit);
    } else if (args[i] == "--player" && i + 1 < args.size()) {
      const std::optional<PlayerPolicy> policy = parsePlayerPolicy(args[++i]);
      if (!policy) {
        std::fprintf(context.mErr, "fifteen-two sim: unknown player %s (auto, random, drag, fuzz)\n", shown(args[i]).c_str());
        return 2;
      }
      matchOptions.mPolicy = *policy;
      options.mPolicy = *policy;
    } else if (args[i] == "--from-title") {
      options.mFromTitle = true;
      matchOptions.mFromTitle = true;
    } else if (args[i] == "--until" && i + 1 < args.size()) {
      options.mUntil = parseGameState(args[++i]);
      if (!options.mUntil) {
        std::fprintf(context.mErr, "fifteen-two sim: unknown phase %s (PICKMODE, CRIBMODE, PEGMODE, SHOWMODE)\n",
                     shown(args[i]).c_str());
        return 2;
      }
    } else if (needsValue(args[i]) && i + 1 == args.size()) {
      std::fprintf(context.mErr, "fifteen-two sim: %s needs a value\n", args[i].c_str());
      return 2;
    } else {
      std::fprintf(context.mErr, "fifteen-two sim: unknown argument %s (try --help)\n", shown(args[i]).c_str());
      return 2;
    }
  }
  if (allowQuit && !matchOptions.mFuzz) {
    std::fputs("fifteen-two sim: --allow-quit goes with --player fuzz\n", context.mErr);
    return 2;
  }
  if (matchOptions.mPlayerLevel &&
      (matchOptions.mFuzz || options.mUntil || matchOptions.mPolicy == PlayerPolicy::Random)) {
    std::fputs("fifteen-two sim: --player-level goes with whole matches of --player auto or drag\n", context.mErr);
    return 2;
  }
  if (matchOptions.mFuzz) {
    if (options.mUntil) {
      std::fputs("fifteen-two sim: --player fuzz plays whole matches; --until does not go with it\n", context.mErr);
      return 2;
    }
    matchOptions.mFuzz->mAllowQuit = allowQuit;
  }
  const std::uint64_t seed = context.mOptions.mSeed ? *context.mOptions.mSeed : clockSeed();
  sharedRandom().reseed(seed);
  options.mPlayerSeed = playerSeedFor(seed);
  matchOptions.mPlayerSeed = options.mPlayerSeed;

  HarnessOptions harnessOptions;
  // As in the game: a folder that cannot be used is said once; one that is there is still read.
  if (context.mOptions.mConfigDir) {
    const std::filesystem::path folder = *context.mOptions.mConfigDir;
    if (const std::string error = prepareSettingsFolder(folder); !error.empty())
      std::fprintf(context.mErr, "fifteen-two sim: %s; the settings will not be kept\n", error.c_str());
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) harnessOptions.mConfigDir = folder;
  }
  if (recordStats && !harnessOptions.mConfigDir) {
    std::fputs("fifteen-two sim: --record-stats needs a settings folder that can be used (--config-dir)\n", context.mErr);
    return 2;
  }
  setStatisticsRecording(recordStats);
  Harness harness(registerSimScreens, harnessOptions);
  // For this run only: a stored level is not rewritten unless the run writes its settings anyway.
  if (level) harness.settings().setInt(LEVEL_SETTING, settingOfLevel(*level));
  if (!options.mUntil) return runMatchesCommand(context, harness, matchOptions, seed);
  const SimResult result = runSim(harness, options);
  if (options.mUntil && !result.mReachedUntil) {
    std::fprintf(context.mErr, "fifteen-two sim: %s not reached\n", std::string(gameStateName(*options.mUntil)).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

Command simCommand() {
  return Command{"sim",
                 "[--matches N] [--player auto|random|drag|fuzz [--allow-quit]] [--level easy|medium|hard] "
                 "[--player-level easy|medium|hard] "
                 "[--from-title] [--phase-limit S] [--until PHASE] [--record-stats]",
                 "play whole matches headless with an automatic player, checking the table after every step "
                 "(--level: the computer's level, else the stored one, else easy; --player-level: the automatic "
                 "player throws and lays by that level's rules; --from-title: start on the title screen and press play; --seed S for the deal and its "
                 "choices, --trace to print); fuzz adds a storm of taps, drags and back presses, never the quit "
                 "dialog's Yes unless --allow-quit; a phase lasting over --phase-limit game seconds (900) is a stall; "
                 "--record-stats counts the run's matches into the statistics of --config-dir",
                 runSimCommand};
}

}  // namespace ft
