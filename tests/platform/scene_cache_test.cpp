// The scene's cached walks against walks made afresh, through every kind of change to the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/components.h"
#include "platform/random.h"
#include "platform/scene.h"

namespace ft {
namespace {

void collect(SceneObject& obj, std::vector<SceneObject*>& out) {
  if (!obj.activeSelf() || obj.isDestroyed()) return;
  out.push_back(&obj);
  for (SceneObject* c : obj.children()) collect(*c, out);
}

std::size_t subtreeSize(const SceneObject& obj) {
  std::size_t n = 1;
  for (SceneObject* c : obj.children()) n += subtreeSize(*c);
  return n;
}

// What drawOrder() must be, walked and sorted now.
std::vector<SceneObject*> freshDrawOrder(Scene& scene) {
  std::vector<SceneObject*> all;
  for (SceneObject* c : scene.root().children()) collect(*c, all);
  std::stable_sort(all.begin(), all.end(),
                   [](const SceneObject* a, const SceneObject* b) { return a->worldDepth() < b->worldDepth(); });
  return all;
}

SceneObject* freshHit(Scene& scene, Vec2 p) {
  std::vector<SceneObject*> order = freshDrawOrder(scene);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const HitArea* area = nullptr;
    for (Component* c : (*it)->components())
      if ((area = dynamic_cast<const HitArea*>(c))) break;
    if (area && area->enabled() && area->worldBounds().containsXY(p)) return *it;
  }
  return nullptr;
}

// The bounds corner by corner through toWorld, as they were first written.
Box cornerByCorner(const HitArea& area) {
  const Vec3 h = area.size * 0.5f;
  Box box{};
  for (int i = 0; i < 8; ++i) {
    const Vec3 w = area.owner().toWorld({area.center.x + ((i & 1) ? h.x : -h.x), area.center.y + ((i & 2) ? h.y : -h.y),
                                         area.center.z + ((i & 4) ? h.z : -h.z)});
    box = i == 0 ? Box{w, w}
                 : Box{{std::min(box.mMin.x, w.x), std::min(box.mMin.y, w.y), std::min(box.mMin.z, w.z)},
                       {std::max(box.mMax.x, w.x), std::max(box.mMax.y, w.y), std::max(box.mMax.z, w.z)}};
  }
  return box;
}

// Logs its starts and frames; an optional hook runs in its first frame.
struct Recorder : Component {
  std::vector<std::string>* mLog = nullptr;
  std::string mName;
  std::function<void()> mHook;
  Recorder(std::vector<std::string>* log, std::string name, std::function<void()> hook = {})
      : mLog(log), mName(std::move(name)), mHook(std::move(hook)) {}
  std::unique_ptr<Component> clone() const override { return nullptr; }
  void onStart() override { mLog->push_back(mName + " start"); }
  void onFrame() override {
    mLog->push_back(mName + " frame");
    if (std::function<void()> hook = std::exchange(mHook, {})) hook();
  }
};

// Every frame-using component of an active object, in tree order: what one walk must reach.
std::vector<std::string> expectedFrames(Scene& scene) {
  std::vector<SceneObject*> all;
  for (SceneObject* c : scene.root().children()) collect(*c, all);
  std::vector<std::string> names;
  for (SceneObject* o : all)
    for (Component* c : o->components())
      if (auto* r = dynamic_cast<Recorder*>(c)) names.push_back(r->mName + " frame");
  return names;
}

// The world rotation worked out afresh, level by level, keeping nothing.
Rotation freshWorldRotation(const SceneObject& o) {
  const Rotation local = Rotation::fromEuler(o.eulerAngles());
  return o.parent() ? freshWorldRotation(*o.parent()) * local : local;
}

void expectSameRotation(const Rotation& kept, const Rotation& fresh, const std::string& what) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(kept.m[r][c], fresh.m[r][c]) << what << " [" << r << "][" << c << "]";
}

