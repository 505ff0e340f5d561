// One screen's tree of scene objects, its templates, hit testing and deferred destroys.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene_object.h"
#include "platform/text_measurer.h"

namespace ft {

class Screen;
struct HitArea;

class Scene {
 public:
  explicit Scene(const TextMeasurer* measurer = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The unnamed top of the tree; layouts put their objects below it.
  SceneObject& root() { return *mRoot; }
  // Where templates live: never drawn, hit, found by findAnywhere or given frames.
  SceneObject& templates() { return *mTemplates; }

  // The first object of that name in the tree (inactive ones included), depth first.
  SceneObject* findAnywhere(std::string_view name) const;
  SceneObject* findTemplate(std::string_view name) const;

  SceneObject& create(std::string name, SceneObject& parent);
  // A deep copy of templ (components cloned) as the last child of parent.
  SceneObject& instantiate(const SceneObject& templ, SceneObject& parent);
  // Marks obj and its subtree destroyed now; they are freed at the step's safe point.
  void destroy(SceneObject& obj);
  // As destroy, but at the safe point obj is kept whole instead of freed, for reuse to hand out
  // as a copy of templ. Its components go there as in a free: their destructors run and every
  // life guard of the subtree expires, so holders of a weak reference see the object gone. Only
  // plain-data kinds (resetsInPlace), whose teardown nothing sees, stay, for reuse to reset.
  void destroyToKeep(SceneObject& obj, const SceneObject& templ);
  // A kept copy of templ made again into exactly what instantiate(templ, parent) gives, or none
  // when no copy of templ is kept. Spares the objects' allocation, names and teardown.
  SceneObject* reuse(const SceneObject& templ, SceneObject& parent);
  std::size_t keptCount() const { return mKept.size(); }

  // The topmost active object whose enabled hit area holds the point (UI units).
  SceneObject* hitTest(Vec2 point) const;

  // Hit tests of many points against the scene as it stands, answered as hitTest would, with
  // each hit area's bounds worked out at most once. Only while nothing in the scene changes.
  class HitTester {
   public:
    SceneObject* at(Vec2 point);

   private:
    friend class Scene;
    struct Entry {
      SceneObject* mObject;
      const HitArea* mArea;
      int mKnown = 0;  // 1: mReach, 2: mBounds too
      Box mReach{}, mBounds{};
    };
    std::vector<Entry> mEntries;
  };
  HitTester hitTester() const;
  // The objects with a hit area active below the root (the root's own flag is not read, as in
  // hitTest), in tree order, into out (cleared first):
  // the list hitTest keeps between changes, so a look at it costs no walk of its own.
  void hitObjectsInTreeOrder(std::vector<SceneObject*>& out) const;
  // Active objects in drawing order: by world depth, then tree order. The renderer walks this.
  std::vector<SceneObject*> drawOrder() const;
  // Active objects below the root in tree order, depth first; kept until the tree changes.
  const std::vector<SceneObject*>& activeObjects() const;
  // Moves at every change of the tree's shape, visibility, depths and components: the walks
  // above are cached and made again only when it moved. Versions are drawn from one count for
  // all scenes, so a version never names the state of another scene.
  std::uint64_t version() const { return mVersion; }
  // Moves only at changes of shape: objects made, moved or destroyed, components added.
  std::uint64_t shapeVersion() const { return mShapeVersion; }
  // Names this scene among all made in the process: a new screen's scene may take the
  // address of the one before it.
  std::uint64_t serial() const { return mSerial; }

  // Loop phases (App::step): starts and frames of components, then the safe point.
  void runFrames();
  void startAll();
  void collectDestroyed();
  bool hasPendingDestroys() const { return !mDoomed.empty(); }

  const TextMeasurer& textMeasurer() const { return *mMeasurer; }
  Screen* screen() const { return mScreen; }
  void setScreen(Screen* s) { mScreen = s; }

 private:
  friend class SceneObject;
  friend class Component;
  struct HitEntry {
    SceneObject* mObject;
    const HitArea* mArea;
  };
  static std::uint64_t nextVersion();
  // Called before every change of the tree: a frame walk in progress keeps the tree as it was.
  // below: the change may alter which objects below it are active (the parent of an object
  // shown, hidden, given a component or destroyed; the parent a child leaves or joins).
  void willChange(const SceneObject* below) {
    if (!mWalking) return;
    if (!mHasWalkSnapshot) takeWalkSnapshot();
    if (mFoldedCount != 0) unfoldAbove(below);
  }
  // What a change may move, of the walks kept between steps.
  enum Walks : unsigned { NO_WALKS = 0, FRAME_WALK = 1, HIT_WALK = 2 };
  // After it; walks: the change may move frame components (FRAME_WALK) or hit areas (HIT_WALK).
  void noteChange(unsigned walks) {
    mVersion = nextVersion();
    if (walks & FRAME_WALK) mFrameWalkVersion = mVersion;
    if (walks & HIT_WALK) mHitWalkVersion = mVersion;
  }
  // A hide: the hit order keeps its order, less what was hidden, without a walk of the tree.
  void noteHide(unsigned walks) {
    noteChange(walks & ~static_cast<unsigned>(HIT_WALK));
    if (walks & HIT_WALK) mHitHideVersion = mVersion;
  }
  void noteShapeChange(unsigned walks) {
    noteChange(walks);
    mShapeVersion = mVersion;
  }
  // After a change of which objects are active: shown, hidden, moved, made or destroyed.
  void noteActiveSetChange() { mActiveSetVersion = mVersion; }
  void takeWalkSnapshot();
  struct WalkEntry;
  static void snapshotOf(SceneObject& obj, std::vector<WalkEntry>& out, std::size_t& folded);
  // Lists what a fold at or above obj left out, as it still is: nothing in it has changed yet.
  void unfoldAbove(const SceneObject* obj);
  // The walks, made again when the version moved since they were made.
  void refreshDrawOrder() const;
  void refreshHitOrder() const;
  void refreshLive();
  // One component's start and frame in the walk.
  void runFrameOf(SceneObject& o, Component& c);
  // One object's components in the frame walk once the tree has changed since walked.
  void runFramesOf(SceneObject& o);

  std::unique_ptr<SceneObject> copyTree(const SceneObject& from, std::vector<Component*>& made);
  // A part of a reused copy to clone from the template once the whole copy is known to fit.
  struct PendingClone {
    SceneObject* mObject;
    std::size_t mSlot;  // in the object's components, as the refit left them
    const Component* mTemplate;
    std::size_t mMade;  // in the list of parts to awake
  };
  // What copyTree sets, where the kept copy has the template's names and children (false, the
  // copy to be freed, where it has not).
  bool refitTree(SceneObject& to, const SceneObject& from, std::vector<Component*>& made,
                 std::vector<PendingClone>& pending);
  // One object's own fields and components; its frame components.
  static std::size_t refitParts(SceneObject& to, const SceneObject& from, std::vector<Component*>& made,
                                std::vector<PendingClone>& pending);
  static void stripForKeeping(SceneObject& obj);
  struct Kept {
    const SceneObject* mTemplate;
    std::unique_ptr<SceneObject> mObject;
  };
  static void markDestroyedTree(SceneObject& obj);
  static void collectActive(const SceneObject& obj, std::vector<SceneObject*>& out);
  struct LiveEntry {
    SceneObject* mObject;
    Component* mComponent;
  };
  static void collectLive(const SceneObject& obj, std::vector<LiveEntry>& out);
  static void collectHits(const SceneObject& obj, std::vector<HitEntry>& out);

  std::unique_ptr<SceneObject> mRoot;
  std::unique_ptr<SceneObject> mTemplates;
  std::vector<SceneObject*> mDoomed;
  // Doomed objects to keep at the safe point, and those kept there, detached and stripped.
  std::vector<std::pair<SceneObject*, const SceneObject*>> mToKeep;
  std::vector<Kept> mKept;
  // reuse's working lists, kept to spare their allocations.
  std::vector<Component*> mRefitMade;
  std::vector<PendingClone> mRefitPending;
  const TextMeasurer* mMeasurer;
  Screen* mScreen = nullptr;
  std::uint64_t mVersion = nextVersion();
  std::uint64_t mShapeVersion = mVersion;
  std::uint64_t mSerial = mVersion;
  // The last changes that may move frame components, and hit areas: a card's hit area turned
  // off leaves the frame walk's list as it was.
  std::uint64_t mFrameWalkVersion = mVersion;
  std::uint64_t mHitWalkVersion = mVersion;
  std::uint64_t mActiveSetVersion = mVersion;  // the last change of which objects are active
  mutable std::uint64_t mActiveVersion = 0;
  mutable std::vector<SceneObject*> mActive;  // tree order
  mutable std::uint64_t mDrawVersion = 0;
  mutable std::vector<SceneObject*> mDrawOrder;
  mutable std::uint64_t mHitVersion = 0;
  mutable std::vector<HitEntry> mHitOrder;  // topmost first
  // The sorts' working lists, kept to spare an allocation each time.
  mutable std::vector<std::pair<int, SceneObject*>> mDrawKeyed;
  mutable std::vector<std::pair<int, HitEntry>> mHitKeyed;
  std::uint64_t mLiveVersion = 0;
  // The frame components of active objects that have frames to run, in tree order and each
  // object's component order. Those that stop having any in a walk leave it after the walk,
  // so moving a subtree with nothing to run (a card at rest) leaves it as it is.
  std::vector<LiveEntry> mLive;
  bool mWentIdle = false;  // a component of this walk has nothing more to run
  // The frame walk: the active objects as they were when it began, taken at its first change.
  // Below an object whose subtree held no frame components but its own, the active objects are
  // folded into its entry; they are listed (unfolded) before the first change among them, since
  // only a component added there can give them anything to run.
  struct WalkEntry {
    SceneObject* mObject;
    bool mFolded;
  };
  bool mWalking = false;
  bool mHasWalkSnapshot = false;
  std::vector<WalkEntry> mWalkSnapshot;
  std::size_t mFoldedCount = 0;
  std::size_t mWalkAt = 0;  // the entry the walk is at, once it goes over the snapshot

  // A change of depths above hit areas only: the hit order is sorted again from the same areas.
  void noteHitDepthChange() {
    mVersion = nextVersion();
    mHitDepthVersion = mVersion;
  }
  std::uint64_t mHitDepthVersion = mVersion;
  mutable std::uint64_t mHitSortVersion = 0;
  mutable std::vector<HitEntry> mHitTreeOrder;  // the hit areas in tree order, as collected
  // The last hide above hit areas, and the one the hit lists were filtered for.
  std::uint64_t mHitHideVersion = mVersion;
  mutable std::uint64_t mHitShownVersion = mVersion;
  // Active here and in every ancestor below the root, as the collecting walk requires.
  bool shownBelowRoot(const SceneObject& obj) const;

  // The hit lists as a walk and sort made now would give them, but for the subtrees noted since
  // in mHitTouched: only a change at or above an area moves it, so the next hit test takes those
  // subtrees' areas out and puts them back as they are then, without a walk of the whole tree.
  bool hitListsFresh() const {
    return mHitVersion == mHitWalkVersion && mHitSortVersion == mHitDepthVersion && mHitShownVersion == mHitHideVersion;
  }
  // Notes a change at obj (a show, hide, move, depth or a copy hung in) that may move the hit
  // areas below it; false where the lists are to be walked again anyway or too many are noted.
  bool touchHits(SceneObject& obj);
  unsigned hitsTouching(SceneObject& obj, unsigned walks) {
    return (walks & HIT_WALK) && touchHits(obj) ? walks & ~static_cast<unsigned>(HIT_WALK) : walks;
  }
  // Forgets the noted subtrees: the lists are walked again. Before any of them may be freed.
  void dropHitTouches();
  void forgetHitTouches() const;
  // Takes the areas at or below obj out of fresh lists, for its destroy.
  void dropHitsBelow(const SceneObject& obj);
  // Takes the noted subtrees into fresh lists.
  void mendHits() const;
  // Active, not destroyed, here and in every ancestor, up to the root itself.
  bool inHitWalk(const SceneObject& obj) const;
  // Past this many noted subtrees between two hit tests (a deal), a walk costs less.
  static constexpr std::size_t MAX_HIT_TOUCHES = 4;
  mutable std::vector<SceneObject*> mHitTouched;
  mutable std::vector<HitEntry> mHitJoining;  // mendHits' working list
};

}  // namespace ft
