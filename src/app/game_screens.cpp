// Registers the title screen and the game table: the one place that knows both, above the
// screens and the table, so that neither includes the other's registration.
#include "app/game_screens.h"

#include "platform/app.h"
#include "screens/title_scene.h"
#include "table/game_scene.h"
#include "save/match_store.h"

namespace ft {

void registerGameScreens(App& app) {
  registerTitleScene(app);
  registerGameScene(app);
  // A phone may kill a paused app: the match is saved when the window goes to the background.
  app.setOnSuspend(saveLiveMatch);
}

}  // namespace ft