// A seeded storm of changes: after each, the cached order, hits and hit areas in tree order equal
// fresh ones, and a frame walk reaches exactly the components a walk over the whole tree would.
// burst: the most changes made between two looks at the walks; each look is after a random
// number of them, up to burst (1: after every change).
void followEveryChange(std::uint64_t seed, int burst) {
  Scene scene;
  Random random(seed);
  std::vector<SceneObject*> objects;
  std::vector<Vec2> probes;
  for (int i = 0; i < 12; ++i) probes.push_back({static_cast<float>(i * 37 % 200 - 100), static_cast<float>(i * 53 % 160 - 80)});
  for (int i = 0; i < 6; ++i) objects.push_back(&scene.create("o" + std::to_string(i), scene.root()));
  const std::vector<std::string> kinds = {"create", "instantiate", "hide", "show", "depth", "reparent",
                                          "hit area", "disable area", "destroy", "collect", "frames"};
  std::vector<std::string> framed;
  std::vector<int> seen(kinds.size(), 0);
  int pending = 0;  // changes still to make before the next look
  for (int round = 0; round < 600; ++round) {
    std::vector<SceneObject*> alive;
    for (SceneObject* o : objects)
      if (!o->isDestroyed()) alive.push_back(o);
    if (alive.empty()) alive.push_back(objects.emplace_back(&scene.create("again", scene.root())));
    SceneObject& some = *alive[static_cast<std::size_t>(random.below(static_cast<int>(alive.size())))];
    SceneObject& other = *alive[static_cast<std::size_t>(random.below(static_cast<int>(alive.size())))];
    const auto kind = static_cast<std::size_t>(random.below(static_cast<int>(kinds.size())));
    ++seen[kind];
    switch (kind) {
      case 0:
        objects.push_back(&scene.create("n" + std::to_string(round), some));
        break;
      case 1:
        if (subtreeSize(some) <= 6) objects.push_back(&scene.instantiate(some, other));
        break;
      case 2:
        some.setActive(false);
        break;
      case 3:
        some.setActive(true);
        break;
      case 4:
        some.setDepth(random.below(5));
        break;
      case 5:
        some.setParent(other, random.below(2) == 0);
        break;
      case 6:
        some.addComponent<HitArea>(Vec3{static_cast<float>(random.below(60)), 0, 0},
                                   Vec3{static_cast<float>(40 + random.below(120)), 90, 1});
        break;
      case 7:
        if (HitArea* area = some.get<HitArea>()) area->setEnabled(!area->enabled());
        break;
      case 8:
        if (alive.size() > 3) scene.destroy(some);
        break;
      case 9: {
        scene.collectDestroyed();
        // Freed objects leave the list: what is left is what the tree still holds.
        objects.clear();
        std::vector<SceneObject*> stack = scene.root().children();
        while (!stack.empty()) {
          SceneObject* o = stack.back();
          stack.pop_back();
          objects.push_back(o);
          for (SceneObject* c : o->children()) stack.push_back(c);
        }
        break;
      }
      case 10:
        some.addComponent<Recorder>(&framed, some.name() + "#" + std::to_string(round));
        break;
    }
    if (burst > 1) {
      if (pending == 0) pending = 1 + random.below(burst);
      if (--pending != 0) continue;
    }
    framed.clear();
    scene.runFrames();
    std::erase_if(framed, [](const std::string& line) { return line.ends_with(" start"); });
    ASSERT_EQ(framed, expectedFrames(scene)) << "after " << kinds[kind] << " in round " << round;
    ASSERT_EQ(scene.drawOrder(), freshDrawOrder(scene)) << "after " << kinds[kind] << " in round " << round;
    std::vector<SceneObject*> active;
    for (SceneObject* c : scene.root().children()) collect(*c, active);
    ASSERT_EQ(scene.activeObjects(), active) << "after " << kinds[kind] << " in round " << round;
    // Every other round the list in tree order is read before the hit tests: whichever look
    // comes first brings the lists up to date for both.
    if (round % 2 == 0) {
      std::vector<SceneObject*> withArea{&scene.root()};  // the list is cleared, not added to
      scene.hitObjectsInTreeOrder(withArea);
      std::vector<SceneObject*> fresh;
      for (SceneObject* o : active)
        if (o->get<HitArea>()) fresh.push_back(o);
      ASSERT_EQ(withArea, fresh) << "in tree order, after " << kinds[kind] << " in round " << round;
    }
    Scene::HitTester tester = scene.hitTester();
    for (Vec2 p : probes) {
      ASSERT_EQ(scene.hitTest(p), freshHit(scene, p)) << "after " << kinds[kind] << " in round " << round;
      ASSERT_EQ(tester.at(p), freshHit(scene, p)) << "many points at once, after " << kinds[kind];
    }
  }
  for (std::size_t k = 0; k < kinds.size(); ++k) EXPECT_GT(seen[k], 10) << kinds[k];
}

TEST(SceneCache, DrawOrderAndHitsFollowEveryChange) { followEveryChange(11, 1); }

