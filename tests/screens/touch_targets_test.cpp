// Every control a finger uses is at least 9 mm on its short side on a 6.1-inch phone:
// 2400 x 1080 pixels at about 400 an inch fit the design space at one UI unit a pixel, so
// 9 mm is 142 units. The title's buttons count, shown or not (the tutorial's Back and Next),
// and the advertisement's close control. The table's buttons are not there yet (the confirm
// button and the dialogs' are 99 to 110 units tall).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/headless/harness.h"
#include "platform/house_ad_stage.h"
#include "platform/layout.h"
#include "platform/scene.h"
#include "screens/title_scene.h"

namespace ft {
namespace {

constexpr float MIN_TOUCH_UNITS = 142;

// Controls smaller than a finger, as "path: w x h".
void collectSmallControls(const SceneObject& obj, const std::string& path, std::vector<std::string>& out) {
  const HitArea* area = obj.get<HitArea>();
  if (area && (obj.get<Button>() || obj.get<TapNotifier>())) {
    const Box b = area->worldBounds();
    const float w = b.mMax.x - b.mMin.x, h = b.mMax.y - b.mMin.y;
    if (std::min(w, h) < MIN_TOUCH_UNITS)
      out.push_back(path + ": " + std::to_string(static_cast<int>(w)) + " x " + std::to_string(static_cast<int>(h)));
  }
  for (const SceneObject* child : obj.children()) collectSmallControls(*child, path + "/" + child->name(), out);
}

TEST(TouchTargets, EveryButtonOfTheTitleIsAFingerWide) {
  struct Layout {
    const char* name;
    void (*addTypes)(LayoutTypes&);
  };
  for (const Layout l : {Layout{"TitleScene", addTitleSceneTypes}}) {
    Scene scene;
    LayoutTypes types;
    l.addTypes(types);
    ASSERT_TRUE(loadLayout(scene, l.name, types).ok()) << l.name;
    std::vector<std::string> small;
    collectSmallControls(scene.root(), l.name, small);
    for (const std::string& s : small) ADD_FAILURE() << "smaller than a finger: " << s;
  }
}

TEST(TouchTargets, TheAdvertisementsCloseControlIsAFingerWide) {
  Harness h([](App& app) { app.registerScreen("Plain", [](Screen&) {}); });
  h.load("Plain");
  h.app().houseAdStage()->cover([] {});
  const SceneObject* close = h.app().houseAdStage()->closeControl();
  ASSERT_NE(close, nullptr);
  std::vector<std::string> small;
  collectSmallControls(*close, "close", small);
  for (const std::string& s : small) ADD_FAILURE() << "smaller than a finger: " << s;
}

}  // namespace
}  // namespace ft
