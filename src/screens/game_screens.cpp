// Registers the title screen and the game table.
#include "screens/game_screens.h"

#include "screens/title_scene.h"

#if __has_include("table/game_scene.h")
#include "table/game_scene.h"
#define FT_HAS_GAME_SCENE 1
#endif

namespace ft {

void registerGameScreens(App& app) {
  registerTitleScene(app);
#ifdef FT_HAS_GAME_SCENE
  registerGameScene(app);
#endif
}

}  // namespace ft
