// The statistics: recording finished matches, the file that keeps them (and what a damaged
// one does), and the command line from `sim --record-stats` to `stats`.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "match/match_state.h"
#include "stats/statistics.h"
#include "stats/statistics_file.h"
#include "stats/statistics_recording.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace ft {
namespace {

// Builds an ended match with fixed totals that other checks count on: ten hands with 30, 50 and 20
// points give averages of 3, 5 and 2 a hand, and the damaged-file cases search the JSON for the
// best hand of 12 and the 10 hands. Nothing here checks that the winner fits the two scores, so
// the caller must pass a matching pair.
MatchState finished(Side winner, std::int32_t yours, std::int32_t theirs, Level level = Level::Easy) {
  MatchState m;
  m.mPhase = MatchPhase::Over;
  m.mWinner = winner;
  m.mYourPegs.mFront = yours;
  m.mComputersPegs.mFront = theirs;
  m.mLevel = level;
  m.mHandNumber = 10;
  m.mYourPoints = PointsBySource{30, 50, 20};
  m.mYourBestHand = 12;
  return m;
}

TEST(Statistics, RecordsResultsSkunksLevelsAndAverages) {
  struct Case {
    const char* what;
    Side winner;
    std::int32_t yours, theirs;
    std::int32_t given, taken;
  };
  // The cases sit on both sides of the skunk line: a loser at 90 counts as one, a loser at 91 does
  // not. The winner decides which of the two counters moves.
  const Case cases[] = {{"a win over 90", Side::You, 121, 95, 0, 0},
                        {"a win with the computer under 91", Side::You, 121, 90, 1, 0},
                        {"a loss at 91", Side::Computer, 91, 121, 0, 0},
                        {"a loss under 91", Side::Computer, 87, 121, 0, 1}};
  for (const Case& c : cases) {
    // A fresh record for each case makes every count below the work of a single match.
    Statistics s;
    ASSERT_TRUE(recordMatch(s, finished(c.winner, c.yours, c.theirs, Level::Medium), MatchOrigin{7, 2})) << c.what;
    EXPECT_EQ(s.played(), 1) << c.what;
    EXPECT_EQ(s.mByLevel[1].mPlayed, 1) << c.what;
    EXPECT_EQ(s.mByLevel[1].mWon, c.winner == Side::You ? 1 : 0) << c.what;
    EXPECT_EQ(s.mByLevel[0].mPlayed + s.mByLevel[2].mPlayed, 0) << c.what;
    EXPECT_EQ(s.mSkunksGiven, c.given) << c.what;
    EXPECT_EQ(s.mSkunksTaken, c.taken) << c.what;
    EXPECT_DOUBLE_EQ(s.perHand(s.mPlayPoints), 3.0) << c.what;
    EXPECT_DOUBLE_EQ(s.perHand(s.mHandPoints), 5.0) << c.what;
    EXPECT_DOUBLE_EQ(s.perHand(s.mCribPoints), 2.0) << c.what;
    ASSERT_EQ(s.mRecent.size(), 1u);
    EXPECT_EQ(s.mRecent[0], (RecentMatch{c.winner == Side::You, c.yours, c.theirs, Level::Medium, MatchOrigin{7, 2}}));
  }
  // A match still in play, without a winner, must be refused and leave the record empty. The
  // average over zero hands is then 0.0 rather than a division by zero.
  Statistics untouched;
  MatchState underWay = finished(Side::You, 60, 50);
  underWay.mPhase = MatchPhase::Play;
  underWay.mWinner.reset();
  EXPECT_FALSE(recordMatch(untouched, underWay, {}));
  EXPECT_TRUE(untouched.isEmpty());
  EXPECT_EQ(untouched.perHand(0), 0.0);
}

// The string holds 7 + 18 = 25 matches, numbered from 1 by their ordinal, which is more than the
// recent list keeps.
TEST(Statistics, StreaksBestHandAndTheLastTwentyNewestFirst) {
  Statistics s;
  // W W L W W W L then 18 wins: the longest run is the last, 18.
  const std::string results = "WWLWWWL" + std::string(18, 'W');
  for (std::size_t i = 0; i < results.size(); ++i) {
    MatchState m = results[i] == 'W' ? finished(Side::You, 121, 100) : finished(Side::Computer, 100, 121);
    // The 24 comes early, in the fourth match, so the later hands of 8 show that a lower value
    // does not replace the best.
    m.mYourBestHand = i == 3 ? 24 : 8;
    recordMatch(s, m, MatchOrigin{99, static_cast<std::int32_t>(i + 1)});
    // After WWLWWW the run of three has overtaken the earlier run of two. The loss that follows
    // clears the current streak only.
    if (i == 5) {
      EXPECT_EQ(s.mLongestStreak, 3);
    }
    if (i == 6) {
      EXPECT_EQ(s.mStreak, 0);
    }
  }
  EXPECT_EQ(s.mLongestStreak, 18);
  EXPECT_EQ(s.mStreak, 18);
  EXPECT_EQ(s.mBestHand, 24);
  ASSERT_EQ(s.mRecent.size(), Statistics::RECENT_KEPT);
  // Newest first, 25 matches cut to twenty leave ordinals 25 down to 6.
  EXPECT_EQ(s.mRecent.front().mOrigin.mOrdinal, 25);
  EXPECT_EQ(s.mRecent.back().mOrigin.mOrdinal, 6);
  EXPECT_EQ(describeRecent(s.mRecent.front()), "won 121-100 easy seed 99 match 25");
}

TEST(StatisticsFile, KeepsTheRecordWholeAcrossASaveAndALoad) {
  test::TempDir dir;
  Statistics s;
  // This seed is the largest 64-bit unsigned value, so it would come back changed if it passed
  // through a signed integer or a double.
  recordMatch(s, finished(Side::You, 121, 80, Level::Hard), MatchOrigin{18446744073709551615ull, 3});
  recordMatch(s, finished(Side::Computer, 70, 121), MatchOrigin{1, 4});
  ASSERT_EQ(saveStatistics(dir.path(), s), "");
  EXPECT_EQ(loadStatistics(dir.path()), s);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "statistics.json.tmp"));
  // None yet is empty, and says nothing.
  test::TempDir empty;
  test::LogCapture log;
  EXPECT_TRUE(loadStatistics(empty.path()).isEmpty());
  EXPECT_EQ(log.text(), "");
}

