// `fifteen-two sim`: a headless table played by the automatic player, with its trace.
//
// With --until it stops at a phase of the first hand; otherwise it plays --matches whole
// matches, checks the table's invariants after every step, prints one line per match and a
// summary, and on a broken invariant prints the trace's tail and the invariant to standard
// error and exits 1.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/command.h"
#include "cli/option_checks.h"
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
#include "save/match_store.h"

namespace ft {

namespace {

// Turns the typed options into a headless run and its outcome into an exit status: 0 for a
// finished run, 2 for refused options, 1 for a broken invariant, a failed write or a phase not
// reached. Two runners share the work, runSim for --until and runMatches for whole matches, and
// both get their settings from one reading of the arguments. The shared generator, the statistics
// switch and the match saving are process-wide, so they are set before the harness is built.
// Nothing is played until the options have passed their checks.
constexpr std::size_t TRACE_TAIL_LINES = 40;

std::string shown(const std::string& given) { return quoteForTerminal(given, NAME_LIMIT); }

std::optional<int> parseCount(const std::string& text) {
  // Nine digits give at most 999999999, which fits an int, so stoi cannot throw. "007" is read as
  // 7, while "0" passes this test and is refused below.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(text);
  return n > 0 ? std::optional<int>(n) : std::nullopt;
}

// The options as given; runSimCommand reads them.
struct SimArguments {
  // An empty optional means the option was not given. The values stay text so that runSimCommand
  // can refuse them in its own words; the speed is a number because its validator already does so.
  std::optional<std::string> mMatches, mPlayer, mLevel, mPlayerLevel, mPhaseLimit, mUntil;
  bool mAllowQuit = false;
  bool mFromTitle = false;
  bool mRecordStats = false;  // count the run's matches into the statistics file
  bool mResumable = false;
  bool mResume = false;
  std::optional<double> mSpeed;
};

void declareSimOptions(CLI::App& app, SimArguments& a) {
  app.add_option("--matches", a.mMatches, "play N whole matches (default 1)")->type_name("N");
  app.add_option("--player", a.mPlayer,
                 "who takes the person's turns: auto (default), random, drag, or fuzz, which adds a storm of "
                 "taps, drags and back presses, never the quit dialog's Yes unless --allow-quit")
      ->type_name("auto|random|drag|fuzz");
  app.add_flag("--allow-quit", a.mAllowQuit, "let the fuzzing finger press the quit dialog's Yes");
  app.add_option("--level", a.mLevel, "the computer's level (else the stored one, else easy)")
      ->type_name("easy|medium|hard");
  app.add_option("--player-level", a.mPlayerLevel, "the automatic player throws and lays by that level's rules")
      ->type_name("easy|medium|hard");
  app.add_flag("--from-title", a.mFromTitle, "start on the title screen and press play");
  app.add_option("--phase-limit", a.mPhaseLimit, "a phase lasting over S game seconds (900) is a stall")
      ->type_name("S");
  app.add_option("--until", a.mUntil, "stop when the first hand reaches PHASE (PICKMODE, CRIBMODE, PEGMODE, SHOWMODE)")
      ->type_name("PHASE");
  app.add_flag("--record-stats", a.mRecordStats, "count the run's matches into the statistics of --config-dir");
  app.add_flag("--resumable", a.mResumable, "save the match into --config-dir after every move, as the game does");
  app.add_flag("--resume", a.mResume, "open the table at the match saved in --config-dir and go on saving");
  app.add_option("--speed", a.mSpeed, "run at X game seconds per wall second (default: as fast as it can)")
      ->type_name("X")
      ->check(positiveNumber());
}

// The run saves its match as the game does only when asked, and then into --config-dir; a
// resumed run opens at the saved match and goes on saving. 0, or the exit status of a refusal.
int prepareSaving(const CommandContext& context, const SimArguments& saving, const HarnessOptions& harnessOptions,
                  MatchOptions& matchOptions, const SimOptions& options) {
  // Set ahead of the early returns, since the speed applies whether or not the match is saved.
  matchOptions.mSpeed = saving.mSpeed;
  // Both fields are written on each call, so nothing from an earlier run in the same process
  // carries over.
  matchSaving().mEnabled = saving.mResumable || saving.mResume;
  matchSaving().mToResume.reset();
  if (!matchSaving().mEnabled) return 0;
  // This tests the folder the harness will use, not the option as typed: a folder that could not
  // be used was left out there and is refused here.
  if (!harnessOptions.mConfigDir) {
    std::fprintf(context.mErr, "fifteen-two sim: %s needs a usable --config-dir to keep the match in\n",
                 saving.mResume ? "--resume" : "--resumable");
    return 2;
  }
  if (!saving.mResume) return 0;
  if (options.mFromTitle) {
    std::fputs("fifteen-two sim: --resume opens the table at the saved match; --from-title does not go with it\n",
               context.mErr);
    return 2;
  }
  const MatchStore store(*harnessOptions.mConfigDir);
  std::error_code ec;
  // Looked up before load(), because a refused file is kept under another name and might then pass
  // for one that was never there. With the error code the lookup does not throw, and a failed one
  // counts as absent.
  const bool present = std::filesystem::exists(store.filePath(), ec);
  matchSaving().mToResume = store.load();
  if (matchSaving().mToResume) return 0;
  const std::string file = escapeForTerminal(store.filePath().string());
  if (present)
    std::fprintf(context.mErr, "fifteen-two sim: the saved match %s was refused (kept as %s%s; --verbose says why)\n",
                 file.c_str(), file.c_str(), MatchStore::REFUSED_SUFFIX);
  else
    std::fprintf(context.mErr, "fifteen-two sim: no saved match in %s\n",
                 escapeForTerminal(harnessOptions.mConfigDir->string()).c_str());
  return 2;
}

int runMatchesCommand(const CommandContext& context, Harness& harness, MatchOptions matchOptions, std::uint64_t seed) {
  std::FILE* out = context.mOut;
  // The stream pointer is captured by value, and each line is printed as the runner reports it
  // instead of being collected for the end.
  matchOptions.mOnMatch = [out](const std::string& line) { std::fprintf(out, "%s\n", line.c_str()); };
  // Only the tail is ever shown: the trace keeps no more, in lines whose memory is used again.
  struct KeepTail {
    // A guard: the destructor sets the trace's limit back to 0 on whichever return is taken. The
    // tail printed below is read while the guard still stands.
    Trace& mTrace;
    explicit KeepTail(Trace& t) : mTrace(t) { mTrace.setKeepingLast(TRACE_TAIL_LINES); }
    ~KeepTail() { mTrace.setKeepingLast(0); }
  } keepTail(harness.trace());
  const auto started = std::chrono::steady_clock::now();
  const MatchesResult result = runMatches(harness, matchOptions);
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Guards the division in case the clock shows no time passed; 10 matches in 4 seconds give 2.5.
  const double rate = wallSeconds > 0 ? static_cast<double>(result.mMatches.size()) / wallSeconds : 0.0;
  std::fprintf(out, "%s\n", summaryLine(result, rate).c_str());
  if (result.mFuzzCounts) std::fprintf(out, "%s\n", fuzzLine(*result.mFuzzCounts, result.mLeft).c_str());
  // Cleared first so that an older error is not taken for a failure of this flush. A broken
  // invariant takes precedence: the write failure is then not reported, and the trace's tail is.
  errno = 0;
  if (std::fflush(out) != 0 && errno != 0 && !result.mViolation) {
    std::fprintf(context.mErr, "fifteen-two sim: could not write standard output: %s\n", std::strerror(errno));
    return 1;
  }
  if (!result.mViolation) return 0;
  // The result's matches are counted and one is added: with 4 in the list, the message names match
  // 5. The seed is printed even when it came from the clock, so that the run can be repeated with
  // --seed.
  std::fprintf(context.mErr, "fifteen-two sim: seed %llu, match %zu\n", static_cast<unsigned long long>(seed),
               result.mMatches.size() + 1);
  const std::vector<std::string>& lines = harness.trace().lines();
  // Comparing before subtracting keeps the unsigned difference from wrapping: 55 lines start at
  // index 15, 12 lines at 0.
  const std::size_t from = lines.size() > TRACE_TAIL_LINES ? lines.size() - TRACE_TAIL_LINES : 0;
  for (std::size_t i = from; i < lines.size(); ++i) std::fprintf(context.mErr, "%s\n", lines[i].c_str());
  std::fprintf(context.mErr, "fifteen-two sim: invariant broken: %s\n", result.mViolation->c_str());
  return 1;
}

// Reads the options one by one and returns 2 at the first that is wrong. Combinations are tested
// afterwards, since they depend on values read earlier, such as the player's policy. Seeding,
// folders and saving come next, and the harness last.
int runSimCommand(const CommandContext& context, const SimArguments& a) {
  SimOptions options;
  MatchOptions matchOptions;
  const bool allowQuit = a.mAllowQuit;
  std::optional<Level> level;
  if (a.mMatches) {
    const std::optional<int> n = parseCount(*a.mMatches);
    if (!n) {
      std::fprintf(context.mErr, "fifteen-two sim: --matches needs a positive number, not %s\n", shown(*a.mMatches).c_str());
      return 2;
    }
    matchOptions.mMatches = *n;
  }
  if (a.mPlayer == "fuzz") {
    // From here on, a filled mFuzz is what marks a fuzzing run; the checks below ask for it rather
    // than for the player's name.
    matchOptions.mFuzz = matchOptions.mFuzz.value_or(FuzzOptions{});
  } else if (a.mPlayer) {
    const std::optional<PlayerPolicy> policy = parsePlayerPolicy(*a.mPlayer);
    if (!policy) {
      std::fprintf(context.mErr, "fifteen-two sim: unknown player %s (auto, random, drag, fuzz)\n", shown(*a.mPlayer).c_str());
      return 2;
    }
    // The policy goes to both option sets, because --until, which decides between the runners, has
    // not been read yet.
    matchOptions.mPolicy = *policy;
    options.mPolicy = *policy;
  }
  if (a.mLevel) {
    // Kept aside until the harness exists, because the level is written into the harness's
    // settings.
    level = parseLevel(*a.mLevel);
    if (!level) {
      std::fprintf(context.mErr, "fifteen-two sim: unknown level %s (easy, medium, hard)\n", shown(*a.mLevel).c_str());
      return 2;
    }
  }
  if (a.mPlayerLevel) {
    // parseLevel's empty answer lands straight in the option, so the test below tells a bad name
    // from a good one.
    matchOptions.mPlayerLevel = parseLevel(*a.mPlayerLevel);
    if (!matchOptions.mPlayerLevel) {
      std::fprintf(context.mErr, "fifteen-two sim: unknown player level %s (easy, medium, hard)\n",
                   shown(*a.mPlayerLevel).c_str());
      return 2;
    }
  }
  if (a.mPhaseLimit) {
    const std::optional<int> limit = parseCount(*a.mPhaseLimit);
    if (!limit) {
      std::fprintf(context.mErr, "fifteen-two sim: --phase-limit needs a positive number of seconds, not %s\n",
                   shown(*a.mPhaseLimit).c_str());
      return 2;
    }
    matchOptions.mPhaseLimit = seconds(*limit);
  }
  if (a.mFromTitle) {
    options.mFromTitle = true;
    matchOptions.mFromTitle = true;
  }
  if (a.mUntil) {
    options.mUntil = parseGameState(*a.mUntil);
    if (!options.mUntil) {
      std::fprintf(context.mErr, "fifteen-two sim: unknown phase %s (PICKMODE, CRIBMODE, PEGMODE, SHOWMODE)\n",
                   shown(*a.mUntil).c_str());
      return 2;
    }
  }
  // Allowing the quit press means something for the fuzzing finger alone, so without it the flag
  // is refused instead of being silently ignored.
  if (allowQuit && !matchOptions.mFuzz) {
    std::fputs("fifteen-two sim: --allow-quit goes with --player fuzz\n", context.mErr);
    return 2;
  }
  // A run with --until goes through runSim, whose options are given no player level here, so the
  // flag would have no effect there.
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
    // Copied after the --until check, when it is settled that this is a fuzzing run of whole
    // matches.
    matchOptions.mFuzz->mAllowQuit = allowQuit;
  }
  // The seed is settled here even when none was typed, because it is needed three times: for the
  // shared generator, for the player's own seed and for the report of a broken invariant.
  const std::uint64_t seed = context.mOptions.mSeed ? *context.mOptions.mSeed : clockSeed();
  sharedRandom().reseed(seed);
  // The player's seed is derived from the run's, so one --seed fixes both the deal and the
  // player's choices.
  options.mPlayerSeed = playerSeedFor(seed);
  matchOptions.mPlayerSeed = options.mPlayerSeed;

