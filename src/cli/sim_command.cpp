// `fifteen-two sim`: a headless table played by the automatic player, with its trace.
#include <cstdio>
#include <string>

#include "cli/command.h"
#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "sim/sim_run.h"
#include "table/game_state.h"

namespace ft {

namespace {


int runSimCommand(const CommandContext& context) {
  SimOptions options;
  const std::vector<std::string>& args = context.mOptions.mArgs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--until" && i + 1 < args.size()) {
      options.mUntil = parseGameState(args[++i]);
      if (!options.mUntil) {
        std::fprintf(context.mErr, "fifteen-two sim: unknown phase \"%s\" (PICKMODE, CRIBMODE, PEGMODE, SHOWMODE)\n",
                     args[i].c_str());
        return 2;
      }
    } else {
      std::fprintf(context.mErr, "fifteen-two sim: unknown argument \"%s\"\n", args[i].c_str());
      return 2;
    }
  }
  const std::uint64_t seed = context.mOptions.mSeed ? *context.mOptions.mSeed : clockSeed();
  sharedRandom().reseed(seed);
  options.mPlayerSeed = playerSeedFor(seed);

  HarnessOptions harnessOptions;
  if (context.mOptions.mConfigDir) harnessOptions.mConfigDir = *context.mOptions.mConfigDir;
  Harness harness(registerSimScreens, harnessOptions);
  const SimResult result = runSim(harness, options);
  if (options.mUntil && !result.mReachedUntil) {
    std::fprintf(context.mErr, "fifteen-two sim: %s not reached\n", std::string(gameStateName(*options.mUntil)).c_str());
    return 1;
  }
  return 0;
}

}  // namespace

Command simCommand() {
  return Command{"sim", "[--until PHASE]",
                 "play headless with an automatic player (--seed S for the deal and its choices, --trace to print)",
                 runSimCommand};
}

}  // namespace ft
