// The base of everything attached to a scene object.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/object_pool.h"

namespace ft {

class SceneObject;

// Lifecycle: onAwake inside addComponent (or after a template copy is complete),
// onStart before the component's first onFrame (at the first step its object is
// active; fields bound by a layout are set by then), onFrame at every loop step
// while its object is active in the hierarchy.
class Component {
 public:
  virtual ~Component() = default;

  // From the per-thread pool: the size a virtual destructor hands back is the kind's own.
  static void* operator new(std::size_t size) { return object_pool::allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { object_pool::release(block, size); }

  // A template copy clones components through this; nullptr leaves the component out of the copy
  // (controllers). Pointers a clone holds still point into the original: look parts up by name.
  virtual std::unique_ptr<Component> clone() const = 0;

  virtual void onAwake() {}
  virtual void onStart() {}
  // This empty one notes that it ran, so that the frame walk passes the component by once it
  // has started: an override never calls it (see idleUntilWoken).
  virtual void onFrame() { mIdleFrames = true; }

  SceneObject& owner() const { return *mOwner; }
  bool enabled() const { return mEnabled; }
  void setEnabled(bool on) { mEnabled = on; }
  bool isStarted() const { return mStarted; }

  // Expires when the component is destroyed: guards timed work that captured it.
  std::weak_ptr<const void> lifeGuard() const {
    if (!mLife) mLife = std::allocate_shared<const int>(object_pool::Allocator<int>(), 0);  // made when first asked for
    return mLife;
  }
  // False for plain data whose onStart and onFrame stay empty (the built-in components, which
  // are final): the frame walk passes them by, and they are never started.
  virtual bool usesFrames() const { return true; }
  // A PointerHandler (see pointerHandlerOf): the input asks of every component of a pressed object.
  bool isPointerHandler() const { return mPointerHandler; }

  // A kept copy's component made again into what templ.clone() gives, where it lies: no
  // allocation. Only kinds whose teardown nothing can see (plain data, final) say yes to
  // resetsInPlace; a kept copy holds on to those alone. resetFrom is given a templ of this
  // component's own type, and calls resetStateFrom.
  virtual bool resetsInPlace() const { return false; }
  virtual void resetFrom(const Component& templ) { (void)templ; }

 protected:
  // For an onFrame with nothing to do until some event of its own: the walk passes the
  // component by from now on, until wakeFrames brings it back at its place in the walk.
  void idleUntilWoken();
  // Safe to call when awake; inside a frame walk it is a change of the tree, as attach is.
  void wakeFrames();

  Component() = default;
  Component(const Component& o) : mEnabled(o.mEnabled), mIdleFrames(o.mIdleFrames) {}
  Component& operator=(const Component&) = delete;
  // What the copy constructor sets, and the state a new copy starts in; the owner stays.
  void resetStateFrom(const Component& o) {
    mEnabled = o.mEnabled;
    mIdleFrames = o.mIdleFrames;
    mStarted = false;
    mParked = false;
    mLife.reset();
  }
  // For a kind whose clone is made new rather than copied: its frames as a new one has them.
  void resetFramesNoted() { mIdleFrames = false; }

 private:
  friend class SceneObject;
  friend class Scene;
  friend class PointerHandler;
  SceneObject* mOwner = nullptr;
  bool mPointerHandler = false;  // set by PointerHandler's constructors only
  bool mEnabled = true;
  bool mStarted = false;
  bool mUsesFrames = true;  // usesFrames(), read once when attached
  bool mIdleFrames = false;  // its onFrame is the empty one above
  bool mParked = false;      // idle until woken: state, not copied
  // Whether the frame walk still has anything to run of it.
  bool hasFramesToRun() const { return mUsesFrames && !(mStarted && (mIdleFrames || mParked)); }
  mutable std::shared_ptr<const int> mLife;
};

// Implements clone() by copy for a plain component: struct Sprite : Copyable<Sprite> { ... };
template <class Derived, class Base = Component>
class Copyable : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace ft
