// Dragging cards on the real table through the input model: the hand zone, the crib, the play,
// the gate, the restrictions and press and hold.
#include "input/ui_drag_drop_item_ex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/input.h"
#include "platform/tweens.h"
#include "support/log_capture.h"
#include "table/table_fixture.h"

namespace ft::test {
namespace {

using Restriction = UIDragDropItemEx::Restriction;

// Fixture that brings a real table to the crib or to the play and then works it with fingers only.
// Coordinates have y pointing up, so lifting a card out of the hand is a positive y. The drag
// helpers measure the card as it lies at the call, so the cards must have come to rest before.
class CardDrag : public TableTest {
 protected:
  // Through the cut and the deal: the hand lies spread and draggable.
  void toTheCrib() {
    cutAndDeal(1.0, 3.0);
    at(6.5);
  }

  // Two cards to the crib, confirmed, and on to the player's first turn of the play.
  void toThePlayersTurn() {
    toTheCrib();
    // Index 0 is tapped twice on purpose: the first tap moves its card out of mPlayerCards into
    // the crib, so the second one meets the next card.
    tapCard(table().mPlayerCards[0]);
    at(7.0);
    tapCard(table().mPlayerCards[0]);
    at(7.5);
    tapButton("ConfirmButton");
    // Polls for up to 20 s of table time (200 steps of 0.1 s), since how long it takes to reach
    // the player's turn depends on the deal.
    for (int i = 0; i < 200 && !isPlayersTurn(); ++i) h().advance(seconds(0.1));
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(isPlayersTurn());
  }
  // The turn alone is not enough: at least one card must be both draggable and at rest, or a press
  // could meet a card still on its way.
  bool isPlayersTurn() {
    if (table().mGameState != GameState::PEGMODE || table().mWhoseTurn != GamePlayScript::YOU) return false;
    for (SceneObject* card : table().mPlayerCards)
      if (cardRecord(card)->mIsDraggable && !h().screen().tweens().isMoving(*card)) return true;
    return false;
  }

  static UIDragDropItemEx& dragOf(SceneObject* card) { return *card->get<UIDragDropItemEx>(); }
  static Box boxOf(const SceneObject* card) { return card->get<HitArea>()->worldBounds(); }
  Box zone() { return h().find("dragContainer")->get<HitArea>()->worldBounds(); }

