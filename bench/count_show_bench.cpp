// Speed of the show's count of one hand.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_cards.h"
#include "cards/card_notation.h"
#include "rules/show_scoring.h"

namespace ft {
namespace {

// Times countShow on one fixed hand and starter, reusing a single awards vector across iterations.
void countOneHand(benchmark::State& state, std::vector<Card> five, bool crib) {
  // The list holds pointers into five, so that vector must not be resized or moved while the loop
  // runs.
  const CardList hand{&five[0], &five[1], &five[2], &five[3]};
  std::vector<Award> awards;
  for (auto _ : state) {
    countShow(hand, five[4], crib, awards);
    benchmark::DoNotOptimize(awards.data());
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items/s = hands per second");
}

BENCHMARK_CAPTURE(countOneHand, twentyNine, recordsOf({"5S", "5D", "JH", "5C", "5H"}), false);
BENCHMARK_CAPTURE(countOneHand, doubleDoubleRun, recordsOf({"3C", "3D", "4C", "4D", "5H"}), false);
BENCHMARK_CAPTURE(countOneHand, nothing, recordsOf({"2C", "4D", "6H", "8S", "10C"}), false);
// Four hearts with a heart starter, since a crib's flush needs all five cards.
BENCHMARK_CAPTURE(countOneHand, cribFlush, recordsOf({"2H", "4H", "6H", "8H", "KH"}), true);

}  // namespace
}  // namespace ft
