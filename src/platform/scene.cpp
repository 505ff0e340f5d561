// A screen's scene: creation, template copies, deferred destroys, hit tests and frames.
#include "platform/scene.h"

#include <algorithm>
#include <atomic>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/components.h"

namespace ft {

namespace {

// Room for the components of a copy made at once, fresh or reused: a card's, about thirty.
constexpr std::size_t COPY_COMPONENTS_RESERVED = 32;

const FixedTextMeasurer& fixedMeasurer() {
  static const FixedTextMeasurer m;
  return m;
}

}  // namespace

std::uint64_t Scene::nextVersion() {
  // SceneObject::walkedParts speaks these bits without the scene's header.
  static_assert(FRAME_WALK == 1 && HIT_WALK == 2);
  static std::atomic<std::uint64_t> count{0};
  return count.fetch_add(1, std::memory_order_relaxed) + 1;
}

// The walks test each child before descending: most children (the parts of a card) are passed by.
void Scene::collectActive(const SceneObject& obj, std::vector<SceneObject*>& out) {
  if (!obj.mActive || obj.mDestroyed) return;
  out.push_back(const_cast<SceneObject*>(&obj));
  for (const auto& c : obj.mChildren)
    if (c->mActive && !c->mDestroyed) collectActive(*c, out);
}

void Scene::collectLive(const SceneObject& obj, std::vector<LiveEntry>& out) {
  if (!obj.mActive || obj.mDestroyed || obj.mSubtreeFrames == 0) return;
  // A started component whose onFrame is the empty one has nothing left to do in the walk.
  if (obj.hasFrameComponents())
    for (const auto& c : obj.mComponents)
      if (c->hasFramesToRun())
        out.push_back(LiveEntry{const_cast<SceneObject*>(&obj), c.get()});
  // A card's frame component sits on its top object: its many parts hold none.
  if (obj.mSubtreeFrames == obj.mFrameComponents) return;
  for (const auto& c : obj.mChildren)
    if (c->mSubtreeFrames != 0 && c->mActive && !c->mDestroyed) collectLive(*c, out);
}

void Scene::collectHits(const SceneObject& obj, std::vector<HitEntry>& out) {
  if (!obj.mActive || obj.mDestroyed || obj.mSubtreeHits == 0) return;
  // Most objects on the way (the containers) hold none of their own: no lookup.
  if (obj.mHitAreas != 0)
    if (const HitArea* area = obj.get<HitArea>()) out.push_back(HitEntry{const_cast<SceneObject*>(&obj), area});
  if (obj.mSubtreeHits == obj.mHitAreas) return;
  for (const auto& c : obj.mChildren)
    if (c->mSubtreeHits != 0 && c->mActive && !c->mDestroyed) collectHits(*c, out);
}

bool Scene::shownBelowRoot(const SceneObject& obj) const {
  for (const SceneObject* o = &obj; o && o != mRoot.get(); o = o->mParent)
    if (!o->mActive) return false;
  return true;
}

bool Scene::inHitWalk(const SceneObject& obj) const {
  const SceneObject* o = &obj;
  for (; o && o != mRoot.get(); o = o->mParent)
    if (!o->mActive || o->mDestroyed) return false;
  return o != nullptr;
}

bool Scene::touchHits(SceneObject& obj) {
  // The root's own activity is not the walk's: its children are walked whatever it is.
  if (&obj == mRoot.get() || !hitListsFresh()) return false;
  // Nothing of a destroyed subtree is listed (destroy takes it out) or ever will be.
  if (obj.mDestroyed || obj.mHitTouched) return true;
  if (mHitTouched.size() == MAX_HIT_TOUCHES) {
    dropHitTouches();
    return false;
  }
  obj.mHitTouched = true;
  mHitTouched.push_back(&obj);
  return true;
}

void Scene::dropHitTouches() {
  if (mHitTouched.empty()) return;
  forgetHitTouches();
  // What was noted is not in the lists: they are made again.
  noteChange(HIT_WALK);
}

namespace {

std::size_t levelsBelowTop(const SceneObject* o) {
  std::size_t n = 0;
  for (; o->parent(); o = o->parent()) ++n;
  return n;
}

// Of two children of `parent`, whether a comes first.
bool siblingBefore(const SceneObject& parent, const SceneObject* a, const SceneObject* b) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    const SceneObject* c = parent.childAt(i);
    if (c == a) return true;
    if (c == b) return false;
  }
  return false;
}

