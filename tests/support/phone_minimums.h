// What a 6.1-inch phone needs of every screen: 2400 x 1080 pixels at about 400 an inch show
// the design space at one UI unit a pixel, so 2.5 mm of capital height is 39 units and 9 mm of
// touch is 142 units. Texts are measured by their capitals (DejaVu Sans Bold's are 0.73 em).
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/components.h"
#include "platform/scene_object.h"

namespace ft::test {

constexpr float MIN_CAPITAL_UNITS = 39;
constexpr float MIN_TOUCH_UNITS = 142;
constexpr float CAPITAL_HEIGHT_PER_EM = 0.73f;

inline std::string scenePathOf(const SceneObject& obj) {
  std::string path = obj.name();
  for (const SceneObject* p = obj.parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
  return path;
}

inline float capitalHeightOf(const SceneObject& obj, const Label& label) {
  return static_cast<float>(label.fontSize) * obj.worldScale() * CAPITAL_HEIGHT_PER_EM;
}

// One object's shortfalls, each naming the object: a label's capitals (unless left out), a hit
// area's short side.
inline void phoneShortfallsOf(const SceneObject& obj, std::vector<std::string>& out, bool labels = true) {
  if (const Label* label = labels ? obj.get<Label>() : nullptr) {
    const float cap = capitalHeightOf(obj, *label);
    if (cap < MIN_CAPITAL_UNITS)
      out.push_back(scenePathOf(obj) + ": capitals " + std::to_string(static_cast<int>(cap)) + " units high");
  }
  if (const HitArea* area = obj.get<HitArea>()) {
    // Its own size, unsqueezed by a turn: a card turning over is narrow for a moment only.
    const float w = area->size.x * obj.worldScale(), h = area->size.y * obj.worldScale();
    if (std::min(w, h) < MIN_TOUCH_UNITS)
      out.push_back(scenePathOf(obj) + ": touched over " + std::to_string(static_cast<int>(w)) + " x " +
                    std::to_string(static_cast<int>(h)) + " units");
  }
}

// Every object of a tree, the inactive ones too (pages and dialogs not shown yet), unless
// `skip` says to leave an object and what lies under it.
inline void phoneShortfallsBelow(const SceneObject& root, std::vector<std::string>& out,
                                 const std::function<bool(const SceneObject&)>& skip = {}) {
  if (skip && skip(root)) return;
  phoneShortfallsOf(root, out);
  for (const SceneObject* child : root.children()) phoneShortfallsBelow(*child, out, skip);
}

}  // namespace ft::test