// Several changes between two hit tests, of one subtree or of many, nested or not, up to more
// than the lists take in without a walk.
TEST(SceneCache, DrawOrderAndHitsFollowManyChangesBetweenLooks) {
  for (const auto& [seed, burst] : std::vector<std::pair<std::uint64_t, int>>{{3, 2}, {5, 4}, {7, 7}, {13, 12}}) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", up to " + std::to_string(burst) + " changes a look");
    followEveryChange(seed, burst);
    if (testing::Test::HasFatalFailure()) return;
  }
}

// The bounds take each rotation once, yet come out exactly as corner by corner.
TEST(SceneCache, HitAreaBoundsEqualTheCornerByCornerSums) {
  Scene scene;
  SceneObject* at = &scene.root();
  for (int level = 0; level < 30; ++level) {
    at = &scene.create("level", *at);
    at->setLocalPosition({static_cast<float>(level * 3.7), static_cast<float>(-level * 1.3), 0.5f});
    at->setEulerAngles({static_cast<float>(level % 7) * 4.5f, static_cast<float>(level % 3) * 11.0f, level * 13.3f});
    at->setScale(level % 4 == 0 ? 1.05f : 0.98f);
    const HitArea& area = at->addComponent<HitArea>(Vec3{5, -2, 0}, Vec3{120, 170, 2});
    const Box fast = area.worldBounds(), slow = cornerByCorner(area);
    ASSERT_EQ(fast.mMin, slow.mMin) << "level " << level;
    ASSERT_EQ(fast.mMax, slow.mMax) << "level " << level;
  }
}

// Bounds and reach asked again answer for the scene as it is now: every change above the area
// (moves, turns, scales and reparenting at any level, the box itself) is seen.
TEST(SceneCache, KeptHitBoundsFollowEveryChangeAbove) {
  Scene scene;
  SceneObject& top = scene.create("top", scene.root());
  SceneObject& middle = scene.create("middle", top);
  SceneObject& card = scene.create("card", middle);
  SceneObject& elsewhere = scene.create("elsewhere", scene.root());
  elsewhere.setLocalPosition({300, -40, 0});
  elsewhere.setEulerAngles({0, 0, 30});
  HitArea& area = card.addComponent<HitArea>(Vec3{4, 2, 0}, Vec3{100, 140, 1});
  // An area above another: a change at or above it reaches both.
  const HitArea& outer = middle.addComponent<HitArea>(Vec3{-60, 0, 0}, Vec3{30, 30, 1});
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"card moved", [&] { card.setLocalPosition({10, 20, 0}); }},
      {"middle moved", [&] { middle.setLocalPosition({-35, 5, 0}); }},
      {"top turned", [&] { top.setEulerAngles({0, 0, 45}); }},
      {"middle scaled", [&] { middle.setScale(0.5f); }},
      {"card placed in the world", [&] { card.setWorldPosition({50, 60, 0}); }},
      {"card reparented, kept in place", [&] { card.setParent(elsewhere, true); }},
      {"the new parent moved", [&] { elsewhere.setLocalPosition({-200, 100, 0}); }},
      {"card reparented, local values kept", [&] { card.setParent(middle, false); }},
      {"box moved", [&] { area.center = {-30, 0, 0}; }},
      {"box grown", [&] { area.size = {200, 50, 1}; }},
      {"top turned back", [&] { top.setEulerAngles({0, 0, 0}); }},
  };
  const Vec2 probe{0, 0};
  for (const auto& [what, change] : changes) {
    // Asked before the change: the kept answers are the old scene's.
    for (const HitArea* a : {static_cast<const HitArea*>(&area), &outer}) {
      (void)a->worldBounds();
      (void)a->reachXY();
    }
    (void)card.worldPosition();
    (void)middle.worldPosition();
    (void)card.worldRotation();
    (void)middle.worldRotation();
    change();
    for (const SceneObject* o : {&card, &middle}) {
      const Vec3 fresh = o->parent()->toWorld(o->localPosition());
      // A kept place offered without a new sum is one the change left right.
      if (const Vec3* kept = o->keptWorldPosition()) {
        EXPECT_EQ(*kept, fresh) << what << ": " << o->name();
      }
      EXPECT_EQ(o->worldPosition(), fresh) << what << ": " << o->name();
      ASSERT_NE(o->keptWorldPosition(), nullptr) << what << ": " << o->name();
      EXPECT_EQ(*o->keptWorldPosition(), fresh) << what << ": " << o->name();
      expectSameRotation(o->worldRotation(), freshWorldRotation(*o), what + ": " + o->name());
    }
    for (const HitArea* a : {static_cast<const HitArea*>(&area), &outer}) {
      const std::string which = what + ": " + a->owner().name() + "'s area";
      const Box kept = a->worldBounds(), fresh = cornerByCorner(*a);
      EXPECT_EQ(kept.mMin, fresh.mMin) << which;
      EXPECT_EQ(kept.mMax, fresh.mMax) << which;
      const Box reach = a->reachXY();
      EXPECT_TRUE(HitArea::mayContainXY(reach, {fresh.mMin.x, fresh.mMin.y})) << which;
      EXPECT_TRUE(HitArea::mayContainXY(reach, {fresh.mMax.x, fresh.mMax.y})) << which;
      // The in-place tests a hit test makes, at the bounds' corners and just beyond one.
      EXPECT_TRUE(a->mayContainXY({fresh.mMin.x, fresh.mMin.y}) && a->containsXY({fresh.mMin.x, fresh.mMin.y})) << which;
      EXPECT_TRUE(a->containsXY({fresh.mMax.x, fresh.mMax.y})) << which;
      EXPECT_FALSE(a->containsXY({fresh.mMax.x + 1, fresh.mMax.y})) << which;
    }
    for (const Vec2 p : {probe, Vec2{-60, 0}, Vec2{50, 60}, Vec2{-240, 90}})
      EXPECT_EQ(scene.hitTest(p), freshHit(scene, p)) << what << " at " << p.x << "," << p.y;
  }
}

