// Measures, world opacity and world bounds of the built-in components.
#include "platform/components.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/app.h"
#include "platform/input.h"
#include "platform/rotation.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace ft {

namespace {

bool sameBits(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

void EdgeAnchor::onFrame() {
  Screen* s = owner().scene().screen();
  if (!s || !s->hasApp()) return;
  Input& input = s->app().input();
  // Settled for the one input of the app its screen belongs to: only that input's room moves it.
  if (mSettledFor != &input || mSettledRoom != input.roomVersion() || !sameBits(mSettledEdge, edge)) {
    const EdgeRoom room = input.edgeRoom();
    const Vec2 want{edge.x < 0 ? edge.x * room.left : edge.x * room.right,
                    edge.y < 0 ? edge.y * room.bottom : edge.y * room.top};
    if (want.x != mApplied.x || want.y != mApplied.y) {
      // The room is in UI units; the object's position is in its parent's frame.
      const SceneObject* parent = owner().parent();
      const float scale = parent && parent->worldScale() != 0 ? parent->worldScale() : 1.0f;
      const Vec3 p = owner().localPosition();
      owner().setLocalPosition(
          Vec3{p.x + (want.x - mApplied.x) / scale, p.y + (want.y - mApplied.y) / scale, p.z});
      mApplied = want;
      return;
    }
    mSettledFor = &input;
    mSettledRoom = input.roomVersion();
    mSettledEdge = edge;
  }
  // Nothing to do until the room or the edge changes, and each wakes it.
  if (!mWatch.mInput) {
    mWatch.mInput = &input;
    input.watchRoom(*this);
  }
  idleUntilWoken();
}

EdgeAnchor::~EdgeAnchor() { stopWatching(); }

void EdgeAnchor::stopWatching() {
  if (mWatch.mInput) mWatch.mInput->unwatchRoom(*this);
  mWatch.mInput = nullptr;
}

void EdgeAnchor::setEdge(Vec2 e) {
  if (sameBits(e, edge)) return;
  edge = e;
  stopWatching();
  wakeFrames();
}

void EdgeAnchor::roomMoved() {
  mWatch.mInput = nullptr;
  wakeFrames();
}

float Label::measuredWidth() const {
  return owner().scene().textMeasurer().measure(text, fontSize).width * widthScale;
}

float Label::measuredHeight() const {
  return owner().scene().textMeasurer().measure(text, fontSize).height;
}

float worldOpacity(const SceneObject& obj) {
  float a = 1;
  for (const SceneObject* o = &obj; o; o = o->parent())
    if (const auto* op = o->get<Opacity>()) a *= op->alpha;
  return a;
}

void HitArea::keep(Kept& k, const Box& box) const {
  k.mAt = SceneObject::transformCount();
  k.mCenter = center;
  k.mSize = size;
  k.mBox = box;
}

Box HitArea::worldBounds() const {
  if (holds(mKeptBounds)) return mKeptBounds.mBox;
  // The chain once, not once per corner: the same sums as toWorld, in its order.
  constexpr std::size_t MAX_CHAIN = 24;
  struct Frame {
    const Rotation* mRotation;
    float mScale;
    Vec3 mPosition;
  };
  std::array<Frame, MAX_CHAIN> chain;
  std::size_t levels = 0;
  for (const SceneObject* o = &owner(); o && levels < MAX_CHAIN; o = o->parent())
    chain[levels++] = Frame{&o->localRotation(), o->scale(), o->localPosition()};
  const SceneObject* beyond = &owner();
  for (std::size_t i = 0; i < levels && beyond; ++i) beyond = beyond->parent();

  Vec3 h = size * 0.5f;
  Box box{};
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    Vec3 w{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
           center.z + ((i & 4) ? h.z : -h.z)};
    for (std::size_t l = 0; l < levels; ++l) w = chain[l].mRotation->apply(w * chain[l].mScale) + chain[l].mPosition;
    if (beyond) w = beyond->toWorld(w);
    if (first) {
      box = Box{w, w};
      first = false;
    } else {
      box.mMin = Vec3{std::min(box.mMin.x, w.x), std::min(box.mMin.y, w.y), std::min(box.mMin.z, w.z)};
      box.mMax = Vec3{std::max(box.mMax.x, w.x), std::max(box.mMax.y, w.y), std::max(box.mMax.z, w.z)};
    }
  }
  keep(mKeptBounds, box);
  return box;
}

Box HitArea::reachXY() const {
  if (holds(mKeptReach)) return mKeptReach.mBox;
  // Every corner lies within |half size| x world scale of the centre's world place; the margin
  // covers the rounding of both computations many times over.
  Vec3 c = center;
  float scale = 1;
  for (const SceneObject* o = &owner(); o; o = o->parent()) {
    c = o->localRotation().apply(c * o->scale()) + o->localPosition();
    scale *= std::fabs(o->scale());
  }
  const float r = length(size * 0.5f) * scale;
  const float reach = r + 0.5f + 1e-3f * (std::fabs(c.x) + std::fabs(c.y) + r);
  const Box box{{c.x - reach, c.y - reach, 0}, {c.x + reach, c.y + reach, 0}};
  keep(mKeptReach, box);
  return box;
}

}  // namespace ft
