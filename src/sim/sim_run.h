// A headless run of the table with the automatic player, for `fifteen-two sim` and for tests.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/game_time.h"
#include "sim/auto_player.h"
#include "table/game_state.h"

namespace ft {

class App;
class Harness;

struct SimOptions {
  std::uint64_t mPlayerSeed = 0;          // the automatic player's choices
  PlayerPolicy mPolicy = PlayerPolicy::Auto;
  std::optional<GameState> mUntil;        // stop as soon as the table enters this phase
  GameTime mTimeLimit = seconds(3600.0);  // stop a run that makes no headway
  bool mFromTitle = false;                // start on the title screen and press play
};

struct SimResult {
  bool mReachedUntil = false;
  std::optional<GameState> mLastState;  // the table's phase when the run stopped
  GameTime mEndTime{0};
  int mTaps = 0;
};

// Loads "GameScene" into the harness and runs it step by step until the phase is reached,
// the table is gone (the player left) or the time limit passes.
SimResult runSim(Harness& harness, const SimOptions& options);

// The automatic player's seed in a run whose shuffles are seeded with runSeed: a generator
// of its own, so that `sim --seed S` and `--screenshot --seed S` play the same match.
inline std::uint64_t playerSeedFor(std::uint64_t runSeed) { return runSeed ^ 0x9e3779b97f4a7c15ULL; }

// Registers every screen a headless run may reach.
void registerSimScreens(App& app);

}  // namespace ft