// A kept copy made again elsewhere places its parts anew, whatever they answered before.
TEST(SceneCache, AReusedCopysPartsHaveTheirNewWorldPlaces) {
  // The rotations too, from parts turned before the copy was kept.
  {
    Scene scene;
    SceneObject& templ = scene.create("card", scene.templates());
    scene.create("face", templ).setEulerAngles({0, 180, 0});
    SceneObject& pile = scene.create("pile", scene.root());
    pile.setEulerAngles({0, 0, 90});
    SceneObject& first = scene.instantiate(templ, scene.root());
    first.child("face")->setEulerAngles({0, 0, 15});
    (void)first.child("face")->worldRotation();
    scene.destroyToKeep(first, templ);
    scene.collectDestroyed();
    SceneObject* again = scene.reuse(templ, pile);
    ASSERT_NE(again, nullptr);
    expectSameRotation(again->child("face")->worldRotation(), freshWorldRotation(*again->child("face")), "reused face");
  }
  Scene scene;
  SceneObject& templ = scene.create("card", scene.templates());
  scene.create("face", templ).setLocalPosition({0, 30, 0});
  SceneObject& hand = scene.create("hand", scene.root());
  hand.setLocalPosition({100, 0, 0});
  SceneObject& pile = scene.create("pile", scene.root());
  pile.setLocalPosition({-400, 50, 0});
  pile.setEulerAngles({0, 0, 90});
  SceneObject& first = scene.instantiate(templ, hand);
  first.setLocalPosition({20, 0, 0});
  const Vec3 before = first.child("face")->worldPosition();
  scene.destroyToKeep(first, templ);
  scene.collectDestroyed();
  SceneObject* again = scene.reuse(templ, pile);
  ASSERT_NE(again, nullptr);
  const SceneObject& face = *again->child("face");
  EXPECT_NE(face.worldPosition(), before);
  EXPECT_EQ(face.worldPosition(), again->toWorld(face.localPosition()));
}

// A copy of an object with a hit area works out its own bounds, not the original's.
TEST(SceneCache, ACopiedHitAreaHasBoundsOfItsOwn) {
  Scene scene;
  SceneObject& templ = scene.create("card", scene.templates());
  const HitArea& original = templ.addComponent<HitArea>(Vec3{}, Vec3{100, 140, 1});
  (void)original.worldBounds();
  SceneObject& holder = scene.create("holder", scene.root());
  holder.setLocalPosition({500, 0, 0});
  SceneObject& copy = scene.instantiate(templ, holder);
  const Box box = copy.get<HitArea>()->worldBounds();
  EXPECT_EQ(box.mMin, cornerByCorner(*copy.get<HitArea>()).mMin);
  EXPECT_EQ(scene.hitTest({500, 0}), &copy);
  EXPECT_EQ(scene.hitTest({0, 0}), nullptr);
}

