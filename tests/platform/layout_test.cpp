// Layouts: a screen built from JSON, its fields bound, every mistake reported.
#include "platform/layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "support/blank_screen.h"
#include "support/temp_dir.h"

namespace ft {
namespace {

struct ExampleController : Behaviour {
  SceneObject* mPlayArea = nullptr;
  Label* mScoreLabel = nullptr;
  SceneObject* mCardTemplate = nullptr;
  std::vector<ClipId> mAudioClips;
  int CARD_GAP = 0;
  int mOks = 0;
  void onOK() { ++mOks; }
};

LayoutTypes exampleTypes() {
  LayoutTypes types;
  types.add<ExampleController>("ExampleController", [](ExampleController& c, LayoutBinder& b) {
    b.object("mPlayArea", c.mPlayArea);
    b.component("mScoreLabel", c.mScoreLabel);
    b.object("mCardTemplate", c.mCardTemplate);
    b.clips("mAudioClips", c.mAudioClips);
    b.value("CARD_GAP", c.CARD_GAP);
    b.action("onOK", [&c] { c.onOK(); });
  });
  return types;
}

std::string exampleText() {
  std::ifstream in(std::string(FT_TEST_DATA_DIR) + "/example_layout.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void registerExample(App& app) {
  app.registerScreen("Example", [](Screen& s) {
    LayoutReport r = buildLayoutText(s.scene(), exampleText(), exampleTypes(), {}, "Example");
    EXPECT_TRUE(r.ok()) << r.text();
  });
}

TEST(Layout, TheExampleBuildsAndBindsEveryField) {
  Harness h(registerExample);
  h.load("Example");
  SceneObject* panel = h.find("MainPanel");
  ASSERT_NE(panel, nullptr);
  auto* c = panel->get<ExampleController>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->mPlayArea, h.find("PlayArea"));
  EXPECT_EQ(c->mPlayArea->localPosition(), (Vec3{-450, -300, 0}));
  ASSERT_NE(c->mScoreLabel, nullptr);
  EXPECT_EQ(c->mScoreLabel->fontSize, 40);
  EXPECT_EQ(c->mAudioClips, (std::vector<ClipId>{"card-deal", "", "button-tap"}));
  EXPECT_EQ(c->CARD_GAP, 180);
  EXPECT_FALSE(h.find("Backdrop")->activeSelf());
  EXPECT_EQ(h.find("Card"), nullptr) << "templates are not part of the scene";

  // A copy of the template carries its tap notifier to the panel.
  ASSERT_NE(c->mCardTemplate, nullptr);
  SceneObject& card = h.scene().instantiate(*c->mCardTemplate, *c->mPlayArea);
  ASSERT_NE(card.get<TapNotifier>(), nullptr);
  EXPECT_EQ(card.get<TapNotifier>()->target, panel);
  EXPECT_EQ(card.depth(), 200);

  h.tap(*h.find("OkButton"));
  EXPECT_EQ(c->mOks, 1) << "the button runs the action the controller offers";
}

TEST(Layout, EveryMistakeIsReported) {
  struct Case {
    const char* mWhat;
    std::string mFrom, mTo;  // an edit of the example
    const char* mExpected;   // part of the error text
  };
  const Case cases[] = {
      {"a missing binding", "\"mPlayArea\": \"MainPanel/PlayArea\",", "", "mPlayArea: not bound"},
      {"a misspelt field", "\"mPlayArea\":", "\"mPlayarea\": \"MainPanel\", \"mPlayArea\":",
       "unknown field \"mPlayarea\""},
      {"a path to nowhere", "\"MainPanel/PlayArea\"", "\"MainPanel/PlayZone\"", "no object at \"MainPanel/PlayZone\""},
      {"an object without the component", "\"mScoreLabel\": \"MainPanel/Score\"",
       "\"mScoreLabel\": \"MainPanel/PlayArea\"", "lacks the component"},
      {"an unknown type", "\"type\": \"ExampleController\"", "\"type\": \"ExampleControler\"",
       "unknown component type"},
      {"an action nobody offers", "\"action\": \"onOK\"", "\"action\": \"onOk\"", "no action \"onOk\""},
      {"an unknown node key", "\"name\": \"PlayArea\"", "\"name\": \"PlayArea\", \"postion\": [0, 0]",
       "unknown key \"postion\""},
      {"a missing template", "\"@Card\"", "\"@Crad\"", "no object at \"@Crad\""},
      {"a bad position", "[-450, -300, 0]", "[-450]", "\"position\" must be"},
      {"broken JSON", "\"objects\": [", "\"objects\": [[", "not valid JSON"},
      {"a screen fill that is not true or false", "\"name\": \"dialogBG\",",
       "\"name\": \"dialogBG\", \"fillsScreen\": 1,", "may add \"fillsScreen\""},
      {"an unknown sprite key", "\"name\": \"dialogBG\",", "\"name\": \"dialogBG\", \"fills\": true,",
       "\"sprite\" must be"},
  };
  for (const Case& c : cases) {
    std::string text = exampleText();
    std::size_t at = text.find(c.mFrom);
    ASSERT_NE(at, std::string::npos) << c.mWhat;
    text.replace(at, c.mFrom.size(), c.mTo);
    Scene scene;
    LayoutReport r = buildLayoutText(scene, text, exampleTypes(), {}, "Example");
    EXPECT_FALSE(r.ok()) << c.mWhat;
    EXPECT_NE(r.text().find(c.mExpected), std::string::npos) << c.mWhat << ":\n" << r.text();
  }
}

TEST(Layout, ATemplateMayLiveInItsOwnFile) {
  test::TempDir dir;
  std::ofstream(dir.path() / "card.json")
      << R"({"name": "Card", "children": [{"name": "root", "children": [{"name": "back"}]}]})";
  Scene scene;
  LayoutReport r = buildLayoutText(scene, R"({"templates": ["card.json"], "objects": []})", LayoutTypes{},
                                   dir.path(), "Files");
  EXPECT_TRUE(r.ok()) << r.text();
  ASSERT_NE(scene.findTemplate("Card"), nullptr);
  EXPECT_NE(scene.findTemplate("Card")->find("root/back"), nullptr);
  LayoutReport missing = buildLayoutText(scene, R"({"templates": ["nope.json"]})", LayoutTypes{}, dir.path());
  EXPECT_NE(missing.text().find("cannot read template file"), std::string::npos);
}

}  // namespace
}  // namespace ft
