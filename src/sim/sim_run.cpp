// A headless run of the table: the loop steps one at a time so the run stops on the phase it waits for.
#include "sim/sim_run.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/headless/harness.h"
#include "app/game_screens.h"
#include "sim/auto_player.h"
#include "sim/title_start.h"
#include "table/game_play_script.h"
#include "table/game_scene.h"

namespace ft {

void registerSimScreens(App& app) { registerGameScreens(app); }

namespace {

// The next loop step's time, as the harness would take it: a due item or the next frame.
GameTime nextStepTime(Harness& harness, const AutoPlayer& player) {
  GameTime next = harness.now() + harness.framePeriod();
  if (std::optional<GameTime> due = harness.app().nextDue(); due && *due < next)
    next = std::max(*due, harness.now());
  if (std::optional<GameTime> look = player.nextLook(); look && *look < next)
    next = std::max(*look, harness.now());
  return next;
}

bool reached(const SimOptions& options, SimResult& result) {
  GamePlayScript* table = GamePlayScript::mInstance;
  if (!table) return false;
  result.mLastState = table->mGameState;
  return options.mUntil && table->mGameState == *options.mUntil;
}

}  // namespace

SimResult runSim(Harness& harness, const SimOptions& options) {
  SimResult result;
  AutoPlayer player(harness.app(), options.mPlayerSeed, options.mPolicy);
  if (!options.mFromTitle) harness.load(GAME_SCENE);
  else if (!startFromTitle(harness, player, options.mTimeLimit)) return result;
  const GameTime limit = harness.now() + options.mTimeLimit;
  while (harness.now() < limit) {
    if (reached(options, result)) {
      result.mReachedUntil = true;
      break;
    }
    if (!GamePlayScript::mInstance) break;
    if (player.act()) {
      ++result.mTaps;
      harness.step();  // the tap lands now
      continue;
    }
    harness.advanceTo(nextStepTime(harness, player));
  }
  result.mEndTime = harness.now();
  return result;
}

}  // namespace ft