// Whether a comes before b in the tree's depth-first order (an object before its descendants).
bool treeBefore(const SceneObject* a, const SceneObject* b) {
  if (a == b) return false;
  if (const SceneObject* parent = a->parent(); parent && parent == b->parent())
    return siblingBefore(*parent, a, b);  // two cards of one hand: no walk up
  std::size_t la = levelsBelowTop(a), lb = levelsBelowTop(b);
  for (; la > lb; --la) {
    a = a->parent();
    if (a == b) return false;  // b above a
  }
  for (; lb > la; --lb) {
    b = b->parent();
    if (b == a) return true;  // a above b
  }
  while (a->parent() != b->parent()) {
    a = a->parent();
    b = b->parent();
  }
  return siblingBefore(*a->parent(), a, b);
}

}  // namespace

void Scene::dropHitsBelow(const SceneObject& obj) {
  if (!inHitWalk(obj)) return;
  const auto below = [&obj](const HitEntry& e) {
    for (const SceneObject* o = e.mObject; o; o = o->mParent)
      if (o == &obj) return true;
    return false;
  };
  std::erase_if(mHitTreeOrder, below);
  std::erase_if(mHitOrder, below);
}

void Scene::mendHits() const {
  // Out go the areas at or below a noted object, as the tree now has them: an area whose chain
  // holds no noted object is where it was, as it was.
  // Most often each is a card, whose one area is its own: the only one it can take out.
  const bool ownAreasOnly = std::all_of(mHitTouched.begin(), mHitTouched.end(),
                                        [](const SceneObject* o) { return o->mSubtreeHits == o->mHitAreas; });
  for (const HitEntry& e : mHitTreeOrder) {
    if (ownAreasOnly) {
      e.mObject->mHitLeaving = e.mObject->mHitTouched;
      continue;
    }
    for (SceneObject* o = e.mObject; o; o = o->mParent)
      if (o->mHitTouched) {
        e.mObject->mHitLeaving = true;
        break;
      }
  }
  std::erase_if(mHitOrder, [](const HitEntry& e) { return e.mObject->mHitLeaving; });
  std::erase_if(mHitTreeOrder, [](const HitEntry& e) {
    if (!e.mObject->mHitLeaving) return false;
    e.mObject->mHitLeaving = false;
    return true;
  });
  // In again, for each noted object not below another, what it now holds in the walk.
  for (SceneObject* root : mHitTouched) {
    bool below = false;
    for (const SceneObject* o = root->mParent; o && !below; o = o->mParent) below = o->mHitTouched;
    if (below || !inHitWalk(*root)) continue;
    mHitJoining.clear();
    collectHits(*root, mHitJoining);
    if (mHitJoining.empty()) continue;
    // Its areas follow each other in tree order, none of them listed: a block where the
    // objects before the subtree end.
    const auto at = std::partition_point(mHitTreeOrder.begin(), mHitTreeOrder.end(),
                                         [root](const HitEntry& e) { return treeBefore(e.mObject, root); });
    mHitTreeOrder.insert(at, mHitJoining.begin(), mHitJoining.end());
    // The hit order is by world depth, then tree order, both from the top down.
    for (const HitEntry& joining : mHitJoining) {
      const int depth = joining.mObject->worldDepth();
      const auto place = std::partition_point(mHitOrder.begin(), mHitOrder.end(), [&](const HitEntry& e) {
        const int d = e.mObject->worldDepth();
        return d > depth || (d == depth && treeBefore(joining.mObject, e.mObject));
      });
      mHitOrder.insert(place, joining);
    }
  }
  forgetHitTouches();
}

