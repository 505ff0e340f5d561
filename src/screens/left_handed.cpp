// Moving the hand's controls for a left-handed player.
#include "screens/left_handed.h"

#include "platform/components.h"
#include "platform/scene_object.h"
#include "platform/settings.h"

namespace ft {

// Reads the left-handed setting, on only for a stored 1, and moves a control to its left-handed
// place.
bool isLeftHanded(const Settings& settings) { return settings.getInt(LEFT_HANDED_SETTING, 0) == 1; }

void moveToLeftHandedPlace(SceneObject& obj, const SceneObject* place) {
  if (!place) return;
  const Vec3 p = place->localPosition();
  // Takes x and y from the place but keeps the control's own z.
  obj.setLocalPosition(Vec3{p.x, p.y, obj.localPosition().z});
  // Negates the edge's x, so a second call would turn it back.
  if (auto* anchor = obj.get<EdgeAnchor>()) anchor->setEdge(Vec2{-anchor->edge.x, anchor->edge.y});
}

}  // namespace ft
