// The play through taps: Go by either side, 31, the last card, one hand empty, the end of the play.
#include <ostream>

#include "play_fixture.h"
#include "presentation/scene_text.h"

namespace ft::test {
namespace {

constexpr std::int32_t YOU = GamePlayScript::YOU;
constexpr std::int32_t AI = GamePlayScript::AI;

// One hand of the play as data. The deal names the dealer, the player's hand, the AI's hand, the
// crib and the starter, in that order.
struct PlayCase {
  const char* mWhat;
  PlayDeal mDeal;
  // Only the player's cards are listed, since the AI lays its own. Each time must come after the
  // line that gives the player the turn, such as 15.1 after "turn YOU" at 14.90.
  std::vector<Lay> mMoves;
  std::vector<TimedEvent> mExpected;  // every lay, go, pile, score, turn and phase line from the play's start
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's title; without
// it a failing case would be shown as raw bytes.
void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.mWhat; }

// PlayTable is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PlayOutcomes : public PlayTable, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayOutcomes, FollowTheTurnRulesInOrder) {
  const PlayCase& c = GetParam();
  dealThePlay(c.mDeal);
  // The mark comes after the deal and before the first card, so the AI's lead at 14.00 is still
  // recorded when the player deals.
  const std::size_t from = mark();
  play(c.mMoves);
  // The end time is taken from the last expected line, so mExpected must not be empty and must be
  // in time order. The extra 0.1 s lets that line be written.
  at(c.mExpected.back().first + 0.1);
  // The whole list is compared, so a surplus Go, score or turn fails the case just as a missing
  // one does.
  EXPECT_EQ(playLines(from), expected(c.mExpected));
  EXPECT_EQ(table().mGameState, GameState::SHOWMODE);
  // Right after the play the hand may be empty or hold its four cards again for the show; one to
  // three would mean a hand left half laid or half returned. The loop below has nothing to check
  // when it is empty.
  EXPECT_TRUE(table().mPlayerCards.empty() || table().mPlayerCards.size() == 4u);
  for (SceneObject* card : table().mPlayerCards) EXPECT_FALSE(cardRecord(card)->mIsDraggable);
}

// To work out times for a new case: a score comes 0.5 s after its card, the turn passes 0.9 s
// after the card, and the AI lays 0.5 s after getting the turn. After a last-card point the pile
// clears in 0.65 s and an AI leader lays 0.6 s later; after a 31 the pile clears 1.4 s after the
// card and the turn follows in 0.8 s. In the first case the count is 29 at 16.70: the AI's tens
// would make 39 and the player's 4D makes 33, so both say Go and the player, who laid last, scores
// 1.
INSTANTIATE_TEST_SUITE_P(
    Hands, PlayOutcomes,
    ::testing::Values(
        PlayCase{"the AI says Go, the player lays on, then says Go and scores; the AI leads",
                 {AI, "10S 10H 5C 4D", "9H JS QC KD", "3C 6D 7H 8S", "2H"},
                 {{14.2, "10S"}, {16.7, "10H"}, {19.95, "5C"}, {22.45, "4D"}},
                 {{14.20, "lay YOU 10S count 10"},
                  {15.10, "turn AI"},
                  {15.60, "lay AI 9H count 19"},
                  {16.50, "turn YOU"},
                  {16.70, "lay YOU 10H count 29"},
                  {17.60, "go AI"},
                  {17.60, "go YOU"},
                  {17.60, "score YOU 1 last card total 1"},
                  {18.25, "pile clear"},
                  {18.25, "turn AI"},
                  {18.85, "lay AI JS count 10"},
                  {19.75, "turn YOU"},
                  {19.95, "lay YOU 5C count 15"},
                  {20.45, "score YOU 2 15 for total 3"},
                  {20.85, "turn AI"},
                  {21.35, "lay AI QC count 25"},
                  {22.25, "turn YOU"},
                  {22.45, "lay YOU 4D count 29"},
                  {23.35, "go AI"},
                  {23.35, "score YOU 1 last card total 4"},
                  {24.00, "pile clear"},
                  {24.00, "turn AI"},
                  {24.60, "lay AI KD count 10"},
                  {25.50, "score AI 1 last card total 1"},
                  {25.50, "phase SHOWMODE"},
                  {25.50, "turn NONE"}}},
        PlayCase{"after the AI's card the player's Go ends the count at once, though the AI could lay",
                 {YOU, "10S 5H JD QC", "AC AD 4C 5D", "3S 6H 8C 9D", "2H"},
                 {{15.1, "10S"}, {17.6, "5H"}, {20.75, "JD"}, {23.25, "QC"}},
                 {{14.00, "lay AI AC count 1"},
                  {14.90, "turn YOU"},
                  {15.10, "lay YOU 10S count 11"},
                  {16.00, "turn AI"},
                  {16.50, "lay AI 4C count 15"},
                  {17.00, "score AI 2 15 for total 2"},
                  {17.40, "turn YOU"},
                  {17.60, "lay YOU 5H count 20"},
                  {18.50, "turn AI"},
                  {19.00, "lay AI 5D count 25"},
                  {19.50, "score AI 2 pair total 4"},
                  {19.90, "go YOU"},
                  {19.90, "score AI 1 last card total 5"},
                  {20.55, "pile clear"},
                  {20.55, "turn YOU"},
                  {20.75, "lay YOU JD count 10"},
                  {21.65, "turn AI"},
                  {22.15, "lay AI AD count 11"},
                  {23.05, "turn YOU"},
                  {23.25, "lay YOU QC count 21"},
                  {24.15, "score YOU 1 last card total 1"},
                  {24.15, "phase SHOWMODE"},
                  {24.15, "turn NONE"}}},
        PlayCase{"31 by the AI passes the lead after the pile is cleared; the play ending at 31 gives no point",
                 {AI, "10S JH KD 3C", "5C 6D 8S QH", "2C 4D 7H 9S", "AH"},
                 {{14.2, "10S"}, {16.7, "JH"}, {20.5, "KD"}, {23.0, "3C"}},
                 {{14.20, "lay YOU 10S count 10"},
                  {15.10, "turn AI"},
                  {15.60, "lay AI 5C count 15"},
                  {16.10, "score AI 2 15 for total 2"},
                  {16.50, "turn YOU"},
                  {16.70, "lay YOU JH count 25"},
                  {17.60, "turn AI"},
                  {18.10, "lay AI 6D count 31"},
                  {18.60, "score AI 2 thirty one total 4"},
                  {19.50, "pile clear"},
                  {20.30, "turn YOU"},
                  {20.50, "lay YOU KD count 10"},
                  {21.40, "turn AI"},
                  {21.90, "lay AI 8S count 18"},
                  {22.80, "turn YOU"},
                  {23.00, "lay YOU 3C count 21"},
                  {23.90, "turn AI"},
                  {24.40, "lay AI QH count 31"},
                  {24.90, "score AI 2 thirty one total 6"},
                  {25.30, "phase SHOWMODE"},
                  {25.30, "turn NONE"}}},
        PlayCase{"31 by the player: the AI leads next; a run, then the player's Go after the AI's card",
                 {YOU, "10D 3C KS 4H", "8C 10H JS QD", "2S 5D 6C 9H", "7S"},
                 {{15.1, "10D"}, {17.6, "3C"}, {21.4, "KS"}, {24.55, "4H"}},
                 {{14.00, "lay AI 8C count 8"},
                  {14.90, "turn YOU"},
                  {15.10, "lay YOU 10D count 18"},
                  {16.00, "turn AI"},
                  {16.50, "lay AI 10H count 28"},
                  {17.00, "score AI 2 pair total 2"},
                  {17.40, "turn YOU"},
                  {17.60, "lay YOU 3C count 31"},
                  {18.10, "score YOU 2 thirty one total 2"},
                  {19.00, "pile clear"},
                  {19.80, "turn AI"},
                  {20.30, "lay AI JS count 10"},
                  {21.20, "turn YOU"},
                  {21.40, "lay YOU KS count 20"},
                  {22.30, "turn AI"},
                  {22.80, "lay AI QD count 30"},
                  {23.30, "score AI 3 RUN total 5"},
                  {23.70, "go YOU"},
                  {23.70, "score AI 1 last card total 6"},
                  {24.35, "pile clear"},
                  {24.35, "turn YOU"},
                  {24.55, "lay YOU 4H count 4"},
                  {25.45, "score YOU 1 last card total 3"},
                  {25.45, "phase SHOWMODE"},
                  {25.45, "turn NONE"}}},
        PlayCase{"the player's hand empties first: the AI leads and lays on alone",
                 {AI, "AC 2D 3H 4S", "8H 9S QD KC", "5C 6D 7S 10H", "6S"},
                 {{14.2, "AC"}, {16.7, "2D"}, {19.2, "3H"}, {20.3, "4S"}},
                 {{14.20, "lay YOU AC count 1"},
                  {15.10, "turn AI"},
                  {15.60, "lay AI 8H count 9"},
                  {16.50, "turn YOU"},
                  {16.70, "lay YOU 2D count 11"},
                  {17.60, "turn AI"},
                  {18.10, "lay AI 9S count 20"},
                  {19.00, "turn YOU"},
                  {19.20, "lay YOU 3H count 23"},
                  {20.10, "go AI"},
                  {20.10, "turn YOU"},
                  {20.30, "lay YOU 4S count 27"},
                  {21.20, "score YOU 1 last card total 1"},
                  {21.85, "pile clear"},
                  {21.85, "turn AI"},
                  {22.45, "lay AI QD count 10"},
                  {23.35, "turn AI"},
                  {23.85, "lay AI KC count 20"},
                  {24.75, "score AI 1 last card total 1"},
                  {24.75, "phase SHOWMODE"},
                  {24.75, "turn NONE"}}},
        PlayCase{"a run and fifteen from one card, a pair, three of a kind",
                 {YOU, "6H 5H 2C QS", "4C 5D 5S KH", "7C 8D 9H 10S", "3D"},
                 {{15.1, "6H"}, {17.6, "5H"}, {20.1, "2C"}, {23.35, "QS"}},
                 {{14.00, "lay AI 4C count 4"},
                  {14.90, "turn YOU"},
                  {15.10, "lay YOU 6H count 10"},
                  {16.00, "turn AI"},
                  {16.50, "lay AI 5D count 15"},
                  {17.00, "score AI 3 RUN total 3"},
                  {17.40, "turn YOU"},
                  {17.45, "score AI 2 15 for total 5"},
                  {17.60, "lay YOU 5H count 20"},
                  {18.10, "score YOU 2 pair total 2"},
                  {18.50, "turn AI"},
                  {19.00, "lay AI 5S count 25"},
                  {19.50, "score AI 6 3 of a kind total 11"},
                  {19.90, "turn YOU"},
                  {20.10, "lay YOU 2C count 27"},
                  {21.00, "go AI"},
                  {21.00, "go YOU"},
                  {21.00, "score YOU 1 last card total 3"},
                  {21.65, "pile clear"},
                  {21.65, "turn AI"},
                  {22.25, "lay AI KH count 10"},
                  {23.15, "turn YOU"},
                  {23.35, "lay YOU QS count 20"},
                  {24.25, "score YOU 1 last card total 4"},
                  {24.25, "phase SHOWMODE"},
                  {24.25, "turn NONE"}}}));

// These tests drive the table step by step and have no parameter, so they need a fixture apart
// from PlayOutcomes.
class PlayTurns : public PlayTable {};

// At 28 a player holding a 3 and a king may lay only the 3, and a tap on the king does nothing.
TEST_F(PlayTurns, OnlyFittingCardsAreOpen) {
  // The AI's 8C and 10H with the player's 10D make 28. The 3C brings 31 exactly, the 4H would make
  // 32 and the KS 38, so the 4H tests the limit by a single point.
  dealThePlay({YOU, "10D 3C KS 4H", "8C 10H JS QD", "2S 5D 6C 9H", "7S"});
  layAt(15.1, "10D");
  // The turn comes back to the player at 17.40, so this looks just after the cards that fit have
  // been opened.
  at(17.45);
  ASSERT_EQ(table().mPegCount, 28);
  EXPECT_TRUE(isOpen("3C"));
  EXPECT_FALSE(isOpen("KS"));
  EXPECT_FALSE(isOpen("4H"));
  tapCard(handCard("KS"));
  at(17.5);
  EXPECT_EQ(table().mPegCount, 28);
  // Three cards are left because only the 10D has gone; a king accepted by mistake would leave
  // two.
  EXPECT_EQ(table().mPlayerCards.size(), 3u);
}

// The display lags the pile by 0.8 s and shows 0 at once when the pile is cleared.
TEST_F(PlayTurns, TheCountDisplayFollowsThePile) {
  dealThePlay({YOU, "10S 5H JD QC", "AC AD 4C 5D", "3S 6H 8C 9D", "2H"});
  SceneObject* count = table().mPegCountLabel;
  layAt(15.1, "10S");
  // The 10S raises the pile to 11 at 15.10. At 0.75 s after it the label still shows the 1 from
  // the AI's ace, and at 0.8 s it has caught up.
  at(15.85);
  EXPECT_EQ(labelText(count), "1");
  at(15.9);
  EXPECT_EQ(labelText(count), "11");
  layAt(17.6, "5H");
  // The AI's 5D makes 25 at 19.00, and the player's Go ends the count at 19.90. This is the last
  // moment before the pile clears at 20.55; with the usual lag the 0 would not show until 21.35.
  at(20.5);
  EXPECT_EQ(labelText(count), "25");
  at(20.55);
  EXPECT_EQ(labelText(count), "0");
  // The count, the card records and the scene objects have to be emptied together, or the next
  // count would start with leftovers from this one.
  EXPECT_EQ(table().mPegCount, 0);
  EXPECT_TRUE(table().mPegCards.empty());
  EXPECT_TRUE(table().mPegObjects.empty());
}

// Each side's cards lie on the pile 85 apart, in laying order, the later on top.
TEST_F(PlayTurns, LaidCardsLieOnThePileInOrder) {
  dealThePlay({YOU, "10S 5H JD QC", "AC AD 4C 5D", "3S 6H 8C 9D", "2H"});
  layAt(15.1, "10S");
  // By now the AC, the 10S and the 4C have been laid, at 14.00, 15.10 and 16.50, and the last has
  // had half a second to reach its place.
  at(17.0);
  // An assertion that stops the test is needed here, because the loop reads three entries by
  // index.
  ASSERT_EQ(table().mPegObjects.size(), 3u);
  const Vec3 panel = table().mPegPanel->localPosition();
  // The AC, 10S and 4C get offsets 0, 85 and 170 and depths 150, 151 and 152, so position and
  // drawing order both follow the order of laying, whichever side laid the card.
  for (std::size_t i = 0; i < 3; ++i) {
    SceneObject* card = table().mPegObjects[i];
    EXPECT_EQ(card->parent(), table().mPegPanel);
    EXPECT_EQ(card->depth(), 150 + static_cast<int>(i));
    EXPECT_FLOAT_EQ(card->localPosition().x, panel.x + 85.0f * static_cast<float>(i));
  }
  // Besides the shared pile, each side's laid cards are kept in a list of their own: AC and 4C for
  // the AI, 10S for the player.
  EXPECT_EQ(table().mAIPegCards.size(), 2u);
  EXPECT_EQ(table().mPlayerPegCards.size(), 1u);
}

// "Your turn" goes as soon as the player's card leaves nothing to do: a 31, or the play's last
// card. After the 31 it comes back with the next count's leader.
TEST_F(PlayTurns, TheTurnHintGoesWhenTheCountEndsOnAThirtyOneOrThePlayIsOver) {
  struct Case {
    const char* what;
    PlayDeal deal;
    std::vector<Lay> moves;
    std::vector<double> hiddenAt;
    double backAt;  // 0 when it stays hidden
    const char* backText;
  };
  // In the first case the 3C makes 31 at 17.45, the pile clears at 18.85 and the AI gets the turn
  // at 19.65, so 19.6 and 19.7 lie on either side of the hint's return. In the second, the QS is
  // the eighth card laid and the play ends at 24.25, so the checks fall before and after that end.
  const std::vector<Case> cases = {
      {"the player's 31",
       {YOU, "10D 3C KS 4H", "8C 10H JS QD", "2S 5D 6C 9H", "7S"},
       {{15.1, "10D"}, {17.45, "3C"}},
       {17.46, 18.4, 19.6},
       19.7,
       "Opponent's turn"},
      {"the play's last card",
       {YOU, "6H 5H 2C QS", "4C 5D 5S KH", "7C 8D 9H 10S", "3D"},
       {{15.1, "6H"}, {17.6, "5H"}, {20.1, "2C"}, {23.35, "QS"}},
       {23.36, 24.0, 25.0},
       0,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a fresh table whose clock starts again; otherwise the second case's first
    // tap at 15.1 would already be in the past.
    startTable(7);
    dealThePlay(c.deal);
    play(c.moves);
    // The first check comes 0.01 s after the final tap, so a hint that waited for the score or for
    // the next turn would fail. The times must ascend, with backAt later than all of them.
    for (double t : c.hiddenAt) {
      at(t);
      EXPECT_FALSE(table().mTurnHint->activeSelf()) << t << ": " << labelText(table().mTurnHint);
    }
    if (c.backAt > 0) {
      at(c.backAt);
      EXPECT_TRUE(table().mTurnHint->activeSelf());
      EXPECT_EQ(labelText(table().mTurnHint), c.backText);
    }
  }
}

}  // namespace
}  // namespace ft::test
