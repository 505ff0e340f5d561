// The table's dialogs: the back key's cases in order, and buttons that act once.
#include "presentation/scene_text.h"
#include "table_fixture.h"

namespace ft::test {
namespace {

// Works the table's dialogs by taps, back presses and a stepped clock, then checks which panels
// and backdrop are up. What a dialog sets off comes some time after its button, so the tests move
// the clock on before they count "call" lines in the trace, and those counts start at the trace's
// first line. Some dialogs are opened by playing up to them, others by calling show() directly.
// The last tests check texts and slides, a long run of random input, and the backdrop shared by
// two dialogs.
class TableDialogs : public TableTest {
 protected:
  int callsOf(const std::string& name) { return count(linesSince(0, {"call"}), "call " + name); }
  void tapTwice(SceneObject* button) {
    ASSERT_NE(button, nullptr);
    h().tap(*button);
    h().advance(seconds(0.05));
    h().tap(*button);
  }
};

TEST_F(TableDialogs, BackWithoutADialogAsksToQuitAndBackAgainDismissesIt) {
  at(1.0);
  h().back();
  EXPECT_TRUE(table().mQuitDialog->isShowing);
  EXPECT_TRUE(table().mDialogBG->activeSelf());
  at(2.0);
  h().back();
  EXPECT_FALSE(table().mQuitDialog->isShowing);
  EXPECT_FALSE(table().mDialogBG->activeSelf());
}

TEST_F(TableDialogs, BackOnTheCribDialogStartsTheFirstHandLikeItsOK) {
  at(1.0);
  tapCard(table().mCutToDealCards[0]);
  at(2.5);
  ASSERT_TRUE(table().mCribDialog->isShowing);
  h().back();
  EXPECT_FALSE(table().mCribDialog->isShowing);
  EXPECT_FALSE(table().mQuitDialog->isShowing);
  at(5.0);
  // Both times follow from the back press at 2.5: startGame comes 0.41 s later, at 2.91, and the
  // deal 1.5 s after that, at 4.41.
  EXPECT_EQ(count(linesSince(0, {"call"}), "2.91 call CribDialog.startGame"), 1);
  EXPECT_EQ(count(linesSince(0, {"call"}), "4.41 call dealCards"), 1);
}

TEST_F(TableDialogs, TheCasesOfBackComeInOrder) {
  // With several dialogs showing, the first case that matches decides. The victory dialog's
  // comes first and acts as its OK: the new match then clears the others.
  at(1.0);
  table().mVictoryDialog->show("Congratulations! \n You Won.");
  table().mQuitDialog->show();
  table().mHandScoreDialog->show(GamePlayScript::YOU, 12, {}, false);
  h().back();
  EXPECT_FALSE(table().mVictoryDialog->isShowing);
  EXPECT_TRUE(table().mQuitDialog->isShowing);
  EXPECT_TRUE(table().mHandScoreDialog->isShowing);
  // The new match is called about 0.41 s after the press at 1.0, so 1.5 lies just past it.
  at(1.5);
  EXPECT_EQ(callsOf("VictoryDialog.createNewMatch"), 1);

  at(2.0);
  // table() looks up the current controller on each call, so these dialogs belong to the table now
  // in play, not to the one the victory dialog was on.
  table().mQuitDialog->show();
  table().mHandScoreDialog->show(GamePlayScript::YOU, 12, {}, false);
  h().back();
  EXPECT_FALSE(table().mQuitDialog->isShowing);
  EXPECT_TRUE(table().mHandScoreDialog->isShowing);
  h().back();
  EXPECT_FALSE(table().mHandScoreDialog->isShowing);
  at(3.0);
  // Two different trace lines: the dialog's own call and the table's. The count compares line ends
  // including "call ", so the shorter name does not match the dialog's line.
  EXPECT_EQ(callsOf("HandScoreDialog.startCountingOtherHand"), 1);
  EXPECT_EQ(callsOf("startCountingOtherHand"), 1);
  h().back();
  EXPECT_TRUE(table().mQuitDialog->isShowing);
}

TEST_F(TableDialogs, TheCribDialogsOKPressedTwiceDealsOnce) {
  at(1.0);
  tapCard(table().mCutToDealCards[0]);
  at(2.5);
  tapTwice(dialogButton(table().mCribDialog, "OkButton"));
  h().back();  // the dialog is no longer showing: this asks to quit instead
  at(8.0);
  EXPECT_EQ(callsOf("CribDialog.startGame"), 1);
  EXPECT_EQ(callsOf("dealCards"), 1);
  // Six cards is one deal; a second deal into the same hand would show here as well as in the call
  // count.
  EXPECT_EQ(table().mPlayerCards.size(), 6u);
  EXPECT_TRUE(table().mQuitDialog->isShowing);
}

TEST_F(TableDialogs, TheHandScoreDialogsOKPressedTwiceCountsOnce) {
  at(1.0);
  table().mHandScoreDialog->show(GamePlayScript::AI, 0, {}, true);
  at(2.0);
  tapTwice(dialogButton(table().mHandScoreDialog, "OkButton"));
  // The dialog is already closed, so this press must not act as its OK a third time.
  h().back();
  at(3.0);
  EXPECT_EQ(callsOf("HandScoreDialog.startCountingOtherHand"), 1);
  EXPECT_EQ(callsOf("startCountingOtherHand"), 1);
}

TEST_F(TableDialogs, QuitYesTwiceLeavesOnceAndNoLeavesNothingBehind) {
  at(1.0);
  h().back();
  at(2.0);
  tapTwice(dialogButton(table().mQuitDialog, "NoButton"));
  EXPECT_FALSE(table().mQuitDialog->isShowing);
  EXPECT_FALSE(table().mDialogBG->activeSelf());
  h().back();
  at(3.0);
  tapTwice(dialogButton(table().mQuitDialog, "YesButton"));
  at(4.0);
  EXPECT_EQ(callsOf("QuitDialog.quitGame"), 1);
}

TEST_F(TableDialogs, VictoryOKPressedTwiceStartsOneNewMatchAndKeepsTheBackdrop) {
  at(1.0);
  // Switched on by hand, so that the check after the taps tests just one thing: the OK leaves the
  // backdrop up.
  table().mDialogBG->setActive(true);
  table().mVictoryDialog->show("Oops! You Lost. \n Better luck next time");
  at(2.0);
  tapTwice(dialogButton(table().mVictoryDialog, "OkButton"));
  EXPECT_TRUE(table().mDialogBG->activeSelf());
  at(2.5);
  EXPECT_EQ(callsOf("VictoryDialog.createNewMatch"), 1);
  // The first tap at 2.0 gives 2.41. A second one acting at 2.05 would add a line near 2.46, still
  // before 2.5, and back() would then return that one.
  EXPECT_EQ(linesSince(0, {"screen"}).back(), "2.41 screen GameScene");
}

TEST_F(TableDialogs, TheHandScoreDialogShowsTitleSpriteAndPoints) {
  struct Case {
    std::int32_t hand;
    std::int32_t points;
    bool crib;
    const char* title;
    const char* sprite;
  };
  // The title depends on both side and crib, the sprite on the side alone; the points include 0,
  // which must still be shown.
  const Case cases[] = {{GamePlayScript::YOU, 12, false, "Your Hand Score", "playerScoreBG"},
                        {GamePlayScript::AI, 0, true, "AI's Crib Score", "aiscoreBg"},
                        {GamePlayScript::YOU, 7, true, "Your Crib Score", "playerScoreBG"},
                        {GamePlayScript::AI, 29, false, "AI's Hand Score", "aiscoreBg"}};
  HandScoreDialog& d = *table().mHandScoreDialog;
  for (const Case& c : cases) {
    const std::size_t from = mark();
    d.show(c.hand, c.points, {}, c.crib);
    EXPECT_EQ(labelText(d.mWhoseHandName), c.title);
    EXPECT_EQ(spriteName(d.mWhoseHandSprite), c.sprite);
    EXPECT_EQ(labelText(d.mHandPoints), std::to_string(c.points));
    // The clock still stands at 0, so a line starts with "0.00 "; substr(5) cuts off those five
    // characters. A time of 10 s or more would need a longer cut.
    EXPECT_EQ(linesSince(from, {"dialog"}).back().substr(5),
              std::string("dialog HandScoreDialog show ") + c.title + " " + std::to_string(c.points));
  }
}

TEST_F(TableDialogs, APanelSlidesInFromTheOriginAndOutToItsExit) {
  QuitDialog& d = *table().mQuitDialog;
  // Moved well away first, so the next check passes only if show() itself puts the panel at the
  // origin before any time passes.
  d.mDialog->setLocalPosition({500, 500, 0});
  d.show();
  EXPECT_EQ(d.mDialog->localPosition(), table().mDialogOrigin->localPosition());
  h().advance(seconds(0.6));
  EXPECT_EQ(d.mDialog->localPosition(), d.mEntryTarget->localPosition());
  d.hide();
  h().advance(seconds(0.4));
  EXPECT_EQ(d.mDialog->localPosition(), d.mExitTarget->localPosition());
}

TEST_F(TableDialogs, NoStormOfTapsAndBackPressesDealsTwice) {
  // A generator of its own with a fixed seed gives the same taps on each run, so a failure can be
  // repeated.
  Random storm(11);
  for (int i = 0; i < 400; ++i) {
    // Steps run from 0.05 to 0.249 s, so 400 of them cover at least 20 s and mix quick double
    // presses with longer waits.
    h().advance(seconds(0.05 + storm.below(200) / 1000.0));
    if (storm.below(6) == 0) {
      h().back();
    } else {
      h().tapAt({static_cast<float>(storm.below(1920) - 960), static_cast<float>(storm.below(1080) - 540)});
    }
    // The input can also leave the table; table() would then dereference null, so the loop ends
    // here.
    if (!GamePlayScript::mInstance) break;
    const GamePlayScript& t = table();
    EXPECT_LE(t.mCribCards.size(), 4u);
    // A card belongs to one list at a time: once in the crib it must be in neither hand, even
    // halfway through a move.
    for (SceneObject* card : t.mCribCards) {
      EXPECT_EQ(std::count(t.mPlayerCards.begin(), t.mPlayerCards.end(), card), 0);
      EXPECT_EQ(std::count(t.mAICards.begin(), t.mAICards.end(), card), 0);
    }
  }
  // At most one, not exactly one, because random input need not get as far as the deal or the
  // discards.
  EXPECT_LE(callsOf("dealCards"), 1);
  EXPECT_LE(callsOf("CribDialog.startGame"), 1);
  EXPECT_LE(callsOf("moveAiCardsToCrib"), 1);
}


// The backdrop stays up while any dialog does: a dialog closing under another leaves it.
TEST_F(TableDialogs, TheBackdropStaysWhileADialogIsStillUp) {
  struct Case {
    const char* what;
    bool closeQuitFirst;  // else the hand's count closes first
  };
  for (const Case& c : {Case{"the count's OK under the quit dialog", false}, Case{"No on the quit dialog over the count", true}}) {
    // Each case needs a fresh table, since the one before leaves its dialogs closed and its clock
    // moved on.
    startTable(1);
    at(1.0);
    h().back();  // the quit dialog; the show goes on under it and opens a count
    table().mHandScoreDialog->show(GamePlayScript::YOU, 12, {}, false);
    ASSERT_TRUE(table().mQuitDialog->isShowing) << c.what;
    ASSERT_TRUE(table().mHandScoreDialog->isShowing) << c.what;
    if (c.closeQuitFirst)
      table().mQuitDialog->onNo();
    else
      table().mHandScoreDialog->onOK();
    EXPECT_TRUE(table().mDialogBG->activeSelf()) << c.what << ": one dialog is still up";
    if (c.closeQuitFirst)
      table().mHandScoreDialog->onOK();
    else
      table().mQuitDialog->onNo();
    EXPECT_FALSE(table().mDialogBG->activeSelf()) << c.what << ": both are closed";
  }
}

}  // namespace
}  // namespace ft::test
