// The win tests of the show: a side at 121 after a count's dialog closes ends the match there.
#include "play_fixture.h"

namespace ft::test {
namespace {

constexpr std::int32_t AI = GamePlayScript::AI;

// The AI deals; the player's hand scores 6, the AI's 3 and its crib 7 (see the show's tests).
const PlayDeal AI_DEALS{AI, "10S 10H 5C 4D", "9H JS QC KD", "3C 6D 7H 8S", "2H"};
const std::vector<Lay> AI_DEALS_PLAY{{14.2, "10S"}, {16.7, "10H"}, {19.95, "5C"}, {22.45, "4D"}};

class ShowWinTests : public PlayTable {
 protected:
  // Scores set near the end of the play, after its last score for the player.
  void playWithScores(std::int32_t you, std::int32_t ai) {
    dealThePlay(AI_DEALS);
    play(AI_DEALS_PLAY);
    at(25.0);
    table().mPlayerScore = you;
    table().mAIScore = ai;
    mFrom = mark();
  }
  std::vector<std::string> resultLines() const { return linesSince(mFrom, {"show", "match", "dialog", "phase"}); }

  std::size_t mFrom = 0;
};

// The count goes on past 121 and its dialog shows its whole total; the dealer's hand and the
// crib are not counted.
TEST_F(ShowWinTests, TheNonDealerPassingWithTheHandWinsAtItsDialogsClose) {
  playWithScores(115, 0);
  at(27.85);
  EXPECT_EQ(table().mPlayerScore, 121);
  EXPECT_EQ(table().mMatchWinner, GamePlayScript::NONE);
  pressHandScoreOk(30.0);
  at(34.0);
  EXPECT_EQ(resultLines(), expected({{25.50, "phase SHOWMODE"},
                                     {26.00, "show YOU hand 10S 10H 5C 4D starter 2H"},
                                     {28.80, "dialog HandScoreDialog show Your Hand Score 6"},
                                     {30.00, "dialog HandScoreDialog hide"},
                                     {30.60, "match winner YOU 121-1"},
                                     {30.60, "dialog VictoryDialog show Congratulations! \\n You Won."}}));
  EXPECT_TRUE(table().mVictoryDialog->isShowing);
  EXPECT_EQ(table().mPlayerPointMap.size(), 2u);  // kept: nothing more is counted
  for (SceneObject* card : table().mPlayerCards) EXPECT_EQ(card->parent(), table().mDeckPosition);
}

TEST_F(ShowWinTests, TheDealerPassingWithTheHandWinsAfterTheSecondDialog) {
  playWithScores(4, 118);
  pressHandScoreOk(30.0);
  pressHandScoreOk(33.0);
  at(37.0);
  EXPECT_EQ(resultLines(), expected({{25.50, "phase SHOWMODE"},
                                     {26.00, "show YOU hand 10S 10H 5C 4D starter 2H"},
                                     {28.80, "dialog HandScoreDialog show Your Hand Score 6"},
                                     {30.00, "dialog HandScoreDialog hide"},
                                     {30.60, "show AI hand 9H JS QC KD starter 2H"},
                                     {32.40, "dialog HandScoreDialog show AI's Hand Score 3"},
                                     {33.00, "dialog HandScoreDialog hide"},
                                     {33.60, "match winner AI 10-122"},
                                     {33.60, "dialog VictoryDialog show Oops! You Lost. \\n Better luck next time"}}));
}

TEST_F(ShowWinTests, TheDealerPassingWithTheCribWinsAndNoHandFollows) {
  playWithScores(4, 113);
  pressHandScoreOk(30.0);
  pressHandScoreOk(33.0);
  pressHandScoreOk(37.5);
  at(41.0);
  const std::vector<std::string> lines = resultLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "38.10 match winner AI 10-124");
  EXPECT_EQ(lines.back(), "38.10 dialog VictoryDialog show Oops! You Lost. \\n Better luck next time");
  EXPECT_EQ(count(linesSince(mFrom, {"call"}), "call createNewGame"), 0);
  EXPECT_EQ(table().mGameState, GameState::SHOWMODE);
}

// Below 121 the show goes on to the next hand as usual.
TEST_F(ShowWinTests, NoWinnerBelowTheTarget) {
  playWithScores(100, 100);
  pressHandScoreOk(30.0);
  pressHandScoreOk(33.0);
  pressHandScoreOk(37.5);
  at(39.0);
  EXPECT_TRUE(linesSince(mFrom, {"match"}).empty());
  EXPECT_EQ(table().mGameState, GameState::CRIBMODE);
}

}  // namespace
}  // namespace ft::test
