// The card object's face and back: flip handlers, selection, the deal notification, copies.
#include <gtest/gtest.h>

#include "platform/tweens.h"
#include "support/blank_screen.h"
#include "support/card_scene.h"

namespace ft {
namespace {

// Checks how a card swaps its face and back during a flip, moves when selected, reports the end of
// a deal move and sets itself up at start. The rotation handlers are called at each step of a turn
// and decide from the current angle, from a flag in the card's record and from whether the face
// was hidden before. Most tests set the angle by hand and call a handler directly; one lets a real
// tween do it. Whether cards are selectable, and the deal notification, are static and shared by
// all cards, so a test that changes them must put them back.
bool faceShown(const SceneObject& card) { return card.find("root/face")->activeSelf(); }
bool backShown(const SceneObject& card) { return card.find("root/back")->activeSelf(); }

TEST(CardComponent, HideHandlerSwitchesOncePerRotationAndOnlyFromTheFace) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("9,s, 0");
  CardComponent& component = *card.get<CardComponent>();
  // Not far enough: the face goes only at a larger angle, reached by the 150 below.
  card.setEulerAngles({0, 100, 0});
  component.onRotateToHide();
  EXPECT_TRUE(faceShown(card));
  EXPECT_FALSE(component.mCard.mIsFaceUpdated);

  card.setEulerAngles({0, 150, 0});
  component.onRotateToHide();
  EXPECT_FALSE(faceShown(card));
  EXPECT_TRUE(backShown(card));
  EXPECT_FALSE(component.mCard.mIsFaceVisible);
  // This flag marks the switch as done for the current rotation, which is what stops the steps
  // that follow.
  EXPECT_TRUE(component.mCard.mIsFaceUpdated);

  cards.deck->turnFaceUp(card);  // later steps of the same rotation switch nothing
  card.setEulerAngles({0, 170, 0});
  component.onRotateToHide();
  EXPECT_TRUE(faceShown(card));

  component.mCard.mIsFaceUpdated = false;  // a new rotation: the face was hidden once already
  // The flag no longer blocks the switch here, so what holds it back is the component's own memory
  // of the earlier hide.
  component.onRotateToHide();
  EXPECT_TRUE(faceShown(card));
}

TEST(CardComponent, ShowHandlerReadsTheWorldRotation) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("9,s, 0");
  CardComponent& component = *card.get<CardComponent>();
  cards.deck->turnFaceDown(card);
  // Past the half turn but still too early for the show handler, which leaves the back in place.
  card.setEulerAngles({0, 190, 0});
  component.onRotate();
  EXPECT_FALSE(faceShown(card));
  cards.cards->setEulerAngles({0, 90, 0});  // the holder's turn adds up to 280 in the world
  component.onRotate();
  EXPECT_TRUE(faceShown(card));
  EXPECT_FALSE(backShown(card));
  EXPECT_TRUE(component.mCard.mIsFaceUpdated);
}

TEST(CardComponent, ShowHandlerDoesNothingOnceTheFaceWasHidden) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("9,s, 0");
  CardComponent& component = *card.get<CardComponent>();
  // Beyond the angle at which the hide handler acts, so the face goes and the component remembers
  // it.
  card.setEulerAngles({0, 200, 0});
  component.onRotateToHide();
  // Cleared so that the flag cannot be the reason why the show handler does nothing.
  component.mCard.mIsFaceUpdated = false;
  // More than the 280 that is enough to show the face on a card that was never hidden this way.
  card.setEulerAngles({0, 300, 0});
  component.onRotate();
  EXPECT_FALSE(faceShown(card));
  component.onRotateComplete();  // the end of a flip shows the face regardless
  EXPECT_TRUE(faceShown(card));
  EXPECT_FALSE(backShown(card));
}

TEST(CardComponent, HandlersFollowARealTurnStepByStep) {
  // A tween needs a running screen and clock, so this test builds the card in a harness instead of
  // the bare card scene.
  Harness h(test::registerBlankScreens);
  h.load("Blank");
  LayoutTypes types;
  addCardLayoutTypes(types);
  const LayoutReport report = buildLayoutText(h.scene(), R"({"templates": ["card.json"]})", types, layoutsDir());
  ASSERT_TRUE(report.ok()) << report.text();
  SceneObject& card = h.scene().instantiate(*h.scene().findTemplate("Card"), h.scene().root());
  CardComponent& component = *card.get<CardComponent>();
  int switches = 0;
  // The callback runs at each step of the turn and counts real changes of the face, not calls of
  // the handler.
  h.screen().tweens().turnTo(card, {0, 180, 0}, seconds(0.3), Ease::OutQuad, [&] {
    const bool wasShown = faceShown(card);
    component.onRotateToHide();
    switches += wasShown != faceShown(card);
  });
  h.advance(seconds(0.1));
  // Compares the face with the angle instead of expecting a fixed state. With this easing a third
  // of the time gives 1 - (2/3)² = 5/9 of the turn, about 100 degrees, and the exact value depends
  // on the frame steps.
  EXPECT_TRUE(faceShown(card) == (card.worldEulerAngles().y < CardComponent::FACE_HIDE_ANGLE));
  h.advance(seconds(0.5));
  // One change over the whole turn: the face neither flickers nor returns after the hide angle.
  EXPECT_EQ(switches, 1);
  EXPECT_FALSE(faceShown(card));
  EXPECT_TRUE(backShown(card));
}

