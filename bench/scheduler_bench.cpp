// Speed of the engine's loop: timed calls, sequences and tweens through the headless harness.
#include <benchmark/benchmark.h>

#include "platform/headless/harness.h"
#include "platform/trace.h"

namespace ft {
namespace {

void registerEmpty(App& app) {
  app.registerScreen("Bench", [](Screen&) {});
}

// N timed calls at scattered times, all run: the queue's insert and pop.
void timedCalls(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Harness h(registerEmpty);
    h.load("Bench");
    Scheduler& s = h.screen().scheduler();
    int ran = 0;
    for (int i = 0; i < n; ++i) s.callAfter(GameTime{(i * 7919) % 1000000}, "c", [&] { ++ran; });
    h.advance(seconds(1));
    benchmark::DoNotOptimize(ran);
    trace().clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(timedCalls)->Arg(100)->Arg(10000);

Sequence stepper(int steps) {
  for (int i = 0; i < steps; ++i) co_await waitSeconds(0.05);
}

// Sequences side by side, each waiting twenty times: coroutine resumption.
void sequences(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Harness h(registerEmpty);
    h.load("Bench");
    for (int i = 0; i < n; ++i) h.screen().scheduler().startSequence("s", stepper(20));
    h.advance(seconds(1.1));
    trace().clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 20);
}
BENCHMARK(sequences)->Arg(10)->Arg(1000);

// A table's worth of cards all moving for a second of 60 Hz frames.
void tweenFrames(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Harness h(registerEmpty);
    h.load("Bench");
    Scene& scene = h.scene();
    for (int i = 0; i < n; ++i) {
      SceneObject& o = scene.create("card", scene.root());
      h.screen().tweens().moveTo(o, Vec3{900, 400, 0}, seconds(1));
    }
    h.advance(seconds(1));
    trace().clear();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 60);
  state.SetLabel("items/s = object-frames per second");
}
BENCHMARK(tweenFrames)->Arg(52);

}  // namespace
}  // namespace ft
