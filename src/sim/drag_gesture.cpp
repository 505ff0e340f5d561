// Drop points relative to the hand zone, and queued drag gestures.
#include "sim/drag_gesture.h"

#include <algorithm>

#include "input/ui_drag_drop_item_ex.h"
#include "platform/components.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace ft {

namespace {

// Null both when the scene has no such object and when that object carries no HitArea; callers
// treat the two alike.
const HitArea* zoneArea(const SceneObject& card) {
  SceneObject* zone = card.scene().findAnywhere(UIDragDropItemEx::HAND_ZONE_NAME);
  return zone ? zone->get<HitArea>() : nullptr;
}

Vec3 centreOf(const SceneObject& card) {
  if (const HitArea* area = card.get<HitArea>()) return area->worldBounds().center();
  return card.worldPosition();
}

// Without a HitArea this is 0, so the clearance is then measured from the card's centre.
float halfHeight(const SceneObject& card) {
  const HitArea* area = card.get<HitArea>();
  if (!area) return 0;
  const Box box = area->worldBounds();
  return (box.mMax.y - box.mMin.y) / 2;
}

}  // namespace

Vec2 releasePointFor(const SceneObject& card, Vec2 grip, Vec2 centre) {
  const Vec3 c = centreOf(card);
  // Keeps the finger's offset from the card's centre: grip (110, 50) on a card centred at (100,
  // 40), bound for (300, 200), gives (310, 210).
  return Vec2{grip.x + centre.x - c.x, grip.y + centre.y - c.y};
}

Vec2 centreClearOfHandZone(const SceneObject& card, Vec2 wanted) {
  const HitArea* zone = zoneArea(card);
  if (!zone) return wanted;
  // With the zone's top at -300 and a half height of 100, lowest is -160: the card's bottom edge
  // ends at -260, 40 above the zone.
  const float lowest = zone->worldBounds().mMax.y + halfHeight(card) + DROP_CLEARANCE;
  return Vec2{wanted.x, std::max(wanted.y, lowest)};
}

std::optional<Vec2> centreBackInHandZone(const SceneObject& card) {
  const HitArea* zone = zoneArea(card);
  const HitArea* area = card.get<HitArea>();
  // The overlap test below needs both boxes.
  if (!zone || !area) return std::nullopt;
  const Vec3 c = centreOf(card);
  const Vec2 lifted{c.x, c.y + DROP_BACK_LIFT};
  // Still overlapping after the lift: its bottom below the zone's top.
  if (area->worldBounds().mMin.y + DROP_BACK_LIFT >= zone->worldBounds().mMax.y) return std::nullopt;
  return lifted;
}

void queueDrag(Input& input, Vec2 from, Vec2 to, int touchId) {
  input.press(touchId, input.uiToScreen(from));
  // Starts at 1 because the press already stands at `from`; the fractions run 0.25, 0.5, 0.75, 1,
  // so the moves reach `to` before the release.
  for (int i = 1; i <= DRAG_MOVES; ++i) {
    const float f = static_cast<float>(i) / DRAG_MOVES;
    input.move(touchId, input.uiToScreen(Vec2{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}));
  }
  input.release(touchId, input.uiToScreen(to));
}

}  // namespace ft
