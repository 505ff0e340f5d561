// Scene objects: tree, transform and components.
#include "platform/scene_object.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

#include "platform/components.h"
#include "platform/scene.h"

namespace ft {

// Changes the nodes of a scene tree, works out their world values and keeps the owning scene's
// cached walks in step. A change of visibility, depth, components or children first calls the
// scene's willChange, then alters the tree, then notes which walks may have moved. Counts of frame
// components and hit areas are summed up to the top of the tree, so a change can leave out walks
// it cannot affect. World position and rotation come through the parent chain and are kept against
// a process-wide count of transform changes.
std::atomic<std::uint64_t> SceneObject::sTransformCount{0};

SceneObject::SceneObject(Scene& scene, std::string name) : mScene(&scene), mName(std::move(name)) {}

// Components go before children, so that a component's destructor still sees its parts.
SceneObject::~SceneObject() {
  mComponents.clear();
  mChildren.clear();
}

std::vector<SceneObject*> SceneObject::children() const {
  std::vector<SceneObject*> out;
  out.reserve(mChildren.size());
  for (const auto& c : mChildren) out.push_back(c.get());
  return out;
}

SceneObject* SceneObject::child(std::string_view name) const {
  for (const auto& c : mChildren)
    // The last letter first: siblings' names most often share their start ("card3", "card4").
    if (!c->mDestroyed && c->mName.size() == name.size() && (name.empty() || c->mName.back() == name.back()) &&
        c->mName == name)
      return c.get();
  return nullptr;
}

// Each turn takes one name off the front of the path and steps down to that child. An empty path
// gives this object, a missing part gives null, and "face/" finds the same object as "face", since
// nothing is left after the slash.
SceneObject* SceneObject::find(std::string_view path) const {
  const SceneObject* at = this;
  while (at && !path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    at = at->child(part);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

// A destroyed object hides its whole subtree from the search, while an inactive one is still
// looked through.
SceneObject* SceneObject::findInTree(std::string_view name) {
  if (mDestroyed) return nullptr;
  if (mName == name) return this;
  for (const auto& c : mChildren)
    if (SceneObject* hit = c->findInTree(name)) return hit;
  return nullptr;
}

void SceneObject::setActive(bool on) {
  if (mActive == on) return;
  mScene->willChange(mParent);
  mActive = on;
  const unsigned walks = movedParts();
  // left differs from walks only where the scene noted this subtree for mending, which covers a
  // hide as well. Otherwise a hide goes through noteHide, so that it does not mark the hit areas
  // for a new walk.
  const unsigned left = mScene->hitsTouching(*this, walks);
  if (on || left != walks) mScene->noteChange(left);
  else mScene->noteHide(walks);
  mScene->noteActiveSetChange();
}

void SceneObject::setDepth(int d) {
  // An unset depth equals no number, so setDepth(0) on such an object is a change: a child that
  // took 5 from its parent has a world depth of 0 afterwards.
  if (mDepth == d) return;
  mScene->willChange(nullptr);
  mDepth = d;
  if (mSubtreeHits != 0 && !mScene->touchHits(*this)) mScene->noteHitDepthChange();
  else mScene->noteChange(Scene::NO_WALKS);
}

void SceneObject::addToSubtreeCounts(std::ptrdiff_t frames, std::ptrdiff_t hits) {
  for (SceneObject* o = this; o; o = o->mParent) {
    o->mSubtreeFrames = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(o->mSubtreeFrames) + frames);
    o->mSubtreeHits = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(o->mSubtreeHits) + hits);
  }
}

void SceneObject::noteHitsMoved(std::uint64_t n) {
  // An object with no hit area of its own gets no stamp, but the walk still passes through it to
  // reach those below.
  if (mHitAreas != 0) mHitsMovedAt = n;
  if (mSubtreeHits == mHitAreas) return;
  for (const auto& c : mChildren)
    if (c->mSubtreeHits != 0) c->noteHitsMoved(n);
}

bool SceneObject::isActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->mParent)
    if (!o->mActive) return false;
  return true;
}

