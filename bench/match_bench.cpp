// Speed of whole headless matches: matches per second, with the table's invariants after every step,
// for the automatic player, the random one and the fuzz storm.
#include <benchmark/benchmark.h>

#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"

namespace ft {
namespace {

void wholeMatches(benchmark::State& state, PlayerPolicy policy, bool fuzz = false) {
  std::uint64_t seed = 1;
  std::int64_t matches = 0;
  for (auto _ : state) {
    sharedRandom().reseed(seed);
    Harness harness(registerSimScreens);
    MatchOptions options;
    options.mMatches = static_cast<int>(state.range(0));
    options.mPlayerSeed = playerSeedFor(seed);
    options.mPolicy = policy;
    if (fuzz) options.mFuzz = FuzzOptions{};
    const MatchesResult result = runMatches(harness, options);
    if (result.mViolation) state.SkipWithError(result.mViolation->c_str());
    matches += static_cast<std::int64_t>(result.mMatches.size());
    ++seed;
  }
  state.SetItemsProcessed(matches);
  state.counters["matches/s"] = benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
}

void autoPlayerMatches(benchmark::State& state) { wholeMatches(state, PlayerPolicy::Auto); }
void randomPlayerMatches(benchmark::State& state) { wholeMatches(state, PlayerPolicy::Random); }
// The storm of taps and drags through the real input path, hit tests and all.
void fuzzPlayerMatches(benchmark::State& state) { wholeMatches(state, PlayerPolicy::Auto, true); }

BENCHMARK(autoPlayerMatches)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(randomPlayerMatches)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(fuzzPlayerMatches)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ft
