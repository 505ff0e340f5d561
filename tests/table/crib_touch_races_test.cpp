// Touches that race the crib: a second finger on the confirm button while a card is dragged, a
// tap while the dealt hand is being sorted, a card dragged back from the crib into the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "input/ui_drag_drop_item_ex.h"
#include "platform/components.h"
#include "platform/input.h"
#include "platform/tweens.h"
#include "sim/table_invariants.h"
#include "table/table_fixture.h"

namespace ft::test {
namespace {

constexpr int CONFIRM_FINGER = 0;
constexpr int DRAG_FINGER = 1;

class CribTouchRaces : public TableTest {
 protected:
  // Through the cut to the moment the dealt hand is sorted (the deal's own time is taken from
  // the trace, as the cut's timing decides it).
  double toTheDeal() {
    cutAndDeal(1.0, 3.0);
    for (int i = 0; i < 400 && dealtAt() < 0; ++i) h().advanceFrames(1);
    EXPECT_GE(dealtAt(), 0) << "no deal";
    return dealtAt();
  }
  static double dealtAt() {
    for (const std::string& line : trace().lines())
      if (line.find(" call dealCards") != std::string::npos) return std::stod(line);
    return -1;
  }

  Vec2 grip(SceneObject* card) {
    AutoPlayer eyes(h().app(), 0);
    const std::optional<Vec2> p = eyes.visiblePoint(*card);
    EXPECT_TRUE(p.has_value()) << "card not visible";
    return p.value_or(Vec2{});
  }
  Box boxOf(const SceneObject* card) { return card->get<HitArea>()->worldBounds(); }
  Box zone() { return h().find("dragContainer")->get<HitArea>()->worldBounds(); }
  bool isInHand(const SceneObject* card) {
    const CardObjects& hand = table().mPlayerCards;
    return std::find(hand.begin(), hand.end(), card) != hand.end();
  }

  // Advances in frames to the time, with the table's invariants after every step (from the
  // table's start: they learn the cut there).
  void atChecked(double s) {
    const GameTime until = seconds(s);
    while (h().now() < until) {
      h().advanceFrames(1);
      const std::optional<std::string> broken = mInvariants.check(table());
      ASSERT_FALSE(broken.has_value()) << *broken << " at " << toSeconds(h().now());
    }
  }