int SceneObject::worldDepth() const {
  for (const SceneObject* o = this; o; o = o->mParent)
    if (o->mDepth) return *o->mDepth;
  return 0;
}


void SceneObject::remakeRotation() const {
  mRotation = Rotation::fromEuler(mEuler);
  mRotationOf = mEuler;
  mHasRotation = true;
}

Rotation SceneObject::worldRotation() const {
  // Angles are set through the transform, save where a copy is fitted, which forgets mRotation.
  if (mWorldRotationAt != 0 && mHasRotation && sameEulerBits(mRotationOf, mEuler) &&
      keptHolds(mWorldRotationAt, mWorldRotationHeldAt))
    return mWorldRotation;
  const Rotation& local = localRotation();
  mWorldRotation = mParent ? mParent->worldRotation() * local : local;
  // The count is at least 1 here, since constructing an object advances it; that leaves 0 free to
  // mean that nothing is kept.
  mWorldRotationAt = mWorldRotationHeldAt = transformCount();
  return mWorldRotation;
}

float SceneObject::worldScale() const { return mParent ? mParent->worldScale() * mScale : mScale; }

Vec3 SceneObject::toWorld(Vec3 local) const {
  // Scale first, then rotation, then offset, level by level to the top. Under an unrotated top
  // object at x 10 with scale 2, a local x of 3 gives 3 * 2 + 10 = 16.
  Vec3 p = localRotation().apply(local * mScale) + mPosition;
  return mParent ? mParent->toWorld(p) : p;
}

Vec3 SceneObject::worldPosition() const {
  if (mWorldPositionAt != 0 && keptHolds(mWorldPositionAt, mWorldPositionHeldAt)) return mWorldPosition;
  mWorldPosition = mParent ? mParent->toWorld(mPosition) : mPosition;
  mWorldPositionAt = mWorldPositionHeldAt = transformCount();
  return mWorldPosition;
}

Vec3 SceneObject::toLocal(Vec3 world) const {
  const float s = worldScale();
  // Undoes toWorld in reverse order. Scales are single numbers, so the whole chain's product can
  // be divided out at once after the rotation: with the top object at x 10 and scale 2, world x 16
  // gives (16 - 10) * 0.5 = 3. A zero scale cannot be undone, and the offset is returned
  // undivided.
  const Vec3 rel = worldRotation().inverse().apply(world - worldPosition());
  return s != 0 ? rel * (1.0f / s) : rel;
}

void SceneObject::setWorldPosition(Vec3 world) {
  mPosition = mParent ? mParent->toLocal(world) : world;
  touchTransform();
}

void SceneObject::setParent(SceneObject& p, bool keepWorldPosition) {
  if (&p == mParent || mDestroyed || !mParent) return;
  for (const SceneObject* o = &p; o; o = o->mParent)
    if (o == this) return;  // never under itself
  // The world values must be read before detachChild cuts the parent link, as they are worked out
  // through the old chain.
  Vec3 worldPos = worldPosition();
  Rotation worldRot = worldRotation();
  bool oldFrameUnrotated = mParent->worldRotation().isIdentity();
  float worldS = worldScale();
  const bool within = p.mScene == mScene;
  std::unique_ptr<SceneObject> self = mParent->detachChild(*this, within);
  p.adopt(std::move(self), within);
  if (!keepWorldPosition) return;
  Rotation parentRot = p.worldRotation();
  // Between unrotated frames the angles stay as they were set, unwrapped.
  if (!(oldFrameUnrotated && parentRot.isIdentity())) mEuler = (parentRot.inverse() * worldRot).toEuler();
  float ps = p.worldScale();
  // A world scale of 2 under a parent of world scale 4 becomes a local 0.5, which keeps the size
  // on screen.
  mScale = ps != 0 ? worldS / ps : worldS;
  setWorldPosition(worldPos);  // touches the transform
}

std::vector<Component*> SceneObject::components() const {
  std::vector<Component*> out;
  for (const auto& c : mComponents) out.push_back(c.get());
  return out;
}