TEST(StatisticsFile, ADamagedFileIsAnEmptyRecordKeptAsideWithOneLogLine) {
  Statistics one;
  recordMatch(one, finished(Side::You, 121, 80), MatchOrigin{5, 1});
  const std::string good = statisticsToJsonText(one);
  // Changes the first occurrence in a copy, leaving the good text whole for the next case. If the
  // writer's spelling changes, the expectation names the text that was not found before replace
  // throws.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string t = good;
    const std::size_t at = t.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return t.replace(at, from.size(), to);
  };
  // The damage ranges from text that does not parse, through JSON of the wrong shape or type, to
  // well-formed values that cannot be true: a best hand of 30 when cribbage stops at 29, or 9 wins
  // in 1 match. The last case is over the size limit.
  const std::string cases[] = {"",
                               "not json at all",
                               good.substr(0, good.size() / 2),
                               "[1, 2, 3]",
                               replaced("\"bestHand\": 12", "\"bestHand\": \"eight\""),
                               replaced("\"bestHand\": 12", "\"bestHand\": 30"),
                               replaced("\"skunksGiven\": 1", "\"skunksGiven\": -1"),
                               replaced("\"won\": 1", "\"won\": 9"),
                               replaced("\"level\": \"easy\"", "\"level\": \"expert\""),
                               replaced("\"seed\": 5", "\"seed\": -5"),
                               replaced("\"hands\": 10", "\"hands\": 1.5"),
                               std::string(STATISTICS_MAX_BYTES + 10, ' ')};
  for (const std::string& text : cases) {
    // A new folder each time keeps one case's set-aside file from being taken for another's.
    test::TempDir dir;
    {
      // Binary mode keeps the bytes exact for the comparison below, and the inner scope closes the
      // stream so that the text is on disk before the load.
      std::ofstream out(dir.path() / "statistics.json", std::ios::binary);
      out << text;
    }
    test::LogCapture log;
    const Statistics read = loadStatistics(dir.path());
    const std::string shown = text.substr(0, 60);
    EXPECT_TRUE(read.isEmpty()) << shown;
    const std::string said = log.text();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << shown << "\n" << said;
    EXPECT_NE(said.find("statistics.json"), std::string::npos) << said;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "statistics.json")) << shown;
    std::ifstream aside(dir.path() / "statistics.json.bad", std::ios::binary);
    std::stringstream kept;
    kept << aside.rdbuf();
    EXPECT_EQ(kept.str(), text) << "the damaged file is kept as it was";
    // The next match starts a fresh file beside the one kept aside.
    ASSERT_EQ(saveStatistics(dir.path(), one), "");
    EXPECT_EQ(loadStatistics(dir.path()), one);
  }
}

