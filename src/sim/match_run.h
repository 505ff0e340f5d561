// Whole matches headless: the automatic player plays each from the cut to the victory or defeat
// dialog and on to the next, with the table's invariants checked after every loop step.
//
// Steps are taken only when something is due (a timed call, a sequence step, a tween's end),
// when a sequence waits for a frame, or when the player looks: tweens are pure functions of
// time, so a step lands every moving card exactly where a frame would have put it.
// The watchdog: a run in which nothing is left to happen and the player has no move has
// stalled, and so has a phase that lasts longer than mPhaseLimit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/match_state.h"
#include "platform/game_time.h"
#include "sim/auto_player.h"
#include "sim/fuzz_player.h"

namespace ft {

class Harness;

struct MatchOptions {
  int mMatches = 1;
  std::uint64_t mPlayerSeed = 0;
  PlayerPolicy mPolicy = PlayerPolicy::Auto;
  std::optional<Level> mPlayerLevel;  // the automatic player's throws and lays (AutoPlayer::playAtLevel)
  bool mFromTitle = false;  // start on the title screen and press play, as the application does
  GameTime mPhaseLimit = seconds(900.0);
  // Set: a storm of input plays (sim/fuzz_player.h), with the policy's player inside it.
  std::optional<FuzzOptions> mFuzz;
  // Set: game time runs at this many seconds per second of wall time, so a run can be stopped
  // in the middle of a match; none: as fast as it can.
  std::optional<double> mSpeed;
  // Called with each finished match's line as it ends; may be empty.
  std::function<void(const std::string&)> mOnMatch;
};

struct MatchRecord {
  std::int32_t mWinner = -1;
  std::int32_t mPlayerScore = 0;
  std::int32_t mAIScore = 0;
  int mHands = 0;
  GameTime mDuration{0};  // from the table's load to the declaration of the winner
  PointsBySource mPlayerPoints;
  PointsBySource mAIPoints;
};

struct MatchesResult {
  std::vector<MatchRecord> mMatches;
  std::optional<std::string> mViolation;  // the broken invariant; the run stopped there
  int mTaps = 0;
  int mLeft = 0;  // matches the player left through the quit dialog before their end
  std::optional<FuzzCounts> mFuzzCounts;
};

MatchesResult runMatches(Harness& harness, const MatchOptions& options);

// "match <i> winner YOU|AI score <you>-<ai> hands <n> seconds <virtual seconds>", i from 1.
std::string matchLine(int index, const MatchRecord& match);

// "matches <N> you <wins> ai <wins> skunks-you <s> skunks-ai <s> peg <you> <ai> hand <you> <ai>
// crib <you> <ai> violations <v> matches/s <rate>": skunks-you counts the matches the person won
// with the computer under 91; peg, hand and crib are each side's points per hand dealt, over
// every hand of every match (the crib's over all hands, its own cribs and the other's).
std::string summaryLine(const MatchesResult& result, double matchesPerSecond);

}  // namespace ft
