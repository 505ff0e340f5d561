// A named object of a screen's scene tree: transform, visibility, depth and components.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/object_pool.h"
#include "platform/rotation.h"
#include "platform/vec.h"

namespace ft {

class Scene;

class SceneObject {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  static void* operator new(std::size_t size) { return object_pool::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { object_pool::release(block, size); }

  const std::string& name() const { return mName; }
  void setName(std::string name) { mName = std::move(name); }
  Scene& scene() const { return *mScene; }

  SceneObject* parent() const { return mParent; }
  // A snapshot: safe to keep iterating while children are added or reparented.
  std::vector<SceneObject*> children() const;
  std::size_t childCount() const { return mChildren.size(); }
  // Without the snapshot's copy: for walks that change no tree.
  SceneObject* childAt(std::size_t i) const { return mChildren[i].get(); }
  // The first direct child of that name; objects waiting to be destroyed are skipped.
  SceneObject* child(std::string_view name) const;
  // A path of child names below this object: "root/face/back".
  SceneObject* find(std::string_view path) const;
  // This object or the first descendant of that name, depth first in child order.
  SceneObject* findInTree(std::string_view name);

  void setActive(bool on);
  bool activeSelf() const { return mActive; }
  bool isActiveInHierarchy() const;

  Vec3 localPosition() const { return mPosition; }
  void setLocalPosition(Vec3 p) {
    mPosition = p;
    touchTransform();
  }
  // Degrees, as set (not wrapped); tweens interpolate these values.
  Vec3 eulerAngles() const { return mEuler; }
  void setEulerAngles(Vec3 e) {
    mEuler = e;
    touchTransform();
  }
  float scale() const { return mScale; }
  void setScale(float s) {
    mScale = s;
    touchTransform();
  }

  // A count of the process's changes of local transforms and parents, and the count at this
  // object's last one. A value worked out through the parent chain at count N still holds
  // while every object on the chain has transformStamp() <= N (see transformSince).
  static std::uint64_t transformCount() { return sTransformCount.load(std::memory_order_relaxed); }
  std::uint64_t transformStamp() const { return mTransformStamp; }
  // True when this object or one above it changed its transform or parent after count n.
  bool transformSince(std::uint64_t n) const {
    for (const SceneObject* o = this; o; o = o->mParent)
      if (o->mTransformStamp > n) return true;
    return false;
  }
  // True while a value worked out at count `at` (not 0) still holds for this object's chain.
  // heldAt keeps the count it was last found to hold at: asked again before anything moves,
  // the answer takes no walk up the chain.
  bool keptHolds(std::uint64_t at, std::uint64_t& heldAt) const {
    const std::uint64_t now = transformCount();
    if (heldAt == now) return true;
    if (transformSince(at)) return false;
    heldAt = now;
    return true;
  }

  // Panel depth: higher draws on top. An object without its own depth draws with its
  // parent's, after it in child order (the parts of a card stay together).
  int depth() const { return mDepth.value_or(0); }
  bool hasOwnDepth() const { return mDepth.has_value(); }
  void setDepth(int d);
  int worldDepth() const;

  Vec3 worldPosition() const;
  // The last worldPosition() while it still holds, or none: a look that works out nothing.
  const Vec3* keptWorldPosition() const {
    return mWorldPositionAt != 0 && keptHolds(mWorldPositionAt, mWorldPositionHeldAt) ? &mWorldPosition : nullptr;
  }
  Rotation worldRotation() const;
  // The rotation of its own Euler angles. Inline up to the kept one: hit boxes ask at every level.
  const Rotation& localRotation() const {
    if (!mHasRotation || !sameEulerBits(mRotationOf, mEuler)) remakeRotation();
    return mRotation;
  }
  // Each angle in [0, 360).
  Vec3 worldEulerAngles() const { return worldRotation().toEuler(); }
  float worldScale() const;
  // A local point of this object in world (UI) units.
  Vec3 toWorld(Vec3 local) const;
  // A world (UI) point in this object's own frame: where a child must lie to show there.
  Vec3 toLocal(Vec3 world) const;
  void setWorldPosition(Vec3 world);

  // Moves this object under p. keepWorldPosition false keeps the local values;
  // true changes them so that the object stays where it is on screen.
  void setParent(SceneObject& p, bool keepWorldPosition);

  bool isDestroyed() const { return mDestroyed; }
  // Expires when the object is freed: lets holders of a pointer check it is still there.
  std::weak_ptr<const void> lifeGuard() const {
    if (!mLife) mLife = std::allocate_shared<const int>(object_pool::Allocator<int>(), 0);  // made when first asked for
    return mLife;
  }

  template <class C, class... A>
  C& addComponent(A&&... args) {
    auto c = std::make_unique<C>(std::forward<A>(args)...);
    C& ref = *c;
    attach(std::move(c), true);
    return ref;
  }
  // The first component that is a C. The last few answers are kept per type (components
  // are only ever added, and adding forgets them), since lookups repeat on every step.
  template <class C>
  C* get() const {
    const std::type_info* type = &typeid(C);
    for (const Found& f : mFound)
      if (f.mType == type) return static_cast<C*>(f.mComponent);
    C* hit = nullptr;
    if constexpr (std::is_final_v<C> && std::is_base_of_v<Component, C>) {
      // No kind derives from a final one: its own type is the only match, without a search.
      for (const auto& c : mComponents) {
        const Component& kind = *c;
        if (typeid(kind) == typeid(C)) {
          hit = static_cast<C*>(c.get());
          break;
        }
      }
    } else {
      for (const auto& c : mComponents)
        if ((hit = dynamic_cast<C*>(c.get()))) break;
    }
    remember(type, const_cast<void*>(static_cast<const void*>(hit)));
    return hit;
  }
  std::vector<Component*> components() const;
  // Without the snapshot's copy: for walks that call no code that may add components.
  std::size_t componentCount() const { return mComponents.size(); }
  bool hasFrameComponents() const { return mFrameComponents != 0; }
  Component* componentAt(std::size_t i) const { return mComponents[i].get(); }

