// Recording a finished match and writing the record as text.
#include "stats/statistics.h"

#include <algorithm>
#include <cstdio>

namespace ft {

namespace {

// Folds a finished match into a Statistics value and turns that value into text. recordMatch is
// the one function here that changes a record; the others read it. Each level's counts sit in a
// fixed slot of mByLevel, with Easy at 0, Medium at 1 and Hard at 2, and the totals are summed
// from those slots when asked for. describeStatistics and statisticsPages lay out the same figures
// separately, so a new figure has to be added to both.
std::size_t levelIndex(Level level) {
  switch (level) {
    case Level::Medium: return 1;
    case Level::Hard: return 2;
    case Level::Easy: break;
  }
  return 0;
}

// Rounds through snprintf, so 3.714 becomes "3.71"; text beyond 31 characters would be cut to fit
// the buffer.
std::string twoDecimals(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

}  // namespace

// Summed rather than stored, so the total cannot disagree with the levels.
std::int32_t Statistics::played() const {
  std::int32_t n = 0;
  for (const LevelRecord& r : mByLevel) n += r.mPlayed;
  return n;
}

std::int32_t Statistics::won() const {
  std::int32_t n = 0;
  for (const LevelRecord& r : mByLevel) n += r.mWon;
  return n;
}

// Both sides are cast so that 7 points over 2 hands give 3.5, not 3.
double Statistics::perHand(std::int64_t points) const {
  return mHands > 0 ? static_cast<double>(points) / static_cast<double>(mHands) : 0.0;
}

bool recordMatch(Statistics& stats, const MatchState& match, const MatchOrigin& origin) {
  // Has to come before the winner is read and before anything in stats changes, so a refused match
  // leaves the record untouched.
  if (!match.isOver() || !match.mWinner) return false;
  const bool won = *match.mWinner == Side::You;
  const std::int32_t yours = match.scoreOf(Side::You);
  const std::int32_t theirs = match.scoreOf(Side::Computer);
  LevelRecord& level = stats.mByLevel[levelIndex(match.mLevel)];
  level.mPlayed += 1;
  if (won) level.mWon += 1;
  // The comparison is strict: with the header's line of 91, a loser on 90 is skunked and one on 91
  // is not.
  if (won && theirs < SKUNK_LINE) stats.mSkunksGiven += 1;
  if (!won && yours < SKUNK_LINE) stats.mSkunksTaken += 1;
  // Hands count for wins and losses alike, since they divide the point totals in perHand.
  stats.mHands += match.mHandNumber;
  stats.mPlayPoints += match.mYourPoints.mPlay;
  stats.mHandPoints += match.mYourPoints.mHand;
  stats.mCribPoints += match.mYourPoints.mCrib;
  stats.mBestHand = std::max(stats.mBestHand, match.mYourBestHand);
  // The streak is updated before the longest one is compared with it. At 3 and 3, a win gives 4
  // and 4; a loss then gives 0 and 4.
  stats.mStreak = won ? stats.mStreak + 1 : 0;
  stats.mLongestStreak = std::max(stats.mLongestStreak, stats.mStreak);
  // Inserting at the front keeps the newest first, so the resize drops the oldest. The file reader
  // refuses a longer list.
  stats.mRecent.insert(stats.mRecent.begin(), RecentMatch{won, yours, theirs, match.mLevel, origin});
  if (stats.mRecent.size() > Statistics::RECENT_KEPT) stats.mRecent.resize(Statistics::RECENT_KEPT);
  return true;
}

std::string describeRecent(const RecentMatch& m) {
  return std::string(m.mWon ? "won " : "lost ") + std::to_string(m.mYourScore) + "-" +
         std::to_string(m.mComputersScore) + " " + levelName(m.mLevel) + " seed " + std::to_string(m.mOrigin.mSeed) +
         " match " + std::to_string(m.mOrigin.mOrdinal);
}

std::vector<std::string> describeStatistics(const Statistics& s) {
  std::vector<std::string> lines;
  lines.push_back("matches " + std::to_string(s.played()) + " won " + std::to_string(s.won()) + " lost " +
                  std::to_string(s.played() - s.won()));
  for (Level level : {Level::Easy, Level::Medium, Level::Hard}) {
    const LevelRecord& r = s.mByLevel[levelIndex(level)];
    lines.push_back(std::string(levelName(level)) + " played " + std::to_string(r.mPlayed) + " won " +
                    std::to_string(r.mWon));
  }
  lines.push_back("skunks given " + std::to_string(s.mSkunksGiven) + " taken " + std::to_string(s.mSkunksTaken));
  lines.push_back("per hand play " + twoDecimals(s.perHand(s.mPlayPoints)) + " hand " +
                  twoDecimals(s.perHand(s.mHandPoints)) + " crib " + twoDecimals(s.perHand(s.mCribPoints)));
  lines.push_back("best hand " + std::to_string(s.mBestHand));
  lines.push_back("longest winning streak " + std::to_string(s.mLongestStreak));
  if (!s.mRecent.empty()) {
    lines.push_back("last " + std::to_string(s.mRecent.size()) + " matches, newest first:");
    for (const RecentMatch& m : s.mRecent) lines.push_back(describeRecent(m));
  }
  return lines;
}

std::vector<std::string> statisticsPages(const Statistics& s) {
  if (s.isEmpty()) return {"No matches played yet.\n\nPlay a match to the end\nand it is counted here."};
  auto of = [](const LevelRecord& r) { return "won " + std::to_string(r.mWon) + " of " + std::to_string(r.mPlayed); };
  std::vector<std::string> pages;
  pages.push_back("Played " + std::to_string(s.played()) + ", won " + std::to_string(s.won()) + ", lost " +
                  std::to_string(s.played() - s.won()) + "\nEasy: " + of(s.mByLevel[0]) + "\nMedium: " +
                  of(s.mByLevel[1]) + "\nHard: " + of(s.mByLevel[2]) + "\nSkunks given " +
                  std::to_string(s.mSkunksGiven) + ", taken " + std::to_string(s.mSkunksTaken) +
                  "\nLongest winning streak " + std::to_string(s.mLongestStreak));
  pages.push_back("Your points per hand\nPlay " + twoDecimals(s.perHand(s.mPlayPoints)) + ", hand " +
                  twoDecimals(s.perHand(s.mHandPoints)) + ", crib " + twoDecimals(s.perHand(s.mCribPoints)) +
                  "\n\nBest hand " + std::to_string(s.mBestHand));
  // Twelve matches make pages starting at 0, 5 and 10, the later two headed "from 6" and "from
  // 11"; the last holds two. No recent matches add no page.
  for (std::size_t from = 0; from < s.mRecent.size(); from += RECENT_PER_PAGE) {
    std::string page = from == 0 ? "Last matches, newest first" : "Last matches, from " + std::to_string(from + 1);
    for (std::size_t i = from; i < std::min(s.mRecent.size(), from + RECENT_PER_PAGE); ++i) {
      const RecentMatch& m = s.mRecent[i];
      std::string level = levelName(m.mLevel);
      // Works on a copy of the name and needs it to start with a lowercase ASCII letter, as "easy"
      // becomes "Easy".
      level[0] = static_cast<char>(level[0] - 'a' + 'A');
      page += std::string("\n") + (m.mWon ? "Won " : "Lost ") + std::to_string(m.mYourScore) + "-" +
              std::to_string(m.mComputersScore) + ", " + level + ", seed " + std::to_string(m.mOrigin.mSeed) +
              " #" + std::to_string(m.mOrigin.mOrdinal);
    }
    pages.push_back(page);
  }
  return pages;
}

}  // namespace ft
