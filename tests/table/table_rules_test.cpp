// The rules of the cut, the crib and the next hand, checked on a headless table.
#include "ads/ad_helper.h"
#include "cards/card_notation.h"
#include "table/cut_rule.h"
#include "table_fixture.h"

namespace ft::test {
namespace {

// Plays the cut, the discards to the crib and the start of the next hand on a headless table, and
// checks cards, positions, buttons and call counts against the rules. The cut's comparison is
// tested alone, without a table; the other tests tap cards and move the clock past each animation
// before they look. Tests that need certain cards rewrite the records and then the match's copy,
// in that order, because the table reads from both. The last tests cover the hand count with ads,
// the sound setting and the single controller.
TEST(CutWinner, TheLowerCardWinsAndTheSuitOrderBreaksATie) {
  struct Case {
    const char* player;
    const char* ai;
    std::int32_t winner;
  };
  // Aces are low, so a king loses to an ace. Rank goes before suit: the jack of clubs loses to the
  // ten of spades, though clubs beat spades in the tie of fives. Two identical cards go to the AI.
  const Case cases[] = {
      {"3,h, 0", "7,c, 0", GamePlayScript::YOU},  {"k,s, 0", "a,c, 0", GamePlayScript::AI},
      {"5,c, 0", "5,s, 0", GamePlayScript::YOU},  {"9,h, 0", "9,d, 0", GamePlayScript::AI},
      {"a,s, 0", "2,c, 0", GamePlayScript::YOU},  {"j,c, 0", "10,s, 0", GamePlayScript::AI},
      {"q,d, 0", "q,d, 0", GamePlayScript::AI},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cutWinner(*cardFromCode(c.player), *cardFromCode(c.ai)), c.winner) << c.player << " v " << c.ai;
}

class TableRules : public TableTest {
 protected:
  // Through the cut and the deal; the hand is laid out and draggable at 6.11.
  void toTheCrib() {
    cutAndDeal(1.0, 3.0);
    at(6.5);
  }
  // Crib places are measured from the panel: 260 to the right for slot zero, 360 for slot one. It
  // reads mInstance directly because table() is not const.
  Vec3 slot(float dx) const {
    const Vec3 c = GamePlayScript::mInstance->mCribPanel->localPosition();
    return {c.x + dx, c.y, c.z};
  }
};

TEST_F(TableRules, ASecondTapOnTheCutIsIgnored) {
  at(1.0);
  SceneObject* first = table().mCutToDealCards[2];
  tapCard(first);
  at(1.2);
  tapCard(table().mCutToDealCards[10]);
  at(3.0);
  EXPECT_EQ(table().mPlayerPickedCard, first);
  EXPECT_EQ(count(linesSince(0, {"call"}), "call aiPick"), 1);
  EXPECT_NE(table().mDealerPickedCard, first);
  // One pick for each side has left the list; a second pick by the player would leave fewer than
  // 18.
  EXPECT_EQ(table().mCutToDealCards.size(), 18u);
}

TEST_F(TableRules, APickDuringTheFanIsTaken) {
  // The hint is still off at this time because the fan is still forming, and that is the moment
  // this test needs.
  at(0.27);
  ASSERT_FALSE(table().mHintLabel->activeSelf());
  tapCard(table().mCutToDealCards[0]);
  at(3.0);
  EXPECT_NE(table().mPlayerPickedCard, nullptr);
  EXPECT_NE(table().mDealerPickedCard, nullptr);
  EXPECT_TRUE(table().mCribDialog->isShowing);
}

// A pick while the fan forms takes a card out of the list the fan walks: the hint must still
// never show, and every card left must fan out (none may stay in the stack where the cut was built).
TEST_F(TableRules, APickDuringTheFanHidesTheHintForGoodAndTheFanEndsWhole) {
  at(0.05);
  // Read this early, the front card is still in the stack, so its x serves as the mark each card
  // must have passed by the end.
  const float stackX = table().mCutToDealCards.front()->localPosition().x;
  at(0.27);
  SceneObject* pick = table().mCutToDealCards.front();
  tapCard(pick);
  ASSERT_EQ(table().mPlayerPickedCard, pick);
  // Looked at several times, because a hint that came on late or only for a while would escape a
  // single check.
  for (double t : {0.5, 1.0, 2.0}) {
    at(t);
    EXPECT_FALSE(table().mHintLabel->activeSelf()) << t;
  }
  ASSERT_EQ(table().mCutToDealCards.size(), 18u);
  for (SceneObject* card : table().mCutToDealCards) EXPECT_GT(card->localPosition().x, stackX + 1.0f);
}

TEST_F(TableRules, TwoTapsFillTheCribSlotsAndAThirdGoesHome) {
  toTheCrib();
  // Both pointers are kept before the taps: a card sent to the crib leaves mPlayerCards, and the
  // same index then names another card.
  SceneObject* a = table().mPlayerCards[0];
  SceneObject* b = table().mPlayerCards[1];
  tapCard(a);
  at(7.0);
  tapCard(b);
  at(7.5);
  ASSERT_EQ(table().mCribCards, (CardObjects{a, b}));
  EXPECT_EQ(a->localPosition(), slot(260));
  EXPECT_EQ(b->localPosition(), slot(360));
  EXPECT_EQ(a->depth(), 100);
  EXPECT_EQ(b->depth(), 101);
  EXPECT_TRUE(table().mConfirmButton->activeSelf());

  // A third card that had left its place (a drag let go outside the hand zone) goes home.
  SceneObject* third = table().mPlayerCards[2];
  // Without this shift the card would already lie at its mPlayLocation, and the check below would
  // pass even if the tap did nothing.
  third->setLocalPosition(third->localPosition() + Vec3{0, 300, 0});
  tapCard(third);
  at(8.0);
  EXPECT_EQ(table().mCribCards.size(), 2u);
  EXPECT_EQ(third->localPosition(), cardRecord(third)->mPlayLocation);
  EXPECT_TRUE(table().mConfirmButton->activeSelf());

  // A tap on a crib card before the confirmation takes it back into the hand.
  tapCard(a);
  at(8.5);
  EXPECT_EQ(table().mCribCards, (CardObjects{b}));
  EXPECT_EQ(a->localPosition(), cardRecord(a)->mPlayLocation);
}

TEST_F(TableRules, ACribCardTakenBackHidesConfirmAndTheOtherSlidesToSlotZero) {
  toTheCrib();
  SceneObject* a = table().mPlayerCards[0];
  SceneObject* b = table().mPlayerCards[1];
  tapCard(a);
  at(7.0);
  tapCard(b);
  at(7.5);
  // What a drop inside the hand zone does.
  table().moveCardToPlayerArea(a);
  at(8.0);
  EXPECT_FALSE(table().mConfirmButton->activeSelf());
  EXPECT_EQ(table().mCribCards, (CardObjects{b}));
  // The card returns to the end of the hand's list, not to its former index, though it lies at its
  // own place on the table again.
  EXPECT_EQ(table().mPlayerCards.back(), a);
  EXPECT_EQ(a->localPosition(), cardRecord(a)->mPlayLocation);
  // With the first card gone, the other moves from 360 to 260, so the free slot is again the
  // second one.
  EXPECT_EQ(b->localPosition(), slot(260));
}

TEST_F(TableRules, TheAIDiscardsItsTwoLowestRanksTheEarlierOfEqualRanksFirst) {
  toTheCrib();
  // The ace goes first although it stands fifth; then, of the two twos, the club at index 1 goes
  // before the spade at index 3.
  const char* hand[] = {"7,h, 0", "2,c, 0", "k,d, 0", "2,s, 0", "a,h, 0", "9,c, 0"};
  for (std::size_t i = 0; i < 6; ++i) setCard(table().mAICards[i], hand[i]);
  rewriteMatchCards();
  tapCard(table().mPlayerCards[0]);
  at(7.0);
  // Index 0 again, but another card: the first one tapped has moved to the crib.
  tapCard(table().mPlayerCards[0]);
  at(7.5);
  tapButton("ConfirmButton");
  at(9.0);
  ASSERT_EQ(table().mCribCards.size(), 4u);
  // The player's two discards hold places 0 and 1, so the AI's follow at 2 and 3 in the order
  // chosen.
  EXPECT_EQ(cardNotation(*cardRecord(table().mCribCards[2])), "AH");
  EXPECT_EQ(cardNotation(*cardRecord(table().mCribCards[3])), "2C");
  std::vector<std::string> kept;
  for (SceneObject* card : table().mAICards) kept.push_back(cardNotation(*cardRecord(card)));
  EXPECT_EQ(kept, (std::vector<std::string>{"7H", "KD", "2S", "9C"}));
}

TEST_F(TableRules, FourKingsAQueenAndAJackDiscardTheJackAndTheQueen) {
  toTheCrib();
  // Each of these cards counts ten in cribbage, so only rank tells them apart. Choosing by count
  // with the earlier card first would give up KH and KC instead of the jack and queen.
  const char* hand[] = {"k,h, 0", "k,c, 0", "q,d, 0", "k,s, 0", "j,h, 0", "k,d, 0"};
  for (std::size_t i = 0; i < 6; ++i) setCard(table().mAICards[i], hand[i]);
  rewriteMatchCards();
  tapCard(table().mPlayerCards[0]);
  at(7.0);
  tapCard(table().mPlayerCards[0]);
  at(7.5);
  tapButton("ConfirmButton");
  at(9.0);
  EXPECT_EQ(cardNotation(*cardRecord(table().mCribCards[2])), "JH");
  EXPECT_EQ(cardNotation(*cardRecord(table().mCribCards[3])), "QD");
}

TEST_F(TableRules, ATapAfterTheConfirmationBringsNoConfirmButtonBack) {
  toTheCrib();
  tapCard(table().mPlayerCards[0]);
  at(7.0);
  tapCard(table().mPlayerCards[0]);
  at(7.5);
  tapButton("ConfirmButton");
  // Shortly after the confirmation the crib still holds just the player's two cards, so a third
  // card slipping in would show in the size below.
  at(7.6);
  tapCard(table().mPlayerCards[0]);
  at(7.8);
  EXPECT_FALSE(table().mConfirmButton->activeSelf());
  EXPECT_EQ(table().mCribCards.size(), 2u);
  // Pressing where the hidden button was starts nothing a second time.
  tapButton("ConfirmButton");
  // Called directly as well, so that the handler itself must refuse a second run, not just the
  // hidden button.
  table().onConfirmCribCards();
  at(12.0);
  EXPECT_EQ(count(linesSince(0, {"call"}), "call moveAiCardsToCrib"), 1);
  EXPECT_EQ(table().mCribCards.size(), 4u);
}

TEST_F(TableRules, ATapBeforeTheHandIsLaidOutDoesNothing) {
  cutAndDeal(1.0, 3.0);
  at(5.5);  // dealt, not yet sorted (5.96)
  tapCard(table().mPlayerCards[0]);
  at(5.9);
  EXPECT_TRUE(table().mCribCards.empty());
}

TEST_F(TableRules, TheCribChangesSidesWithEveryNewHandAndTheNonDealerLeads) {
  // The starting side is set by hand so that the expected changes do not depend on who won the
  // cut.
  table().mCrib = GamePlayScript::YOU;
  table().createNewGame();
  EXPECT_EQ(table().mCrib, GamePlayScript::AI);
  EXPECT_EQ(table().mWhoseTurn, GamePlayScript::YOU);
  table().createNewGame();
  EXPECT_EQ(table().mCrib, GamePlayScript::YOU);
  EXPECT_EQ(table().mWhoseTurn, GamePlayScript::AI);
  EXPECT_EQ(table().mGameState, GameState::CRIBMODE);
}

TEST_F(TableRules, WithoutAnAdControllerTheHandCountJustGrows) {
  ASSERT_EQ(AdHelper::myInstance, nullptr);
  for (int hand = 1; hand <= 3; ++hand) {
    table().createNewGame();
    EXPECT_EQ(table().mHands, hand);
  }
}

TEST_F(TableRules, TheInterstitialIsAskedForEverySecondNewHand) {
  SceneObject& ads = h().scene().create("Ads", h().scene().root());
  ads.addComponent<AdHelper>();
  ASSERT_NE(AdHelper::myInstance, nullptr);
  table().createNewGame();
  // With a controller present the count goes 1, 0, 1: the second new hand sets it back to zero,
  // where without one it would reach 2.
  EXPECT_EQ(table().mHands, 1);
  table().createNewGame();
  EXPECT_EQ(table().mHands, 0);
  table().createNewGame();
  EXPECT_EQ(table().mHands, 1);
}

TEST_F(TableRules, ANewHandClearsTheTableButKeepsThePicks) {
  toTheCrib();
  // The pointers are taken first because the new hand empties the lists, and the objects
  // themselves are then asked whether they were destroyed.
  SceneObject* pick = table().mPlayerPickedCard;
  SceneObject* dealt = table().mPlayerCards[0];
  table().createNewGame();
  EXPECT_TRUE(dealt->isDestroyed());
  EXPECT_FALSE(pick->isDestroyed());
  EXPECT_TRUE(table().mPlayerCards.empty());
  EXPECT_TRUE(table().mCutToDealCards.empty());
  EXPECT_FALSE(table().mCribPanel->activeSelf());
  at(8.0);
  // One deal for the first hand and one for the new hand, which comes within the 1.5 s after
  // createNewGame.
  EXPECT_EQ(count(linesSince(0, {"call"}), "call dealCards"), 2);
}

TEST_F(TableRules, TheStoredSoundSettingIsReadWhenTheTableStarts) {
  EXPECT_TRUE(table().mIsSoundEnabled);  // absent reads as on
  h().settings().setInt("sound", 0);
  // The setting is read when the table starts, so a change needs a reload; the same harness keeps
  // the stored value.
  h().load(GAME_SCENE);
  EXPECT_FALSE(table().mIsSoundEnabled);
  EXPECT_FALSE(table().mAudioSource->enabled());
  // A stored value other than 1 must still read as on, as long as it is not zero.
  h().settings().setInt("sound", 3);
  h().load(GAME_SCENE);
  EXPECT_TRUE(table().mIsSoundEnabled);
}

TEST_F(TableRules, ASecondControllerRemovesItsOwnObject) {
  GamePlayScript* first = &table();
  SceneObject& other = h().scene().create("SecondTable", h().scene().root());
  other.addComponent<GamePlayScript>();
  EXPECT_EQ(GamePlayScript::mInstance, first);
  // The newcomer is marked destroyed at once, while the first controller stays the instance; after
  // the clock moves on, find() no longer returns the object either.
  EXPECT_TRUE(other.isDestroyed());
  at(1.0);
  EXPECT_EQ(GamePlayScript::mInstance, first);
  EXPECT_EQ(h().find("SecondTable"), nullptr);
  // The drag-and-drop and the dialogs reach the same controller, and nothing once it is gone.
  EXPECT_EQ(CardDropReceiver::mInstance, static_cast<CardDropReceiver*>(first));
  EXPECT_EQ(TableDialogHost::mInstance, static_cast<TableDialogHost*>(first));
  // Destroying the harness takes the scene with it, and all three static pointers must be cleared,
  // or later code would follow them to a dead controller.
  mHarness.reset();
  EXPECT_EQ(GamePlayScript::mInstance, nullptr);
  EXPECT_EQ(CardDropReceiver::mInstance, nullptr);
  EXPECT_EQ(TableDialogHost::mInstance, nullptr);
}

TEST_F(TableRules, SoundFollowsTheSettingAndIgnoresSlotsOutOfRange) {
  h().audio().clear();
  table().mAudioSource->setEnabled(true);
  // 9 and -1 lie just outside the slots 0 to 8 and must play nothing, even with sound on.
  table().playSound(9);
  table().playSound(-1);
  EXPECT_TRUE(h().audio().plays().empty());
  table().playSound(GamePlayScript::BUTTON_TAP_SOUND);
  EXPECT_EQ(h().audio().clips(), (std::vector<ClipId>{"button-tap"}));
  h().audio().clear();
  table().mAudioSource->setEnabled(false);
  for (int slot = 0; slot <= 8; ++slot) table().playSound(slot);
  EXPECT_TRUE(h().audio().plays().empty());
}

}  // namespace
}  // namespace ft::test
