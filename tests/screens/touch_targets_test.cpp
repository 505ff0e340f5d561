// Every screen is readable and touchable on a 6.1-inch phone: each label's capitals and each
// hit area's short side, on the screens as the game builds them, with the pages, dialogs and
// buttons not shown yet. The table's cards as dealt are looked at in the whole-hand test of
// the table's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_component.h"
#include "platform/components.h"
#include "platform/headless/harness.h"
#include "platform/house_ad_stage.h"
#include "platform/scene.h"
#include "app/game_screens.h"
#include "support/phone_minimums.h"
#include "table/game_scene.h"

namespace ft {
namespace {

using test::phoneShortfallsBelow;

TEST(TouchTargets, EveryLabelAndHitAreaOfEveryScreenMeetsThePhoneMinimums) {
  for (const char* screen : {"TitleScene", GAME_SCENE}) {
    Harness h(registerGameScreens);
    h.load(screen);
    h.step();
    std::vector<std::string> small;
    // The cards are looked at as they are laid, in the whole-hand test (the deck's wait under
    // it at a speck's size until dealt).
    phoneShortfallsBelow(h.scene().root(), small, [](const SceneObject& o) { return o.get<CardComponent>(); });
    for (const std::string& s : small) ADD_FAILURE() << screen << ": " << s;
  }
}

TEST(TouchTargets, TheAdvertisementMeetsThePhoneMinimums) {
  Harness h([](App& app) { app.registerScreen("Plain", [](Screen&) {}); });
  h.load("Plain");
  h.app().houseAdStage()->cover([] {});
  const SceneObject* close = h.app().houseAdStage()->closeControl();
  ASSERT_NE(close, nullptr);
  std::vector<std::string> small;
  phoneShortfallsBelow(*close->parent(), small);  // the cover, its headline and its close control
  for (const std::string& s : small) ADD_FAILURE() << s;
}

}  // namespace
}  // namespace ft
