// Layouts: a screen built from JSON, its fields bound, every mistake reported.
#include "platform/layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <sstream>
#include <typeinfo>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/layout_reading.h"
#include "support/blank_screen.h"
#include "support/temp_dir.h"

namespace ft {
namespace {

// Builds scenes from layout JSON and checks the objects, the bound fields and the error report.
// ExampleController is the component the example layout names, and exampleTypes links its fields
// and action to the keys in the JSON. Most tests start from exampleText, some after editing a
// piece of it, and hand it to a build that fills a Scene and returns a LayoutReport. The later
// tests build from a held document, whose readings may be kept between builds, and demand the same
// result as from fresh text.
struct ExampleController : Behaviour {
  SceneObject* mPlayArea = nullptr;
  Label* mScoreLabel = nullptr;
  SceneObject* mCardTemplate = nullptr;
  std::vector<ClipId> mAudioClips;
  // The zero start differs from the 180 the example must bind, so a field left unbound shows up in
  // the test.
  int CARD_GAP = 0;
  int mOks = 0;
  void onOK() { ++mOks; }
};

LayoutTypes exampleTypes() {
  LayoutTypes types;
  // The strings are the keys looked for in the JSON, case included. A key listed here but absent
  // there is reported as not bound, and one present there but not listed here as unknown.
  types.add<ExampleController>("ExampleController", [](ExampleController& c, LayoutBinder& b) {
    b.object("mPlayArea", c.mPlayArea);
    b.component("mScoreLabel", c.mScoreLabel);
    b.object("mCardTemplate", c.mCardTemplate);
    b.clips("mAudioClips", c.mAudioClips);
    b.value("CARD_GAP", c.CARD_GAP);
    // The action refers to the controller itself, so it may run only while that component lives.
    b.action("onOK", [&c] { c.onOK(); });
  });
  return types;
}

// A file that cannot be opened gives an empty string here, not an error, and the trouble shows up
// later in the tests that use the text.
std::string exampleText() {
  std::ifstream in(std::string(FT_TEST_DATA_DIR) + "/example_layout.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void registerExample(App& app) {
  app.registerScreen("Example", [](Screen& s) {
    // The report exists just inside this builder, so it is checked here, while the screen loads.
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
  // The notifier's target, the panel, lies outside the copied template, so the copy must point at
  // the same panel and not at a copy of it.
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
    // The edit changes the first place where mFrom occurs, so mFrom must be long enough to pick
    // out the intended spot.
    std::string mFrom, mTo;  // an edit of the example
    const char* mExpected;   // part of the error text
  };
  // Apart from the broken JSON, each edit leaves the text parseable, so the layout reader itself
  // must find the mistake. The missing binding takes its comma along, and the misspelt field is
  // added beside the right one, so that the unknown key is the one thing wrong.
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
    // If the example changes and no longer holds the piece to edit, the test stops here instead of
    // building an unedited layout.
    ASSERT_NE(at, std::string::npos) << c.mWhat;
    text.replace(at, c.mFrom.size(), c.mTo);
    Scene scene;
    LayoutReport r = buildLayoutText(scene, text, exampleTypes(), {}, "Example");
    EXPECT_FALSE(r.ok()) << c.mWhat;
    // An edit may cause further errors as well, so the expected text need only be somewhere in the
    // report.
    EXPECT_NE(r.text().find(c.mExpected), std::string::npos) << c.mWhat << ":\n" << r.text();
  }
}

// Everything a built tree shows, one line an object: what a build from kept readings must repeat.
void describe(const SceneObject& o, std::string& out, int level) {
  const Vec3 p = o.localPosition(), e = o.eulerAngles();
  // Two spaces per level show the shape of the tree, so an object under the wrong parent changes
  // the text. Depth is written only when the object has its own.
  out += std::string(static_cast<std::size_t>(level) * 2, ' ') + o.name() + (o.activeSelf() ? "" : " off") + " at " +
         std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) + " turned " +
         std::to_string(e.x) + "," + std::to_string(e.y) + "," + std::to_string(e.z) + " scale " +
         std::to_string(o.scale()) + (o.hasOwnDepth() ? " depth " + std::to_string(o.depth()) : "");
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const Component* c = o.componentAt(i);
    // The type name is written for every component, so one missing, extra or out of order shows
    // even if none of the casts below match it.
    out += std::string(" [") + typeid(*c).name();
    if (const auto* s = dynamic_cast<const Sprite*>(c))
      out += " " + s->name + " " + std::to_string(s->width) + "x" + std::to_string(s->height) + (s->fillsScreen ? " fills" : "");
    if (const auto* l = dynamic_cast<const Label*>(c))
      out += " \"" + l->text + "\" " + std::to_string(l->fontSize) + " " + std::to_string(l->color.r) + "," +
             std::to_string(l->color.g) + "," + std::to_string(l->color.b) + "," + std::to_string(l->color.a);
    if (const auto* h = dynamic_cast<const HitArea*>(c))
      out += " " + std::to_string(h->center.x) + "," + std::to_string(h->size.x) + "," + std::to_string(h->size.y);
    if (const auto* a = dynamic_cast<const EdgeAnchor*>(c)) out += " " + std::to_string(a->edge.x) + "," + std::to_string(a->edge.y);
    if (const auto* op = dynamic_cast<const Opacity*>(c)) out += " " + std::to_string(op->alpha);
    out += "]";
  }
  out += "\n";
  for (std::size_t i = 0; i < o.childCount(); ++i) describe(*o.childAt(i), out, level + 1);
}

// The report's text comes first and the templates last, so a difference in the mistakes found or
// in a template counts as much as one in the visible scene.
std::string describe(Scene& scene, const LayoutReport& report) {
  std::string out = report.text();
  describe(scene.root(), out, 0);
  describe(scene.templates(), out, 0);
  return out;
}

// A held document builds as a fresh one does, the first time and every time after, mistakes
// included; a document that replaces it (perhaps where it lay in memory) is read anew.
TEST(Layout, AHeldDocumentBuildsAsAFreshOneEveryTime) {
  // The first pair leaves the example as it is. Others add wrong keys or values, so that the error
  // texts are compared as well as the objects.
  const std::vector<std::pair<std::string, std::string>> edits = {
      {"", ""},
      {"[-450, -300, 0]", "[-120, 75.5]"},
      {"\"name\": \"PlayArea\"", "\"name\": \"PlayArea\", \"postion\": [0, 0], \"scale\": \"big\""},
      {"\"name\": \"PlayArea\"", "\"name\": \"PlayArea\", \"children\": [{\"nom\": 1}, {\"name\": \"Inner\", "
                                 "\"active\": false, \"opacity\": 0.25, \"keepsToEdge\": [1, -1], \"depth\": 7, "
                                 "\"label\": {\"text\": \"hi\", \"fontSize\": 60, \"color\": [1, 2, 3]}}]"},
      {"\"name\": \"PlayArea\"", "\"name\": \"PlayArea\", \"children\": 3, \"rotation\": [0, 0, 12.5], "
                                 "\"hitArea\": {\"size\": [10, 20, 1]}, \"label\": {\"txt\": 1}"},
  };
  // Three rounds of five edits make fifteen documents, each released before the next is made, so a
  // later one may take over an earlier one's address.
  for (int round = 0; round < 3; ++round)
    for (const auto& [from, to] : edits) {
      std::string text = exampleText();
      // An edit whose text is not in the example makes replace throw, so it cannot pass unnoticed.
      if (!from.empty()) text.replace(text.find(from), from.size(), to);
      Scene fresh;
      // The build is an argument of describe, so it has finished before describe starts to walk
      // the same scene.
      const std::string expected = describe(fresh, buildLayoutText(fresh, text, exampleTypes(), {}, "Example"));
      const auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
      // The second build meets a document already read once, and must match the fresh text just as
      // the first does. Each has its own scene, so nothing built before is described again.
      for (int build = 0; build < 2; ++build) {
        Scene held;
        EXPECT_EQ(describe(held, buildHeldLayout(held, doc, exampleTypes(), {}, "Example")), expected)
            << "edit " << to << ", build " << build << ", round " << round;
      }
    }
}

// A kept reading answers only for the document it was read from: a node of a later document at
// the very address of an earlier one, or the same node met as a template, is read anew.
TEST(Layout, AKeptReadingNeverOutlivesItsDocument) {
  using layout_detail::keptReading;
  // Raw storage with the alignment of a JSON value lets the test place two documents, one after
  // the other, at exactly the same address.
  alignas(nlohmann::json) unsigned char place[sizeof(nlohmann::json)];
  auto holdAt = [&](const char* text) {
    auto* doc = new (place) nlohmann::json(nlohmann::json::parse(text));
    // The deleter runs the destructor alone, as the storage is on the stack and must not be freed.
    return std::shared_ptr<const nlohmann::json>(doc, [](const nlohmann::json* d) { d->~basic_json(); });
  };
  auto first = holdAt(R"({"name": "First", "position": [1, 2]})");
  EXPECT_EQ(keptReading(first, *first, "")->mWhere, "First");
  // The position makes the one step, while the name is kept apart from the steps.
  EXPECT_EQ(keptReading(first, *first, "")->mSteps.size(), 1u);
  EXPECT_EQ(keptReading(first, *first, "@")->mWhere, "@First") << "read again below another parent";
  // The first document must be destroyed before the second is built in its place, as the storage
  // has room for one.
  first.reset();
  auto second = holdAt(R"({"name": "Second", "children": [{"name": "Inner"}]})");
  // Without the same address the checks below would prove nothing about a reused one.
  ASSERT_EQ(static_cast<const void*>(second.get()), static_cast<const void*>(place));
  const auto reading = keptReading(second, *second, "");
  EXPECT_EQ(reading->mName, "Second");
  ASSERT_EQ(reading->mChildren.size(), 1u);
  EXPECT_EQ(reading->mChildren[0].mWhere, "Second/Inner");
  // Comparing the returned pointers, not the contents, shows that the second call did not read the
  // node again.
  EXPECT_EQ(keptReading(second, *second, ""), reading) << "kept while its document lives";
}

TEST(Layout, ATemplateMayLiveInItsOwnFile) {
  test::TempDir dir;
  // The temporary stream closes at the end of the statement, so the whole text is on disk before
  // the build reads it.
  std::ofstream(dir.path() / "card.json")
      << R"({"name": "Card", "children": [{"name": "root", "children": [{"name": "back"}]}]})";
  Scene scene;
  // No component types are needed, since neither the layout nor the template file names one.
  LayoutReport r = buildLayoutText(scene, R"({"templates": ["card.json"], "objects": []})", LayoutTypes{},
                                   dir.path(), "Files");
  EXPECT_TRUE(r.ok()) << r.text();
  ASSERT_NE(scene.findTemplate("Card"), nullptr);
  // The path starts below the template, so it does not include "Card", the name the template is
  // found by.
  EXPECT_NE(scene.findTemplate("Card")->find("root/back"), nullptr);
  LayoutReport missing = buildLayoutText(scene, R"({"templates": ["nope.json"]})", LayoutTypes{}, dir.path());
  EXPECT_NE(missing.text().find("cannot read template file"), std::string::npos);
}

}  // namespace
}  // namespace ft
