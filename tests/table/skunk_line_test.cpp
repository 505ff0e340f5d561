// The victory dialog names a skunk under its message: "Skunk!" when the loser has under 91,
// "Double skunk!" under 61. The match is played by taps to the show, where the side counted
// first pegs out with the 29 hand.
#include "match/skunk.h"
#include "play_fixture.h"
#include "presentation/scene_text.h"

namespace ft::test {
namespace {

constexpr std::int32_t AI = GamePlayScript::AI;
constexpr std::int32_t YOU = GamePlayScript::YOU;

class SkunkLine : public PlayTable {
 protected:
  // Lays the person's cards as they open until the show begins.
  void playToTheShow() {
    const double giveUp = toSeconds(h().now()) + 60;
    while (table().mGameState != GameState::SHOWMODE && toSeconds(h().now()) < giveUp) {
      at(toSeconds(h().now()) + 0.05);
      for (SceneObject* card : table().mPlayerCards)
        if (table().mGameState == GameState::PEGMODE && cardRecord(card)->mIsDraggable && isCardInteractable(card)) {
          tapCard(card);
          break;
        }
    }
    ASSERT_EQ(table().mGameState, GameState::SHOWMODE);
  }
};

TEST_F(SkunkLine, NamedByTheLosersScore) {
  struct Case {
    std::int32_t mWinner;
    std::int32_t mLoserScore;
    const char* mSkunk;
  };
  for (const Case& c : {Case{YOU, 90, "Skunk!"}, Case{YOU, 91, ""}, Case{AI, 60, "Double skunk!"},
                        Case{AI, 61, "Skunk!"}, Case{YOU, 0, "Double skunk!"}, Case{AI, 120, ""}}) {
    SCOPED_TRACE(std::to_string(c.mWinner) + " over " + std::to_string(c.mLoserScore));
    startTable(7);
    // The non-dealer is counted first and holds the 29.
    if (c.mWinner == YOU) {
      dealThePlay({AI, "5S 5D 5C JH", "9H 10S QC KD", "2D 3H 4S 6D", "5H"});
    } else {
      dealThePlay({YOU, "9H 10S QC KD", "5S 5D 5C JH", "2D 3H 4S 6D", "5H"});
    }
    playToTheShow();
    // The scores stand just short of the end as the show begins.
    setScore(c.mWinner == YOU ? Side::You : Side::Computer, 119);
    setScore(c.mWinner == YOU ? Side::Computer : Side::You, c.mLoserScore);
    at(toSeconds(h().now()) + 4);
    ASSERT_TRUE(table().mVictoryDialog->isShowing);
    EXPECT_EQ(table().mMatchWinner, c.mWinner);
    const std::string message = labelText(table().mVictoryDialog->mMatchResult);
    EXPECT_EQ(message, c.mWinner == YOU ? "Congratulations! \n You Won." : "Oops! You Lost. \n Better luck next time");
    EXPECT_EQ(labelText(h().find("SkunkLine")), c.mSkunk);
    EXPECT_EQ(skunkText(c.mLoserScore), c.mSkunk);
  }
}

}  // namespace
}  // namespace ft::test