// The cheap test never turns away a point that the bounds hold, whatever the transform.
TEST(SceneCache, TheCheapHitTestNeverRejectsAPointInTheBounds) {
  Scene scene;
  Random random(5);
  int inside = 0;
  for (int round = 0; round < 400; ++round) {
    SceneObject* at = &scene.create("top", scene.root());
    for (int level = random.below(4); level >= 0; --level) {
      at->setLocalPosition({static_cast<float>(random.below(1200) - 600), static_cast<float>(random.below(800) - 400),
                            static_cast<float>(random.below(40))});
      at->setEulerAngles({static_cast<float>(random.below(360)), static_cast<float>(random.below(360)),
                          static_cast<float>(random.below(3600)) / 10.0f});
      at->setScale(static_cast<float>(random.below(300) + 1) / 100.0f * (random.below(5) == 0 ? -1.0f : 1.0f));
      at = &scene.create("part", *at);
    }
    const HitArea& area = at->addComponent<HitArea>(
        Vec3{static_cast<float>(random.below(50)), static_cast<float>(random.below(50)), 0},
        Vec3{static_cast<float>(random.below(300)), static_cast<float>(random.below(300)), static_cast<float>(random.below(5))});
    const Box box = area.worldBounds();
    // Points on and around the box's edges, where rounding would show first.
    for (int i = 0; i < 40; ++i) {
      const float fx = static_cast<float>(random.below(121) - 10) / 100.0f;
      const float fy = static_cast<float>(random.below(121) - 10) / 100.0f;
      const Vec2 p{box.mMin.x + (box.mMax.x - box.mMin.x) * fx, box.mMin.y + (box.mMax.y - box.mMin.y) * fy};
      for (Vec2 q : {p, Vec2{box.mMin.x, p.y}, Vec2{box.mMax.x, p.y}, Vec2{p.x, box.mMin.y}, Vec2{p.x, box.mMax.y}}) {
        if (!box.containsXY(q)) continue;
        ++inside;
        ASSERT_TRUE(area.mayContainXY(q)) << "round " << round;
      }
    }
  }
  EXPECT_GT(inside, 10000);
}

// A component lookup that found nothing finds the component added after it.
TEST(SceneCache, AComponentAddedAfterALookupIsFound) {
  Scene scene;
  SceneObject& o = scene.create("button", scene.root());
  EXPECT_EQ(o.get<HitArea>(), nullptr);
  EXPECT_EQ(o.get<Button>(), nullptr);
  Button& b = o.addComponent<Button>();
  EXPECT_EQ(o.get<Button>(), &b);
  EXPECT_EQ(o.get<HitArea>(), nullptr);
  HitArea& h = o.addComponent<HitArea>();
  EXPECT_EQ(o.get<HitArea>(), &h);
  EXPECT_EQ(o.get<const HitArea>(), &h);
  EXPECT_EQ(o.get<Component>(), &b) << "the first component of the kind, in the order added";
}

// Changes made by a component during the walk reach the rest of that same walk, as they would
// in a walk over every object: a component added to a later object runs at once, a hidden one
// gets no frame, and what is added to the object being walked or made new waits a step.
TEST(SceneCache, TheFrameWalkSeesWhatItsComponentsChange) {
  Scene scene;
  std::vector<std::string> log;
  SceneObject& a = scene.create("a", scene.root());
  SceneObject& b = scene.create("b", scene.root());
  b.addComponent<Sprite>("plain", 10, 10);  // only plain data: passed by
  SceneObject& c = scene.create("c", scene.root());
  c.addComponent<Recorder>(&log, "c");
  a.addComponent<Recorder>(&log, "a", [&] {
    b.addComponent<Recorder>(&log, "b");
    a.addComponent<Recorder>(&log, "a2");
    scene.create("d", scene.root()).addComponent<Recorder>(&log, "d");
    c.setActive(false);
  });
  scene.runFrames();
  EXPECT_EQ(log, (std::vector<std::string>{"a start", "a frame", "b start", "b frame"}));
  log.clear();
  c.setActive(true);
  scene.runFrames();
  EXPECT_EQ(log, (std::vector<std::string>{"a frame", "a2 start", "a2 frame", "b frame", "c start", "c frame",
                                           "d start", "d frame"}));
  EXPECT_FALSE(b.get<Sprite>()->isStarted()) << "plain components are never started";
}

// Logs its starts only: its onFrame is the empty one, which the walk may pass by once started.
struct StartOnly : Copyable<StartOnly> {
  std::vector<std::string>* mLog = nullptr;
  std::string mName;
  StartOnly(std::vector<std::string>* log, std::string name) : mLog(log), mName(std::move(name)) {}
  void onStart() override { mLog->push_back(mName + " start"); }
};