void SceneObject::attach(std::unique_ptr<Component> c, bool awake) {
  Component& ref = *c;
  mScene->willChange(mParent);
  ref.mOwner = this;
  ref.mUsesFrames = ref.usesFrames();
  if (ref.mUsesFrames) ++mFrameComponents;
  const bool isHitArea = typeid(ref) == typeid(HitArea);  // final: no kind of it but itself
  if (isHitArea) ++mHitAreas;
  addToSubtreeCounts(ref.mUsesFrames ? 1 : 0, isHitArea ? 1 : 0);
  mComponents.push_back(std::move(c));
  // Kept answers include misses: a null remembered for this type would otherwise hide the
  // component just added.
  mFound.fill(Found{});
  mScene->noteShapeChange((ref.mUsesFrames ? Scene::FRAME_WALK : Scene::NO_WALKS) |
                          (isHitArea ? Scene::HIT_WALK : Scene::NO_WALKS));
  // Runs last, when the component has its owner, is counted and listed, and the walks are marked
  // as changed.
  if (awake) ref.onAwake();
}

bool SceneObject::hasFramesToRunBelow() const {
  if (mSubtreeFrames == 0) return false;
  if (mFrameComponents != 0)
    for (const auto& c : mComponents)
      if (c->hasFramesToRun()) return true;
  // Equal counts mean that the frame components are all this object's own, and those were just
  // asked, so the children need no visit.
  if (mSubtreeFrames == mFrameComponents) return false;
  for (const auto& c : mChildren)
    if (c->mSubtreeFrames != 0 && c->hasFramesToRunBelow()) return true;
  return false;
}

// c must be a direct child of this object; setParent ensures it by calling this on the object's
// own parent.
std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject& c, bool within) {
  auto it = std::find_if(mChildren.begin(), mChildren.end(),
                         [&](const std::unique_ptr<SceneObject>& p) { return p.get() == &c; });
  mScene->willChange(this);
  std::unique_ptr<SceneObject> out = std::move(*it);
  mChildren.erase(it);
  out->mParent = nullptr;
  out->touchTransform();
  // The detached subtree keeps its own counts and only the old ancestors lose them, so adopt can
  // add the same numbers to the new ones.
  addToSubtreeCounts(-static_cast<std::ptrdiff_t>(out->mSubtreeFrames), -static_cast<std::ptrdiff_t>(out->mSubtreeHits));
  unsigned walks = within ? out->movedParts() : out->walkedParts();
  if (within) walks = mScene->hitsTouching(*out, walks);
  // A destroyed object's areas left fresh lists at its destroy; out to another scene, the
  // lists are made again.
  else if (out->mDestroyed && mScene->hitListsFresh()) walks &= ~static_cast<unsigned>(Scene::HIT_WALK);
  else mScene->dropHitTouches();
  mScene->noteShapeChange(walks);
  mScene->noteActiveSetChange();
  return out;
}

void SceneObject::adopt(std::unique_ptr<SceneObject> c, bool within) {
  mScene->willChange(this);
  c->mParent = this;
  c->touchTransform();
  // Read before setSceneRecursive overwrites the child's scene, because the choice between
  // dropping and noting hit touches below still depends on it.
  const bool fromElsewhere = c->mScene != mScene;
  if (fromElsewhere) c->setSceneRecursive(*mScene);
  addToSubtreeCounts(static_cast<std::ptrdiff_t>(c->mSubtreeFrames), static_cast<std::ptrdiff_t>(c->mSubtreeHits));
  unsigned walked = within ? c->movedParts() : c->walkedParts();
  mChildren.push_back(std::move(c));
  // One from another scene may be noted there: the lists here are made again.
  if (fromElsewhere) mScene->dropHitTouches();
  else walked = mScene->hitsTouching(*mChildren.back(), walked);
  mScene->noteShapeChange(walked);
  mScene->noteActiveSetChange();
}

void SceneObject::setSceneRecursive(Scene& s) {
  mScene = &s;
  for (auto& c : mChildren) c->setSceneRecursive(s);
}

}  // namespace ft
