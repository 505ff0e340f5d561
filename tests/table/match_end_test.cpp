// A finished match: its result dialog's Back and OK, no quit question, and a fanfare heard whole.
#include "play_fixture.h"

namespace ft::test {
namespace {

// The player deals. The AI's 5 on 4 and 6 scores a run (17.00) and fifteen (17.45); the
// player's 5 on it scores a pair at 18.10.
const PlayDeal DEAL{GamePlayScript::YOU, "6H 5H 2C QS", "4C 5D 5S KH", "7C 8D 9H 10S", "3D"};

class MatchEnd : public PlayTable {
 protected:
  // The player reaches 121 with the pair at 18.10; the result opens at 19.10.
  void playerWinsAt1810() {
    dealThePlay(DEAL);
    layAt(15.1, "6H");
    at(16.0);
    setScore(Side::You, 119);
    layAt(17.6, "5H");
  }
  int callsOf(const std::string& name) const { return count(linesSince(0, {"call"}), "call " + name); }
};

TEST_F(MatchEnd, BackOnTheResultActsAsItsOkAndAFinishedMatchIsNeverAskedToQuit) {
  playerWinsAt1810();
  at(17.9);
  h().back();
  ASSERT_TRUE(table().mQuitDialog->isShowing) << "the match is still on";
  at(18.2);
  EXPECT_FALSE(table().mQuitDialog->isShowing) << "the winning score took the question away";
  EXPECT_FALSE(table().mDialogBG->activeSelf());
  h().back();
  EXPECT_FALSE(table().mQuitDialog->isShowing) << "no question between the winning score and its result";
  at(19.2);
  ASSERT_TRUE(table().mVictoryDialog->isShowing);
  h().back();
  EXPECT_FALSE(table().mVictoryDialog->isShowing);
  h().back();
  EXPECT_FALSE(table().mQuitDialog->isShowing) << "nor while the result slides away";
  at(21.0);
  EXPECT_EQ(callsOf("VictoryDialog.createNewMatch"), 1);
  EXPECT_EQ(table().mGameState, GameState::PICKMODE) << "a new match";
  EXPECT_EQ(table().mPlayerScore, 0);
}

// OK a moment after the fanfare began: the table stays silent and the new match, whose screen
// would take the fanfare with it, waits for its end (19.10 + 1.35 s). Pressed later, OK sounds
// and the new match comes 0.41 s after it, as ever.
TEST_F(MatchEnd, TheFanfarePlaysWhole) {
  struct Case {
    double okAt;
    std::vector<TimedEvent> lines;
  };
  const std::vector<Case> cases = {
      {19.30, {{19.10, "sound victory"}, {20.45, "call createNewMatch"}, {20.45, "screen GameScene"}}},
      {21.00, {{19.10, "sound victory"}, {21.00, "sound button-tap"}, {21.41, "screen GameScene"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.okAt);
    startTable(7);
    playerWinsAt1810();
    at(19.0);
    const std::size_t from = mark();
    at(c.okAt);
    ASSERT_TRUE(table().mVictoryDialog->isShowing);
    h().tap(*dialogButton(table().mVictoryDialog, "OkButton"));
    at(22.0);
    std::vector<std::string> lines = linesSince(from, {"sound", "screen", "call"});
    std::vector<std::string> kept;
    for (const std::string& l : lines)
      if (l.find(" call ") == std::string::npos || l.find(" call createNewMatch") != std::string::npos) kept.push_back(l);
    kept.resize(std::min(kept.size(), c.lines.size()));
    EXPECT_EQ(kept, expected(c.lines));
  }
}

}  // namespace
}  // namespace ft::test
