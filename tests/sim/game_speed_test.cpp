// The game's speed changes only the pace of game time: a whole match's trace in game time is
// the same at Normal and Fastest, for every kind of player, though the frames stand four
// times further apart in game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_time.h"
#include "platform/headless/harness.h"
#include "screens/game_speed.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"
#include "support/player_kinds.h"

namespace ft {
namespace {

struct SpeedRun {
  std::vector<std::string> trace;
  int timeRate = 0;
};

SpeedRun playAt(GameSpeed speed, std::uint64_t seed, const test::PlayerKind& kind, bool fromTitle) {
  MatchOptions options = test::seededRunOf(seed, kind, 1);
  options.mFromTitle = fromTitle;
  Harness harness(registerSimScreens);
  harness.settings().setInt(SPEED_SETTING, settingOfSpeed(speed));
  const MatchesResult result = runMatches(harness, options);
  EXPECT_FALSE(result.mViolation.has_value()) << result.mViolation.value_or("");
  return SpeedRun{harness.trace().lines(), harness.app().timeRate()};
}

TEST(GameSpeed, AMatchTracesTheSameAtNormalAndFastest) {
  for (const test::PlayerKind& kind : test::PLAYER_KINDS) {
    if (kind.allowQuit) continue;  // leaving mid-match is covered by the storm without it
    for (std::uint64_t seed : {1u, 4u}) {
      for (bool fromTitle : {false, true}) {
        const SpeedRun normal = playAt(GameSpeed::Normal, seed, kind, fromTitle);
        const SpeedRun fastest = playAt(GameSpeed::Fastest, seed, kind, fromTitle);
        ASSERT_EQ(normal.timeRate, 1);
        ASSERT_EQ(fastest.timeRate, 4) << "the stored speed did not reach the app";
        ASSERT_GT(normal.trace.size(), 100u);
        EXPECT_EQ(normal.trace, fastest.trace) << kind.name << " seed " << seed << (fromTitle ? " from the title" : "");
      }
    }
  }
}

TEST(GameSpeed, StoredValuesAndTheirRates) {
  struct Case {
    int stored;
    GameSpeed speed;
    int rate;
    const char* label;
  };
  const Case cases[] = {{0, GameSpeed::Normal, 1, "Normal"},   {1, GameSpeed::Fast, 2, "Fast"},
                        {2, GameSpeed::Fastest, 4, "Fastest"}, {3, GameSpeed::Normal, 1, "Normal"},
                        {-1, GameSpeed::Normal, 1, "Normal"}};
  for (const Case& c : cases) {
    EXPECT_EQ(speedOfSetting(c.stored), c.speed) << c.stored;
    EXPECT_EQ(timeRateOf(speedOfSetting(c.stored)), c.rate) << c.stored;
    EXPECT_STREQ(speedLabel(speedOfSetting(c.stored)), c.label) << c.stored;
  }
}

// The window sleeps until the next due item: at four times the pace, a quarter of the game
// time, never rounded down to a wake-up before the item is due.
TEST(GameSpeed, TheWallWaitIsTheGameWaitOverTheRate) {
  RealClock clock;
  clock.pause();  // its now() stands still, so setRate's rebasing is exact
  EXPECT_EQ(clock.wallTimeFor(seconds(1.0)), seconds(1.0));
  clock.setRate(4);
  EXPECT_EQ(clock.wallTimeFor(seconds(1.0)), seconds(0.25));
  EXPECT_EQ(clock.wallTimeFor(GameTime(5)), GameTime(2));
  const GameTime before = clock.now();
  clock.setRate(2);
  EXPECT_EQ(clock.now(), before) << "a change of rate must not jump game time";
  clock.setRate(0);
  EXPECT_EQ(clock.rate(), 1);
}

}  // namespace
}  // namespace ft