// Components with only a start are started once, however often the walk's list is made
// again; copies of them start on their own; their neighbours' frames go on.
// A table with a card whose parts hold no frame components, between objects that have some.
struct WalkTable {
  Scene scene;
  std::vector<std::string> log;
  SceneObject& first = scene.create("first", scene.root());
  SceneObject& firstKid = scene.create("firstKid", first);
  SceneObject& mid = scene.create("mid", scene.root());
  SceneObject& card = scene.create("card", scene.root());
  SceneObject& face = scene.create("face", card);
  SceneObject& pip = scene.create("pip", face);
  SceneObject& back = scene.create("back", card);
  SceneObject& last = scene.create("last", scene.root());
  SceneObject& tail = scene.create("tail", scene.root());

  using Hook = std::function<void(WalkTable&)>;
  WalkTable(const Hook& atFirst, const Hook& atMid, const Hook& atLast) {
    back.setActive(false);
    card.addComponent<Sprite>("card", 10, 10);
    auto hooked = [this](const Hook& h) { return h ? std::function<void()>([this, h] { h(*this); }) : std::function<void()>(); };
    first.addComponent<Recorder>(&log, "first", hooked(atFirst));
    mid.addComponent<Recorder>(&log, "mid", hooked(atMid));
    last.addComponent<Recorder>(&log, "last", hooked(atLast));
    tail.addComponent<Recorder>(&log, "tail");
  }
  void add(SceneObject& o, const std::string& name) { o.addComponent<Recorder>(&log, name); }
  std::vector<std::string> walk() {
    log.clear();
    scene.runFrames();
    std::erase_if(log, [](const std::string& line) { return line.ends_with(" start"); });
    return log;
  }
};

// Once something changes in a walk, it goes on over the objects that were active when it began,
// each as it is at its turn: parts of a card given a component then run in their old place.
TEST(SceneCache, TheFrameWalkReachesPartsGivenComponentsDuringIt) {
  using V = std::vector<std::string>;
  struct Case {
    const char* mWhat;
    WalkTable::Hook mAtFirst, mAtMid, mAtLast;
    V mThisWalk, mNextWalk;
  };
  const auto change = [](WalkTable& t) { t.scene.create("made", t.scene.root()); };
  const Case cases[] = {
      {"a deep part given a component after a change",
       [&](WalkTable& t) { change(t); t.add(t.pip, "pip"); }, {}, {},
       V{"first frame", "mid frame", "pip frame", "last frame", "tail frame"},
       V{"first frame", "mid frame", "pip frame", "last frame", "tail frame"}},
      {"the changing object's own part",
       [&](WalkTable& t) { change(t); t.add(t.firstKid, "kid"); }, {}, {},
       V{"first frame", "kid frame", "mid frame", "last frame", "tail frame"}, {}},
      {"a part hidden when the walk began, shown and given a component",
       [](WalkTable& t) { t.back.setActive(true); t.add(t.back, "back"); }, {}, {},
       V{"first frame", "mid frame", "last frame", "tail frame"},
       V{"first frame", "mid frame", "back frame", "last frame", "tail frame"}},
      {"a part moved away, then given a component, runs where it was",
       [&](WalkTable& t) { change(t); t.pip.setParent(t.scene.root(), false); t.add(t.pip, "pip"); }, {}, {},
       V{"first frame", "mid frame", "pip frame", "last frame", "tail frame"},
       V{"first frame", "mid frame", "last frame", "tail frame", "pip frame"}},
      {"a part whose parent was hidden first",
       [](WalkTable& t) { t.face.setActive(false); t.add(t.pip, "pip"); }, {}, {},
       V{"first frame", "mid frame", "last frame", "tail frame"}, {}},
      {"a part made during the walk waits for the next",
       [](WalkTable& t) { t.add(t.scene.create("new", t.face), "new"); }, {}, {},
       V{"first frame", "mid frame", "last frame", "tail frame"},
       V{"first frame", "mid frame", "new frame", "last frame", "tail frame"}},
      {"a part destroyed, then given a component",
       [](WalkTable& t) { t.scene.destroy(t.face); t.add(t.pip, "pip"); }, {}, {},
       V{"first frame", "mid frame", "last frame", "tail frame"}, {}},
      {"a part given a component by an object later in the walk",
       change, [](WalkTable& t) { t.add(t.pip, "pip"); }, {},
       V{"first frame", "mid frame", "pip frame", "last frame", "tail frame"}, {}},
      {"a part the walk has passed, given a component after the card",
       change, {}, [](WalkTable& t) { t.add(t.pip, "pip"); },
       V{"first frame", "mid frame", "last frame", "tail frame"},
       V{"first frame", "mid frame", "pip frame", "last frame", "tail frame"}},
  };
  for (const Case& c : cases) {
    WalkTable table(c.mAtFirst, c.mAtMid, c.mAtLast);
    EXPECT_EQ(table.walk(), c.mThisWalk) << c.mWhat;
    if (!c.mNextWalk.empty()) {
      EXPECT_EQ(table.walk(), c.mNextWalk) << c.mWhat << ", the next walk";
    }
    table.scene.collectDestroyed();
  }
}

