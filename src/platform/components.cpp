// Measures, world opacity and world bounds of the built-in components.
#include "platform/components.h"

#include <algorithm>

#include "platform/scene.h"

namespace ft {

float Label::measuredWidth() const {
  return owner().scene().textMeasurer().measure(text, fontSize).width;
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

Box HitArea::worldBounds() const {
  Vec3 h = size * 0.5f;
  Box box{};
  bool first = true;
  for (int i = 0; i < 8; ++i) {
    Vec3 corner{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                center.z + ((i & 4) ? h.z : -h.z)};
    Vec3 w = owner().toWorld(corner);
    if (first) {
      box = Box{w, w};
      first = false;
    } else {
      box.mMin = Vec3{std::min(box.mMin.x, w.x), std::min(box.mMin.y, w.y), std::min(box.mMin.z, w.z)};
      box.mMax = Vec3{std::max(box.mMax.x, w.x), std::max(box.mMax.y, w.y), std::max(box.mMax.z, w.z)};
    }
  }
  return box;
}

}  // namespace ft
