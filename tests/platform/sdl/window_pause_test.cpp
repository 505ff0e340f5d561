// The window's loop when the window is minimised, restored and resized in the middle of the
// cut's animation: every timed call runs once, in order, at its own time, and the minimised
// time is not game time.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include "platform/app.h"
#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/sdl/window_game.h"
#include "platform/trace.h"
#include "support/temp_dir.h"
#include "table/game_scene.h"

namespace ft {
namespace {

constexpr std::uint64_t SEED = 424242;
constexpr double TICK_SECONDS = 0.25;

// The table, plus a call on the kept screen every quarter second: a skipped or repeated
// stretch of game time shows as a missing or doubled tick.
struct TableWithTicks {
  App* mApp = nullptr;
  void operator()(App& app) {
    mApp = &app;
    registerGameScene(app);
    tick();
  }
  void tick() {
    mApp->keptScreen().scheduler().callAfter(seconds(TICK_SECONDS), "tick", [this] { tick(); });
  }
};

double timeOf(const std::string& line) { return std::stod(line.substr(0, line.find(' '))); }
std::string whatOf(const std::string& line) { return line.substr(line.find(' ') + 1); }

// The table's timed calls and sequences in its first seconds, as (seconds since the table
// loaded, what): the window's clock starts before the table does.
std::vector<std::pair<double, std::string>> tableTimeline(const std::vector<std::string>& lines, double upTo) {
  std::vector<std::pair<double, std::string>> out;
  double loaded = -1;
  for (const std::string& l : lines) {
    if (whatOf(l) == std::string("screen ") + GAME_SCENE) loaded = timeOf(l);
    if (loaded < 0 || whatOf(l) == "call tick") continue;
    if (l.find(" call ") == std::string::npos && l.find(" seq ") == std::string::npos) continue;
    if (timeOf(l) - loaded <= upTo) out.emplace_back(timeOf(l) - loaded, whatOf(l));
  }
  return out;
}

std::vector<std::string> readLines(std::FILE* f) {
  std::vector<std::string> out;
  std::rewind(f);
  char buf[512];
  while (std::fgets(buf, sizeof buf, f)) {
    std::string l(buf);
    if (!l.empty() && l.back() == '\n') l.pop_back();
    out.push_back(l);
  }
  return out;
}

void pushWindowEvent(Uint8 event, int w = 0, int h = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  e.window.data1 = w;
  e.window.data2 = h;
  SDL_PushEvent(&e);
}

TEST(WindowPause, MinimiseRestoreAndResizeMidAnimationNeitherSkipNorRepeatACall) {
  using namespace std::chrono_literals;
  // What the table does in its first seconds, headless.
  sharedRandom().reseed(SEED);
  std::vector<std::pair<double, std::string>> expected;
  {
    TableWithTicks ticks;
    Harness h([&](App& app) { ticks(app); });
    h.load(GAME_SCENE);
    h.advance(seconds(4.0));
    expected = tableTimeline(h.trace().lines(), 3.0);
  }
  ASSERT_GE(expected.size(), 3u) << "the cut's calls and its sequence";

  // The same table in a window whose loop sees the events of a player hiding and resizing it.
  sharedRandom().reseed(SEED);
  std::FILE* echo = std::tmpfile();
  trace().clear();
  trace().setEcho(echo);
  test::TempDir config;
  WindowOptions options;
  options.mStartScreen = GAME_SCENE;
  options.mConfigDir = config.path().string();
  const double minimisedSeconds = 1.0 + 0.6;
  std::atomic<bool> done{false};
  const auto started = std::chrono::steady_clock::now();
  std::thread player([&] {
    while (!SDL_WasInit(SDL_INIT_VIDEO) && !done) std::this_thread::sleep_for(5ms);
    std::this_thread::sleep_for(600ms);  // the cut is being spread
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    std::this_thread::sleep_for(1000ms);
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    std::this_thread::sleep_for(150ms);
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    std::this_thread::sleep_for(100ms);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1280, 720);
    std::this_thread::sleep_for(600ms);
    pushWindowEvent(SDL_WINDOWEVENT_SHOWN);  // some systems say shown, not restored
    pushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    std::this_thread::sleep_for(3500ms);  // past 4 s of game time
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  TableWithTicks ticks;
  const int rc = runWindowGame(options, [&](App& app) { ticks(app); });
  done = true;
  player.join();
  const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  trace().setEcho(nullptr);
  EXPECT_TRUE(trace().lines().empty()) << "a window session keeps no lines: it may last for days";
  trace().setKeeping(true);
  const std::vector<std::string> lines = readLines(echo);
  std::fclose(echo);
  ASSERT_EQ(rc, 0);

  const auto got = tableTimeline(lines, 3.0);
  ASSERT_EQ(got.size(), expected.size()) << testing::PrintToString(lines);
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].second, expected[i].second) << i;
    EXPECT_NEAR(got[i].first, expected[i].first, 0.005) << got[i].second;
  }
  // The ticks: one every quarter second of game time, none doubled, none missing.
  std::optional<double> last;
  int tickCount = 0;
  for (const std::string& l : lines) {
    if (whatOf(l) != "call tick") continue;
    ++tickCount;
    if (last) {
      EXPECT_NEAR(timeOf(l), *last + TICK_SECONDS, 1e-9) << l;
    }
    last = timeOf(l);
  }
  EXPECT_GE(tickCount, 12) << "the table ran for at least 3 s of game time";
  ASSERT_TRUE(last.has_value());
  // A loaded machine delivers the window events late and shortens the pauses, so only half the
  // minimised time is asked for: counted as game time, all of it would show.
  EXPECT_LT(*last, wallSeconds - minimisedSeconds / 2 + TICK_SECONDS) << "minimised time counted as game time";
}

}  // namespace
}  // namespace ft