void Scene::forgetHitTouches() const {
  for (SceneObject* o : mHitTouched) o->mHitTouched = false;
  mHitTouched.clear();
}

const std::vector<SceneObject*>& Scene::activeObjects() const {
  // Depths and components leave the list as it was.
  if (mActiveVersion != mActiveSetVersion) {
    mActive.clear();
    for (const auto& c : mRoot->mChildren) collectActive(*c, mActive);
    mActiveVersion = mActiveSetVersion;
  }
  return mActive;
}

void Scene::refreshLive() {
  if (mLiveVersion == mFrameWalkVersion) return;
  mLive.clear();
  for (const auto& c : mRoot->mChildren) collectLive(*c, mLive);
  mLiveVersion = mFrameWalkVersion;
}

void Scene::snapshotOf(SceneObject& obj, std::vector<WalkEntry>& out, std::size_t& folded) {
  if (!obj.mActive || obj.mDestroyed) return;
  const bool fold = obj.mSubtreeFrames == obj.mFrameComponents && !obj.mChildren.empty();
  out.push_back(WalkEntry{&obj, fold});
  if (fold) {
    obj.mFoldedInWalk = true;
    ++folded;
    return;
  }
  for (const auto& c : obj.mChildren)
    if (c->mActive && !c->mDestroyed) snapshotOf(*c, out, folded);
}

void Scene::takeWalkSnapshot() {
  mWalkSnapshot.clear();
  mFoldedCount = 0;
  mWalkAt = 0;
  for (const auto& c : mRoot->mChildren) snapshotOf(*c, mWalkSnapshot, mFoldedCount);
  mHasWalkSnapshot = true;
}

void Scene::unfoldAbove(const SceneObject* obj) {
  const SceneObject* fold = obj;
  while (fold && !fold->mFoldedInWalk) fold = fold->mParent;
  if (!fold) return;
  const auto at = std::find_if(mWalkSnapshot.begin(), mWalkSnapshot.end(),
                               [&](const WalkEntry& e) { return e.mObject == fold && e.mFolded; });
  if (at == mWalkSnapshot.end()) return;  // folded in another scene's walk: nothing of this one
  std::vector<SceneObject*> below;
  for (const auto& c : fold->mChildren) collectActive(*c, below);
  at->mFolded = false;
  at->mObject->mFoldedInWalk = false;
  --mFoldedCount;
  const std::size_t from = static_cast<std::size_t>(at - mWalkSnapshot.begin()) + 1;
  std::vector<WalkEntry> entries;
  entries.reserve(below.size());
  for (SceneObject* o : below) entries.push_back(WalkEntry{o, false});
  mWalkSnapshot.insert(mWalkSnapshot.begin() + static_cast<std::ptrdiff_t>(from), entries.begin(), entries.end());
  if (from <= mWalkAt) mWalkAt += entries.size();
}

