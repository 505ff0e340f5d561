// The first hand's timelines, from the cut to the start of the play, driven through taps.
#include "presentation/scene_text.h"
#include "table_fixture.h"

namespace ft::test {
namespace {

// Each test fixes the dealer through the faces at the cut; the later ones go on to discard and
// confirm by taps, then compare trace lines or scores. Times run from the table's start and move
// only forward, so each tap has to fall inside the stage it is meant for.
class HandTimeline : public TableTest {
 protected:
  // The player's pick is `mine`, and every card the AI could draw is `theirs`.
  void cutWith(const char* mine, const char* theirs, double pickAt, double okAt) {
    at(pickAt);
    SceneObject* pick = table().mCutToDealCards[5];
    setCard(pick, mine);
    for (SceneObject* card : table().mCutToDealCards)
      if (card != pick) setCard(card, theirs);
    // The faces change first, this call follows, and the tap comes last; the tests that swap the
    // starter call it after their edit too. With one face on all the other cards, the AI's choice
    // among them cannot alter who deals: 3 against 7 gives the player the crib, king against 2
    // gives it to the AI.
    rewriteMatchCards();
    tapCard(pick);
    at(okAt);
    h().tap(*dialogButton(table().mCribDialog, "OkButton"));
  }
  // Two taps on hand cards and the confirm button.
  void discardAndConfirm(double first, double second, double confirm) {
    // Both taps use index 0, so the first card must no longer head mPlayerCards by the second tap,
    // or the same card would be tapped twice.
    at(first);
    tapCard(table().mPlayerCards[0]);
    at(second);
    tapCard(table().mPlayerCards[0]);
    at(confirm);
    tapButton("ConfirmButton");
  }
};

TEST_F(HandTimeline, CutThenCribDialogThenDeal) {
  // Zero instead of mark() takes in the lines written before the first tap, such as PICKMODE at
  // 0.00.
  const std::size_t from = 0;
  cutWith("3,h, 0", "7,c, 0", 1.0, 3.0);
  at(6.5);
  // OK at 3.00 leads to startGame 0.41 s later, and the deal follows the reshuffle by 1.5 s. Six
  // rounds, 0.15 s apart, give each side one card per round, from 4.91 to 5.66.
  EXPECT_EQ(linesSince(from, {"call", "seq"}),
            expected({{0.10, "call moveDeck"},
                      {0.25, "call dealToCut"},
                      {0.25, "seq dealToCutRoutine start"},
                      {1.45, "call aiPick"},
                      {1.95, "call decideWhoGetsTheFirstCrib"},
                      {3.41, "call CribDialog.startGame"},
                      {3.41, "seq reshuffle start"},
                      {4.91, "call dealCards"},
                      {4.91, "call dealToPlayer"},
                      {4.91, "call dealToAI"},
                      {5.06, "call dealToPlayer"},
                      {5.06, "call dealToAI"},
                      {5.21, "call dealToPlayer"},
                      {5.21, "call dealToAI"},
                      {5.36, "call dealToPlayer"},
                      {5.36, "call dealToAI"},
                      {5.51, "call dealToPlayer"},
                      {5.51, "call dealToAI"},
                      {5.66, "call dealToPlayer"},
                      {5.66, "call dealToAI"},
                      {5.96, "call sortPlayerCards"},
                      {5.96, "seq swapCardPositions start"},
                      {6.11, "call sortAICards"},
                      {6.11, "seq readjustAICards start"},
                      {6.11, "call showCribPanel"},
                      {6.11, "call showScorePanel"},
                      {6.11, "call markCardsDraggable"}}));
  // The lowest card wins the crib, yet the turn goes to the AI, since the non-dealer leads. The
  // doubled backslash means that the trace holds a backslash and an n, not a line break.
  EXPECT_EQ(linesSince(from, {"phase", "turn", "dialog"}),
            expected({{0.00, "phase PICKMODE"},
                      {1.00, "turn AI"},
                      {1.45, "phase CRIBMODE"},
                      {1.95, "turn AI"},
                      {1.95, "dialog CribDialog show You picked the lowest card.\\n You get the first crib"},
                      {3.00, "dialog CribDialog hide"}}));
  EXPECT_EQ(table().mPlayerCards.size(), 6u);
  EXPECT_EQ(table().mAICards.size(), 6u);
}

TEST_F(HandTimeline, ConfirmationToThePlayWithNibsForThePlayersCrib) {
  cutWith("a,c, 0", "k,s, 0", 1.0, 3.0);
  at(10.0);
  ASSERT_EQ(table().mCrib, GamePlayScript::YOU);
  // The starter is the 13th code of the hand's pack: make it a jack.
  table().mDeck->mDeck[static_cast<std::size_t>(table().mDeck->mDeckTopPtr)] = "j,d, 0";
  rewriteMatchCards();
  // Marking here leaves the cut and the deal out of the comparison, so the first line expected is
  // the confirmation at 11.00.
  const std::size_t from = mark();
  discardAndConfirm(10.0, 10.5, 11.0);
  at(14.5);
  EXPECT_EQ(linesSince(from, {"call", "seq", "phase", "score"}),
            expected({{11.00, "seq rotateCardToHideFace start"},
                      {11.40, "call moveAiCardsToCrib"},
                      {11.40, "seq moveAICardsToCrib start"},
                      {12.20, "call setCribAside"},
                      {13.00, "call readjustPlayerCards"},
                      {13.00, "seq readjustCards start"},
                      {13.00, "call sortAICards"},
                      {13.00, "seq readjustAICards start"},
                      {13.50, "call dealOpenCard"},
                      {13.60, "call showPegPanel"},
                      {13.70, "call showTurnHint"},
                      {13.70, "call setPegMode"},
                      {13.70, "phase PEGMODE"},
                      {14.00, "call playAIPeg"},
                      {14.00, "seq onCardPeg start"},
                      {14.10, "call addNibsPoints"},
                      {14.10, "score YOU 2 nibs total 2"}}));
  EXPECT_EQ(table().mPlayerScore, 2);
  // Nibs comes in the play, so it shows in the play's popup, in capitals, in the dealer's colour.
  EXPECT_EQ(labelText(table().mPegPointReason), "NIBS");
  EXPECT_EQ(labelText(table().mPegPointScoreLabel), "2");
  EXPECT_EQ(spriteName(table().mPegPointPanel), "playerScoreBG");
  EXPECT_EQ(labelText(table().mPlayerScoreLabel), "2");
  // Two cards from each side make the crib, which brings the player's hand from six to four.
  EXPECT_EQ(table().mCribCards.size(), 4u);
  EXPECT_EQ(table().mPlayerCards.size(), 4u);
  // The AI, the non-dealer, has led its first card of the play.
  EXPECT_EQ(table().mAICards.size(), 3u);
}

TEST_F(HandTimeline, TheAIsCribGivesThePlayerTheLeadAndTheAINibs) {
  cutWith("k,h, 0", "2,c, 0", 1.0, 3.0);
  at(10.0);
  ASSERT_EQ(table().mCrib, GamePlayScript::AI);
  ASSERT_EQ(table().mWhoseTurn, GamePlayScript::YOU);
  table().mDeck->mDeck[static_cast<std::size_t>(table().mDeck->mDeckTopPtr)] = "j,s, 0";
  rewriteMatchCards();
  const std::size_t from = mark();
  discardAndConfirm(10.0, 10.5, 11.0);
  at(14.5);
  // Counts are enough here because the steps up to the play are timed in the test above; what
  // differs is who leads and who gets the two points.
  const auto lines = linesSince(from, {"call", "score"});
  EXPECT_EQ(count(lines, "call markCardsDraggable"), 1);
  EXPECT_EQ(count(lines, "call playAIPeg"), 0);
  EXPECT_EQ(count(lines, "score AI 2 nibs total 2"), 1);
  EXPECT_EQ(table().mAIScore, 2);
  EXPECT_EQ(table().mPlayerScore, 0);
  EXPECT_EQ(spriteName(table().mPegPointPanel), "aiscoreBg");
}

TEST_F(HandTimeline, OnlyAJackStarterScores) {
  cutWith("a,c, 0", "k,s, 0", 1.0, 3.0);
  at(10.0);
  // A queen counts ten in the play just as a jack does, so a check on the card's value instead of
  // its rank would score here and fail the test.
  table().mDeck->mDeck[static_cast<std::size_t>(table().mDeck->mDeckTopPtr)] = "q,d, 0";
  rewriteMatchCards();
  const std::size_t from = mark();
  discardAndConfirm(10.0, 10.5, 11.0);
  // This is 0.9 s past 14.10, when nibs is scored in the timeline above, so a late score would
  // still be caught. The AI's lead, alone on the pile, earns nothing.
  at(15.0);
  EXPECT_EQ(count(linesSince(from, {"call"}), "call addNibsPoints"), 0);
  EXPECT_EQ(table().mPlayerScore + table().mAIScore, 0);
}

}  // namespace
}  // namespace ft::test