  HarnessOptions harnessOptions;
  // As in the game: a folder that cannot be used is said once; one that is there is still read.
  if (context.mOptions.mConfigDir) {
    const std::filesystem::path folder = *context.mOptions.mConfigDir;
    if (const std::string error = prepareSettingsFolder(folder); !error.empty())
      std::fprintf(context.mErr, "fifteen-two sim: %s; the settings will not be kept\n", error.c_str());
    std::error_code ec;
    // The folder is handed on only if it exists as a directory. Otherwise the harness gets none,
    // and --record-stats, --resumable and --resume are refused by the checks that follow.
    if (std::filesystem::is_directory(folder, ec)) harnessOptions.mConfigDir = folder;
  }
  if (a.mRecordStats && !harnessOptions.mConfigDir) {
    std::fputs("fifteen-two sim: --record-stats needs a settings folder that can be used (--config-dir)\n", context.mErr);
    return 2;
  }
  // Called on each run that gets this far, with false as well, so recording is not left on from an
  // earlier run.
  setStatisticsRecording(a.mRecordStats);
  // Must come before the harness is built, so that the match to resume is in place when a table
  // opens.
  if (const int refused = prepareSaving(context, a, harnessOptions, matchOptions, options); refused != 0)
    return refused;
  Harness harness(registerSimScreens, harnessOptions);
  // For this run only: a stored level is not rewritten unless the run writes its settings anyway.
  if (level) harness.settings().setInt(LEVEL_SETTING, settingOfLevel(*level));
  // Without --until the whole-match runner takes over, and its status is the command's. What
  // follows serves the stop at a phase.
  if (!options.mUntil) return runMatchesCommand(context, harness, matchOptions, seed);
  const SimResult result = runSim(harness, options);
  // The run can end without having come to the phase; that is a failure with status 1, not a
  // refusal of the options.
  if (options.mUntil && !result.mReachedUntil) {
    std::fprintf(context.mErr, "fifteen-two sim: %s not reached\n", std::string(gameStateName(*options.mUntil)).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

Command simCommand() {
  return Command{"sim",
                 "play whole matches headless with an automatic player, checking the table after every step "
                 "and printing a line per match and a summary (--seed S for the deal and its choices, --trace "
                 "to print the trace)",
                 [](CLI::App& app) -> CommandRun {
                   // CLI11 writes into these fields during the parse, after this function has
                   // returned. The returned function shares ownership, so the fields last until
                   // the command has run.
                   auto arguments = std::make_shared<SimArguments>();
                   declareSimOptions(app, *arguments);
                   return [arguments](const CommandContext& context) { return runSimCommand(context, *arguments); };
                 }};
}

}  // namespace ft
