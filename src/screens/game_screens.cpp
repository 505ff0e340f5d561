// Registers the title screen and the game table.
#include "screens/game_screens.h"

#include "screens/title_scene.h"
#include "table/game_scene.h"

namespace ft {

void registerGameScreens(App& app) {
  registerTitleScene(app);
  registerGameScene(app);
}

}  // namespace ft
