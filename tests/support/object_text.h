// Everything instantiate sets on an object and below, as text: two trees alike read alike.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>

#include "platform/components.h"
#include "platform/scene_object.h"

namespace ft::test {

// more: the fields of component kinds the built-in ones leave out.
inline void objectText(const SceneObject& o, std::ostringstream& out, int level,
                       const std::function<void(const Component&, std::ostringstream&)>& more) {
  // One line per object, a parent before its children, indented two spaces a level: a grandchild,
  // at level 2, starts after four. Floats print with the stream's default six significant digits,
  // so finer differences do not show.
  const Vec3 p = o.localPosition(), e = o.eulerAngles();
  out << std::string(static_cast<std::size_t>(level) * 2, ' ') << o.name() << " active " << o.activeSelf() << " at "
      << p.x << "," << p.y << "," << p.z << " turned " << e.x << "," << e.y << "," << e.z << " scale " << o.scale()
      << " depth " << (o.hasOwnDepth() ? std::to_string(o.depth()) : "-") << " destroyed " << o.isDestroyed();
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const Component& c = *o.componentAt(i);
    // The type name is the compiler's own spelling, so compare texts made by the same build.
    out << " [" << typeid(c).name() << (c.enabled() ? " on" : " off") << (c.isStarted() ? " started" : "");
    // These casts are separate tests, not a chain: a component derived from one of these kinds
    // still prints its base's fields.
    if (auto* s = dynamic_cast<const Sprite*>(&c))
      out << " sprite " << s->name << " " << s->width << "x" << s->height << (s->fillsScreen ? " fills" : "");
    if (auto* l = dynamic_cast<const Label*>(&c))
      out << " label " << l->text << " " << l->fontSize << " " << int{l->color.r} << "," << int{l->color.g} << ","
          << int{l->color.b} << "," << int{l->color.a} << " " << l->widthScale;
    if (auto* h = dynamic_cast<const HitArea*>(&c))
      out << " hit " << h->center.x << "," << h->center.y << " " << h->size.x << "x" << h->size.y;
    // The target is written by name, not address, so a copy whose notifier points at its own
    // like-named object reads the same as the first tree.
    if (auto* n = dynamic_cast<const TapNotifier*>(&c)) out << " taps to " << (n->target ? n->target->name() : "-");
    if (auto* a = dynamic_cast<const Opacity*>(&c)) out << " alpha " << a->alpha;
    // An empty std::function throws when called, hence the test; its text lands inside this
    // component's brackets.
    if (more) more(c, out);
    out << "]";
  }
  out << "\n";
  for (std::size_t i = 0; i < o.childCount(); ++i) objectText(*o.childAt(i), out, level + 1, more);
}

inline std::string objectText(const SceneObject& o,
                              const std::function<void(const Component&, std::ostringstream&)>& more = {}) {
  std::ostringstream out;
  objectText(o, out, 0, more);
  return out.str();
}

}  // namespace ft::test
