// The title screen: its layout, the stored sound setting against a real file, the back key, play.
#include "screens/title_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/headless/harness.h"
#include "platform/layout.h"
#include "platform/settings.h"
#include "app/game_screens.h"
#include "screens/title_scene_script.h"
#include "screens/tutorial_dialog.h"
#include "support/blank_screen.h"
#include "support/temp_dir.h"
#include "table/game_play_script.h"

namespace ft {
namespace {

void registerTitleAndTable(App& app) {
  registerTitleScene(app);
  app.registerScreen("GameScene", [](Screen&) {});  // the table itself is not under test here
}

// A title screen over a settings folder, started afresh like the application.
struct TitleHarness : Harness {
  // Two harnesses built in turn over the same folder act as two runs of the game, the stored file
  // linking them.
  explicit TitleHarness(const std::filesystem::path& configDir)
      : Harness(registerTitleAndTable, HarnessOptions{configDir}) {
    load("TitleScene");
    step();  // the controllers start at the first step
  }
  // Looked up on each call and not kept, as loading the title again can replace the instance; the
  // title must be loaded first.
  TitleSceneScript& title() { return *TitleSceneScript::mInstance; }
  std::string soundSprite() { return find("SoundButton")->get<Sprite>()->name; }
  void pressSound() { tap(*find("SoundButton")); }
  int tapSounds() {
    int n = 0;
    for (const ClipId& c : audio().clips()) n += c == "button-tap";
    return n;
  }
};

// What the file says, read as the next start of the game would.
std::optional<int> storedSound(const std::filesystem::path& dir) {
  // A new Settings object reads the folder itself, so a value held only in the running game's
  // memory does not count as stored.
  Settings fresh(dir);
  // Passed as the default, so getting it back means the key is absent. The tests store only 0, 1
  // and 2, which cannot be mistaken for it.
  const int absent = -12345;
  int v = fresh.getInt("sound", absent);
  return v == absent ? std::nullopt : std::optional<int>(v);
}

// Call it before building the harness that should read the value. A failed ASSERT leaves only this
// helper, not the test that called it.
void store(const std::filesystem::path& dir, int value) {
  Settings s(dir);
  s.setInt("sound", value);
  ASSERT_TRUE(s.flush());
}

TEST(TitleScene, TheLayoutBuildsWithEveryFieldBound) {
  Scene scene;
  LayoutTypes types;
  addTitleSceneTypes(types);
  LayoutReport report = loadLayout(scene, "TitleScene", types);
  EXPECT_TRUE(report.ok()) << report.text();
  for (const char* name : {"PlayButton", "TutorialButton", "SoundButton", "DialogBG", "TutorialPanel",
                           "AdHelper"})
    EXPECT_NE(scene.findAnywhere(name), nullptr) << name;
}

TEST(TitleScene, FirstStartIsOnAndOnePressStoresOffAndIsHeard) {
  test::TempDir dir;
  TitleHarness h(dir.path());
  EXPECT_TRUE(h.title().mIsSoundEnabled);
  EXPECT_EQ(h.soundSprite(), "unmute");
  EXPECT_FALSE(storedSound(dir.path()).has_value()) << "reading writes nothing";

  h.pressSound();
  EXPECT_EQ(storedSound(dir.path()), 0) << "flushed at once";
  EXPECT_EQ(h.soundSprite(), "mute");
  EXPECT_FALSE(h.title().mIsSoundEnabled);
  // The press that turns sound off is itself still heard.
  EXPECT_EQ(h.tapSounds(), 1);
  // The whole list is compared, so a second write during the one press would fail here.
  EXPECT_EQ(test::linesOf(h.trace(), "setting"), std::vector<std::string>{"0.00 setting sound 0"});
}

TEST(TitleScene, StoredOffStartsSilentAndOnePressStoresOnUnheard) {
  test::TempDir dir;
  store(dir.path(), 0);
  TitleHarness h(dir.path());
  EXPECT_FALSE(h.title().mIsSoundEnabled);
  EXPECT_EQ(h.soundSprite(), "mute");
  h.tap(*h.find("TutorialButton"));
  h.back();  // the tutorial's backdrop would catch the next press
  h.pressSound();
  EXPECT_EQ(storedSound(dir.path()), 1);
  EXPECT_EQ(h.soundSprite(), "unmute");
  EXPECT_TRUE(h.title().mIsSoundEnabled);
  EXPECT_EQ(h.tapSounds(), 0) << "neither the tutorial button nor the press was heard";
}

TEST(TitleScene, TwoPressesRestoreTheStoredValueAcrossRestarts) {
  for (std::optional<int> before : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}}) {
    test::TempDir dir;
    if (before) store(dir.path(), *before);
    // No stored value counts as on, so an empty folder and a stored 1 share the same expectations.
    const bool on = before.value_or(1) != 0;
    {
      // The inner block ends this harness before the restarted one is built, so the two never run
      // side by side.
      TitleHarness h(dir.path());
      h.pressSound();
      h.pressSound();
      EXPECT_EQ(storedSound(dir.path()), on ? 1 : 0);
      // Back to the title from the table: the screen reads the file again.
      h.load("GameScene");
      h.load("TitleScene");
      h.step();
      EXPECT_EQ(h.title().mIsSoundEnabled, on);
      // The third press leaves the opposite of the start: from a stored 0 the presses give 1, 0,
      // 1. An empty folder ends at 0, so the restart cannot pass on the default alone.
      h.pressSound();
    }
    TitleHarness restarted(dir.path());
    EXPECT_EQ(restarted.title().mIsSoundEnabled, !on);
    EXPECT_EQ(restarted.soundSprite(), on ? "mute" : "unmute");
    EXPECT_EQ(storedSound(dir.path()), on ? 0 : 1);
  }
}

