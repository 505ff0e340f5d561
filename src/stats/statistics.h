// The person's record over finished matches: pure over each finished match, kept as a value.
//
// Recording adds one match; the file layer (statistics_file.h) keeps the value between runs.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/level.h"
#include "match/match_state.h"

namespace ft {

// One of the last matches.
struct RecentMatch {
  bool mWon = false;
  std::int32_t mYourScore = 0;
  std::int32_t mComputersScore = 0;
  Level mLevel = Level::Easy;
  MatchOrigin mOrigin;
  friend bool operator==(const RecentMatch&, const RecentMatch&) = default;
};

struct LevelRecord {
  std::int32_t mPlayed = 0;
  std::int32_t mWon = 0;
  friend bool operator==(const LevelRecord&, const LevelRecord&) = default;
};

struct Statistics {
  static constexpr std::size_t RECENT_KEPT = 20;

  std::array<LevelRecord, 3> mByLevel{};  // Easy, Medium, Hard
  std::int32_t mSkunksGiven = 0;          // matches you won with the computer under 91
  std::int32_t mSkunksTaken = 0;          // matches you lost under 91
  // Your points over every hand dealt, by source, for the averages.
  std::int64_t mHands = 0;
  std::int64_t mPlayPoints = 0;
  std::int64_t mHandPoints = 0;
  std::int64_t mCribPoints = 0;
  std::int32_t mBestHand = 0;
  std::int32_t mStreak = 0;  // wins in a row up to the last match
  std::int32_t mLongestStreak = 0;
  std::vector<RecentMatch> mRecent;  // newest first, at most RECENT_KEPT

  friend bool operator==(const Statistics&, const Statistics&) = default;

  std::int32_t played() const;
  std::int32_t won() const;
  bool isEmpty() const { return played() == 0; }
  // Your points per hand dealt from the play, your hand's show and your crib; 0 with no hands.
  double perHand(std::int64_t points) const;
};

// Adds a finished match (one with a winner); an unfinished one changes nothing (false).
bool recordMatch(Statistics& stats, const MatchState& match, const MatchOrigin& origin);

// The record as lines of text, for `fifteen-two stats` and the Statistics screen:
//   matches 30 won 14 lost 16
//   easy played 30 won 14 / medium ... / hard ...
//   skunks given 2 taken 5
//   per hand play 3.71 hand 4.62 crib 2.35
//   best hand 24
//   longest winning streak 4
//   last 20 matches, newest first:
//   won 121-98 easy seed 12345 match 3
std::vector<std::string> describeStatistics(const Statistics& stats);
// "won 121-98 easy seed 12345 match 3"
std::string describeRecent(const RecentMatch& match);

// The record as the Statistics screen pages it, a few short lines a page: the results, the
// points, then the last matches five a page; one page saying so when nothing is recorded.
inline constexpr std::size_t RECENT_PER_PAGE = 5;
std::vector<std::string> statisticsPages(const Statistics& stats);

}  // namespace ft