// Logs its frames and then sits out of the walk until woken, as a card at rest does.
struct Sleeper : Component {
  std::vector<std::string>* mLog = nullptr;
  explicit Sleeper(std::vector<std::string>* log) : mLog(log) {}
  std::unique_ptr<Component> clone() const override { return nullptr; }
  void onFrame() override {
    mLog->push_back("s frame");
    idleUntilWoken();
  }
  void wake() { wakeFrames(); }
};

// A component out of the walk until woken comes back at the place its object has then, and
// only there: moving it while it sleeps, waking it from before or after it in a walk, or
// freeing it while it sleeps leave every other frame where it was.
TEST(SceneCache, ASleepingComponentWakesAtItsObjectsPlace) {
  using V = std::vector<std::string>;
  struct Table {
    Scene scene;
    std::vector<std::string> log;
    SceneObject& a = scene.create("a", scene.root());
    SceneObject& hand = scene.create("hand", scene.root());
    SceneObject& card = scene.create("card", hand);
    SceneObject& z = scene.create("z", scene.root());
    Sleeper& sleeper = card.addComponent<Sleeper>(&log);
    Table() {
      card.addComponent<Sprite>("card", 10, 10);
      a.addComponent<Recorder>(&log, "a");
      z.addComponent<Recorder>(&log, "z");
    }
    V walk() {
      log.clear();
      scene.runFrames();
      std::erase_if(log, [](const std::string& line) { return line.ends_with(" start"); });
      return log;
    }
  };
  struct Case {
    const char* mWhat;
    std::function<void(Table&)> mWhileAsleep;  // between walks
    std::function<void(Table&)> mAtA, mAtZ;     // in the next walk
    V mNextWalk, mWalkAfter;
  };
  const auto wake = [](Table& t) { t.sleeper.wake(); };
  const auto toEnd = [](Table& t) { t.card.setParent(t.scene.root(), true); };
  const Case cases[] = {
      {"asleep", {}, {}, {}, V{"a frame", "z frame"}, V{"a frame", "z frame"}},
      {"woken between walks", wake, {}, {}, V{"a frame", "s frame", "z frame"}, V{"a frame", "z frame"}},
      {"moved to the end, then woken", [&](Table& t) { toEnd(t); wake(t); }, {}, {},
       V{"a frame", "z frame", "s frame"}, V{"a frame", "z frame"}},
      {"woken, then moved to the end", [&](Table& t) { wake(t); toEnd(t); }, {}, {},
       V{"a frame", "z frame", "s frame"}, V{"a frame", "z frame"}},
      {"moved away and back, asleep", [&](Table& t) { toEnd(t); t.card.setParent(t.hand, true); }, {}, {},
       V{"a frame", "z frame"}, V{"a frame", "z frame"}},
      {"woken by an object before it in the walk", {}, wake, {}, V{"a frame", "s frame", "z frame"},
       V{"a frame", "z frame"}},
      {"woken by an object after it in the walk", {}, {}, wake, V{"a frame", "z frame"},
       V{"a frame", "s frame", "z frame"}},
      {"moved during the walk, then woken, runs where it was when the walk began", {},
       [&](Table& t) { toEnd(t); wake(t); }, {}, V{"a frame", "s frame", "z frame"}, V{"a frame", "z frame"}},
      {"hidden, then woken", [&](Table& t) { t.hand.setActive(false); wake(t); }, {}, {}, V{"a frame", "z frame"},
       V{"a frame", "z frame"}},
  };
  for (const Case& c : cases) {
    Table t;
    EXPECT_EQ(t.walk(), (V{"a frame", "s frame", "z frame"})) << c.mWhat;
    if (c.mWhileAsleep) c.mWhileAsleep(t);
    if (c.mAtA) t.a.get<Recorder>()->mHook = [&] { c.mAtA(t); };
    if (c.mAtZ) t.z.get<Recorder>()->mHook = [&] { c.mAtZ(t); };
    EXPECT_EQ(t.walk(), c.mNextWalk) << c.mWhat;
    EXPECT_EQ(t.walk(), c.mWalkAfter) << c.mWhat << ", the walk after";
  }
}

