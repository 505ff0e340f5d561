// Late scores: the first side to 121 wins, a laid card's scores are its own, and they stay play scores.
#include "play_fixture.h"
#include "presentation/scene_text.h"

namespace ft::test {
namespace {

constexpr std::int32_t YOU = GamePlayScript::YOU;
constexpr std::int32_t AI = GamePlayScript::AI;

// The player deals. The AI's 5 on 4 and 6 scores a run at 0.5 s and fifteen at 0.95 s, and the
// turn comes back to the player at 0.9 s, in between.
const PlayDeal RUN_AND_FIFTEEN{YOU, "6H 5H 2C QS", "4C 5D 5S KH", "7C 8D 9H 10S", "3D"};

// The AI deals and lays the play's last card, a 7 on a 7 at 8: a pair at 0.5 s, the end of the
// play (and its last-card point) at 0.9 s, and fifteen at 0.95 s, once the show has begun.
const PlayDeal LAST_CARD_SCORES_TWICE{AI, "10S 6H 6C 7C", "AD 4C 5D 7S", "2C 3D 8H 9S", "KH"};
const std::vector<Lay> LAST_CARD_PLAY{{14.2, "10S"}, {16.7, "6H"}, {19.2, "6C"}, {23.0, "7C"}};

class PlayMends : public PlayTable {};

// The AI reaches 121 with its fifteen at 17.45, the player with a pair at 18.10; the player is
// on turn at the next turn change, but the AI got there first.
TEST_F(PlayMends, TheFirstSideToReachTheTargetWinsInThePlay) {
  dealThePlay(RUN_AND_FIFTEEN);
  layAt(15.1, "6H");
  at(16.0);
  table().mAIScore = 116;
  table().mPlayerScore = 119;
  const std::size_t from = mark();
  layAt(17.6, "5H");
  at(18.55);
  const std::size_t declared = mark();
  at(20.0);
  EXPECT_EQ(linesSince(from, {"lay", "score", "match", "dialog", "turn"}),
            expected({{16.50, "lay AI 5D count 15"},
                      {17.00, "score AI 3 RUN total 119"},
                      {17.40, "turn YOU"},
                      {17.45, "score AI 2 15 for total 121"},
                      {17.60, "lay YOU 5H count 20"},
                      {18.10, "score YOU 2 pair total 121"},
                      {18.50, "match winner AI 121-121"},
                      {18.50, "dialog VictoryDialog show Oops! You Lost. \\n Better luck next time"}}));
  EXPECT_EQ(table().mMatchWinner, AI);
  // Nothing more is played once the match is decided.
  const auto after = linesSince(declared, {"call", "lay", "turn"});
  EXPECT_EQ(count(after, "call playAIPeg") + count(after, "call changeTurn") + count(after, "call movePegCardsAside"), 0);
  EXPECT_TRUE(linesSince(declared, {"lay", "turn"}).empty());
}

// The dealer reaches 121 with the second score of the play's last card; the non-dealer's hand
// then passes 121 too, but the dealer got there first.
TEST_F(PlayMends, TheFirstSideToReachTheTargetWinsInTheShow) {
  dealThePlay(LAST_CARD_SCORES_TWICE);
  play(LAST_CARD_PLAY);
  at(24.0);
  table().mAIScore = 117;
  table().mPlayerScore = 119;
  const std::size_t from = mark();
  pressHandScoreOk(28.5);
  at(30.0);
  EXPECT_EQ(linesSince(from, {"score", "match", "dialog"}),
            expected({{24.90, "score AI 2 pair total 119"},
                      {25.30, "score AI 1 last card total 120"},
                      {25.35, "score AI 2 15 for total 122"},
                      {26.60, "score YOU 2 pair total 121"},
                      {27.60, "dialog HandScoreDialog show Your Hand Score 2"},
                      {28.50, "dialog HandScoreDialog hide"},
                      {29.10, "match winner AI 121-122"},
                      {29.10, "dialog VictoryDialog show Oops! You Lost. \\n Better luck next time"}}));
}

// The player lays the moment the turn comes back; the AI's fifteen still scores at 0.95 s,
// for the AI, from the pile as its card left it.
TEST_F(PlayMends, ALaidCardsScoresAreTakenWhenItIsLaid) {
  dealThePlay(RUN_AND_FIFTEEN);
  layAt(15.1, "6H");
  at(17.3);
  const std::size_t from = mark();
  layAt(17.4, "5H");
  at(17.46);
  const Vec3 panel = table().mPegPanel->localPosition();
  EXPECT_FLOAT_EQ(table().mPegPointPanel->localPosition().x, panel.x + 85 * 3);
  EXPECT_EQ(spriteName(table().mPegPointPanel), "aiscoreBg");
  at(18.0);
  EXPECT_EQ(linesSince(from, {"lay", "score", "turn"}),
            expected({{17.40, "turn YOU"},
                      {17.40, "lay YOU 5H count 20"},
                      {17.45, "score AI 2 15 for total 5"},
                      {17.90, "score YOU 2 pair total 2"}}));
}

// The last card's fifteen lands in the show but is the play's: its popup rises at the pile,
// and the first counted hand's dialog shows only that hand's 2.
TEST_F(PlayMends, ThePlaysScoresStayPlayScores) {
  dealThePlay(LAST_CARD_SCORES_TWICE);
  play(LAST_CARD_PLAY);
  at(25.36);
  ASSERT_EQ(table().mGameState, GameState::SHOWMODE);
  const Vec3 panel = table().mPegPanel->localPosition();
  EXPECT_FLOAT_EQ(table().mPegPointPanel->localPosition().x, panel.x + 85 * 3);
  EXPECT_EQ(labelText(table().mPegPointReason), "15 FOR");
  EXPECT_TRUE(table().mPlayerPointMap.empty());
  EXPECT_EQ(table().mHandPoints, 0);
  at(27.65);
  EXPECT_EQ(table().mHandPoints, 2);
  EXPECT_EQ(table().mPlayerPointMap, (ReasonsMap{{"pair", 2}}));
  const auto dialogs = linesSince(0, {"dialog"});
  EXPECT_EQ(dialogs.back(), "27.60 dialog HandScoreDialog show Your Hand Score 2");
  EXPECT_EQ(table().mAIScore, 10);
  EXPECT_EQ(table().mPlayerScore, 4);
}

}  // namespace
}  // namespace ft::test