namespace {

// Sorts objects by world depth, keeping tree order among equals; each depth is found once.
template <class T, class ObjectOf>
void sortByDepth(std::vector<T>& items, std::vector<std::pair<int, T>>& keyed, ObjectOf objectOf) {
  keyed.clear();
  for (const T& item : items) keyed.emplace_back(objectOf(item)->worldDepth(), item);
  // The hit list is short and mostly in order already: insertion (stable too) spares the
  // merge sort's buffer.
  constexpr std::size_t SHORT_LIST = 64;
  if (keyed.size() <= SHORT_LIST) {
    for (std::size_t i = 1; i < keyed.size(); ++i) {
      std::pair<int, T> item = keyed[i];
      std::size_t j = i;
      for (; j > 0 && item.first < keyed[j - 1].first; --j) keyed[j] = keyed[j - 1];
      keyed[j] = item;
    }
  } else {
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

}  // namespace

void Scene::refreshDrawOrder() const {
  if (mDrawVersion == mVersion) return;
  mDrawOrder = activeObjects();
  sortByDepth(mDrawOrder, mDrawKeyed, [](SceneObject* o) { return o; });
  mDrawVersion = mVersion;
}

void Scene::refreshHitOrder() const {
  bool walkAgain = false;
  if (!mHitTouched.empty()) {
    if (hitListsFresh()) {
      mendHits();
      return;
    }
    forgetHitTouches();
    walkAgain = true;
  }
  const bool collect = walkAgain || mHitVersion != mHitWalkVersion;
  if (!collect && mHitSortVersion == mHitDepthVersion) {
    if (mHitShownVersion == mHitHideVersion) return;
    // Only hides since: leaving out what they hid keeps the order of the rest, as a walk and
    // sort of the areas still shown would give it.
    const auto hidden = [this](const HitEntry& e) { return !shownBelowRoot(*e.mObject); };
    std::erase_if(mHitTreeOrder, hidden);
    std::erase_if(mHitOrder, hidden);
    mHitShownVersion = mHitHideVersion;
    return;
  }
  // Only objects with hit areas, sorted among themselves: the same order they have in the
  // whole draw order, which a stable sort keeps.
  if (collect) {
    mHitTreeOrder.clear();
    for (const auto& c : mRoot->mChildren) collectHits(*c, mHitTreeOrder);
    mHitVersion = mHitWalkVersion;
  } else if (mHitShownVersion != mHitHideVersion) {
    std::erase_if(mHitTreeOrder, [this](const HitEntry& e) { return !shownBelowRoot(*e.mObject); });
  }
  mHitShownVersion = mHitHideVersion;
  mHitOrder = mHitTreeOrder;
  sortByDepth(mHitOrder, mHitKeyed, [](const HitEntry& e) { return e.mObject; });
  std::reverse(mHitOrder.begin(), mHitOrder.end());
  mHitSortVersion = mHitDepthVersion;
}

Scene::Scene(const TextMeasurer* measurer)
    : mRoot(std::make_unique<SceneObject>(*this, "")),
      mTemplates(std::make_unique<SceneObject>(*this, "")),
      mMeasurer(measurer ? measurer : &fixedMeasurer()) {}

Scene::~Scene() {
  mRoot.reset();
  mTemplates.reset();
}

SceneObject* Scene::findAnywhere(std::string_view name) const {
  for (SceneObject* c : mRoot->children())
    if (SceneObject* hit = c->findInTree(name)) return hit;
  return nullptr;
}

SceneObject* Scene::findTemplate(std::string_view name) const { return mTemplates->child(name); }

SceneObject& Scene::create(std::string name, SceneObject& parent) {
  auto obj = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *obj;
  parent.adopt(std::move(obj));
  return ref;
}

std::unique_ptr<SceneObject> Scene::copyTree(const SceneObject& from, std::vector<Component*>& made) {
  // The copy is put together off the tree, so none of this is a change of the scene: the
  // adopt that hangs it in is. The template is read in place: cloning changes no template.
  auto to = std::make_unique<SceneObject>(*this, from.mName);
  to->mActive = from.mActive;
  to->mPosition = from.mPosition;
  to->mEuler = from.mEuler;
  to->mScale = from.mScale;
  to->mDepth = from.mDepth;
  to->mComponents.reserve(from.mComponents.size());
  to->mChildren.reserve(from.mChildren.size());
  std::size_t frames = 0;
  for (const auto& c : from.mComponents) {
    std::unique_ptr<Component> copy = c->clone();
    if (!copy) continue;
    Component& part = *copy;
    made.push_back(&part);
    part.mOwner = to.get();
    part.mUsesFrames = part.usesFrames();
    if (part.mUsesFrames) ++frames;
    to->mComponents.push_back(std::move(copy));
  }
  // Hit areas are plain data, always cloned: the copy has the template's.
  std::size_t hits = from.mHitAreas;
  to->mFrameComponents = frames;
  to->mHitAreas = hits;
  for (const auto& c : from.mChildren) {
    if (c->mDestroyed) continue;
    std::unique_ptr<SceneObject> child = copyTree(*c, made);
    frames += child->mSubtreeFrames;
    hits += child->mSubtreeHits;
    child->mParent = to.get();
    to->mChildren.push_back(std::move(child));
  }
  to->mSubtreeFrames = frames;
  to->mSubtreeHits = hits;
  return to;
}

SceneObject& Scene::instantiate(const SceneObject& templ, SceneObject& parent) {
  std::vector<Component*> made;
  made.reserve(COPY_COMPONENTS_RESERVED);  // one allocation, not one per doubling
  std::unique_ptr<SceneObject> copy = copyTree(templ, made);
  SceneObject& ref = *copy;
  parent.adopt(std::move(copy));
  // Awake once the whole copy exists, so that a component can find its parts.
  for (Component* c : made) c->onAwake();
  return ref;
}

void Scene::destroy(SceneObject& obj) {
  if (obj.isDestroyed() || &obj == mRoot.get() || &obj == mTemplates.get()) return;
  willChange(obj.parent());
  unsigned walks = obj.walkedParts();
  if (walks & HIT_WALK) {
    // Fresh lists lose its areas now, while the chains are as the lists have them; with other
    // changes noted, which it may hold, the lists are made again.
    if (hitListsFresh() && mHitTouched.empty()) {
      dropHitsBelow(obj);
      walks &= ~static_cast<unsigned>(HIT_WALK);
    } else {
      dropHitTouches();
    }
  }
  markDestroyedTree(obj);
  mDoomed.push_back(&obj);
  noteShapeChange(walks);
  noteActiveSetChange();
}

void Scene::markDestroyedTree(SceneObject& obj) {
  obj.mDestroyed = true;
  for (auto& c : obj.mChildren) markDestroyedTree(*c);
}

void Scene::collectDestroyed() {
  // A noted subtree may be about to be freed (one moved under a doomed object).
  if (!mDoomed.empty()) dropHitTouches();
  // Free top-down: an object whose ancestor is also doomed goes with that ancestor.
  std::vector<SceneObject*> doomed;
  doomed.swap(mDoomed);
  std::vector<SceneObject*> tops;
  for (SceneObject* o : doomed) {
    // An ancestor marked destroyed is doomed or lies below one (the destroyed are freed at each
    // safe point, and nothing moves out from under a destroyed object).
    bool underDoomed = false;
    for (SceneObject* p = o->parent(); p && !underDoomed; p = p->parent()) underDoomed = p->mDestroyed;
    if (!underDoomed) tops.push_back(o);
  }
  std::vector<std::pair<SceneObject*, const SceneObject*>> toKeep;
  toKeep.swap(mToKeep);
  for (SceneObject* o : tops) {
    if (!o->parent()) continue;
    std::unique_ptr<SceneObject> out = o->parent()->detachChild(*o);
    // A kept object under a doomed ancestor is not a top: it goes with the ancestor.
    const auto keep = std::find_if(toKeep.begin(), toKeep.end(), [o](const auto& k) { return k.first == o; });
    if (keep == toKeep.end()) continue;
    stripForKeeping(*out);
    mKept.push_back(Kept{keep->second, std::move(out)});
  }
}

void Scene::destroyToKeep(SceneObject& obj, const SceneObject& templ) {
  if (obj.isDestroyed() || &obj == mRoot.get() || &obj == mTemplates.get()) return;
  destroy(obj);
  mToKeep.emplace_back(&obj, &templ);
}

// Components first, top-down, as the destructor goes; the objects' own guards expire too. The
// kinds a reuse resets in place stay, in their order, their guards expired as in a free: their
// teardown is nothing anyone can see.
void Scene::stripForKeeping(SceneObject& obj) {
  auto& parts = obj.mComponents;
  std::size_t kept = 0;
  const std::size_t count = parts.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& part = *parts[i];
    // The kinds a card is mostly made of are known to stay without asking.
    const std::type_info* kind = &typeid(part);
    if (kind != &typeid(Sprite) && kind != &typeid(Label) && !part.resetsInPlace()) {
      parts[i].reset();  // in list order, as clear() goes
      continue;
    }
    if (part.mLife) part.mLife.reset();
    if (kept != i) parts[kept] = std::move(parts[i]);
    ++kept;
  }
  if (kept != count) parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(kept), parts.end());
  if (obj.mLife) obj.mLife.reset();
  for (auto& c : obj.mChildren) stripForKeeping(*c);
}

