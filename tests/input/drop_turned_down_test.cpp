// A card dragged out of the hand during the play whose drop the table turns down (the turn has
// passed while it was held) goes home, instead of staying where it was let go, maybe off the
// screen and out of reach of every later tap. Found by `sim --player fuzz`.
#include <gtest/gtest.h>

#include "platform/components.h"
#include "platform/input.h"
#include "platform/tweens.h"
#include "table/table_fixture.h"

namespace ft::test {
namespace {

class TurnedDownDrop : public TableTest {
 protected:
  bool isPlayersTurn() {
    if (table().mGameState != GameState::PEGMODE || table().mWhoseTurn != GamePlayScript::YOU) return false;
    int open = 0;
    for (SceneObject* card : table().mPlayerCards)
      open += cardRecord(card)->mIsDraggable && !h().screen().tweens().isMoving(*card);
    return open >= 2;
  }
  void toThePlayersTurn() {
    cutAndDeal(1.0, 3.0);
    at(6.5);
    tapCard(table().mPlayerCards[0]);
    at(7.0);
    tapCard(table().mPlayerCards[0]);
    at(7.5);
    tapButton("ConfirmButton");
    for (int i = 0; i < 200 && !isPlayersTurn(); ++i) h().advance(seconds(0.1));
  }
  Vec2 grip(SceneObject* card) {
    AutoPlayer eyes(h().app(), 0);
    return eyes.visiblePoint(*card).value_or(Vec2{});
  }
};

TEST_F(TurnedDownDrop, ACardHeldWhileAnotherIsLaidGoesHomeWhenLetGoOffTheScreen) {
  for (std::uint64_t seed : {7u, 11u, 23u}) {
    SCOPED_TRACE(seed);
    startTable(seed);
    toThePlayersTurn();
    ASSERT_TRUE(isPlayersTurn());
    std::vector<SceneObject*> open;
    for (SceneObject* card : table().mPlayerCards)
      if (cardRecord(card)->mIsDraggable) open.push_back(card);
    SceneObject* held = open[0];
    SceneObject* laid = open[1];
    // One finger picks a card up and holds it...
    const Vec2 from = grip(held);
    h().pressAt(from, 1);
    h().advance(FRAME_PERIOD);
    h().moveTo(Vec2{from.x, from.y + 60}, 1);
    ASSERT_TRUE(h().app().input().isPressed(1));
    // ...while another lays a card: the turn passes, the held card no longer fits the rules.
    tapCard(laid);
    ASSERT_TRUE(std::find(table().mPlayerPegCards.begin(), table().mPlayerPegCards.end(), laid) !=
                table().mPlayerPegCards.end());
    h().advance(seconds(1.2));
    EXPECT_NE(table().mWhoseTurn, GamePlayScript::YOU);
    // Let go above the top of the screen.
    h().moveTo(Vec2{from.x, 900}, 1);
    h().releaseAt(Vec2{from.x, 900}, 1);
    h().advance(seconds(0.5));

    EXPECT_TRUE(std::find(table().mPlayerCards.begin(), table().mPlayerCards.end(), held) !=
                table().mPlayerCards.end());
    const Card& record = *cardRecord(held);
    EXPECT_EQ(held->parent(), table().mPlayArea);
    EXPECT_NEAR(held->localPosition().x, record.mPlayLocation.x, 0.01);
    EXPECT_NEAR(held->localPosition().y, record.mPlayLocation.y, 0.01);
    EXPECT_EQ(held->depth(), record.mDepth) << "not left drawn above everything";
  }
}

}  // namespace
}  // namespace ft::test
