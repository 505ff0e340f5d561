// The scene tree: finding, visibility, transforms, reparenting, template copies, destroys, depth.
#include "platform/scene.h"

#include <gtest/gtest.h>

#include "platform/components.h"

namespace ft {
namespace {

// A card-like object: "card" > "root" > {"face" > "letter", "back"}.
struct CardTree {
  // Members are built in this order, so the scene comes first and each parent before the children
  // created under it; reordering them would use a reference before it is bound.
  Scene scene;
  SceneObject& card = scene.create("card", scene.root());
  SceneObject& root = scene.create("root", card);
  SceneObject& face = scene.create("face", root);
  SceneObject& letter = scene.create("letter", face);
  SceneObject& back = scene.create("back", root);
};

// Compares each axis within 0.001 to absorb rounding from rotations. Angles get no wrap here:
// 359.9999 would not match 0.
void expectNear(Vec3 a, Vec3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST(Scene, FindsChildrenByNameAndPathAndAnywhere) {
  CardTree t;
  EXPECT_EQ(t.card.child("root"), &t.root);
  EXPECT_EQ(t.card.child("face"), nullptr) << "child() looks at direct children only";
  EXPECT_EQ(t.card.find("root/face/letter"), &t.letter);
  // A path that breaks in the middle gives null, though a "letter" does exist further down.
  EXPECT_EQ(t.card.find("root/nothing/letter"), nullptr);
  EXPECT_EQ(t.scene.findAnywhere("back"), &t.back);
  t.face.setActive(false);
  EXPECT_EQ(t.scene.findAnywhere("letter"), &t.letter) << "hidden objects are still found";
}

TEST(Scene, AHiddenParentHidesItsChildren) {
  CardTree t;
  t.root.setActive(false);
  // Hiding the root leaves the letter's own flag alone; only the hierarchy query takes the
  // ancestors into account, so showing the root again is enough to bring the letter back.
  EXPECT_TRUE(t.letter.activeSelf());
  EXPECT_FALSE(t.letter.isActiveInHierarchy());
  t.root.setActive(true);
  EXPECT_TRUE(t.letter.isActiveInHierarchy());
}

TEST(Scene, WorldTransformComposesScaleRotationAndPosition) {
  CardTree t;
  t.card.setLocalPosition({100, 50, 0});
  t.card.setScale(0.5f);
  t.card.setEulerAngles({0, 0, 90});
  t.root.setLocalPosition({20, 0, 0});
  // The offset of 20 is halved to 10 and the quarter turn points it along +y, so y is 50 + 10 = 60
  // and x stays 100.
  expectNear(t.root.worldPosition(), {100, 60, 0}, "scaled, then turned a quarter about z");
  EXPECT_FLOAT_EQ(t.root.worldScale(), 0.5f);
  t.card.setEulerAngles({0, -90, 0});
  expectNear(t.card.worldEulerAngles(), {0, 270, 0}, "world angles wrap into [0, 360)");
  t.root.setEulerAngles({0, 30, 0});
  // The card's -90 plus the root's 30 is -60, which wraps to 300.
  expectNear(t.root.worldEulerAngles(), {0, 300, 0}, "turns about one axis add");
}

TEST(Scene, ReparentKeepsEitherLocalValuesOrThePlaceOnScreen) {
  Scene scene;
  SceneObject& hand = scene.create("hand", scene.root());
  SceneObject& crib = scene.create("crib", scene.root());
  hand.setLocalPosition({-400, -300, 0});
  crib.setLocalPosition({600, 200, 0});
  crib.setScale(0.5f);
  SceneObject& card = scene.create("card", hand);
  card.setLocalPosition({180, 60, 0});
  card.setEulerAngles({0, 180, 0});

  card.setParent(crib, true);
  // The card stood at -400 + 180 = -220 and -300 + 60 = -240 under the hand, and must still stand
  // there under the half-size crib.
  expectNear(card.worldPosition(), {-220, -240, 0}, "place on screen kept");
  EXPECT_FLOAT_EQ(card.worldScale(), 1.0f);
  EXPECT_EQ(card.eulerAngles(), (Vec3{0, 180, 0}));
  EXPECT_EQ(card.parent(), &crib);

  card.setParent(hand, false);
  // These locals come from the first move: (-220 - 600) / 0.5 = -1640 and (-240 - 200) / 0.5 =
  // -880. Passing false carries them over unchanged, so the card moves on screen.
  expectNear(card.localPosition(), {-1640, -880, 0}, "local values kept");
  EXPECT_EQ(hand.childCount(), 1u);
  EXPECT_EQ(crib.childCount(), 0u);
}

TEST(Scene, InstantiateCopiesTheSubtreeWithItsComponents) {
  CardTree t;
  t.back.addComponent<Sprite>("card-back", 120, 170);
  t.letter.addComponent<Label>("A", Color{201, 0, 15, 255}, 40);
  t.back.setActive(false);
  t.card.setDepth(7);
  SceneObject& hand = t.scene.create("hand", t.scene.root());
  SceneObject& copy = t.scene.instantiate(t.card, hand);
  ASSERT_NE(copy.find("root/back"), nullptr);
  ASSERT_NE(copy.find("root/back")->get<Sprite>(), nullptr);
  EXPECT_EQ(copy.find("root/back")->get<Sprite>()->name, "card-back");
  EXPECT_FALSE(copy.find("root/back")->activeSelf());
  EXPECT_EQ(copy.depth(), 7);
  copy.find("root/face/letter")->get<Label>()->text = "K";
  EXPECT_EQ(t.letter.get<Label>()->text, "A") << "the copy is deep";
  // A copied component must point at its new object, not at the template's letter.
  EXPECT_EQ(&copy.find("root/face/letter")->get<Label>()->owner(), copy.find("root/face/letter"));
}

TEST(Scene, DestroyIsDeferredToTheSafePoint) {
  CardTree t;
  // The weak guard can be asked after the safe point, when the references to the root and the
  // parts below it must no longer be used.
  std::weak_ptr<const void> life = t.face.lifeGuard();
  t.scene.destroy(t.root);
  EXPECT_TRUE(t.letter.isDestroyed());
  EXPECT_EQ(t.card.child("root"), nullptr) << "a doomed object is no longer found";
  EXPECT_EQ(t.letter.name(), "letter") << "but it stays valid until the safe point";
  EXPECT_FALSE(life.expired());
  t.scene.collectDestroyed();
  EXPECT_TRUE(life.expired());
  EXPECT_EQ(t.card.childCount(), 0u);
}

TEST(Scene, HitTestFindsTheTopmostActiveHitAreaByDepth) {
  Scene scene;
  SceneObject& low = scene.create("low", scene.root());
  SceneObject& high = scene.create("high", scene.root());
  SceneObject& part = scene.create("part", low);  // draws with low's depth
  // All three areas are centred on the same spot, so only depth and tree order decide which is
  // hit.
  for (SceneObject* o : {&low, &high, &part}) o->addComponent<HitArea>(Vec3{}, Vec3{100, 100, 1});
  low.setDepth(200);
  high.setDepth(100);
  EXPECT_EQ(scene.hitTest({10, 10}), &part) << "a child draws after its parent at the same depth";
  part.setActive(false);
  EXPECT_EQ(scene.hitTest({10, 10}), &low);
  low.get<HitArea>()->setEnabled(false);
  EXPECT_EQ(scene.hitTest({10, 10}), &high);
  // An area 100 wide reaches 50 to each side, so x = 60 misses even the areas still enabled.
  EXPECT_EQ(scene.hitTest({60, 0}), nullptr);
}

TEST(Scene, HitAreaWorldBoundsFollowTheTransform) {
  Scene scene;
  SceneObject& zone = scene.create("dragContainer", scene.root());
  zone.setLocalPosition({0, -300, 0});
  zone.setScale(2);
  auto& area = zone.addComponent<HitArea>(Vec3{10, 0, 0}, Vec3{100, 50, 4});
  Box b = area.worldBounds();
  // The centre lands at (20, -300, 0), since the offset of 10 doubles too; the half sizes 50, 25
  // and 2 double to 100, 50 and 4.
  expectNear(b.mMin, {-80, -350, -4}, "min");
  expectNear(b.mMax, {120, -250, 4}, "max");
  EXPECT_TRUE(b.overlaps(Box{{120, -250, 4}, {200, 0, 10}})) << "touching boxes overlap";
}

TEST(Scene, LabelsMeasureDeterministically) {
  Scene scene;
  SceneObject& o = scene.create("score", scene.root());
  auto& label = o.addComponent<Label>("12", Color{}, 40);
  // Two characters at size 40 measure 40, or half the font size each; a line is 1.25 times the
  // size high.
  EXPECT_FLOAT_EQ(label.measuredWidth(), 40);
  EXPECT_FLOAT_EQ(label.measuredHeight(), 50);
  label.text = "Your Hand\nScore";
  // The widest line counts, not the whole text: the nine characters of "Your Hand" at 20 each give
  // 180, and two lines of 50 give 100.
  EXPECT_FLOAT_EQ(label.measuredWidth(), 180);
  EXPECT_FLOAT_EQ(label.measuredHeight(), 100);
}

}  // namespace
}  // namespace ft
