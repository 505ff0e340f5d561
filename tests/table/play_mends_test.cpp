// Late scores: the match ends at the first score to 121, a laid card's scores are its own, and they stay play scores.
#include "play_fixture.h"
#include "platform/components.h"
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

// The AI's fifteen at 17.45 takes it to 121, just after the turn came back to the player at
// 17.40: the match ends there. The player's card is no longer taken, nothing more is played,
// and the result comes 1 s after the winning score with the totals of that moment.
TEST_F(PlayMends, TheMatchEndsAtTheScoreThatReachesTheTargetInThePlay) {
  dealThePlay(RUN_AND_FIFTEEN);
  layAt(15.1, "6H");
  at(16.0);
  setScore(Side::Computer, 116);
  setScore(Side::You, 119);
  const std::size_t from = mark();
  at(17.6);
  EXPECT_FALSE(isOpen("5H")) << "the player's cards are locked once the match is over";
  tapCard(handCard("5H"));
  at(21.0);
  EXPECT_EQ(linesSince(from, {"lay", "go", "score", "match", "dialog", "turn", "pile", "phase"}),
            expected({{16.50, "lay AI 5D count 15"},
                      {17.00, "score AI 3 RUN total 119"},
                      {17.40, "turn YOU"},
                      {17.45, "score AI 2 15 for total 121"},
                      {18.45, "match winner AI 119-121"},
                      {18.45, "dialog VictoryDialog show Oops! You Lost. \\n Better luck next time"}}));
  EXPECT_EQ(table().mMatchWinner, AI);
  EXPECT_FALSE(table().mTurnHint->activeSelf()) << "no turn under the result";
}

// The ends of the play that score out of turn: the last card's second award, the last-card
// point itself, and nibs. Each that reaches 121 ends the match at once: no show, no later
// score, the result 1 s later.
TEST_F(PlayMends, TheMatchEndsAtALateScoreOfThePlay) {
  struct Case {
    const char* what;
    std::int32_t aiBefore;
    std::vector<TimedEvent> lines;
  };
  const std::vector<Case> cases = {
      {"the second award of the play's last card",
       117,
       {{24.40, "lay AI 7S count 15"},
        {24.90, "score AI 2 pair total 119"},
        {25.30, "score AI 1 last card total 120"},
        {25.35, "score AI 2 15 for total 122"},
        {26.35, "match winner AI 119-122"}}},
      {"the last-card point; the card's second award is not made",
       118,
       {{24.40, "lay AI 7S count 15"},
        {24.90, "score AI 2 pair total 120"},
        {25.30, "score AI 1 last card total 121"},
        {26.30, "match winner AI 119-121"}}},
      {"the card's first award",
       119,
       {{24.40, "lay AI 7S count 15"}, {24.90, "score AI 2 pair total 121"}, {25.90, "match winner AI 119-121"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startTable(7);
    dealThePlay(LAST_CARD_SCORES_TWICE);
    play(LAST_CARD_PLAY);
    at(24.0);
    setScore(Side::Computer, c.aiBefore);
    setScore(Side::You, 119);
    const std::size_t from = mark();
    at(32.0);
    EXPECT_EQ(linesSince(from, {"lay", "go", "show", "score", "match", "deal"}), expected(c.lines));
    EXPECT_FALSE(table().mHandScoreDialog->isShowing);
    EXPECT_TRUE(table().mVictoryDialog->isShowing);
  }
}

// The player deals a jack: nibs at 14.1 take the player to 121 while the AI's lead lies on the
// pile. The turn change at 14.9 gives nobody the turn.
TEST_F(PlayMends, NibsThatReachTheTargetEndTheMatch) {
  const PlayDeal nibs{YOU, "6H 5H 2C QS", "4C 5D 5S KH", "7C 8D 9H 10S", "JD"};
  dealThePlay(nibs);
  setScore(Side::You, 119);
  const std::size_t from = mark();
  at(20.0);
  EXPECT_EQ(linesSince(from, {"lay", "score", "match", "turn", "sound"}),
            expected({{14.00, "sound card-draw"},
                      {14.00, "lay AI 4C count 4"},
                      {14.10, "score YOU 2 nibs total 121"},
                      {14.10, "sound point-score"},
                      {15.10, "match winner YOU 121-0"},
                      {15.10, "sound victory"}}));
}

// The same with the score standing before the hand: the match value ends at the starter, while
// the table shows the AI's lead, chosen by the same rule, before the nibs that end it.
TEST_F(PlayMends, NibsThatReachTheTargetEndTheMatchAfterTheLeadAsShown) {
  table().mPlayerScore = 119;
  table().mMatch.mYourPegs = {119, 119};
  const PlayDeal nibs{YOU, "6H 5H 2C QS", "4C 5D 5S KH", "7C 8D 9H 10S", "JD"};
  dealThePlay(nibs);
  EXPECT_TRUE(table().mMatch.isOver());
  const std::size_t from = mark();
  at(20.0);
  EXPECT_EQ(linesSince(from, {"lay", "score", "match"}), expected({{14.00, "lay AI 4C count 4"},
                                                                   {14.10, "score YOU 2 nibs total 121"},
                                                                   {15.10, "match winner YOU 121-0"}}));
  EXPECT_EQ(table().mMatch.mWinner, Side::You);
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

// A card's second popup (the fifteen at 17.45) shows its full 0.5 s: the run's fade-out, due at
// 17.50, no longer fades it; its own comes at 17.95.
TEST_F(PlayMends, ACardsSecondPopupShowsItsFullTime) {
  dealThePlay(RUN_AND_FIFTEEN);
  layAt(15.1, "6H");
  const SceneObject& popup = *table().mPegPointPanel;
  for (double t : {17.47, 17.70, 17.94}) {
    at(t);
    EXPECT_EQ(labelText(table().mPegPointReason), "15 FOR") << t;
    EXPECT_FLOAT_EQ(worldOpacity(popup), 1.0f) << t;
  }
  at(18.45);
  EXPECT_FLOAT_EQ(worldOpacity(popup), 0.0f) << "it fades as every popup does";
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