// A sleeping card moved to another scene, or destroyed where it lies, and freed there, is
// never reached again by the walk of the scene it left.
TEST(SceneCache, ASleepingComponentFreedElsewhereIsNotWalked) {
  for (const bool toOtherScene : {true, false}) {
    Scene scene, other;
    std::vector<std::string> log;
    SceneObject& a = scene.create("a", scene.root());
    a.addComponent<Recorder>(&log, "a");
    SceneObject& card = scene.create("card", scene.root());
    card.addComponent<Sleeper>(&log);
    scene.runFrames();
    ASSERT_EQ(log, (std::vector<std::string>{"a start", "a frame", "s frame"}));
    if (toOtherScene) {
      card.setParent(other.root(), false);
      other.destroy(card);
      other.collectDestroyed();
    } else {
      scene.destroy(card);
      scene.collectDestroyed();
    }
    log.clear();
    scene.runFrames();
    EXPECT_EQ(log, (std::vector<std::string>{"a frame"})) << (toOtherScene ? "moved away" : "destroyed");
  }
}

TEST(SceneCache, ComponentsWithOnlyAStartAreStartedOnce) {
  Scene scene;
  std::vector<std::string> log;
  SceneObject& x = scene.create("x", scene.root());
  x.addComponent<StartOnly>(&log, "s");
  x.addComponent<Recorder>(&log, "r");
  SceneObject& toggled = scene.create("toggled", scene.root());
  toggled.addComponent<Recorder>(&log, "t");
  scene.runFrames();
  EXPECT_EQ(log, (std::vector<std::string>{"s start", "r start", "r frame", "t start", "t frame"}));
  for (int i = 0; i < 3; ++i) {
    log.clear();
    toggled.setActive(i % 2 == 1);  // a change of the frame walk's list
    scene.runFrames();
    const std::vector<std::string> want =
        i % 2 == 1 ? std::vector<std::string>{"r frame", "t frame"} : std::vector<std::string>{"r frame"};
    EXPECT_EQ(log, want);
  }
  log.clear();
  SceneObject& copy = scene.instantiate(x, scene.root());  // the Recorder is left out of copies
  scene.runFrames();
  EXPECT_EQ(log, (std::vector<std::string>{"r frame", "s start"}));
  EXPECT_TRUE(copy.get<StartOnly>()->isStarted());
  log.clear();
  scene.runFrames();
  EXPECT_EQ(log, (std::vector<std::string>{"r frame"}));
}

// Shows and hides at any level above hit areas: an area answers only while it and every
// object above it are shown, in the order depths give, and a hidden root still holds its tree.
TEST(SceneCache, HitOrderFollowsShowsAndHidesAtEveryLevel) {
  Scene scene;
  SceneObject& outer = scene.create("outer", scene.root());
  SceneObject& inner = scene.create("inner", outer);
  SceneObject& leaf = scene.create("leaf", inner);
  SceneObject& beside = scene.create("beside", scene.root());
  for (SceneObject* o : {&outer, &leaf, &beside}) o->addComponent<HitArea>(Vec3{}, Vec3{100, 100, 1});
  beside.setDepth(-1);
  struct Step {
    const char* what;
    std::function<void()> change;
    const SceneObject* hit;
  };
  const std::vector<Step> steps = {
      {"all shown: the deepest child of the upper tree", [] {}, &leaf},
      {"inner hidden", [&] { inner.setActive(false); }, &outer},
      {"outer hidden too", [&] { outer.setActive(false); }, &beside},
      {"outer shown: inner is still hidden", [&] { outer.setActive(true); }, &outer},
      {"inner shown", [&] { inner.setActive(true); }, &leaf},
      {"the leaf hidden", [&] { leaf.setActive(false); }, &outer},
      {"beside raised while the leaf is hidden", [&] { beside.setDepth(5); }, &beside},
      {"the leaf shown below beside", [&] { leaf.setActive(true); }, &beside},
      {"beside hidden", [&] { beside.setActive(false); }, &leaf},
      {"the root hidden: its tree is still what is hit", [&] { scene.root().setActive(false); }, &leaf},
      {"the leaf hidden as outer takes a depth, with no test between",
       [&] {
         leaf.setActive(false);
         outer.setDepth(2);
       },
       &outer},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(scene.hitTest({0, 0}), s.hit) << s.what;
    EXPECT_EQ(scene.hitTester().at({0, 0}), s.hit) << s.what;
  }
}

}  // namespace
}  // namespace ft