// Runs the command line inside this process and returns its standard output; the exit status comes
// back through the reference, and error output is dropped.
std::string runCapturing(const std::vector<std::string>& args, int& status) {
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  status = runCli(args, CliHooks{}, out, err);
  std::string text;
  // Rewinding goes back to the start and also permits the switch from writing to reading on the
  // same stream.
  std::rewind(out);
  for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
  std::fclose(out);
  std::fclose(err);
  return text;
}

// The sim's matches, counted in through the table's own end of match, are what `stats` prints.
TEST(StatisticsCommand, SimRecordStatsThenStatsShowsTheSimsWinsAndLosses) {
  test::TempDir dir;
  const std::string folder = dir.path().string();
  int status = -1;
  const std::string sim =
      runCapturing({"--seed", "5", "sim", "--record-stats", "--matches", "30", "--config-dir", folder}, status);
  // The recording switch outlives the run that turned it on, so it is cleared after each recording
  // run, and before the assertion, which could leave the test early.
  setStatisticsRecording(false);
  ASSERT_EQ(status, 0) << sim;
  std::smatch summary;
  // The captured wins of the two sides become the expected won and lost figures, so the test does
  // not depend on how seed 5 plays out.
  ASSERT_TRUE(std::regex_search(sim, summary, std::regex("\nmatches 30 you (\\d+) ai (\\d+) ")));
  const std::string stats = runCapturing({"stats", "--config-dir", folder}, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(stats.substr(0, stats.find('\n')),
            "matches 30 won " + summary[1].str() + " lost " + summary[2].str());
  EXPECT_NE(stats.find("easy played 30 won " + summary[1].str() + "\n"), std::string::npos) << stats;
  EXPECT_NE(stats.find("last 20 matches, newest first:\n"), std::string::npos) << stats;
  EXPECT_NE(stats.find(" seed 5 match 30\n"), std::string::npos) << stats;
  // A second run counts in on top; a run without the flag does not.
  runCapturing({"--seed", "6", "sim", "--record-stats", "--matches", "2", "--config-dir", folder}, status);
  setStatisticsRecording(false);
  runCapturing({"--seed", "7", "sim", "--matches", "2", "--config-dir", folder}, status);
  // 30 + 2 = 32 matches; the unflagged run would have made it 34. Eleven characters take in the
  // space after the number, so a longer number cannot pass.
  EXPECT_EQ(runCapturing({"stats", "--config-dir", folder}, status).substr(0, 11), "matches 32 ");
  // --record-stats without a folder to keep them in is a mistake on the command line.
  runCapturing({"sim", "--record-stats", "--matches", "1"}, status);
  setStatisticsRecording(false);
  EXPECT_EQ(status, 2);
}

}  // namespace
}  // namespace ft
