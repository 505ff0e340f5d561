// Kept copies of a template: destroyed as a destroy is, and handed out again exactly as new copies.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/components.h"
#include "platform/scene.h"
#include "support/object_text.h"

namespace ft {
namespace {

// Counts its lifecycle calls into a shared tally, which outlives it.
struct Tally {
  int awakes = 0, starts = 0, frames = 0, destroyed = 0, clones = 0;
};
struct Counter final : Component {
  std::shared_ptr<Tally> tally;
  int made = 0;  // settings travel with a copy
  explicit Counter(std::shared_ptr<Tally> t) : tally(std::move(t)) {}
  std::unique_ptr<Component> clone() const override {
    ++tally->clones;
    auto copy = std::make_unique<Counter>(tally);
    copy->made = made;
    return copy;
  }
  ~Counter() override { ++tally->destroyed; }
  void onAwake() override { ++tally->awakes; }
  void onStart() override { ++tally->starts; }
  void onFrame() override { ++tally->frames; }
};

std::string describe(const SceneObject& o) {
  return test::objectText(o, [](const Component& c, std::ostringstream& out) {
    if (auto* n = dynamic_cast<const Counter*>(&c)) out << " counter " << n->made;
  });
}

// A card-like template: "card" (hit area, counter) > "face" (sprite) > "letter" (label), and a hidden "back".
struct Kit {
  std::shared_ptr<Tally> tally = std::make_shared<Tally>();
  Scene scene;
  SceneObject& templ = scene.create("card", scene.templates());
  SceneObject& table = scene.create("table", scene.root());
  Kit() {
    templ.addComponent<HitArea>(Vec3{}, Vec3{250, 350, 1});
    templ.addComponent<Counter>(tally).made = 7;
    templ.addComponent<TapNotifier>(&table);
    SceneObject& face = scene.create("face", templ);
    face.addComponent<Sprite>("card-face", 250, 350);
    face.setDepth(3);
    scene.create("letter", face).addComponent<Label>("A", Color{23, 24, 28, 255}, 90);
    scene.create("back", templ).setActive(false);
  }
  // A copy played with: every field instantiate sets is changed, on the object and its parts.
  SceneObject& playedWith() {
    SceneObject& card = scene.instantiate(templ, table);
    card.setLocalPosition({40, -20, 5});
    card.setEulerAngles({0, 180, 12});
    card.setScale(0.6f);
    card.setDepth(42);
    card.get<HitArea>()->setEnabled(false);
    card.get<HitArea>()->size = Vec3{1, 2, 3};
    card.get<Counter>()->made = 99;
    card.get<TapNotifier>()->target = &card;
    SceneObject& face = *card.child("face");
    face.setActive(false);
    face.setDepth(8);
    Sprite& sprite = *face.get<Sprite>();
    sprite.name = "a name longer than any of the template's";
    sprite.width = 1;
    sprite.height = 2;
    sprite.fillsScreen = true;
    sprite.setEnabled(false);
    Label& letter = *face.child("letter")->get<Label>();
    letter.text = "10";
    letter.widthScale = 0.8f;
    letter.fontSize = 12;
    letter.color = Color{200, 0, 0, 128};
    card.child("back")->setActive(true);
    face.addComponent<Opacity>(0.5f);  // as a fade adds one
    scene.runFrames();  // started, as a card on the table is
    return card;
  }
  void keep(SceneObject& card) {
    scene.destroyToKeep(card, templ);
    scene.collectDestroyed();
  }
};

TEST(SceneKeep, AKeptCopyComesBackAsANewCopyWouldBe) {
  Kit kit;
  SceneObject& card = kit.playedWith();
  kit.keep(card);
  ASSERT_EQ(kit.scene.keptCount(), 1u);
  SceneObject* again = kit.scene.reuse(kit.templ, kit.table);
  ASSERT_EQ(again, &card) << "the kept object itself, not a new one";
  EXPECT_EQ(kit.scene.keptCount(), 0u);
  EXPECT_EQ(again->parent(), &kit.table);
  EXPECT_EQ(kit.table.childAt(kit.table.childCount() - 1), again) << "the last child, as instantiate puts it";
  const SceneObject& fresh = kit.scene.instantiate(kit.templ, kit.table);
  EXPECT_EQ(describe(*again), describe(fresh));
  EXPECT_EQ(kit.scene.hitTest({0, 0}), &fresh) << "the later copy on top; both hit areas are on again";
  EXPECT_EQ(kit.scene.reuse(kit.templ, kit.table), nullptr) << "each kept copy is handed out once";
}

// The hit walk passes by the parts of an object that holds all its subtree's hit areas itself, so
// a reused copy must count its own again: one that gained a hit area while in play would hide its
// parts' areas.
TEST(SceneKeep, AReusedCopyCountsItsOwnHitAreasAgain) {
  Scene scene;
  SceneObject& templ = scene.create("card", scene.templates());
  SceneObject& table = scene.create("table", scene.root());
  templ.addComponent<HitArea>(Vec3{}, Vec3{250, 350, 1});
  SceneObject& face = scene.create("face", templ);
  face.addComponent<HitArea>(Vec3{}, Vec3{250, 350, 1});
  face.setDepth(3);
  SceneObject& card = scene.instantiate(templ, table);
  card.addComponent<HitArea>(Vec3{}, Vec3{250, 350, 1});
  scene.destroyToKeep(card, templ);
  scene.collectDestroyed();
  SceneObject* again = scene.reuse(templ, table);
  ASSERT_EQ(again, &card);
  EXPECT_EQ(scene.hitTest({0, 0}), again->child("face")) << "the face lies over the card and is hit first";
}

TEST(SceneKeep, GoesAsADestroyGoesAndStartsAfreshWhenReused) {
  Kit kit;
  SceneObject& card = kit.playedWith();
  const std::weak_ptr<const void> cardLife = card.lifeGuard();
  SceneObject& letter = *card.find("face/letter");
  const std::weak_ptr<const void> partLife = letter.lifeGuard();
  const std::weak_ptr<const void> counterLife = card.get<Counter>()->lifeGuard();
  const std::weak_ptr<const void> areaLife = card.get<HitArea>()->lifeGuard();
  ASSERT_EQ(kit.tally->starts, 1);

  kit.scene.destroyToKeep(card, kit.templ);
  EXPECT_TRUE(card.isDestroyed());
  EXPECT_TRUE(letter.isDestroyed());
  EXPECT_EQ(kit.scene.findAnywhere("face"), nullptr);
  EXPECT_EQ(kit.scene.hitTest({0, 0}), nullptr);
  EXPECT_FALSE(cardLife.expired()) << "until the safe point, as with destroy";
  EXPECT_EQ(kit.scene.reuse(kit.templ, kit.table), nullptr) << "nothing is handed out before the safe point";

  kit.scene.collectDestroyed();
  EXPECT_TRUE(cardLife.expired());
  EXPECT_TRUE(partLife.expired());
  EXPECT_TRUE(counterLife.expired());
  EXPECT_TRUE(areaLife.expired());
  EXPECT_EQ(kit.tally->destroyed, 1) << "its components go at the safe point, as in a free";
  EXPECT_EQ(kit.table.childCount(), 0u);

  const int awakes = kit.tally->awakes;
  SceneObject* again = kit.scene.reuse(kit.templ, kit.table);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(kit.tally->awakes, awakes + 1);
  EXPECT_FALSE(again->lifeGuard().expired()) << "a guard of its own, unlike the old one";
  EXPECT_TRUE(cardLife.expired());
  kit.scene.runFrames();
  EXPECT_EQ(kit.tally->starts, 2) << "its new components start as a new copy's do";
}

TEST(SceneKeep, CopiesThatCannotComeBackWholeAreFreedInstead) {
  struct Case {
    const char* what;
    void (*change)(Kit&, SceneObject& card);
    bool afterKeep;  // in the same step, between destroyToKeep and the safe point
    std::size_t kept;
  };
  const Case cases[] = {
      {"a child added", [](Kit& k, SceneObject& card) { k.scene.create("extra", card); }, false, 1},
      {"a part destroyed", [](Kit& k, SceneObject& card) {
         k.scene.destroy(*card.child("back"));
         k.scene.collectDestroyed();
       }, false, 1},
      {"the template changed", [](Kit& k, SceneObject&) { k.scene.create("tint", k.templ); }, true, 1},
      {"its parent destroyed first", [](Kit& k, SceneObject&) { k.scene.destroy(k.table); }, false, 0},
      {"its parent destroyed in the same step", [](Kit& k, SceneObject&) { k.scene.destroy(k.table); }, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kit kit;
    SceneObject& card = kit.playedWith();
    if (!c.afterKeep) c.change(kit, card);
    kit.scene.destroyToKeep(card, kit.templ);
    if (c.afterKeep) c.change(kit, card);
    kit.scene.collectDestroyed();
    EXPECT_EQ(kit.scene.keptCount(), c.kept);
    SceneObject& holder = kit.scene.create("holder", kit.scene.root());
    const int clones = kit.tally->clones;
    EXPECT_EQ(kit.scene.reuse(kit.templ, holder), nullptr);
    EXPECT_EQ(kit.tally->clones, clones) << "nothing is cloned for a copy that does not fit";
    EXPECT_EQ(kit.scene.keptCount(), 0u) << "a copy that no longer fits is let go";
    EXPECT_EQ(holder.childCount(), 0u);
  }
}

TEST(SceneKeep, ACopyIsHandedOutOnlyForItsOwnTemplate) {
  Kit kit;
  SceneObject& other = kit.scene.create("card", kit.scene.templates());  // the same name, another template
  kit.keep(kit.playedWith());
  EXPECT_EQ(kit.scene.reuse(other, kit.table), nullptr);
  EXPECT_EQ(kit.scene.keptCount(), 1u);
  EXPECT_NE(kit.scene.reuse(kit.templ, kit.table), nullptr);
}


// The plain parts of a kept copy are reset where they lie: they must read as new ones, in the
// template's order, whatever the copy gained or lost in play and however the template changed.
TEST(SceneKeep, PartsResetInPlaceFollowTheTemplateAsItIsNow) {
  struct Case {
    const char* what;
    void (*played)(SceneObject& card);     // before the keep
    void (*templChange)(SceneObject& templ);  // after the safe point, before the reuse
  };
  const Case cases[] = {
      {"a fade's opacity gained", [](SceneObject& card) { card.child("face")->addComponent<Opacity>(0.5f); },
       [](SceneObject&) {}},
      {"a second hit area gained on top",
       [](SceneObject& card) { card.addComponent<HitArea>(Vec3{9, 9, 9}, Vec3{1, 1, 1}); }, [](SceneObject&) {}},
      {"a sprite gained where the template has none",
       [](SceneObject& card) { card.child("back")->addComponent<Sprite>("stray", 5, 5); }, [](SceneObject&) {}},
      {"the template's part given an opacity",
       [](SceneObject&) {}, [](SceneObject& templ) { templ.child("face")->addComponent<Opacity>(0.25f); }},
      {"the template's hidden part given a sprite",
       [](SceneObject&) {}, [](SceneObject& templ) { templ.child("back")->addComponent<Sprite>("card-back", 250, 350); }},
      {"the template's top given a label after its others", [](SceneObject&) {},
       [](SceneObject& templ) { templ.addComponent<Label>("new", Color{1, 2, 3, 4}, 60); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Kit kit;
    SceneObject& card = kit.playedWith();
    c.played(card);
    kit.keep(card);
    c.templChange(kit.templ);
    SceneObject* again = kit.scene.reuse(kit.templ, kit.table);
    ASSERT_EQ(again, &card);
    SceneObject& fresh = kit.scene.instantiate(kit.templ, kit.table);
    EXPECT_EQ(describe(*again), describe(fresh));
    EXPECT_EQ(kit.scene.hitTest({0, 0}), &fresh);
    kit.scene.destroy(fresh);
    kit.scene.collectDestroyed();
    EXPECT_EQ(kit.scene.hitTest({0, 0}), again) << "the reused copy's hit area is the template's, on again";
  }
}

// A part kept and reset in place goes at the safe point as a freed one would for anyone holding
// its guard, and the reused copy's part has a guard of its own.
TEST(SceneKeep, APartResetInPlaceLosesItsGuardAtTheSafePoint) {
  Kit kit;
  SceneObject& card = kit.playedWith();
  Sprite* sprite = card.child("face")->get<Sprite>();
  const std::weak_ptr<const void> spriteLife = sprite->lifeGuard();
  kit.scene.destroyToKeep(card, kit.templ);
  EXPECT_FALSE(spriteLife.expired());
  kit.scene.collectDestroyed();
  EXPECT_TRUE(spriteLife.expired());
  SceneObject* again = kit.scene.reuse(kit.templ, kit.table);
  ASSERT_NE(again, nullptr);
  Sprite* reset = again->child("face")->get<Sprite>();
  EXPECT_EQ(reset, sprite) << "the same part, not a new one";
  EXPECT_FALSE(reset->lifeGuard().expired());
  EXPECT_TRUE(spriteLife.expired());
}

// A controller stays with the template (its clone is none): the reused copy leaves it out as a
// new copy does, and still runs the frames of the parts after it.
TEST(SceneKeep, AReusedCopyLeavesOutWhatTheTemplateDoesNotCopy) {
  struct Controller final : Component {
    std::unique_ptr<Component> clone() const override { return nullptr; }
    void onFrame() override {}
  };
  Kit kit;
  kit.templ.addComponent<Controller>();
  kit.templ.addComponent<Counter>(kit.tally).made = 3;  // after the controller
  kit.scene.create("corner", *kit.templ.child("face")).addComponent<Controller>();
  SceneObject& card = kit.playedWith();
  kit.keep(card);
  SceneObject* again = kit.scene.reuse(kit.templ, kit.table);
  ASSERT_EQ(again, &card);
  SceneObject& fresh = kit.scene.instantiate(kit.templ, kit.table);
  EXPECT_EQ(describe(*again), describe(fresh));
  kit.scene.destroy(fresh);
  kit.scene.collectDestroyed();
  const int frames = kit.tally->frames;
  kit.scene.runFrames();
  EXPECT_EQ(kit.tally->frames, frames + 2) << "both counters of the reused copy run";
}
// A part that makes another copy as it awakes: the inner reuse leaves the outer one's list of
// parts to awake as it was, so each part awakes once and both copies come back as new ones.
TEST(SceneKeep, APartAwakingMayReuseAnotherKeptCopy) {
  struct Spawner final : Component {
    Scene* scene = nullptr;
    const SceneObject* other = nullptr;
    SceneObject* under = nullptr;
    SceneObject* made = nullptr;
    std::unique_ptr<Component> clone() const override {
      auto copy = std::make_unique<Spawner>();
      copy->scene = scene;
      copy->other = other;
      copy->under = under;
      return copy;
    }
    void onAwake() override {
      if (scene && other) made = scene->reuse(*other, *under);
    }
  };
  Kit kit;
  SceneObject& chip = kit.scene.create("chip", kit.scene.templates());
  chip.addComponent<Counter>(kit.tally).made = 5;
  Spawner& spawner = kit.templ.child("face")->addComponent<Spawner>();
  spawner.scene = &kit.scene;
  spawner.other = &chip;
  spawner.under = &kit.table;
  kit.templ.child("face")->child("letter")->addComponent<Counter>(kit.tally).made = 2;  // awakes after it
  SceneObject& card = kit.playedWith();
  SceneObject& chipCopy = kit.scene.instantiate(chip, kit.table);
  chipCopy.get<Counter>()->made = 77;
  kit.scene.destroyToKeep(chipCopy, chip);
  kit.keep(card);
  ASSERT_EQ(kit.scene.keptCount(), 2u);
  const int awakes = kit.tally->awakes;
  SceneObject* again = kit.scene.reuse(kit.templ, kit.table);
  ASSERT_EQ(again, &card);
  EXPECT_EQ(again->child("face")->get<Spawner>()->made, &chipCopy) << "the kept chip, reused from within";
  EXPECT_EQ(kit.tally->awakes, awakes + 3) << "the card's two counters and the chip's, each once";
  EXPECT_EQ(describe(chipCopy), describe(kit.scene.instantiate(chip, kit.table)));
  EXPECT_EQ(describe(*again), describe(kit.scene.instantiate(kit.templ, kit.table)));
}
}  // namespace
}  // namespace ft
