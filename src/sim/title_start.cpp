// The title screen's part of a headless run.
#include "sim/title_start.h"

#include <algorithm>
#include <optional>

#include "platform/app.h"
#include "platform/headless/harness.h"
#include "screens/title_scene.h"
#include "sim/auto_player.h"
#include "table/game_play_script.h"

namespace ft {

bool startFromTitle(Harness& harness, AutoPlayer& player, GameTime limit) {
  if (!harness.app().hasScreen(TITLE_SCENE)) return false;
  harness.load(TITLE_SCENE);
  player.setPressesPlay(true);
  const GameTime until = harness.now() + limit;
  while (!GamePlayScript::mInstance) {
    if (harness.now() > until) return false;
    if (player.act()) {
      harness.step();  // the press lands now; the table loads at this step's safe point
      continue;
    }
    // The next look of the player or the next due item, at least a frame on.
    GameTime next = harness.now() + harness.framePeriod();
    if (std::optional<GameTime> look = player.nextLook(); look && *look < next) next = std::max(*look, harness.now());
    if (std::optional<GameTime> due = harness.app().nextDue(); due && *due < next) next = std::max(*due, harness.now());
    harness.clock().set(next);
    harness.step();
  }
  return true;
}

}  // namespace ft