  // Where a finger holds the card: a visible point of it.
  Vec2 grip(SceneObject* card) {
    // Looks for a point of the card that is not covered, since its centre may lie under a
    // neighbour. If there is none, the expectation fails and the origin is returned, because a
    // function with a result cannot ASSERT.
    AutoPlayer eyes(h().app(), 0);
    std::optional<Vec2> p = eyes.visiblePoint(*card);
    EXPECT_TRUE(p.has_value());
    return p.value_or(Vec2{});
  }
  // Press, move by `by` in a few frames (or all at once), release; the card moves with the finger.
  void dragBy(SceneObject* card, Vec2 by, int touch = 0, bool paced = true) {
    const Vec2 from = grip(card);
    const Vec2 to{from.x + by.x, from.y + by.y};
    h().pressAt(from, touch);
    // Four equal steps, the last landing exactly on the release point: for a move of 400 up the
    // finger passes 100, 200, 300 and 400. Without pacing no table time passes between press and
    // release.
    for (int i = 1; i <= 4; ++i) {
      if (paced) h().advance(FRAME_PERIOD);
      h().moveTo(Vec2{from.x + by.x * static_cast<float>(i) / 4, from.y + by.y * static_cast<float>(i) / 4}, touch);
    }
    h().releaseAt(to, touch);
  }
  // Up until the card's box lies `gap` above the hand zone's top (a negative gap still overlaps).
  Vec2 upToGap(SceneObject* card, float gap) { return Vec2{0, zone().mMax.y + gap - boxOf(card).mMin.y}; }
};

TEST_F(CardDrag, ACardStillTouchingTheZoneGoesHomeAndOneClearOfItGoesToTheCrib) {
  toTheCrib();
  SceneObject* card = table().mPlayerCards[2];
  const Vec3 home = cardRecord(card)->mPlayLocation;
  LogCapture log;
  // Boxes that only touch overlap: most of the card lies outside, yet it is still in the hand.
  dragBy(card, upToGap(card, 0));
  EXPECT_TRUE(log.has("isPlayingArea: True"));
  EXPECT_TRUE(log.has("repositionCard"));
  EXPECT_EQ(card->parent(), table().mPlayArea);
  // The way home is animated, so the position is compared only after it has had time to finish.
  h().advance(seconds(0.3));
  EXPECT_EQ(card->localPosition(), home);
  EXPECT_EQ(card->depth(), cardRecord(card)->mDepth) << "its own depth again, not the drag's";
  EXPECT_TRUE(table().mCribCards.empty());

  dragBy(card, upToGap(card, 1));
  EXPECT_TRUE(log.has("isPlayingArea: False"));
  ASSERT_EQ(table().mCribCards, CardObjects{card});
  EXPECT_EQ(card->parent(), table().mCribPanel);
  // Dragged back into the zone, it leaves the crib.
  h().advance(seconds(0.3));
  // The box is measured again now that the card has settled in the crib; moving by the difference
  // of the centres puts it in the middle of the hand zone.
  const Box crib = boxOf(card);
  const Box z = zone();
  dragBy(card, Vec2{z.center().x - crib.center().x, z.center().y - crib.center().y});
  EXPECT_TRUE(table().mCribCards.empty());
  EXPECT_EQ(card->parent(), table().mPlayArea);
}

TEST_F(CardDrag, TheDraggedCardFollowsTheFingerFaceOnAndOnTop) {
  toTheCrib();
  SceneObject* card = table().mPlayerCards[1];
  const Vec3 start = card->worldPosition();
  const Vec2 from = grip(card);
  h().pressAt(from);
  h().moveTo(Vec2{from.x + 30, from.y + 200});
  UIDragDropItemEx& drag = dragOf(card);
  EXPECT_TRUE(drag.mDragging);
  EXPECT_EQ(card->depth(), UIDragDropItemEx::DRAG_DEPTH);
  EXPECT_FALSE(card->get<HitArea>()->enabled()) << "the card does not catch the touch it follows";
  const Vec3 world = card->worldEulerAngles();
  EXPECT_NEAR(world.x, 0, 1e-3);
  EXPECT_NEAR(world.y, 0, 1e-3);
  h().moveTo(Vec2{from.x - 70, from.y + 260});
  // The card keeps its distance from the finger: the whole travel since the press, 70 left and 260
  // up, is added to where it started. It does not jump to be centred under the finger.
  EXPECT_NEAR(card->worldPosition().x, start.x - 70, 1e-3);
  EXPECT_NEAR(card->worldPosition().y, start.y + 260, 1e-3);
  h().releaseAt(Vec2{from.x - 70, from.y + 260});
  EXPECT_FALSE(drag.mDragging);
  EXPECT_TRUE(card->get<HitArea>()->enabled());
  EXPECT_EQ(linesSince(0, {"tap"}).size(), 2u) << "the cut and the crib dialog's OK only: a drag is no tap";
}

// Every card and control of the table (the confirm button, the hints, the Go bubbles, the
// panels) lies under a dragged card, and every dialog with its backdrop above it; here over the confirm button.
TEST_F(CardDrag, ADraggedCardIsDrawnAboveTheTableAndBelowTheDialogs) {
  toTheCrib();
  // Two cards in the crib bring up the confirm button, which gives the dragged card something to
  // be drawn over.
  tapCard(table().mPlayerCards[0]);
  tapCard(table().mPlayerCards[0]);
  h().advance(seconds(0.3));
  SceneObject* confirm = h().find("ConfirmButton");
  ASSERT_TRUE(confirm->activeSelf());
  SceneObject* card = table().mPlayerCards[3];
  const Vec2 from = grip(card);
  const Vec2 over = Harness::aimAt(*confirm);
  h().pressAt(from);
  h().advanceFrames(1);
  h().moveTo(Vec2{(from.x + over.x) / 2, (from.y + over.y) / 2});
  h().moveTo(over);
  ASSERT_TRUE(dragOf(card).mDragging);
  // World depth is compared, as the objects hang under different parents.
  const int dragged = card->worldDepth();

  std::vector<SceneObject*> below, above;
  std::function<void(SceneObject*, bool)> walk = [&](SceneObject* obj, bool inDialogs) {
    if (obj == card) return;  // with its own parts
    // The flag is passed by value, so it holds for everything beneath "Dialogs" and does not
    // spread to the siblings walked afterwards.
    inDialogs = inDialogs || obj->name() == "Dialogs";
    (inDialogs ? above : below).push_back(obj);
    for (std::size_t i = 0; i < obj->childCount(); ++i) walk(obj->childAt(i), inDialogs);
  };
  for (std::size_t i = 0; i < h().scene().root().childCount(); ++i) walk(h().scene().root().childAt(i), false);
  ASSERT_FALSE(above.empty());
  for (SceneObject* obj : below) EXPECT_LT(obj->worldDepth(), dragged) << obj->name() << " is drawn over the card";
  for (SceneObject* obj : above) EXPECT_GT(obj->worldDepth(), dragged) << obj->name() << " is drawn under the card";
  const std::vector<SceneObject*> order = h().scene().drawOrder();
  // A later place in the draw order means drawn on top, so this checks the order really used as
  // well as the depths.
  EXPECT_GT(std::find(order.begin(), order.end(), card) - order.begin(),
            std::find(order.begin(), order.end(), confirm) - order.begin());
  h().releaseAt(over);
}

TEST_F(CardDrag, DuringThePlayADragOutLaysTheCardExactlyAsATap) {
  struct Outcome {
    std::vector<std::string> mLines;
    std::string mLaid;
    std::int32_t mCount = 0;
    Vec3 mWhere{};
  };
  // Plays the same turn on a fresh table with the same seed. Both runs hold the same hand, so the
  // loop, which keeps the last draggable card, picks the same one each time.
  auto play = [&](bool byDrag) {
    startTable(7);
    toThePlayersTurn();
    SceneObject* card = nullptr;
    for (SceneObject* c : table().mPlayerCards)
      if (cardRecord(c)->mIsDraggable) card = c;
    const std::size_t from = mark();
    // All at once, so that the timelines of the two tables can be compared line by line.
    if (byDrag) dragBy(card, upToGap(card, 40), 0, false);
    else tapCard(card);
    h().advance(seconds(4));
    Outcome o;
    // "tap" lines are left out, since a drag writes none; what the laid card sets off must match
    // line for line.
    o.mLines = linesSince(from, {"call", "seq", "score", "phase", "dialog"});
    o.mLaid = cardRecord(card)->toString();
    o.mCount = table().mPegCount;
    o.mWhere = card->localPosition();
    EXPECT_EQ(card->parent(), table().mPegPanel);
    return o;
  };
  const Outcome tapped = play(false);
  const Outcome dragged = play(true);
  // Two empty timelines would be equal too, so the comparison first needs something to compare.
  EXPECT_FALSE(tapped.mLines.empty());
  EXPECT_EQ(dragged.mLines, tapped.mLines);
  EXPECT_EQ(dragged.mLaid, tapped.mLaid);
  EXPECT_EQ(dragged.mCount, tapped.mCount);
  EXPECT_EQ(dragged.mWhere, tapped.mWhere);
}

TEST_F(CardDrag, ACardThatDoesNotFitCannotBePressedIntoADrag) {
  toThePlayersTurn();
  // A count of 25 leaves only cards of six or less playable.
  table().mPegCount = 25;
  // Writing the count does not by itself update the cards; this call does. A seven would make 25 +
  // 7 = 32, past the limit of 31, so it is shut.
  table().disableIneligibleCards();
  SceneObject* tooBig = nullptr;
  for (SceneObject* c : table().mPlayerCards)
    if (cardRecord(c)->mValue > 6) tooBig = c;
  if (!tooBig) GTEST_SKIP() << "this deal holds no card above six";
  EXPECT_FALSE(dragOf(tooBig).interactable);
  EXPECT_FALSE(cardRecord(tooBig)->mIsDraggable);
  const Vec3 before = tooBig->localPosition();
  const std::size_t from = mark();
  dragBy(tooBig, upToGap(tooBig, 40));
  EXPECT_FALSE(dragOf(tooBig).mPressed);
  EXPECT_FALSE(dragOf(tooBig).mDragging);
  EXPECT_EQ(tooBig->localPosition(), before);
  EXPECT_TRUE(linesSince(from, {"call"}).empty()) << "nothing laid, no turn change";
}

TEST_F(CardDrag, WithoutAHandZoneEveryDragGoesHomeAndTapsStillWork) {
  toTheCrib();
  h().scene().destroy(*h().find("dragContainer"));
  // A step passes after the destroy, so that the zone is gone before the drag starts.
  h().step();
  SceneObject* card = table().mPlayerCards[3];
  const Vec3 home = cardRecord(card)->mPlayLocation;
  dragBy(card, Vec2{300, 600});
  h().advance(seconds(0.3));
  EXPECT_TRUE(table().mCribCards.empty());
  EXPECT_EQ(card->localPosition(), home);
  tapCard(card);
  EXPECT_EQ(table().mCribCards, CardObjects{card});
}

TEST_F(CardDrag, RestrictionsRefuseDragsAgainstTheirAxis) {
  struct Case {
    const char* mWhat;
    Restriction mRestriction;
    Vec2 mMove;
    bool mDrags;
  };
  // A drag that was allowed shows by its card reaching the crib, so the accepted moves must also
  // leave the hand zone. That is why the sideways one still goes 450 up: 600 across outweighs it,
  // yet the card ends clear of the hand.
  const Case cases[] = {
      {"horizontal, mostly upward", Restriction::Horizontal, {40, 600}, false},
      {"horizontal, mostly sideways", Restriction::Horizontal, {600, 450}, true},
      {"vertical, mostly sideways", Restriction::Vertical, {700, 300}, false},
      {"vertical, mostly upward", Restriction::Vertical, {100, 600}, true},
      {"none, any way", Restriction::None, {600, 450}, true},
      {"press and hold, a quick drag", Restriction::PressAndHold, {100, 600}, false},
  };
  for (const Case& c : cases) {
    // An accepted drag changes the crib, so each row starts from a fresh deal.
    startTable(7);
    toTheCrib();
    SceneObject* card = table().mPlayerCards[2];
    dragOf(card).restriction = c.mRestriction;
    const Vec3 home = cardRecord(card)->mPlayLocation;
    dragBy(card, c.mMove);
    h().advance(seconds(0.3));
    EXPECT_EQ(table().mCribCards.size(), c.mDrags ? 1u : 0u) << c.mWhat;
    if (!c.mDrags) {
      EXPECT_EQ(card->localPosition(), home) << c.mWhat;
    }
  }
}

TEST_F(CardDrag, AHeldPressStartsTheDragWithoutAGesture) {
  toTheCrib();
  // Marked after the deal, so that the taps needed to get here are not counted.
  const std::size_t start = mark();
  SceneObject* card = table().mPlayerCards[2];
  UIDragDropItemEx& drag = dragOf(card);
  drag.restriction = Restriction::PressAndHold;
  EXPECT_FLOAT_EQ(drag.pressAndHoldDelay, 1.0f) << "the card template's default";
  const Vec2 from = grip(card);
  h().pressAt(from);
  // The delay is 1 s: at 0.9 s the press is still only a press, and the next 0.2 s carry it past.
  h().advance(seconds(0.9));
  EXPECT_TRUE(drag.mPressed);
  EXPECT_FALSE(drag.mDragging);
  h().advance(seconds(0.2));
  EXPECT_TRUE(drag.mDragging) << "held for more than a second";
  EXPECT_EQ(card->depth(), UIDragDropItemEx::DRAG_DEPTH);
  const Vec3 held = card->worldPosition();
  h().moveTo(Vec2{from.x + 3, from.y + 5});  // below the gesture threshold, still followed
  EXPECT_NEAR(card->worldPosition().y, held.y + 5, 1e-3);
  // The box is measured after the card has already risen by 5, while the distance counts from the
  // press point; the card therefore ends about 35 above the zone instead of 40, still clear of it.
  const Vec2 out{from.x, from.y + upToGap(card, 40).y};
  h().moveTo(out);
  h().releaseAt(out);
  EXPECT_EQ(table().mCribCards, CardObjects{card});
  EXPECT_TRUE(linesSince(start, {"tap"}).empty()) << "the held press was no tap";

  // Held and let go without moving: the card goes home, and nothing was tapped.
  SceneObject* other = table().mPlayerCards[0];
  dragOf(other).restriction = Restriction::PressAndHold;
  const Vec2 at = grip(other);
  h().pressAt(at);
  h().advance(seconds(1.2));
  ASSERT_TRUE(dragOf(other).mDragging);
  // Released where it was pressed, the card still overlaps the hand zone, and so it is sent home
  // like any drag that ends there.
  h().releaseAt(at);
  h().advance(seconds(0.3));
  EXPECT_TRUE(linesSince(start, {"tap"}).empty());
  EXPECT_EQ(table().mCribCards, CardObjects{card});
  EXPECT_EQ(other->localPosition(), cardRecord(other)->mPlayLocation);
}

TEST_F(CardDrag, APressLetGoWhileTheGateWasShutNeverTurnsIntoADragLater) {
  toTheCrib();
  SceneObject* card = table().mPlayerCards[2];
  UIDragDropItemEx& drag = dragOf(card);
  drag.restriction = Restriction::PressAndHold;
  const Vec2 from = grip(card);
  h().pressAt(from);
  h().advance(seconds(0.5));
  cardRecord(card)->mIsDraggable = false;  // the table locks the hand mid-press
  // The release arrives while the card is locked and must still end the press. Otherwise the hold
  // would go on counting, 0.5 s before and 2 s after, and lift the card with no finger on it.
  h().releaseAt(from);
  cardRecord(card)->mIsDraggable = true;  // and opens it again
  h().advance(seconds(2));
  EXPECT_FALSE(drag.mDragging) << "no finger is on the card";
  EXPECT_EQ(card->depth(), cardRecord(card)->mDepth);
}

TEST_F(CardDrag, OneTouchDrivesOneCard) {
  toTheCrib();
  SceneObject* first = table().mPlayerCards[0];
  SceneObject* second = table().mPlayerCards[4];
  // Both grips are taken before either card moves, while the hand still lies as dealt.
  const Vec2 a = grip(first);
  const Vec2 b = grip(second);
  h().pressAt(a, 0);
  h().moveTo(Vec2{a.x, a.y + 100}, 0);
  h().pressAt(b, 1);
  h().moveTo(Vec2{b.x + 50, b.y + 120}, 1);
  const Vec3 firstAt = first->worldPosition();
  h().moveTo(Vec2{b.x + 90, b.y + 160}, 1);
  EXPECT_EQ(first->worldPosition(), firstAt) << "the second finger moves only its own card";
  EXPECT_TRUE(dragOf(first).mDragging);
  EXPECT_TRUE(dragOf(second).mDragging);
  EXPECT_EQ(dragOf(first).mTouch, 0);
  EXPECT_EQ(dragOf(second).mTouch, 1);
  // Lifting one finger ends only the drag that carries its touch number; the other card stays in
  // the air.
  h().releaseAt(Vec2{a.x, a.y + 100}, 0);
  EXPECT_FALSE(dragOf(first).mDragging);
  EXPECT_TRUE(dragOf(second).mDragging);
  h().releaseAt(Vec2{b.x + 90, b.y + 160}, 1);
}

TEST_F(CardDrag, ACopyIsDraggedUnderCloneOnDragAndItsDropPlacesNothing) {
  toTheCrib();
  SceneObject* card = table().mPlayerCards[2];
  dragOf(card).cloneOnDrag = true;
  const Vec3 home = card->localPosition();
  const std::size_t before = card->parent()->childCount();
  const Vec2 from = grip(card);
  h().pressAt(from);
  h().moveTo(Vec2{from.x, from.y + 300});
  // The copy is added beside the original under the same parent, which is why the child count
  // tells whether it exists.
  EXPECT_EQ(card->parent()->childCount(), before + 1) << "a copy follows the finger";
  EXPECT_EQ(card->localPosition(), home);
  h().releaseAt(Vec2{from.x, from.y + 300});
  // The copy is gone only after a further step, so the children are counted after it.
  h().step();
  EXPECT_EQ(card->parent()->childCount(), before);
  EXPECT_TRUE(table().mCribCards.empty());
  EXPECT_EQ(table().mPlayerCards.size(), 6u);
}

}  // namespace
}  // namespace ft::test
