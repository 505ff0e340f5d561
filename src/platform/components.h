// The built-in components: sprite, text label, opacity, hit area, button, tap routing.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"

namespace ft {

class Input;

// An image chosen by name, drawn centred on its object, width x height UI units at scale 1.
// A screen-filling sprite (a table's felt) is stretched over the whole screen instead, so a
// screen of any shape shows no bars beside the design space.
struct Sprite final : Copyable<Sprite> {
  bool usesFrames() const override { return false; }
  std::string name;
  float width = 0, height = 0;
  bool fillsScreen = false;

  Sprite() = default;
  Sprite(std::string n, float w, float h) : name(std::move(n)), width(w), height(h) {}
  bool resetsInPlace() const override { return true; }
  void resetFrom(const Component& templ) override {
    const auto& t = static_cast<const Sprite&>(templ);
    resetStateFrom(t);
    // Most often the name it has already: a compare costs less than the copy.
    if (name != t.name) name = t.name;
    width = t.width;
    height = t.height;
    fillsScreen = t.fillsScreen;
  }
};

struct Label final : Copyable<Label> {
  bool usesFrames() const override { return false; }
  std::string text;
  Color color{};
  int fontSize = 32;
  // Below 1 the text is drawn narrower than its font's shapes, its height kept: a two-figure
  // card index that must fit the strip a covering card leaves.
  float widthScale = 1;

  Label() = default;
  Label(std::string t, Color c, int size) : text(std::move(t)), color(c), fontSize(size) {}
  bool resetsInPlace() const override { return true; }
  void resetFrom(const Component& templ) override {
    const auto& t = static_cast<const Label&>(templ);
    resetStateFrom(t);
    text = t.text;
    color = t.color;
    fontSize = t.fontSize;
    widthScale = t.widthScale;
  }
  // What the text measures in UI units, through the scene's text measurer.
  float measuredWidth() const;
  float measuredHeight() const;
};

// Multiplied down the tree: a faded panel fades everything on it.
struct Opacity final : Copyable<Opacity> {
  bool usesFrames() const override { return false; }
  float alpha = 1;

  Opacity() = default;
  explicit Opacity(float a) : alpha(a) {}
  bool resetsInPlace() const override { return true; }
  void resetFrom(const Component& templ) override {
    resetStateFrom(templ);
    alpha = static_cast<const Opacity&>(templ).alpha;
  }
};
float worldOpacity(const SceneObject& obj);

// Keeps its object at the screen's edges: on a screen wider or taller than the design space
// the object moves outwards by the room beyond the design space on the sides it names
// (x: -1 left, 1 right; y: -1 bottom, 1 top; 0 stays centred), less the screen's safe-area
// insets. It moves by the change of that room only, so moves the game makes stay.
// Once settled it leaves the frame walk until its input's room or its edge changes.
class EdgeAnchor final : public Copyable<EdgeAnchor> {
 public:
  // Read it freely; change it through setEdge, which wakes a settled anchor.
  Vec2 edge;

  EdgeAnchor() = default;
  explicit EdgeAnchor(Vec2 e) : edge(e) {}
  ~EdgeAnchor() override;
  void setEdge(Vec2 e);
  void onFrame() override;

 private:
  friend class Input;
  // The input's room moved: back into the walk.
  void roomMoved();
  void stopWatching();

  Vec2 mApplied{0, 0};  // UI units the object was moved by so far
  // The room and edge mApplied was worked out for: while they stay, there is nothing to do.
  const Input* mSettledFor = nullptr;
  std::uint64_t mSettledRoom = 0;
  Vec2 mSettledEdge{};
  // The input that wakes it while settled; a copy hangs elsewhere and watches nothing yet.
  struct Watch {
    Input* mInput = nullptr;
    Watch() = default;
    Watch(const Watch&) {}
    Watch& operator=(const Watch&) = delete;
  };
  Watch mWatch;
};

// A 3D box in the object's local units; the pointer hits it when enabled.
struct HitArea final : Copyable<HitArea> {
  bool usesFrames() const override { return false; }
  Vec3 center{};
  Vec3 size{};

  HitArea() = default;
  HitArea(Vec3 c, Vec3 s) : center(c), size(s) {}
  bool resetsInPlace() const override { return true; }
  void resetFrom(const Component& templ) override {
    const auto& t = static_cast<const HitArea&>(templ);
    resetStateFrom(t);
    center = t.center;
    size = t.size;
    mKeptBounds.mAt = 0;  // a copy works its own out
    mKeptReach.mAt = 0;
  }
  // The axis-aligned box that bounds it in world (UI) units.
  Box worldBounds() const;
  // A square about the centre's world place that surely holds worldBounds(): a cheap first test.
  Box reachXY() const;

  // False only when p lies surely outside worldBounds(); NaN never rules a point out.
  static bool mayContainXY(const Box& reach, Vec2 p) {
    return !(p.x < reach.mMin.x || p.x > reach.mMax.x || p.y < reach.mMin.y || p.y > reach.mMax.y);
  }
  bool mayContainXY(Vec2 p) const { return mayContainXY(holds(mKeptReach) ? mKeptReach.mBox : reachXY(), p); }
  // worldBounds().containsXY(p), the kept box read in place.
  bool containsXY(Vec2 p) const { return (holds(mKeptBounds) ? mKeptBounds.mBox : worldBounds()).containsXY(p); }

 private:
  // The last answer of each, kept while the box and every transform above it stay as they
  // were: taps and hit tests ask again and again of cards that have not moved.
  struct Kept {
    std::uint64_t mAt = 0;  // SceneObject::transformCount() when worked out; 0: none
    Vec3 mCenter{}, mSize{};
    Box mBox{};
    Kept() = default;
    Kept(const Kept&) {}  // a copy hangs elsewhere: it works its own out
    Kept& operator=(const Kept&) = delete;
  };
  bool holds(const Kept& k) const {
    return k.mAt != 0 && owner().hitsMovedAt() <= k.mAt && sameBits(k.mCenter, center) && sameBits(k.mSize, size);
  }
  static bool sameBits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  void keep(Kept& k, const Box& box) const;
  mutable Kept mKeptBounds, mKeptReach;
};

// A tap on the object runs the action.
struct Button final : Copyable<Button> {
  bool usesFrames() const override { return false; }
  std::function<void()> action;

  Button() = default;
  explicit Button(std::function<void()> a) : action(std::move(a)) {}
};

// Receives the taps that tap notifiers aim at its object.
struct TapReceiver final : Copyable<TapReceiver> {
  bool usesFrames() const override { return false; }
  std::function<void(SceneObject& tapped)> onTap;

  TapReceiver() = default;
  explicit TapReceiver(std::function<void(SceneObject&)> f) : onTap(std::move(f)) {}
};

// A tap on this object reaches the TapReceiver of target, with this object.
struct TapNotifier final : Copyable<TapNotifier> {
  bool usesFrames() const override { return false; }
  SceneObject* target = nullptr;

  TapNotifier() = default;
  explicit TapNotifier(SceneObject* t) : target(t) {}
  bool resetsInPlace() const override { return true; }
  void resetFrom(const Component& templ) override {
    resetStateFrom(templ);
    target = static_cast<const TapNotifier&>(templ).target;
  }
};

}  // namespace ft