  TableInvariants mInvariants;
};

// One finger drags one of the two crib cards; another taps Confirm during the drag. The crib
// stays open until the card is let go, wherever it is let go: in the hand zone it leaves the
// crib, elsewhere it goes back to its slot, and in either case the hand that reaches the play
// holds four cards and the crib four.
TEST_F(CribTouchRaces, ConfirmIsNotTakenWhileACribCardIsDragged) {
  struct Case {
    const char* mWhat;
    bool mIntoTheHand;
  };
  for (const Case& c : {Case{"let go in the hand zone", true}, Case{"let go beside the crib", false}}) {
    SCOPED_TRACE(c.mWhat);
    startTable(7);
    mInvariants = TableInvariants();
    atChecked(1.0);
    tapCard(table().mCutToDealCards[3]);
    atChecked(3.0);
    h().tap(*dialogButton(table().mCribDialog, "OkButton"));
    atChecked(6.5);
    tapCard(table().mPlayerCards[0]);
    atChecked(7.0);
    tapCard(table().mPlayerCards[0]);
    atChecked(7.5);
    ASSERT_EQ(table().mCribCards.size(), 2u);
    SceneObject* dragged = table().mCribCards[0];
    SceneObject* confirm = h().find("ConfirmButton");
    ASSERT_TRUE(confirm->activeSelf());

    const Vec2 from = grip(dragged);
    const Box card = boxOf(dragged);
    const Vec2 to = c.mIntoTheHand ? Vec2{from.x + zone().center().x - card.center().x,
                                          from.y + zone().center().y - card.center().y}
                                   : Vec2{from.x, from.y - 40};
    h().pressAt(from, DRAG_FINGER);
    h().advanceFrames(1);
    h().moveTo(Vec2{from.x + (to.x - from.x) / 3, from.y + (to.y - from.y) / 3}, DRAG_FINGER);
    ASSERT_TRUE(dragged->get<UIDragDropItemEx>()->mDragging);

    const std::size_t beforeConfirm = mark();
    h().tapAt(Harness::aimAt(*confirm), CONFIRM_FINGER);
    EXPECT_FALSE(table().isCribConfirmed()) << "a crib card is still under a finger";
    EXPECT_TRUE(confirm->activeSelf()) << "the button waits for the drop";
    EXPECT_TRUE(linesSince(beforeConfirm, {"seq"}).empty()) << "no crib card turns face down";

    h().advanceFrames(2);
    h().moveTo(to, DRAG_FINGER);
    h().releaseAt(to, DRAG_FINGER);
    atChecked(8.0);
    if (c.mIntoTheHand) {
      EXPECT_TRUE(isInHand(dragged));
      EXPECT_EQ(table().mCribCards.size(), 1u);
      EXPECT_FALSE(confirm->activeSelf());
      tapCard(table().mPlayerCards[0]);
      atChecked(8.5);
    } else {
      EXPECT_FALSE(isInHand(dragged));
      EXPECT_EQ(table().mCribCards.size(), 2u);
    }
    ASSERT_TRUE(confirm->activeSelf());
    h().tap(*confirm);
    EXPECT_TRUE(table().isCribConfirmed());
    atChecked(toSeconds(h().now()) + 3.2);
    EXPECT_EQ(table().mGameState, GameState::PEGMODE);
    EXPECT_EQ(table().mPlayerCards.size(), 4u);
    EXPECT_EQ(table().mAICards.size(), 4u);
    EXPECT_EQ(table().mCribCards.size(), 4u);
  }
}

// A tap while the sort lays the hand out (its six placements 0.05 s apart from 1.05 s after the
// deal) takes a placed card to the crib; every card left in the hand still reaches its own
// slot, and the crib card keeps its slot for its way home.
TEST_F(CribTouchRaces, ATapDuringTheSortLeavesNoCardOutOfItsSlot) {
  struct Case {
    double mAfterDeal;  // when the tap comes
    std::size_t mTapped;  // the tapped card's place in the sorted hand
  };
  const Case cases[] = {{1.06, 0}, {1.11, 1}, {1.16, 2}, {1.21, 3}, {1.26, 4}, {1.31, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tap at +" << c.mAfterDeal << " on card " << c.mTapped);
    startTable(7);
    const double dealt = toTheDeal();
    at(dealt + 1.051);
    const CardObjects sorted = table().mPlayerCards;
    ASSERT_EQ(sorted.size(), 6u);
    at(dealt + c.mAfterDeal);
    SceneObject* tapped = sorted[c.mTapped];
    ASSERT_TRUE(cardRecord(tapped)->mIsDraggable) << "placed, so open to a tap";
    tapCard(tapped);
    ASSERT_EQ(table().mCribCards, CardObjects{tapped});
    at(dealt + 2.5);

    const Vec3 area = table().mPlayArea->localPosition();
    for (std::size_t i = 0; i < sorted.size(); ++i) {
      const Card& record = *cardRecord(sorted[i]);
      EXPECT_FLOAT_EQ(record.mPlayLocation.x, area.x + 180.0f * static_cast<float>(i)) << "card " << i;
      if (sorted[i] == tapped) continue;
      EXPECT_TRUE(isInHand(sorted[i]));
      EXPECT_EQ(sorted[i]->localPosition(), record.mPlayLocation) << "card " << i << " is out of its slot";
      EXPECT_TRUE(record.mIsDraggable) << "card " << i;
    }
    // Back into the hand, it lands on its own free slot, on no other card.
    const Box from = boxOf(tapped);
    const Vec2 at = grip(tapped);
    h().drag(*tapped, Vec2{at.x + zone().center().x - from.center().x, at.y + zone().center().y - from.center().y});
    h().advance(seconds(0.5));
    EXPECT_TRUE(isInHand(tapped));
    for (SceneObject* other : sorted) {
      if (other == tapped) continue;
      EXPECT_NE(other->localPosition().x, tapped->localPosition().x);
    }
  }
}

// A card dragged from the crib back into the hand lies there as its neighbours do: same size,
// same height.
TEST_F(CribTouchRaces, ACardDraggedBackFromTheCribLiesLikeItsNeighbours) {
  toTheDeal();
  at(6.5);
  SceneObject* card = table().mPlayerCards[2];
  tapCard(card);
  at(7.0);
  ASSERT_EQ(table().mCribCards, CardObjects{card});
  SceneObject* neighbour = table().mPlayerCards[1];
  const float handScale = neighbour->worldScale();
  ASSERT_NE(card->worldScale(), handScale) << "the crib shows its cards smaller";

  const Box from = boxOf(card);
  const Vec2 at = grip(card);
  h().drag(*card, Vec2{at.x + zone().center().x - from.center().x, at.y + zone().center().y - from.center().y});
  h().advance(seconds(0.5));
  ASSERT_TRUE(isInHand(card));
  EXPECT_EQ(card->parent(), table().mPlayArea);
  EXPECT_FLOAT_EQ(card->worldScale(), handScale);
  const Box home = boxOf(card), beside = boxOf(neighbour);
  EXPECT_NEAR(home.mMin.y, beside.mMin.y, 1e-3) << "it sits lower than its neighbours";
  EXPECT_NEAR(home.mMax.y, beside.mMax.y, 1e-3);
  EXPECT_NEAR(home.mMax.x - home.mMin.x, beside.mMax.x - beside.mMin.x, 1e-3);
}

}  // namespace
}  // namespace ft::test
