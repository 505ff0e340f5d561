// What a component gets from the pointer: press, release, drag start, drag and drag end.
#pragma once

#include "platform/component.h"
#include "platform/vec.h"

namespace ft {

class SceneObject;

struct PointerEvent {
  int mTouchId = 0;
  Vec2 mPosition{};        // UI units
  Vec2 mDelta{};           // UI units moved since the last notification (drags)
  Vec2 mTotalDelta{};      // UI units moved since the press
  SceneObject* mObjectUnderPointer = nullptr;  // at the end of a drag: the topmost hit object there
};

// Notifications go to every enabled PointerHandler on the pressed object.
// A drag starts once the pointer has moved DRAG_THRESHOLD units from the press;
// after a drag the release is no tap.
class PointerHandler : public Component {
 public:
  PointerHandler() { mPointerHandler = true; }
  PointerHandler(const PointerHandler& o) : Component(o) { mPointerHandler = true; }
  virtual void onPress(const PointerEvent&) {}
  virtual void onRelease(const PointerEvent&) {}
  virtual void onDragStart(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onDragEnd(const PointerEvent&) {}
};

// The component as a PointerHandler, or nullptr: a dynamic_cast's answer without its search.
inline PointerHandler* pointerHandlerOf(Component* c) {
  return c && c->isPointerHandler() ? static_cast<PointerHandler*>(c) : nullptr;
}

}  // namespace ft