  // Hit areas of this object and below, shown or not (destroyed ones until freed): a walk
  // for them passes by a subtree without any.
  std::size_t subtreeHitAreas() const { return mSubtreeHits; }
  // Where it holds hit areas: the last count at which it or an object above it changed its
  // transform or parent. A value worked out through the chain at count N still holds while this
  // is <= N, as transformSince(N) would answer, without the walk up (a hit test asks it of
  // every area it passes).
  std::uint64_t hitsMovedAt() const { return mHitsMovedAt; }

 private:
  friend class Scene;
  void attach(std::unique_ptr<Component> c, bool awake);
  // within: the child moves to another parent in the same scene (setParent), so a subtree with
  // nothing to run in the frame walk leaves the walk's list as it was.
  std::unique_ptr<SceneObject> detachChild(SceneObject& c, bool within = false);
  void adopt(std::unique_ptr<SceneObject> c, bool within = false);
  void setSceneRecursive(Scene& s);
  void touchTransform() {
    mTransformStamp = sTransformCount.fetch_add(1, std::memory_order_relaxed) + 1;
    // Most often a card, whose one hit area is its own.
    if (mSubtreeHits == 0) return;
    if (mSubtreeHits == mHitAreas) mHitsMovedAt = mTransformStamp;
    else noteHitsMoved(mTransformStamp);
  }
  // Stamps every object at or below this one that holds hit areas with count n.
  void noteHitsMoved(std::uint64_t n);
  void remember(const std::type_info* type, void* component) const {
    mFound[mNextFound] = Found{type, component};
    mNextFound = (mNextFound + 1) % mFound.size();
  }

  struct Found {
    const std::type_info* mType = nullptr;
    void* mComponent = nullptr;
  };

  static std::atomic<std::uint64_t> sTransformCount;
  Scene* mScene;
  std::uint64_t mTransformStamp = sTransformCount.fetch_add(1, std::memory_order_relaxed) + 1;
  std::string mName;
  SceneObject* mParent = nullptr;
  std::vector<std::unique_ptr<SceneObject>, object_pool::Allocator<std::unique_ptr<SceneObject>>> mChildren;
  std::vector<std::unique_ptr<Component>, object_pool::Allocator<std::unique_ptr<Component>>> mComponents;
  Vec3 mPosition{};
  Vec3 mEuler{};
  float mScale = 1;
  std::optional<int> mDepth;
  bool mActive = true;
  bool mDestroyed = false;
  bool mFoldedInWalk = false;  // its descendants are folded into its entry of the walk's snapshot
  mutable std::shared_ptr<const int> mLife;
  std::size_t mFrameComponents = 0;  // components that use frames
  std::size_t mHitAreas = 0;
  // Frame components and hit areas in this object and below: walks pass by subtrees without.
  std::size_t mSubtreeFrames = 0;
  std::size_t mSubtreeHits = 0;
  std::uint64_t mHitsMovedAt = 0;  // see hitsMovedAt
  // Noted in its scene's list of changes the hit lists have yet to take in (Scene::touchHits),
  // and, while they take them in, an object whose area leaves them.
  bool mHitTouched = false;
  bool mHitLeaving = false;
  // The walks (Scene::Walks) a change of this subtree may move.
  unsigned walkedParts() const { return (mSubtreeFrames != 0 ? 1u : 0u) | (mSubtreeHits != 0 ? 2u : 0u); }
  // As walkedParts, for a change that frees nothing (a move within the scene, a show or a hide):
  // only components with frames left to run count, since the walk's list holds no others.
  unsigned movedParts() const { return (hasFramesToRunBelow() ? 1u : 0u) | (mSubtreeHits != 0 ? 2u : 0u); }
  bool hasFramesToRunBelow() const;
  void addToSubtreeCounts(std::ptrdiff_t frames, std::ptrdiff_t hits);
  // Bits, not values: -0 and 0 make matrices that differ in the sign of a zero.
  static bool sameEulerBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  void remakeRotation() const;
  // The rotation of mEuler, made again when the angles' bits change.
  mutable Rotation mRotation;
  mutable Vec3 mRotationOf{};
  mutable bool mHasRotation = false;
  // The last worldPosition() and transformCount() then (0: none); see transformSince.
  mutable Vec3 mWorldPosition{};
  mutable std::uint64_t mWorldPositionAt = 0;
  // Likewise the last worldRotation(), while its own rotation is the one kept in mRotation.
  mutable Rotation mWorldRotation;
  mutable std::uint64_t mWorldRotationAt = 0;
  // transformCount() when each was last found to hold: while no transform anywhere has changed
  // since, it still does, without a walk up the chain.
  mutable std::uint64_t mWorldPositionHeldAt = 0;
  mutable std::uint64_t mWorldRotationHeldAt = 0;
  mutable std::array<Found, 4> mFound{};
  mutable std::size_t mNextFound = 0;
};

}  // namespace ft
