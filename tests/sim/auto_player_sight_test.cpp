// The automatic player's sight: the point it taps on an object reaches that object, and an
// object covered wherever it looks gives no point at all.
#include "sim/auto_player.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/components.h"
#include "platform/scene.h"
#include "support/blank_screen.h"

namespace ft {
namespace {

constexpr Vec3 CARD_SIZE{250, 350, 1};

bool reaches(const SceneObject* hit, const SceneObject& obj) {
  for (const SceneObject* o = hit; o; o = o->parent())
    if (o == &obj) return true;
  return false;
}

TEST(AutoPlayerSight, ATapPointReachesTheObjectOrThereIsNone) {
  struct Cover {
    Vec3 mCentre;
    Vec3 mSize;
    int mDepth;
  };
  struct Case {
    const char* mName;
    std::optional<Cover> mCover;
    bool mSecondCoverArea;  // the cover holds two hit areas, the second far off
    bool mRaisedTab;        // a part of the card with its own hit area lies over the cover
    bool mSeen;
  };
  const Case cases[] = {
      {"nothing over it", std::nullopt, false, false, true},
      {"covered whole by an object lying lower", Cover{{0, 0, 0}, {600, 600, 1}, 5}, false, false, true},
      {"covered whole", Cover{{0, 0, 0}, {600, 600, 1}, 20}, false, false, false},
      {"covered whole by an object of two hit areas", Cover{{0, 0, 0}, {600, 600, 1}, 20}, true, false, false},
      {"covered but for a strip at its left", Cover{{40, 0, 0}, {250, 600, 1}, 20}, false, false, true},
      {"covered but for a strip at its top", Cover{{0, -40, 0}, {600, 350, 1}, 20}, false, false, true},
      {"covered at its centre, its corners left", Cover{{0, 0, 0}, {150, 250, 1}, 20}, false, false, true},
      {"covered whole but for its raised part", Cover{{0, 0, 0}, {600, 600, 1}, 20}, false, true, true},
      {"covered whole, the strip outside the cover too narrow to hold a look", Cover{{5, 0, 0}, {250, 600, 1}, 20},
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mName);
    test::BlankHarness h;
    Scene& scene = h.screen().scene();
    SceneObject& card = scene.create("card", scene.root());
    card.addComponent<HitArea>(Vec3{}, CARD_SIZE);
    card.setDepth(10);
    if (c.mRaisedTab) {
      SceneObject& tab = scene.create("tab", card);
      tab.setLocalPosition({-100, 150, 0});
      tab.addComponent<HitArea>(Vec3{}, Vec3{40, 40, 1});
      tab.setDepth(30);
    }
    if (c.mCover) {
      SceneObject& cover = scene.create("cover", scene.root());
      cover.setLocalPosition(c.mCover->mCentre);
      cover.addComponent<HitArea>(Vec3{}, c.mCover->mSize);
      if (c.mSecondCoverArea) cover.addComponent<HitArea>(Vec3{2000, 2000, 0}, Vec3{10, 10, 1});
      cover.setDepth(c.mCover->mDepth);
    }
    AutoPlayer eyes(h.app(), 1);
    const std::optional<Vec2> point = eyes.visiblePoint(card);
    ASSERT_EQ(point.has_value(), c.mSeen);
    if (point) {
      EXPECT_TRUE(reaches(scene.hitTest(*point), card)) << point->x << ", " << point->y;
    }
  }
}

}  // namespace
}  // namespace ft