namespace {

// The kinds a card is mostly made of, reset without a virtual call; they awake to nothing, so
// they need no place in the list of parts to awake.
template <class Kind>
constexpr bool awakesToNothing() {
  return std::is_same_v<decltype(&Kind::onAwake), void (Component::*)()>;
}
static_assert(awakesToNothing<Sprite>() && awakesToNothing<Label>());

}  // namespace

inline std::size_t Scene::refitParts(SceneObject& to, const SceneObject& from, std::vector<Component*>& made,
                                     std::vector<PendingClone>& pending) {
  to.mActive = from.mActive;
  to.mPosition = from.mPosition;
  to.mEuler = from.mEuler;
  to.mScale = from.mScale;
  to.mDepth = from.mDepth;
  to.mDestroyed = false;
  to.mHasRotation = false;
  to.mFound.fill(SceneObject::Found{});
  to.mNextFound = 0;
  // The components kept (those reset in place) are matched to the template's in order: one of
  // the template's kind where the next kept one lies is reset, any other is cloned there later
  // (its slot left empty), and what is left over goes.
  auto& parts = to.mComponents;
  std::size_t at = 0, frames = 0;
  for (const auto& c : from.mComponents) {
    const Component& templPart = *c;
    Component* kept = at < parts.size() ? parts[at].get() : nullptr;
    const std::type_info* kind = kept ? &typeid(*kept) : nullptr;
    if (kind && *kind == typeid(templPart)) {
      Component& part = *kept;
      // By address: a kind the check misses only takes the virtual call.
      if (kind == &typeid(Sprite)) {
        static_cast<Sprite&>(part).resetFrom(templPart);
      } else if (kind == &typeid(Label)) {
        static_cast<Label&>(part).resetFrom(templPart);
      } else {
        part.resetFrom(templPart);
        made.push_back(&part);
      }
      if (part.mUsesFrames) ++frames;
    } else {
      parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at), nullptr);
      pending.push_back(PendingClone{&to, at, &templPart, made.size()});
      made.push_back(nullptr);
      if (templPart.mUsesFrames) ++frames;  // as its clone will, most likely: see reuse
    }
    ++at;
  }
  if (at != parts.size()) parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(at), parts.end());
  // Every hit area of the template is there, reset or cloned, as copyTree counts them.
  to.mFrameComponents = frames;
  to.mHitAreas = from.mHitAreas;
  return frames;
}

