// The game table screen: built from its layout, with the controller, the deck and the dialogs.
#include "table/game_scene.h"

#include <memory>

#include "presentation/card_layout_types.h"
#include "platform/app.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "presentation/peg_board.h"
#include "screens/game_speed.h"
#include "screens/crib_dialog.h"
#include "screens/hand_score_dialog.h"
#include "presentation/label_ex.h"
#include "screens/quit_dialog.h"
#include "screens/victory_dialog.h"
#include "table/game_play_script.h"
#include "table/table_coach.h"
#include "table/table_menu.h"

namespace ft {

void addGameSceneTypes(LayoutTypes& types) {
  addCardLayoutTypes(types);
  GamePlayScript::registerLayoutType(types);
  CribDialog::registerLayoutType(types);
  VictoryDialog::registerLayoutType(types);
  HandScoreDialog::registerLayoutType(types);
  QuitDialog::registerLayoutType(types);
  LabelEx::registerLayoutType(types);
  PegBoard::registerLayoutType(types);
  TableCoach::registerLayoutType(types);
  TableMenu::registerLayoutType(types);
}

void registerGameScene(App& app) {
  // The kinds hold no state of a screen: made once, they serve every screen built.
  auto types = std::make_shared<LayoutTypes>();
  addGameSceneTypes(*types);
  app.registerScreen(GAME_SCENE, [types](Screen& screen) {
    applyStoredSpeed(screen.app());  // a speed chosen on the title holds on every screen
    const LayoutReport report = loadLayout(screen.scene(), GAME_SCENE, *types);
    if (!report.ok()) logLine(report.text());
  });
}

}  // namespace ft