TEST(TitleScene, AStrangeStoredValueReadsOnAndThePressTurnsSoundOff) {
  test::TempDir dir;
  // Anything but 0 is expected to read as on; the press then stores a plain 0.
  store(dir.path(), 2);
  TitleHarness h(dir.path());
  EXPECT_TRUE(h.title().mIsSoundEnabled);
  h.pressSound();
  EXPECT_EQ(storedSound(dir.path()), 0);
  EXPECT_EQ(h.soundSprite(), "mute");
}

TEST(TitleScene, BackClosesTheTutorialFirstAndThenQuits) {
  test::TempDir dir;
  TitleHarness h(dir.path());
  h.tap(*h.find("TutorialButton"));
  TutorialDialog* tutorial = h.title().mTutorialDialog;
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->isShowing);
  EXPECT_TRUE(h.find("DialogBG")->activeSelf());
  // Longer than the 0.6 s after which the tutorial test finds the panel in place, so back meets a
  // dialog fully open.
  h.advance(seconds(1));
  h.back();
  // Closed at once for the back key, with no time advanced; the panel's slide out comes
  // afterwards.
  EXPECT_FALSE(tutorial->isShowing);
  EXPECT_FALSE(h.find("DialogBG")->activeSelf());
  EXPECT_FALSE(h.app().isQuitRequested());
  h.back();
  EXPECT_TRUE(h.app().isQuitRequested());
}

TEST(TitleScene, BackOnTheBareTitleQuitsAtOnce) {
  test::TempDir dir;
  TitleHarness h(dir.path());
  h.back();
  EXPECT_TRUE(h.app().isQuitRequested());
  EXPECT_TRUE(test::linesOf(h.trace(), "dialog").empty()) << "no question asked";
}

TEST(TitleScene, PlayLoadsTheTableWithATap) {
  test::TempDir dir;
  TitleHarness h(dir.path());
  h.tap(*h.find("PlayButton"));
  EXPECT_EQ(h.screen().name(), "GameScene");
  EXPECT_EQ(h.tapSounds(), 1);
}

