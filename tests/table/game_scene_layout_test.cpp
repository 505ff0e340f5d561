// The table's layout: it builds without a fault, and its places make a table one can play on.
#include "platform/components.h"
#include "platform/design_space.h"
#include "platform/house_ads.h"
#include "platform/layout.h"
#include "platform/scene.h"
#include "table/game_scene.h"
#include "table_fixture.h"

namespace ft::test {
namespace {

// The standard banner: 50 points of a landscape phone, three design units each.
constexpr float BANNER_STRIP_HEIGHT = 50 * DESIGN_UNITS_PER_AD_POINT;

TEST(GameSceneLayout, BuildsWithEveryFieldBound) {
  Scene scene;
  LayoutTypes types;
  addGameSceneTypes(types);
  const LayoutReport report = loadLayout(scene, GAME_SCENE, types);
  EXPECT_TRUE(report.ok()) << report.text();
}

class GameSceneGeometry : public TableTest {
 protected:
  static Box boundsOf(const SceneObject* card) { return card->get<HitArea>()->worldBounds(); }
  static bool onScreen(const Box& b) {
    return b.mMin.x >= -DESIGN_WIDTH / 2 && b.mMax.x <= DESIGN_WIDTH / 2 && b.mMax.y <= DESIGN_HEIGHT / 2;
  }
};

// Cards at rest must lie where a player sees them, the hand inside its drag zone and clear
// of the banner strip at the bottom.
TEST_F(GameSceneGeometry, TheHandsLieOnTheTableAndTheBannerStripStaysFree) {
  cutAndDeal(1.0, 3.0);
  at(7.0);
  const Box zone = h().find("dragContainer")->get<HitArea>()->worldBounds();
  for (SceneObject* card : table().mPlayerCards) {
    const Box b = boundsOf(card);
    EXPECT_TRUE(onScreen(b));
    EXPECT_GE(b.mMin.y, -DESIGN_HEIGHT / 2 + BANNER_STRIP_HEIGHT);
    EXPECT_TRUE(b.overlaps(zone));
  }
  for (SceneObject* card : table().mAICards) {
    const Box b = boundsOf(card);
    EXPECT_GT(b.mMin.y, 0) << "the computer's hand lies along the top";
    EXPECT_FALSE(b.overlaps(zone));
  }
  EXPECT_TRUE(onScreen(boundsOf(table().mDealerPickedCard)));
}

TEST_F(GameSceneGeometry, DialogsRestOnScreenAndLeaveIt) {
  for (SlideDialog* d : std::initializer_list<SlideDialog*>{table().mCribDialog, table().mVictoryDialog,
                                                             table().mHandScoreDialog, table().mQuitDialog}) {
    const Vec3 parent = d->panel()->parent()->worldPosition();
    const Vec3 rest = parent + d->mEntryTarget->localPosition();
    const Vec3 gone = parent + d->mExitTarget->localPosition();
    EXPECT_LT(std::abs(rest.x), 200.0f);
    EXPECT_LT(std::abs(rest.y), 200.0f);
    EXPECT_GT(std::max(std::abs(gone.x) - DESIGN_WIDTH / 2, std::abs(gone.y) - DESIGN_HEIGHT / 2), 280.0f)
        << "a hidden dialog lies off the screen";
  }
}

}  // namespace
}  // namespace ft::test
