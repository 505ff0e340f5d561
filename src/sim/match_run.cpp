// Whole matches headless, one loop step at a time, with the invariants and the watchdog after each.
#include "sim/match_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <utility>

#include "platform/app.h"
#include "platform/headless/harness.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "sim/table_invariants.h"
#include "sim/title_start.h"
#include "table/game_play_script.h"
#include "table/game_scene.h"
#include "table/table_trace.h"

namespace ft {

namespace {

// Runs whole matches on a headless harness by moving the clock straight from one moment of
// interest to the next. Each pass of the loop checks the table, records a newly declared winner,
// then offers the player a turn; time moves only when the player does nothing. A broken rule, a
// stall or an overlong phase ends the run, with the reason stored in the result beside the matches
// finished so far. Two formatters turn the records into report lines.
std::optional<GameTime> earlier(std::optional<GameTime> a, std::optional<GameTime> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// None when nothing is left to happen and the player has nothing to do.
std::optional<GameTime> nextStepTime(Harness& harness, std::optional<GameTime> playerLook) {
  App& app = harness.app();
  std::optional<GameTime> next = earlier(app.nextDue(), playerLook);
  // Queued input and frame-driven sequences have no due time of their own, so they ask for a step
  // one frame period ahead. Without this, a run waiting only on them would be reported as stalled.
  const bool wantsFrame = (app.currentScreen() && app.currentScreen()->scheduler().wantsFrames()) ||
                          app.keptScreen().scheduler().wantsFrames() || app.input().hasQueued();
  if (wantsFrame) next = earlier(next, harness.now() + harness.framePeriod());
  // An overdue item must not turn the clock back: something due at 4.9 s when it is already 5.0 s
  // gives a step at 5.0 s.
  if (next) next = std::max(*next, harness.now());
  return next;
}

std::string seconds2(GameTime t) { return Trace::formatTime(t); }

// Waits the wall time that the step from `now` to `next` takes at `speed` game seconds per second.
void keepPace(double speed, GameTime now, GameTime next) {
  if (next <= now) return;
  // Half a second of game time at speed 2 sleeps a quarter of a second.
  std::this_thread::sleep_for(std::chrono::duration<double>(toSeconds(next - now) / speed));
}

}  // namespace

std::string matchLine(int index, const MatchRecord& match) {
  return "match " + std::to_string(index) + " winner " + sideName(match.mWinner) + " score " +
         std::to_string(match.mPlayerScore) + "-" + std::to_string(match.mAIScore) + " hands " +
         std::to_string(match.mHands) + " seconds " + seconds2(match.mDuration);
}

std::string summaryLine(const MatchesResult& result, double matchesPerSecond) {
  int you = 0;
  int ai = 0;
  int skunksYou = 0;
  int skunksAI = 0;
  int hands = 0;
  PointsBySource yours;
  PointsBySource ais;
  for (const MatchRecord& match : result.mMatches) {
    // A winner other than YOU counts for the AI, so the two win totals add up to the number of
    // matches.
    const bool youWon = match.mWinner == GamePlayScript::YOU;
    (youWon ? you : ai) += 1;
    if (youWon && match.mAIScore < SKUNK_LINE) ++skunksYou;
    if (!youWon && match.mPlayerScore < SKUNK_LINE) ++skunksAI;
    hands += match.mHands;
    // The pairs hold pointers, so the additions reach the totals outside the loop although each
    // pair is a temporary.
    for (auto [total, add] : {std::pair{&yours, &match.mPlayerPoints}, std::pair{&ais, &match.mAIPoints}}) {
      total->mPlay += add->mPlay;
      total->mHand += add->mHand;
      total->mCrib += add->mCrib;
    }
  }
  // Both sides are divided by the same count of hands: 7 points over 2 hands print as 3.50. With
  // no hands the rate is 0.00 rather than a division by zero.
  auto perHand = [hands](std::int32_t points) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", hands > 0 ? static_cast<double>(points) / hands : 0.0);
    return std::string(text);
  };
  auto pair = [&](const char* name, std::int32_t mine, std::int32_t theirs) {
    return std::string(" ") + name + " " + perHand(mine) + " " + perHand(theirs);
  };
  char rate[32];
  std::snprintf(rate, sizeof rate, "%.1f", matchesPerSecond);
  return "matches " + std::to_string(result.mMatches.size()) + " you " + std::to_string(you) + " ai " +
         std::to_string(ai) + " skunks-you " + std::to_string(skunksYou) + " skunks-ai " + std::to_string(skunksAI) +
         pair("peg", yours.mPlay, ais.mPlay) + pair("hand", yours.mHand, ais.mHand) +
         pair("crib", yours.mCrib, ais.mCrib) + " violations " + std::to_string(result.mViolation ? 1 : 0) +
         " matches/s " + rate;
}

MatchesResult runMatches(Harness& harness, const MatchOptions& options) {
  MatchesResult result;
  AutoPlayer autoPlayer(harness.app(), options.mPlayerSeed, options.mPolicy);
  autoPlayer.playAtLevel(options.mPlayerLevel);
  if (!options.mFromTitle) {
    harness.load(GAME_SCENE);
  } else if (!startFromTitle(harness, autoPlayer, options.mPhaseLimit)) {
    result.mViolation = "the title screen's play button never led to the table";
    return result;
  }
  std::optional<FuzzPlayer> fuzz;
  if (options.mFuzz) fuzz.emplace(harness.app(), options.mPlayerSeed, *options.mFuzz, options.mPolicy);
  auto act = [&] { return fuzz ? fuzz->act() : autoPlayer.act(); };
  auto nextLook = [&] { return fuzz ? fuzz->nextLook() : autoPlayer.nextLook(); };
  // One checker serves the whole run, since it resets itself once the table it was watching has
  // expired.
  TableInvariants invariants;

  // The table of the match being played; a reloaded table may take the old one's address.
  std::weak_ptr<const void> current;
  MatchRecord match;
  GameTime matchStart{0};
  GameState phase = GameState::PICKMODE;
  GameTime phaseSince{0};
  bool declared = false;
  auto violation = [&](std::string what) {
    result.mViolation = std::move(what);
    return result;
  };

  GameTime tableGoneSince{0};
  bool started = false;
  for (;;) {
    // Refreshed at the top of each pass, so every return further down carries the current counts.
    if (fuzz) result.mFuzzCounts = fuzz->counts();
    if (harness.app().isQuitRequested()) return violation("the game quit");
    const GamePlayScript* table = GamePlayScript::mInstance;
    if (!table && !fuzz) return violation("the table is gone");
    if (!table) {
      // The storm's player left through the quit dialog; it comes back through the title.
      if (harness.now() - tableGoneSince > options.mPhaseLimit)
        return violation("the table has been gone for " + seconds2(harness.now() - tableGoneSince) + " s");
    } else {
      tableGoneSince = harness.now();
      // The pointer starts out empty, so the first table takes this branch too.
      if (current.expired()) {
        // A new match: the victory dialog's OK has reloaded the table, or the player came back.
        if (started && !declared) ++result.mLeft;
        started = true;
        current = table->owner().lifeGuard();
        match = MatchRecord();
        matchStart = harness.now();
        phase = table->mGameState;
        phaseSince = harness.now();
        declared = false;
        // Only the match under way is kept, so a run of any length holds its memory flat.
        trace().clear();
        harness.audio().clear();
      }
      // Checked before the winner is recorded, so a match whose table breaks a rule at its
      // declaration is not added to the results.
      if (std::optional<std::string> broken = invariants.check(*table)) return violation(*broken);
      if (fuzz)
        if (std::optional<std::string> broken = fuzz->check()) return violation(*broken);

      if (table->mGameState != phase) {
        phase = table->mGameState;
        phaseSince = harness.now();
        // A hand is counted on entering the crib phase, once however many steps that phase lasts.
        if (phase == GameState::CRIBMODE) ++match.mHands;
      }
      // The winner stays set on the table while its dialog is up; the flag keeps the match from
      // being recorded again on later passes.
      if (!declared && table->mMatchWinner != GamePlayScript::NONE) {
        declared = true;
        match.mWinner = table->mMatchWinner;
        match.mPlayerScore = table->mPlayerScore;
        match.mAIScore = table->mAIScore;
        match.mPlayerPoints = table->mMatch.mYourPoints;
        match.mAIPoints = table->mMatch.mComputersPoints;
        match.mDuration = harness.now() - matchStart;
        result.mMatches.push_back(match);
        if (options.mOnMatch) options.mOnMatch(matchLine(static_cast<int>(result.mMatches.size()), match));
        // Tested only after a match is added, so a request for 0 matches still plays one.
        if (static_cast<int>(result.mMatches.size()) >= options.mMatches) return result;
      }
      // Once the winner is declared the phase may last; only the stall check below still guards
      // the wait for the next table.
      if (!declared && harness.now() - phaseSince > options.mPhaseLimit)
        return violation("the phase " + std::string(gameStateName(phase)) + " has lasted " +
                         seconds2(harness.now() - phaseSince) + " s");
    }

    // The clock stands still for a tap, and the next pass checks its outcome before the player may
    // act again at the same instant.
    if (act()) {
      ++result.mTaps;
      harness.step();  // the tap lands now
      continue;
    }
    const std::optional<GameTime> next = nextStepTime(harness, nextLook());
    if (!next)
      return violation("nothing is left to happen and the player has no move in " +
                       (table ? std::string(gameStateName(table->mGameState)) : std::string("the title")));
    // The wait comes before the clock moves, so the step's effects appear when their wall time has
    // come.
    if (options.mSpeed) keepPace(*options.mSpeed, harness.now(), *next);
    harness.clock().set(*next);
    harness.step();
  }
}

}  // namespace ft
