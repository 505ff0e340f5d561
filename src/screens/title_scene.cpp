// The title screen's layout types and registration.
#include "screens/title_scene.h"

#include <memory>

#include "ads/ad_helper.h"
#include "platform/app.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "screens/game_speed.h"
#include "screens/title_scene_script.h"
#include "screens/title_settings_panel.h"
#include "screens/title_statistics_panel.h"
#include "screens/tutorial_dialog.h"

namespace ft {

void addTitleSceneTypes(LayoutTypes& types) {
  TitleSceneScript::registerLayoutType(types);
  TutorialDialog::registerLayoutType(types);
  TitleSettingsPanel::registerLayoutType(types);
  TitleStatisticsPanel::registerLayoutType(types);
  addAdLayoutTypes(types);
}

void registerTitleScene(App& app) {
  // The kinds hold no state of a screen: made once, they serve every screen built.
  auto types = std::make_shared<LayoutTypes>();
  addTitleSceneTypes(*types);
  app.registerScreen(TITLE_SCENE, [types](Screen& screen) {
    applyStoredSpeed(screen.app());  // a speed chosen on the title holds on every screen
    LayoutReport report = loadLayout(screen.scene(), TITLE_SCENE, *types);
    if (!report.ok()) logLine(report.text());
  });
}

}  // namespace ft
