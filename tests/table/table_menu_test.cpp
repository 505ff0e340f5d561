// The table menu through taps on the real scene: continue, a new match only once asked and
// answered yes, the title, a choice the opening tap cannot make, and the back key's order.
#include "screens/title_scene_script.h"
#include "sim/sim_run.h"
#include "table/table_menu.h"
#include "table_fixture.h"

namespace ft::test {
namespace {

class Menu : public TableTest {
 protected:
  // The table of the title and the game, as the sim runs them.
  void SetUp() override {
    sharedRandom().reseed(7);
    mHarness = std::make_unique<Harness>(registerSimScreens);
    mHarness->load(GAME_SCENE);
    ASSERT_NE(GamePlayScript::mInstance, nullptr);
  }
  TableMenu& menu() { return *table().mMenu; }
  // Opens the menu and waits until its buttons take presses.
  void openMenu() {
    h().tap(*menu().mMenuButton);
    ASSERT_TRUE(menu().isOpen());
    h().advance(seconds(TableMenu::CHOICE_ARMED_AFTER + 0.05));
  }
  void choose(SceneObject* panel, const char* button) {
    SceneObject* b = panel->findInTree(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isActiveInHierarchy()) << button;
    h().tap(*b);
  }
  int screensLoaded(const std::string& name) { return count(linesSince(0, {"screen"}), "screen " + name); }
  int callsOf(const std::string& name) { return count(linesSince(0, {"call"}), "call " + name); }
};

TEST_F(Menu, ContinueClosesItAndTheHandGoesOn) {
  cutAndDeal(1.0, 3.0);
  at(8.0);
  const std::size_t held = table().mPlayerCards.size();
  ASSERT_NO_FATAL_FAILURE(openMenu());
  EXPECT_TRUE(menu().mBackdrop->activeSelf());
  // The backdrop lies over the table: a tap on a card under it closes the menu, and no more.
  h().tapAt(Harness::aimAt(*table().mPlayerCards[5]));
  EXPECT_FALSE(menu().isOpen()) << "a tap beside the menu closes it";
  EXPECT_EQ(table().mPlayerCards.size(), held) << "and reaches nothing under it";
  ASSERT_NO_FATAL_FAILURE(openMenu());
  choose(menu().mPanel, "ContinueButton");
  EXPECT_FALSE(menu().isOpen());
  EXPECT_FALSE(menu().mBackdrop->activeSelf());
  at(9.0);
  EXPECT_EQ(screensLoaded(GAME_SCENE), 1);
  EXPECT_EQ(linesSince(0, {"menu"}), (std::vector<std::string>{"8.00 menu open", "8.20 menu closed", "8.20 menu open",
                                                                "8.40 menu continue"}));
}

TEST_F(Menu, ANewMatchIsAskedFirstAndStartsOnceOnYes) {
  cutAndDeal(1.0, 3.0);
  at(12.0);
  const std::weak_ptr<const void> first = table().owner().lifeGuard();
  ASSERT_NO_FATAL_FAILURE(openMenu());
  choose(menu().mPanel, "NewMatchButton");
  EXPECT_FALSE(menu().mPanel->activeSelf());
  EXPECT_TRUE(menu().mNewMatchQuestion->activeSelf());
  h().advance(seconds(0.3));
  choose(menu().mNewMatchQuestion, "NewMatchNoButton");
  EXPECT_FALSE(menu().isOpen());
  at(13.0);
  EXPECT_FALSE(first.expired()) << "no: the match goes on";
  EXPECT_EQ(screensLoaded(GAME_SCENE), 1);

  ASSERT_NO_FATAL_FAILURE(openMenu());
  choose(menu().mPanel, "NewMatchButton");
  h().advance(seconds(0.3));
  const Vec2 yes = Harness::aimAt(*menu().mNewMatchQuestion->findInTree("NewMatchYesButton"));
  h().tapAt(yes);
  h().tapAt(yes);  // a second tap where Yes was
  at(14.5);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(screensLoaded(GAME_SCENE), 2) << "one new table";
  // The new match starts at its cut with a whole pack, and deals its first hand once.
  ASSERT_NE(GamePlayScript::mInstance, nullptr);
  EXPECT_EQ(table().mGameState, GameState::PICKMODE);
  EXPECT_EQ(table().mPlayerScore + table().mAIScore, 0);
  const int dealsBefore = callsOf("dealCards");
  cutAndDeal(15.5, 17.5);
  at(26.0);
  EXPECT_EQ(callsOf("dealCards"), dealsBefore + 1);
  EXPECT_EQ(table().mPlayerCards.size() + table().mCribCards.size(), 6u);
  EXPECT_EQ(table().mAICards.size(), 6u);
}

TEST_F(Menu, ToTheTitleLeavesTheTableOnce) {
  at(2.0);
  ASSERT_NO_FATAL_FAILURE(openMenu());
  const Vec2 title = Harness::aimAt(*menu().mPanel->findInTree("ToTitleButton"));
  h().tapAt(title);
  h().tapAt(title);  // a second tap where it was
  at(3.0);
  EXPECT_EQ(GamePlayScript::mInstance, nullptr);
  EXPECT_NE(TitleSceneScript::mInstance, nullptr);
  EXPECT_EQ(screensLoaded("TitleScene"), 1);
}

// The tap that opens the menu, or another finger in that instant, lands on a choice that does
// not take presses yet: nothing is chosen, and its release later is no tap of it.
TEST_F(Menu, AChoiceTakesNoPressTheMomentTheMenuOpens) {
  at(2.0);
  h().tap(*menu().mMenuButton);
  SceneObject* title = menu().mPanel->findInTree("ToTitleButton");
  h().pressAt(Harness::aimAt(*title), 1);
  h().tap(*title);
  h().advance(seconds(0.5));
  h().releaseAt(Harness::aimAt(*title), 1);
  at(3.0);
  EXPECT_NE(GamePlayScript::mInstance, nullptr);
  EXPECT_TRUE(menu().isOpen());
  h().tap(*title);
  at(3.5);
  EXPECT_EQ(GamePlayScript::mInstance, nullptr) << "armed, it leaves";
}

// The back key closes the menu or its question first; with neither open it goes on in its own
// order, to the same quit dialog as before.
TEST_F(Menu, BackClosesTheMenuOrItsQuestionThenAsksToQuitAsBefore) {
  at(2.0);
  ASSERT_NO_FATAL_FAILURE(openMenu());
  h().back();
  h().advanceFrames(1);
  EXPECT_FALSE(menu().isOpen());
  EXPECT_FALSE(table().mQuitDialog->isShowing);

  ASSERT_NO_FATAL_FAILURE(openMenu());
  choose(menu().mPanel, "NewMatchButton");
  h().back();
  h().advanceFrames(1);
  EXPECT_FALSE(menu().isOpen());
  EXPECT_FALSE(table().mQuitDialog->isShowing);

  h().back();
  h().advanceFrames(1);
  EXPECT_TRUE(table().mQuitDialog->isShowing);
  EXPECT_TRUE(table().mDialogBG->activeSelf());
  h().back();
  h().advanceFrames(1);
  EXPECT_FALSE(table().mQuitDialog->isShowing);
  EXPECT_NE(GamePlayScript::mInstance, nullptr);
}

}  // namespace
}  // namespace ft::test
