// The end of the match in the show: the score that brings a side to 121 ends it there.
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
    setScore(Side::You, you);
    setScore(Side::Computer, ai);
    mFrom = mark();
  }
  std::vector<std::string> resultLines() const { return linesSince(mFrom, {"show", "match", "dialog", "phase"}); }

  std::size_t mFrom = 0;
};

// The count stops at the score that reaches 121: the rest of the hand is not scored, no hand
// score dialog opens, the hand stays where it was counted, and the result follows 1 s later.
TEST_F(ShowWinTests, TheNonDealerReachingTheTargetWithTheHandWinsAtThatScore) {
  playWithScores(117, 0);
  at(31.0);
  EXPECT_EQ(linesSince(mFrom, {"show", "score", "match", "dialog", "phase"}),
            expected({{25.50, "score AI 1 last card total 1"},
                      {25.50, "phase SHOWMODE"},
                      {26.00, "show YOU hand 10S 10H 5C 4D starter 2H"},
                      {26.80, "score YOU 2 15 for total 119"},
                      {27.30, "score YOU 2 15 for total 121"},
                      {28.30, "match winner YOU 121-1"},
                      {28.30, "dialog VictoryDialog show Congratulations! \\n You Won."}}));
  EXPECT_TRUE(table().mVictoryDialog->isShowing);
  EXPECT_FALSE(table().mHandScoreDialog->isShowing);
  EXPECT_FALSE(table().mDialogBG->activeSelf());
  EXPECT_EQ(table().playerCardsCounted, 0);
  for (SceneObject* card : table().mPlayerCards) EXPECT_NE(card->parent(), table().mDeckPosition);
}

TEST_F(ShowWinTests, TheDealerReachingTheTargetWithTheHandWinsAtThatScore) {
  playWithScores(4, 118);
  pressHandScoreOk(30.0);
  at(35.0);
  EXPECT_EQ(resultLines(), expected({{25.50, "phase SHOWMODE"},
                                     {26.00, "show YOU hand 10S 10H 5C 4D starter 2H"},
                                     {28.80, "dialog HandScoreDialog show Your Hand Score 6"},
                                     {30.00, "dialog HandScoreDialog hide"},
                                     {30.60, "show AI hand 9H JS QC KD starter 2H"},
                                     {32.40, "match winner AI 10-122"},
                                     {32.40, "dialog VictoryDialog show Oops! You Lost. \\n Better luck next time"}}));
}

// The crib's run takes the dealer from 120 to 123: that is the final score, and no hand follows.
TEST_F(ShowWinTests, TheDealerReachingTheTargetWithTheCribWinsAndNoHandFollows) {
  playWithScores(4, 112);
  pressHandScoreOk(30.0);
  pressHandScoreOk(33.0);
  at(40.0);
  EXPECT_EQ(linesSince(mFrom, {"show", "score", "match"}),
            expected({{25.50, "score AI 1 last card total 113"},
                      {26.00, "show YOU hand 10S 10H 5C 4D starter 2H"},
                      {26.80, "score YOU 2 15 for total 6"},
                      {27.30, "score YOU 2 15 for total 8"},
                      {27.80, "score YOU 2 pair total 10"},
                      {30.60, "show AI hand 9H JS QC KD starter 2H"},
                      {31.40, "score AI 3 run total 116"},
                      {35.10, "show AI crib 3C 6D 7H 8S starter 2H"},
                      {35.10, "score AI 2 15 for total 118"},
                      {35.60, "score AI 2 15 for total 120"},
                      {36.10, "score AI 3 run total 123"},
                      {37.10, "match winner AI 10-123"}}));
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