// Names and children are checked as the walk goes, so that a kept copy that no longer fits costs
// no walk of its own; nothing is cloned before the whole copy is known to fit.
bool Scene::refitTree(SceneObject& to, const SceneObject& from, std::vector<Component*>& made,
                      std::vector<PendingClone>& pending) {
  if (to.mName != from.mName) return false;
  std::size_t frames = refitParts(to, from, made, pending);
  std::size_t hits = from.mHitAreas;
  std::size_t i = 0;
  for (const auto& c : from.mChildren) {
    if (c->mDestroyed) continue;
    if (i == to.mChildren.size()) return false;
    SceneObject& child = *to.mChildren[i++];
    if (!refitTree(child, *c, made, pending)) return false;
    frames += child.mSubtreeFrames;
    hits += child.mSubtreeHits;
  }
  if (i != to.mChildren.size()) return false;
  to.mSubtreeFrames = frames;
  to.mSubtreeHits = hits;
  return true;
}

SceneObject* Scene::reuse(const SceneObject& templ, SceneObject& parent) {
  for (std::size_t i = mKept.size(); i-- > 0;) {
    if (mKept[i].mTemplate != &templ) continue;
    std::unique_ptr<SceneObject> copy = std::move(mKept[i].mObject);
    mKept.erase(mKept.begin() + static_cast<std::ptrdiff_t>(i));
    // The working lists are the scene's, taken for this call: an awake may reuse again.
    std::vector<Component*> made;
    std::vector<PendingClone> pending;
    made.swap(mRefitMade);
    pending.swap(mRefitPending);
    made.clear();
    pending.clear();
    made.reserve(COPY_COMPONENTS_RESERVED);
    // The template changed its shape since, or the copy did in play: it cannot become a fresh one.
    const bool fits = refitTree(*copy, templ, made, pending);
    if (!fits) {
      made.swap(mRefitMade);
      pending.swap(mRefitPending);
      continue;
    }
    // The clones in tree order, as copyTree makes them. A kind that makes none leaves its slot
    // empty, swept once all are in; one whose clone runs frames otherwise than the template's
    // part has its counts set right up the copy.
    bool emptied = false;
    for (const PendingClone& p : pending) {
      SceneObject& o = *p.mObject;
      std::unique_ptr<Component> clone = p.mTemplate->clone();
      bool frames = false;
      if (clone) {
        clone->mOwner = &o;
        clone->mUsesFrames = clone->usesFrames();
        frames = clone->mUsesFrames;
        made[p.mMade] = clone.get();
        o.mComponents[p.mSlot] = std::move(clone);
      } else {
        emptied = true;
      }
      if (frames != p.mTemplate->mUsesFrames) {
        if (frames) ++o.mFrameComponents; else --o.mFrameComponents;
        for (SceneObject* up = &o; up; up = up->mParent)
          if (frames) ++up->mSubtreeFrames; else --up->mSubtreeFrames;
      }
    }
    if (emptied)
      for (const PendingClone& p : pending) std::erase(p.mObject->mComponents, nullptr);
    pending.swap(mRefitPending);
    SceneObject& ref = *copy;
    parent.adopt(std::move(copy));
    // Awake once the whole copy is there, as instantiate does.
    for (Component* c : made)
      if (c) c->onAwake();
    made.swap(mRefitMade);
    return &ref;
  }
  return nullptr;
}

