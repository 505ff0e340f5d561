// Whole headless matches of every player with the match value kept beside the table: after
// every move the table takes, wherever it has settled what the match decided at once, the two
// agree, and they end with the same winner and scores.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "match/level.h"
#include "platform/headless/harness.h"
#include "platform/random.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"
#include "support/player_kinds.h"
#include "table/game_play_script.h"

namespace ft {
namespace {

// Each finished match's verdict, read while its table is still up.
std::vector<std::string> verdicts(std::uint64_t seed, const test::PlayerKind& kind, int matches,
                                  Level level = Level::Easy, std::optional<Level> playerLevel = std::nullopt) {
  MatchOptions options = test::seededRunOf(seed, kind, matches);
  options.mPlayerLevel = playerLevel;
  Harness harness(registerSimScreens);
  harness.settings().setInt(LEVEL_SETTING, settingOfLevel(level));
  std::vector<std::string> out;
  options.mOnMatch = [&](const std::string& line) {
    const GamePlayScript* table = GamePlayScript::mInstance;
    if (!table) {
      out.push_back(line + ": no table");
      return;
    }
    const MatchState& match = table->mMatch;
    std::string verdict = table->mMatchDisagreement.value_or("agrees");
    if (!match.isOver() || match.scoreOf(Side::You) != table->mPlayerScore ||
        match.scoreOf(Side::Computer) != table->mAIScore)
      verdict += ", but the match ends elsewhere";
    out.push_back(verdict);
  };
  const MatchesResult result = runMatches(harness, options);
  EXPECT_FALSE(result.mViolation.has_value()) << result.mViolation.value_or("");
  EXPECT_EQ(out.size(), static_cast<std::size_t>(matches));
  return out;
}

TEST(MatchMirror, TheMatchValueAgreesWithTheTableForEveryPlayer) {
  for (const test::PlayerKind& kind : test::PLAYER_KINDS) {
    for (std::uint64_t seed : {1u, 2u, 3u, 7u}) {
      const std::vector<std::string> got = verdicts(seed, kind, 2);
      for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], "agrees") << kind.name << " seed " << seed << " match " << i + 1;
    }
  }
}

// The table shows the level's throws and lays as the match makes them, on either seat.
TEST(MatchMirror, TheMatchValueAgreesWithTheTableAtEveryLevel) {
  struct Levels {
    Level computer;
    std::optional<Level> player;
    const test::PlayerKind* kind;
  };
  const Levels cases[] = {{Level::Medium, std::nullopt, &test::PLAYER_KINDS[0]},
                          {Level::Hard, Level::Easy, &test::PLAYER_KINDS[0]},
                          {Level::Easy, Level::Hard, &test::PLAYER_KINDS[2]},
                          {Level::Hard, Level::Medium, &test::PLAYER_KINDS[2]},
                          {Level::Medium, std::nullopt, &test::PLAYER_KINDS[3]}};
  for (const Levels& c : cases) {
    for (std::uint64_t seed : {1u, 2u}) {
      const std::vector<std::string> got = verdicts(seed, *c.kind, 1, c.computer, c.player);
      for (const std::string& verdict : got)
        EXPECT_EQ(verdict, "agrees") << c.kind->name << " at " << levelName(c.computer) << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace ft
