// Objects kept to the screen's edges on screens of other shapes than the design space.
#include <gtest/gtest.h>

#include <limits>

#include "platform/app.h"
#include "platform/components.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "support/blank_screen.h"

namespace ft {
namespace {

TEST(EdgeRoom, IsTheSpareScreenLessTheSafeArea) {
  struct Case {
    const char* what;
    float w, h;                  // screen pixels
    float inL, inT, inR, inB;    // safe-area insets, pixels
    EdgeRoom want;
  };
  const Case cases[] = {
      {"the design shape", 1920, 1080, 0, 0, 0, 0, {0, 0, 0, 0}},
      {"half its size", 960, 540, 0, 0, 0, 0, {0, 0, 0, 0}},
      {"21:9", 2520, 1080, 0, 0, 0, 0, {300, 300, 0, 0}},
      {"20:9 with a notch on the left", 2400, 1080, 100, 0, 0, 0, {140, 240, 0, 0}},
      {"a notch wider than the room", 2400, 1080, 300, 0, 0, 0, {0, 240, 0, 0}},
      {"4:3", 1440, 1080, 0, 0, 0, 0, {0, 0, 180, 180}},
      {"4:3 at fewer pixels (8/3 units a pixel)", 720, 540, 0, 15, 0, 0, {0, 0, 140, 180}},
  };
  for (const Case& c : cases) {
    Input in;
    in.setWindowSize(c.w, c.h);
    in.setSafeInsets(c.inL, c.inT, c.inR, c.inB);
    const EdgeRoom r = in.edgeRoom();
    EXPECT_FLOAT_EQ(r.left, c.want.left) << c.what;
    EXPECT_FLOAT_EQ(r.right, c.want.right) << c.what;
    EXPECT_FLOAT_EQ(r.top, c.want.top) << c.what;
    EXPECT_FLOAT_EQ(r.bottom, c.want.bottom) << c.what;
  }
  Input bad;
  bad.setWindowSize(2520, 1080);
  bad.setSafeInsets(-5, std::numeric_limits<float>::infinity(), 0, 0);  // nonsense reads as no inset
  EXPECT_FLOAT_EQ(bad.edgeRoom().left, 300);
  EXPECT_FLOAT_EQ(bad.edgeRoom().top, 0);
}

// Anchors follow every resize, in and out, under a scaled parent, and keep the game's own moves.
TEST(EdgeAnchor, FollowsTheScreenAndKeepsTheGamesMoves) {
  test::BlankHarness h;
  SceneObject& panel = h.scene().create("Panel", h.scene().root());
  panel.setScale(0.5f);
  SceneObject& score = h.scene().create("Score", panel);
  score.setLocalPosition({-700, 400, 0});
  score.addComponent<EdgeAnchor>(Vec2{-1, 1});
  SceneObject& centred = h.scene().create("Centred", h.scene().root());
  centred.setLocalPosition({10, 20, 0});
  centred.addComponent<EdgeAnchor>(Vec2{0, 0});

  h.step();
  EXPECT_FLOAT_EQ(score.worldPosition().x, -350) << "no room at the design shape";

  h.app().input().setWindowSize(2520, 1080);  // 300 units each side
  h.step();
  EXPECT_FLOAT_EQ(score.worldPosition().x, -350 - 300);
  EXPECT_FLOAT_EQ(score.worldPosition().y, 200);
  EXPECT_FLOAT_EQ(centred.worldPosition().x, 10);

  score.setLocalPosition(score.localPosition() + Vec3{20, 0, 0});  // the game moves it
  h.app().input().setWindowSize(1440, 1080);  // taller: 180 units above and below
  h.step();
  EXPECT_FLOAT_EQ(score.worldPosition().x, -350 + 10);
  EXPECT_FLOAT_EQ(score.worldPosition().y, 200 + 180);
  EXPECT_FLOAT_EQ(centred.worldPosition().y, 20);

  h.app().input().setWindowSize(1920, 1080);
  h.step();
  EXPECT_FLOAT_EQ(score.worldPosition().x, -350 + 10);
  EXPECT_FLOAT_EQ(score.worldPosition().y, 200);
}

// An anchor that has rested for many steps still answers each later change of the room,
// the insets alone included, and of its own edge (the left-handed table mirrors it).
TEST(EdgeAnchor, AnswersChangesAfterResting) {
  test::BlankHarness h;
  SceneObject& deck = h.scene().create("Deck", h.scene().root());
  deck.setLocalPosition({800, 0, 0});
  EdgeAnchor& anchor = deck.addComponent<EdgeAnchor>(Vec2{1, 0});
  h.app().input().setWindowSize(2520, 1080);  // 300 units each side
  auto rest = [&h] {
    for (int i = 0; i < 5; ++i) h.step();
  };
  rest();
  EXPECT_FLOAT_EQ(deck.worldPosition().x, 1100);

  h.app().input().setSafeInsets(0, 0, 100, 0);  // 100 pixels are 100 units here
  rest();
  EXPECT_FLOAT_EQ(deck.worldPosition().x, 1000) << "the insets alone";

  anchor.setEdge(Vec2{-anchor.edge.x, anchor.edge.y});
  rest();
  EXPECT_FLOAT_EQ(deck.worldPosition().x, 800 - 300) << "the edge mirrored";

  h.app().input().setSafeInsets(0, 0, 0, 0);
  h.app().input().setWindowSize(1920, 1080);
  rest();
  EXPECT_FLOAT_EQ(deck.worldPosition().x, 800);
}


// A settled anchor sits out the frames; each way it can be resting when the room changes
// must still bring it to the new room.
TEST(EdgeAnchor, ARestingAnchorFollowsTheRoomHoweverItRests) {
  enum class Rest { Shown, HiddenThenShown, CopiedWhileResting, UnderAMovedParent };
  struct Case {
    const char* what;
    Rest rest;
  };
  const Case cases[] = {
      {"shown all along", Rest::Shown},
      {"hidden through the change", Rest::HiddenThenShown},
      {"a copy made while it rested", Rest::CopiedWhileResting},
      {"moved to another parent while resting", Rest::UnderAMovedParent},
  };
  for (const Case& c : cases) {
    test::BlankHarness h;
    SceneObject& holder = h.scene().create("Holder", h.scene().root());
    SceneObject& other = h.scene().create("Other", h.scene().root());
    SceneObject& deck = h.scene().create("Deck", holder);
    deck.setLocalPosition({800, 0, 0});
    deck.addComponent<EdgeAnchor>(Vec2{1, 0});
    h.app().input().setWindowSize(2520, 1080);  // 300 units each side
    for (int i = 0; i < 5; ++i) h.step();
    ASSERT_FLOAT_EQ(deck.worldPosition().x, 1100) << c.what;

    SceneObject* watched = &deck;
    if (c.rest == Rest::HiddenThenShown) deck.setActive(false);
    if (c.rest == Rest::CopiedWhileResting) watched = &h.scene().instantiate(deck, h.scene().root());
    if (c.rest == Rest::UnderAMovedParent) deck.setParent(other, true);
    for (int i = 0; i < 3; ++i) h.step();
    h.app().input().setWindowSize(1920, 1080);
    for (int i = 0; i < 3; ++i) h.step();
    if (c.rest == Rest::HiddenThenShown) {
      EXPECT_FLOAT_EQ(deck.worldPosition().x, 1100) << c.what << ": hidden, it stays put";
      deck.setActive(true);
      h.step();
    }
    EXPECT_FLOAT_EQ(watched->worldPosition().x, 800) << c.what;
  }
}

// An anchor freed while it rests is forgotten by its input: later changes of the room reach
// only those still there.
TEST(EdgeAnchor, AnAnchorFreedWhileRestingIsForgotten) {
  test::BlankHarness h;
  SceneObject& gone = h.scene().create("Gone", h.scene().root());
  gone.addComponent<EdgeAnchor>(Vec2{-1, 0});
  SceneObject& stays = h.scene().create("Stays", h.scene().root());
  stays.addComponent<EdgeAnchor>(Vec2{-1, 0});
  h.app().input().setWindowSize(2520, 1080);
  for (int i = 0; i < 3; ++i) h.step();
  h.scene().destroy(gone);
  h.step();  // freed at the safe point
  h.app().input().setWindowSize(1920, 1080);
  h.step();
  EXPECT_FLOAT_EQ(stays.worldPosition().x, 0);
  h.app().input().setWindowSize(2520, 1080);
  h.step();
  EXPECT_FLOAT_EQ(stays.worldPosition().x, -300);
}

}  // namespace
}  // namespace ft