SceneObject* Scene::hitTest(Vec2 point) const {
  refreshHitOrder();
  for (const HitEntry& e : mHitOrder)
    if (e.mArea->enabled() && e.mArea->mayContainXY(point) && e.mArea->containsXY(point))
      return e.mObject;
  return nullptr;
}

Scene::HitTester Scene::hitTester() const {
  refreshHitOrder();
  HitTester tester;
  tester.mEntries.reserve(mHitOrder.size());
  for (const HitEntry& e : mHitOrder) tester.mEntries.push_back(HitTester::Entry{e.mObject, e.mArea});
  return tester;
}

void Scene::hitObjectsInTreeOrder(std::vector<SceneObject*>& out) const {
  refreshHitOrder();
  out.clear();
  for (const HitEntry& e : mHitTreeOrder) out.push_back(e.mObject);
}

SceneObject* Scene::HitTester::at(Vec2 point) {
  for (Entry& e : mEntries) {
    if (!e.mArea->enabled()) continue;
    if (e.mKnown == 0) {
      e.mReach = e.mArea->reachXY();
      e.mKnown = 1;
    }
    if (!HitArea::mayContainXY(e.mReach, point)) continue;
    if (e.mKnown == 1) {
      e.mBounds = e.mArea->worldBounds();
      e.mKnown = 2;
    }
    if (e.mBounds.containsXY(point)) return e.mObject;
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::drawOrder() const {
  refreshDrawOrder();
  return mDrawOrder;
}

void Scene::startAll() {
  // A copy of an idle component is idle once started: the list is made again.
  mLiveVersion = 0;
  const std::vector<SceneObject*> active = activeObjects();
  for (SceneObject* o : active)
    for (Component* c : o->components())
      if (c->mUsesFrames && !c->mStarted && !o->isDestroyed()) {
        c->mStarted = true;
        c->onStart();
      }
}

void Scene::runFrameOf(SceneObject& o, Component& c) {
  if (!c.mStarted) {
    c.mStarted = true;
    c.onStart();
  }
  if (c.enabled() && !o.isDestroyed()) c.onFrame();
  if (c.mIdleFrames || c.mParked) mWentIdle = true;
}

void Scene::runFramesOf(SceneObject& o) {
  // Components added to it by its own components wait for the next step.
  const std::size_t count = o.componentCount();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = o.componentAt(i);
    if (!c->mUsesFrames) continue;
    // Earlier components of this walk may have hidden or destroyed the object.
    if (o.isDestroyed() || !o.isActiveInHierarchy()) break;
    runFrameOf(o, *c);
  }
}

void Scene::runFrames() {
  // While nothing changes, only the components that use frames are visited, from a list made
  // when the tree last changed. After a change, the changed object's remaining components run
  // as they are, and the walk goes on over every object that was active when it began (taken
  // before the first change), each looked at as it is then, so new components on later
  // objects run, as a walk over the whole tree would have it.
  refreshLive();
  mWalking = true;
  mHasWalkSnapshot = false;
  mWentIdle = false;
  const std::uint64_t walked = mVersion;
  std::size_t at = 0;
  for (; at < mLive.size(); ++at) {
    runFrameOf(*mLive[at].mObject, *mLive[at].mComponent);
    if (mVersion != walked) break;
  }
  if (at < mLive.size()) {
    SceneObject& changed = *mLive[at].mObject;
    // Its later frame components are the next entries: the list holds every one it had when
    // its turn came, and those added since sit after them.
    for (std::size_t next = at + 1; next < mLive.size() && mLive[next].mObject == &changed; ++next) {
      if (changed.isDestroyed() || !changed.isActiveInHierarchy()) break;
      runFrameOf(changed, *mLive[next].mComponent);
    }
    const auto from = std::find_if(mWalkSnapshot.begin(), mWalkSnapshot.end(),
                                   [&](const WalkEntry& e) { return e.mObject == &changed; });
    // By index: an unfolding may lengthen the list as the walk goes.
    mWalkAt = static_cast<std::size_t>(from - mWalkSnapshot.begin()) + (from == mWalkSnapshot.end() ? 0 : 1);
    for (; mWalkAt < mWalkSnapshot.size(); ++mWalkAt) {
      SceneObject& o = *mWalkSnapshot[mWalkAt].mObject;
      if (o.hasFrameComponents()) runFramesOf(o);
    }
  }
  if (mHasWalkSnapshot) {
    for (const WalkEntry& e : mWalkSnapshot)
      if (e.mFolded) e.mObject->mFoldedInWalk = false;
    mFoldedCount = 0;
  }
  mWalking = false;
  // What went idle leaves the list, as a list made now would leave it out.
  if (mWentIdle && mLiveVersion == mFrameWalkVersion)
    mLive.erase(std::remove_if(mLive.begin(), mLive.end(), [](const LiveEntry& e) { return !e.mComponent->hasFramesToRun(); }),
                mLive.end());
}

void Component::idleUntilWoken() {
  mParked = true;
  // Outside a walk nothing takes it off the list: the list is made again.
  if (mOwner && !mOwner->scene().mWalking) mOwner->scene().mLiveVersion = 0;
}

void Component::wakeFrames() {
  if (!mParked) return;
  mParked = false;
  if (!mOwner) return;
  Scene& s = mOwner->scene();
  s.willChange(nullptr);
  s.noteChange(Scene::FRAME_WALK);
}

}  // namespace ft