TEST(CardComponent, SelectionOnlyWhenSelectableAndOnAHandCard) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("4,d, 0");
  CardComponent& component = *card.get<CardComponent>();
  component.mCard.mPlayLocation = {100, 50, 0};
  // Deliberately away from the play location, so that a move to it can be told from no move at
  // all.
  card.setLocalPosition({7, 7, 0});
  component.mCard.mIsPlayerCard = true;
  component.setSelected(true, false);  // not selectable: nothing
  EXPECT_FALSE(card.find("root/face/colorTint")->activeSelf());
  EXPECT_EQ(card.localPosition(), (Vec3{7, 7, 0}));
  EXPECT_FALSE(component.mCard.mSelected);

  // Static, so it holds for every card until the end of this test sets it back.
  CardComponent::mSelectable = true;
  component.mCard.mIsPlayerCard = false;
  component.setSelected(true, false);  // not a hand card: nothing
  EXPECT_FALSE(component.mCard.mSelected);

  component.mCard.mIsPlayerCard = true;
  component.setSelected(true, false);
  EXPECT_TRUE(card.find("root/face/colorTint")->activeSelf());
  // Thirty above the play location's 50, not above the 7 where the card lay: selection places the
  // card from its record.
  EXPECT_EQ(card.localPosition(), (Vec3{100, 80, 0}));
  EXPECT_TRUE(component.mCard.mSelected);
  component.setSelected(false, true);  // a discard keeps its place
  EXPECT_FALSE(card.find("root/face/colorTint")->activeSelf());
  EXPECT_EQ(card.localPosition(), (Vec3{100, 80, 0}));
  // With the second argument false the card returns to its play location.
  component.setSelected(false, false);
  EXPECT_EQ(card.localPosition(), (Vec3{100, 50, 0}));
  // Left on, this would make cards selectable in whichever test runs next in the same process.
  CardComponent::mSelectable = false;
}

TEST(CardComponent, MoveCompleteRaisesTheDealNotification) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("4,d, 0");
  std::vector<SceneObject*> raised;
  // The id is the only handle for taking the listener off, and it must come off because the lambda
  // refers to a local vector.
  const int id = CardComponent::onCardDealAnimComplete.add([&](SceneObject& c) { raised.push_back(&c); });
  card.get<CardComponent>()->onMoveComplete();
  CardComponent::onCardDealAnimComplete.remove(id);
  // Raised with no listener left: the call does no harm, and the vector still holds the card only
  // once.
  card.get<CardComponent>()->onMoveComplete();
  EXPECT_EQ(raised, (std::vector<SceneObject*>{&card}));
  EXPECT_FALSE(CardComponent::onCardDealAnimComplete.hasListeners());
}

TEST(CardComponent, StartClearsSelectionAndMakesTheCallback) {
  test::CardScene cards;
  SceneObject& card = cards.cardFor("4,d, 0");
  CardComponent& component = *card.get<CardComponent>();
  // Set beforehand, so that the check after the start cannot pass on the default value.
  component.mCard.mSelected = true;
  component.onStart();
  EXPECT_FALSE(component.mCard.mSelected);
  ASSERT_TRUE(component.mCallback);
  component.mCallback();  // does nothing, harmlessly

  // Cloned after the start, when there is a callback that could have been copied; the record goes
  // along, the callback does not.
  auto copy = component.clone();
  auto* copied = dynamic_cast<CardComponent*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->mCard.toString(), "D4");
  EXPECT_FALSE(copied->mCallback);  // made again when the copy starts
}

TEST(CardComponent, ShowJokerIcon) {
  test::CardScene cards;
  // The code for a card with no suit and no rank, which the deck draws as a joker; its face value
  // of -5 gives the text "N-5".
  SceneObject& card = cards.cardFor("0,n, 0");
  EXPECT_TRUE(card.find("root/face/char_joker")->activeSelf());
  EXPECT_FALSE(card.find("root/face/char_normal")->activeSelf());
  EXPECT_FALSE(card.find("root/face/letter_top_left")->activeSelf());
  EXPECT_EQ(cardOf(card)->toString(), "N-5");
  // The small icon is separate from the joker figure and is switched on by this call.
  card.get<CardComponent>()->showJokerIcon();
  EXPECT_TRUE(card.find("root/face/jokerIcon")->activeSelf());
}

}  // namespace
}  // namespace ft