TEST(TitleScene, TheTutorialPagesThroughAndOkClosesItSilently) {
  test::TempDir dir;
  TitleHarness h(dir.path());
  h.tap(*h.find("TutorialButton"));
  h.advance(seconds(0.6));
  TutorialDialog& tutorial = *h.title().mTutorialDialog;
  const std::size_t pages = tutorial.mPages.size();
  // Also keeps the index pages - 2 below within range.
  ASSERT_GE(pages, 8u);
  EXPECT_FLOAT_EQ(h.find("TutorialPanel")->localPosition().y, h.find("TutorialEntry")->localPosition().y);
  EXPECT_FALSE(h.find("PreviousButton")->activeSelf());
  std::vector<std::string> headings;
  for (std::size_t i = 0; i < pages; ++i) {
    ASSERT_TRUE(tutorial.mPages[i]->activeSelf()) << i;
    headings.push_back(tutorial.mPages[i]->child("Heading")->get<Label>()->text);
    EXPECT_EQ(h.find("PageNumber")->get<Label>()->text,
              std::to_string(i + 1) + " / " + std::to_string(pages));
    // Next is tapped only between pages: eight pages take seven taps, and the last one must show
    // no Next button.
    if (i + 1 < pages) h.tap(*h.find("NextButton"));
  }
  EXPECT_FALSE(h.find("NextButton")->activeSelf()) << "nothing after the last page";
  h.tap(*h.find("PreviousButton"));
  EXPECT_TRUE(tutorial.mPages[pages - 2]->activeSelf());
  // Each topic may stand in any heading, so the order of the pages is free, but the match is
  // case-sensitive.
  for (const char* topic : {"crib", "starter", "count", "Go", "pairs", "show", "order", "Winning"}) {
    bool found = false;
    for (const std::string& heading : headings) found = found || heading.find(topic) != std::string::npos;
    EXPECT_TRUE(found) << topic;
  }

  // Paging may have been heard, so OK is judged by the change in the count.
  const int tapsBefore = h.tapSounds();
  h.tap(*h.find("OkButton"));
  EXPECT_FALSE(tutorial.isShowing);
  EXPECT_FALSE(h.find("DialogBG")->activeSelf());
  EXPECT_EQ(h.tapSounds(), tapsBefore);
  h.advance(seconds(0.4));
  EXPECT_FLOAT_EQ(h.find("TutorialPanel")->localPosition().y, h.find("TutorialExit")->localPosition().y);

  // Shown again, it starts over at the first page.
  h.tap(*h.find("TutorialButton"));
  // The dialog was closed on the last page but one, so page 0 shows that opening resets it.
  EXPECT_TRUE(tutorial.mPages[0]->activeSelf());
  EXPECT_FLOAT_EQ(h.find("TutorialPanel")->localPosition().y, h.find("TutorialOrigin")->localPosition().y);
}

TEST(TitleScene, TheTableReadsTheSettingTheTitleStored) {
  test::TempDir dir;
  // Both rounds share the folder: the first mutes, plays and switches sound on again, and the
  // second starts from that stored value.
  for (bool turnOff : {true, false}) {
    Harness h(registerGameScreens, HarnessOptions{dir.path()});
    h.load("TitleScene");
    h.step();
    if (turnOff) h.tap(*h.find("SoundButton"));
    h.tap(*h.find("PlayButton"));
    h.step();
    ASSERT_NE(GamePlayScript::mInstance, nullptr);
    EXPECT_EQ(GamePlayScript::mInstance->mIsSoundEnabled, !turnOff);
    // Drops the title's own clips, such as the tap on Play, so that only the table's sounds are
    // judged.
    h.audio().clear();
    h.advance(seconds(3));  // the cut is spread with its deal sounds
    EXPECT_EQ(h.audio().clips().empty(), turnOff);
    if (turnOff) {
      h.load("TitleScene");
      h.step();
      h.tap(*h.find("SoundButton"));  // on again for the next round
    }
  }
}

}  // namespace
}  // namespace ft
