// Whole matches read from their traces: the match ends at the first score that reaches 121, its
// result follows within 2 s with the totals of that moment, and the fanfare plays whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/random.h"
#include "platform/trace.h"
#include "sim/match_run.h"
#include "sim/sim_run.h"
#include "support/player_kinds.h"

namespace ft {
namespace {

// Every line of a run, across the matches (the run keeps only the current match's in memory).
class EchoedTrace {
 public:
  // The memory stream grows its buffer as the trace is echoed into it. The trace has one echo, so
  // two of these must not be alive at the same time.
  EchoedTrace() : mStream(open_memstream(&mBuffer, &mSize)) { trace().setEcho(mStream); }
  // The echo is detached first so that nothing writes to a closed stream. Closing may still touch
  // the buffer, so it is freed last, with free() because open_memstream allocates it that way.
  ~EchoedTrace() {
    trace().setEcho(nullptr);
    if (mStream) std::fclose(mStream);
    std::free(mBuffer);
  }
  // A copy would close the same stream and free the same buffer a second time.
  EchoedTrace(const EchoedTrace&) = delete;
  EchoedTrace& operator=(const EchoedTrace&) = delete;

  std::vector<std::string> lines() {
    // The buffer pointer and size are only up to date after a flush or a close. The text is then
    // copied, so the run may go on writing afterwards.
    std::fflush(mStream);
    std::vector<std::string> out;
    std::istringstream in(std::string(mBuffer, mSize));
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

 private:
  char* mBuffer = nullptr;
  std::size_t mSize = 0;
  // Declared last because members are initialised in this order: the buffer and size must have
  // their starting values before open_memstream is given their addresses.
  std::FILE* mStream;
};

// A trace line split at its first two spaces: "11.00 score YOU 3 RUN total 121" gives 11.0,
// "score" and "YOU 3 RUN total 121".
struct Line {
  double mTime = 0;
  std::string mKind;
  std::string mDetails;
};

std::optional<Line> parse(const std::string& text) {
  const std::size_t sp = text.find(' ');
  if (sp == std::string::npos) return std::nullopt;
  char* end = nullptr;
  Line line;
  line.mTime = std::strtod(text.c_str(), &end);
  // The number must end exactly at the first space, so a line starting "12x lay" is refused rather
  // than read as 12.
  if (end != text.c_str() + sp) return std::nullopt;
  const std::size_t sp2 = text.find(' ', sp + 1);
  // Without a second space the rest of the line is the kind and the details stay empty.
  line.mKind = text.substr(sp + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp - 1);
  line.mDetails = sp2 == std::string::npos ? std::string() : text.substr(sp2 + 1);
  return line;
}

// Searching backwards from position 0 can match only at the very start.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Seconds allowed from the winning score to its result; a result exactly at the limit still
// passes.
constexpr double RESULT_WITHIN = 2.0;
// Seconds after the fanfare starts in which no other sound may begin.
constexpr double FANFARE_ALONE = 1.3;
constexpr double TIME_SLACK = 0.001;  // times are written to 2 decimals

// The first fault the trace shows, or none. A match starts with "screen GameScene"; its
// winning score is its first score whose total reaches 121.
std::optional<std::string> matchEndFault(const std::vector<std::string>& lines) {
  int you = 0;
  int ai = 0;
  bool won = false;
  double wonAt = 0;                   // the winning score's time
  std::string wonTotals;              // "<you>-<ai>" at that moment
  std::string wonBy;
  bool declared = false;
  bool leaving = false;  // the player answered the quit question before the match was over
  // Not reset with the match: a fanfare at 12.00 also guards the next table's first sounds, so one
  // at 12.66 is a fault while 13.40 is fine.
  std::optional<double> fanfareAt;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<Line> l = parse(lines[i]);
    if (!l) continue;
    const std::string where = " (line " + std::to_string(i + 1) + ": " + lines[i] + ")";

    // Sound lines are finished with here, so they neither count as play nor set off the check for
    // a late result.
    if (l->mKind == "sound") {
      if (l->mDetails == "victory cut") return "the fanfare was cut" + where;
      if (fanfareAt && l->mTime < *fanfareAt + FANFARE_ALONE - TIME_SLACK)
        return "a sound within " + std::to_string(FANFARE_ALONE) + " s of the fanfare" + where;
      // Set after the check above, so a second fanfare too soon after the first is reported as
      // well.
      if (l->mDetails == "victory") fanfareAt = l->mTime;
      continue;
    }
    if (l->mKind == "screen") {
      // With the result still due, only a player who is leaving may change the screen.
      if (won && !declared && !leaving) return "the screen changed before the result" + where;
      // A table left through the quit dialog is not judged any further, wherever the player goes.
      if (l->mDetails == "GameScene" || leaving) {
        // Clearing the win here matters after quitting too: with a win at 11.00 and the title at
        // 12.90, a press at 14.00 would otherwise be reported as a missing result.
        you = ai = 0;
        won = false;
        declared = false;
        leaving = false;
      }
      continue;
    }
    // Quitting excuses only the change of screen; until that line comes, play and lateness are
    // still judged.
    if (l->mKind == "call" && l->mDetails == "QuitDialog.quitGame") leaving = true;
    // The kind "dialog" alone is too wide, so the text after the time is compared to pick out the
    // hand score being shown.
    const bool played = l->mKind == "lay" || l->mKind == "go" || l->mKind == "show" || l->mKind == "score" ||
                        l->mKind == "deal" || startsWith(lines[i].substr(lines[i].find(' ') + 1), "dialog HandScoreDialog show");
    // Tested before the score is read below, so the winning score does not accuse itself, while
    // any later score does, even after the result.
    if (won && played) return "play went on after the winning score at " + std::to_string(wonAt) + where;
    // A missing result shows only through the time of a later line: after a win at 11.00, a call
    // at 13.50 is past the limit.
    if (won && !declared && l->mTime > wonAt + RESULT_WITHIN + TIME_SLACK)
      return "no result within " + std::to_string(RESULT_WITHIN) + " s of the winning score" + where;

    if (l->mKind == "score") {
      const std::size_t sp = l->mDetails.find(' ');
      const std::string side = l->mDetails.substr(0, sp);
      // The total is the last word, whatever the reason's length: "AI 2 15 for total 121" gives
      // 121, not 15.
      const int total = std::atoi(l->mDetails.substr(l->mDetails.rfind(' ') + 1).c_str());
      (side == "YOU" ? you : ai) = total;
      if (total >= 121) {
        won = true;
        wonAt = l->mTime;
        wonBy = side;
        // Frozen at this moment, YOU first whoever won. A side that has not scored yet stands at
        // 0, as in "121-0".
        wonTotals = std::to_string(you) + "-" + std::to_string(ai);
      }
    } else if (l->mKind == "match") {
      if (!won) return "a result without a winning score" + where;
      if (declared) return "a second result" + where;
      // With YOU at 117 and AI reaching 121, only "winner AI 117-121" passes.
      if (l->mDetails != "winner " + wonBy + " " + wonTotals)
        return "the result is not the winning score's: winner " + wonBy + " " + wonTotals + where;
      declared = true;
    }
  }
  // The loop does not time sound lines, so a trace ending in sounds is caught here. One that stops
  // within the limit is no fault, as the result could still have come.
  if (won && !declared && !lines.empty()) {
    const std::optional<Line> last = parse(lines.back());
    if (last && last->mTime > wonAt + RESULT_WITHIN + TIME_SLACK) return std::string("the result never came");
  }
  return std::nullopt;
}

// The checker itself, on small traces that show each fault.
TEST(MatchEndTrace, TheCheckerFindsEachFault) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* fault;  // the start of the expected fault, "" for none
  };
  const std::string start = "0.00 screen GameScene";
  const std::vector<Case> cases = {
      {"a clean end",
       {start, "10.00 score AI 2 pair total 119", "11.00 score YOU 3 RUN total 121", "11.00 sound point-score",
        "12.00 match winner YOU 121-119", "12.00 sound victory", "13.40 sound button-tap"},
       ""},
      {"a card laid after the winning score",
       {start, "11.00 score YOU 3 RUN total 121", "11.50 lay AI 5C count 20", "12.00 match winner YOU 121-0"},
       "play went on"},
      {"a second award after the result",
       {start, "11.00 score YOU 2 pair total 122", "12.00 match winner YOU 122-0",
        "12.10 score YOU 2 15 for total 124"},
       "play went on"},
      {"the loser's count after the winning score",
       {start, "11.00 score AI 1 last card total 121", "11.50 show YOU hand 2C 3C 4C 5C starter 6C"},
       "play went on"},
      {"a hand score dialog after the winning score",
       {start, "11.00 score AI 2 15 for total 121", "11.50 dialog HandScoreDialog show AI's Hand Score 2"},
       "play went on"},
      {"the result comes late", {start, "11.00 score AI 2 15 for total 121", "13.50 call hideHint"}, "no result within"},
      {"the result's totals are not those of the winning score",
       {start, "10.00 score YOU 2 pair total 117", "11.00 score AI 2 15 for total 121", "12.00 match winner AI 119-121"},
       "the result is not"},
      {"a result without a winning score", {start, "12.00 match winner AI 100-110"}, "a result without"},
      {"the fanfare cut", {start, "11.00 score YOU 2 pair total 121", "12.00 match winner YOU 121-0",
                           "12.00 sound victory", "12.10 sound victory cut", "12.10 sound card-draw"},
       "the fanfare was cut"},
      {"a sound at once after the fanfare",
       {start, "11.00 score YOU 2 pair total 121", "12.00 match winner YOU 121-0", "12.00 sound victory",
        "12.00 sound button-tap"},
       "a sound within"},
      {"the next match's first sound under the fanfare",
       {start, "11.00 score YOU 2 pair total 121", "12.00 match winner YOU 121-0", "12.00 sound victory",
        "12.41 screen GameScene", "12.66 sound card-deal"},
       "a sound within"},
      {"the player leaves the table during the pause, having said Yes before the winning score",
       {start, "10.90 tap YesButton", "11.00 score AI 2 15 for total 121", "11.35 call QuitDialog.quitGame",
        "11.35 screen TitleScene"},
       ""},
      {"the player leaves during the pause and stays on the title",
       {start, "10.90 tap YesButton", "11.00 score AI 2 15 for total 121", "11.35 call QuitDialog.quitGame",
        "12.90 screen TitleScene", "14.00 press TutorialPanel"},
       ""},
      {"the table leaves by itself during the pause",
       {start, "11.00 score AI 2 15 for total 121", "11.35 screen TitleScene"},
       "the screen changed"},
      {"each match counts its own scores",
       {start, "11.00 score YOU 2 pair total 121", "12.00 match winner YOU 121-0", "20.00 screen GameScene",
        "30.00 score AI 2 pair total 2", "30.50 lay YOU 5C count 7"},
       ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> fault = matchEndFault(c.lines);
    if (std::string(c.fault).empty()) {
      EXPECT_FALSE(fault.has_value()) << c.what << ": " << fault.value_or("");
    } else {
      ASSERT_TRUE(fault.has_value()) << c.what;
      // Only the start is compared, since the messages go on with times and the line concerned.
      EXPECT_TRUE(startsWith(*fault, c.fault)) << c.what << ": " << *fault;
    }
  }
}

// Each kind of player gets its own harness and trace. A failed ASSERT ends the whole function, so
// the kinds after it are not played.
void checkMatches(std::uint64_t seed, int matches) {
  for (const test::PlayerKind& kind : test::PLAYER_KINDS) {
    SCOPED_TRACE(kind.name);
    MatchOptions options = test::seededRunOf(seed, kind, matches);
    Harness harness(registerSimScreens);
    // Attached before the run so that it holds the first "screen GameScene" line, from which the
    // checker starts counting.
    EchoedTrace echoed;
    const MatchesResult result = runMatches(harness, options);
    ASSERT_FALSE(result.mViolation.has_value()) << *result.mViolation;
    ASSERT_EQ(result.mMatches.size(), static_cast<std::size_t>(matches));
    const std::vector<std::string> lines = echoed.lines();
    int results = 0;
    // Counted apart from the checker, which would find no fault in a trace without any matches.
    for (const std::string& line : lines) results += line.find(" match winner ") != std::string::npos;
    EXPECT_EQ(results, matches) << "the checker reads every match";
    const std::optional<std::string> fault = matchEndFault(lines);
    EXPECT_FALSE(fault.has_value()) << "seed " << seed << ": " << fault.value_or("");
  }
}

// Each kind of player plays five matches in a row, so the reset between matches is exercised as
// well.
TEST(MatchEndTrace, MatchesOfEveryPlayerEndAtTheWinningScore) { checkMatches(21, 5); }

// Release build only: a few hundred matches of each player.
TEST(MatchEndTraceSlow, HundredsOfMatchesOfEveryPlayerEndAtTheWinningScore) { checkMatches(5, 300); }

}  // namespace
}  // namespace ft
