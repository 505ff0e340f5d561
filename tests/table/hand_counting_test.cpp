// The show through taps: each count's scores 0.5 s apart, its dialog and total, and the order of the counts.
#include "play_fixture.h"
#include "presentation/scene_text.h"
#include "table/table_trace.h"

namespace ft::test {
namespace {

constexpr std::int32_t YOU = GamePlayScript::YOU;
constexpr std::int32_t AI = GamePlayScript::AI;

class ShowCounts : public PlayTable {
 protected:
  static std::vector<std::string> showLines(std::size_t from) {
    return linesSince(from, {"show", "score", "dialog", "phase", "turn", "match"});
  }
};

// The AI deals: the player's hand, the AI's hand, then the AI's crib; then the next hand.
TEST_F(ShowCounts, ThreeCountsInOrderThenTheNextHand) {
  dealThePlay({AI, "10S 10H 5C 4D", "9H JS QC KD", "3C 6D 7H 8S", "2H"});
  play({{14.2, "10S"}, {16.7, "10H"}, {19.95, "5C"}, {22.45, "4D"}});
  at(25.9);
  const std::size_t from = mark();
  at(28.85);
  EXPECT_EQ(table().mHandPoints, 6);
  EXPECT_EQ(table().mPlayerPointMap, (ReasonsMap{{"15 for", 2}, {"pair", 2}}));
  EXPECT_TRUE(table().mDialogBG->activeSelf());
  pressHandScoreOk(30.0);
  pressHandScoreOk(33.0);
  pressHandScoreOk(37.5);
  at(38.5);
  // Every counted card and the starter are on their way back to the deck, face down.
  for (const CardObjects* list : {&table().mPlayerCards, &table().mAICards})
    for (SceneObject* card : *list) EXPECT_EQ(card->parent(), table().mDeckPosition);
  EXPECT_EQ(table().mOpenCard->parent(), table().mDeckPosition);
  at(39.0);
  EXPECT_EQ(showLines(from), expected({{26.00, "show YOU hand 10S 10H 5C 4D starter 2H"},
                                       {26.80, "score YOU 2 15 for total 6"},
                                       {27.30, "score YOU 2 15 for total 8"},
                                       {27.80, "score YOU 2 pair total 10"},
                                       {28.80, "dialog HandScoreDialog show Your Hand Score 6"},
                                       {30.00, "dialog HandScoreDialog hide"},
                                       {30.60, "show AI hand 9H JS QC KD starter 2H"},
                                       {31.40, "score AI 3 run total 4"},
                                       {32.40, "dialog HandScoreDialog show AI's Hand Score 3"},
                                       {33.00, "dialog HandScoreDialog hide"},
                                       {35.10, "show AI crib 3C 6D 7H 8S starter 2H"},
                                       {35.10, "score AI 2 15 for total 6"},
                                       {35.60, "score AI 2 15 for total 8"},
                                       {36.10, "score AI 3 run total 11"},
                                       {36.60, "dialog HandScoreDialog show AI's Crib Score 7"},
                                       {37.50, "dialog HandScoreDialog hide"},
                                       {38.90, "phase CRIBMODE"},
                                       {38.90, "turn AI"}}));
  EXPECT_EQ(table().mCrib, YOU);
  EXPECT_EQ(table().playerCardsCounted, 0);
}

// The player deals: the AI's hand first, then the player's, then the player's crib.
TEST_F(ShowCounts, ThePlayersCribIsCountedLastAsThePlayers) {
  dealThePlay({YOU, "10S 5H JD QC", "AC AD 4C 5D", "3S 6H 8C 9D", "2H"});
  play({{15.1, "10S"}, {17.6, "5H"}, {20.75, "JD"}, {23.25, "QC"}});
  at(24.2);
  const std::size_t from = mark();
  for (int count = 0; count < 3; ++count) {
    const double giveUp = toSeconds(h().now()) + 20.0;
    while (!table().mHandScoreDialog->isShowing && toSeconds(h().now()) < giveUp) at(toSeconds(h().now()) + 0.05);
    pressHandScoreOk(toSeconds(h().now()) + 1.0);
  }
  at(toSeconds(h().now()) + 2.0);
  EXPECT_EQ(linesSince(from, {"show"}), (std::vector<std::string>{
                                            "24.65 show AI hand AC 4C 5D AD starter 2H",
                                            "28.05 show YOU hand 10S 5H JD QC starter 2H",
                                            "34.45 show YOU crib 3S 6H 8C 9D starter 2H",
                                        }));
  std::vector<std::string> titles;
  for (const std::string& line : linesSince(from, {"dialog"}))
    if (line.find(" show ") != std::string::npos) titles.push_back(line.substr(line.find(" show ") + 6));
  EXPECT_EQ(titles, (std::vector<std::string>{"AI's Hand Score 2", "Your Hand Score 9", "Your Crib Score 2"}));
}

// Five, five, jack, five with the five of hearts: eight fifteens, four of a kind and nobs, 29
// in ten scores, each 0.5 s after the last; the flush-of-four step costs its 0.5 s.
TEST_F(ShowCounts, TheTwentyNineHand) {
  dealThePlay({YOU, "KC QC 10C 9C", "5S 5D 5C JH", "2D 3H 4S 6D", "5H"});
  play({{15.1, "KC"}, {17.6, "QC"}, {20.85, "10C"}, {24.0, "9C"}});
  at(25.3);
  ASSERT_EQ(table().mAIScore, 1);
  const std::size_t from = mark();
  at(26.32);
  // The first fifteen, the three fives of the hand, is lifted by 100 while it scores.
  for (SceneObject* card : table().mAICards) {
    const Card& record = *cardRecord(card);
    const float lift = record.mFaceValue == 5 ? 100.0f : 0.0f;
    EXPECT_FLOAT_EQ(card->localPosition().y, record.mPlayLocation.y + lift) << cardText(&record);
  }
  at(31.75);
  EXPECT_EQ(linesSince(from, {"show", "score", "dialog"}),
            expected({{25.40, "show AI hand 5S 5D 5C JH starter 5H"},
                      {26.20, "score AI 2 15 for total 3"},
                      {26.70, "score AI 2 15 for total 5"},
                      {27.20, "score AI 2 15 for total 7"},
                      {27.70, "score AI 2 15 for total 9"},
                      {28.20, "score AI 2 15 for total 11"},
                      {28.70, "score AI 2 15 for total 13"},
                      {29.20, "score AI 2 15 for total 15"},
                      {29.70, "score AI 2 15 for total 17"},
                      {30.20, "score AI 12 4 of a kind total 29"},
                      {31.20, "score AI 1 nobs total 30"},
                      {31.70, "dialog HandScoreDialog show AI's Hand Score 29"}}));
  EXPECT_EQ(table().mHandPoints, 29);
  EXPECT_EQ(table().mPlayerPointMap, (ReasonsMap{{"15 for", 2}, {"4 of a kind", 12}, {"nobs", 1}}));
  EXPECT_EQ(labelText(table().mAIScoreLabel), "30");
  EXPECT_EQ(labelText(table().mPegPointReason), "NOBS");
  EXPECT_EQ(spriteName(table().mPegPointPanel), "aiscoreBg");
}

// Every score of the show rises from one place, 150 right of the pile's panel.
TEST_F(ShowCounts, TheShowsPopupDoesNotFollowThePile) {
  dealThePlay({AI, "10S 10H 5C 4D", "9H JS QC KD", "3C 6D 7H 8S", "2H"});
  play({{14.2, "10S"}, {16.7, "10H"}, {19.95, "5C"}, {22.45, "4D"}});
  at(26.81);
  const Vec3 panel = table().mPegPanel->localPosition();
  const Vec3 popup = table().mPegPointPanel->localPosition();
  EXPECT_FLOAT_EQ(popup.x, panel.x + 150);
  EXPECT_GT(popup.y, panel.y);
  EXPECT_EQ(labelText(table().mPegPointReason), "15 FOR");
  EXPECT_EQ(spriteName(table().mPegPointPanel), "playerScoreBG");
  at(27.21);
  EXPECT_FLOAT_EQ(table().mPegPointPanel->localPosition().y, panel.y + 150);
}

}  // namespace
}  // namespace ft::test
