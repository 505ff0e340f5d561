// Every kind of automatic player a whole-match test runs, and the options of one such run.
#pragma once

#include <cstdint>

#include "platform/random.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"

namespace ft::test {

struct PlayerKind {
  const char* name;
  PlayerPolicy policy;
  bool fuzz;
  bool allowQuit;  // a match left through the quit dialog is not judged; the next one is
};

inline constexpr PlayerKind PLAYER_KINDS[] = {{"auto", PlayerPolicy::Auto, false, false},
                                              {"random", PlayerPolicy::Random, false, false},
                                              {"drag", PlayerPolicy::Drag, false, false},
                                              {"fuzz", PlayerPolicy::Auto, true, false},
                                              {"fuzz leaving by the quit dialog", PlayerPolicy::Auto, true, true}};

// Reseeds the shared generator, as `sim --seed` does, and gives the run's options.
inline MatchOptions seededRunOf(std::uint64_t seed, const PlayerKind& kind, int matches) {
  sharedRandom().reseed(seed);
  MatchOptions options;
  options.mMatches = matches;
  options.mPlayerSeed = playerSeedFor(seed);
  options.mPolicy = kind.policy;
  if (kind.fuzz) options.mFuzz = FuzzOptions{kind.allowQuit};
  return options;
}

}  // namespace ft::test
