// Label and sprite helpers of the table.
#include "presentation/scene_text.h"

#include "platform/components.h"
#include "platform/scene_object.h"
#include "presentation/label_ex.h"

namespace ft {

namespace {

// The object's own component wins, then the first direct child that has one; grandchildren are not
// searched. A null object gives null, which lets the callers pass unbound objects.
template <class C>
C* findOnObjectOrChild(const SceneObject* obj) {
  if (!obj) return nullptr;
  if (C* c = obj->get<C>()) return c;
  // By index: the children's list is not copied for a look at it.
  for (std::size_t i = 0; i < obj->childCount(); ++i)
    if (C* c = obj->childAt(i)->get<C>()) return c;
  return nullptr;
}

}  // namespace

void setLabelText(SceneObject* obj, const std::string& text) {
  if (!obj) return;
  // Only a LabelEx on the object itself counts here; one on a child is passed by and its plain
  // label is written instead.
  if (LabelEx* ex = obj->get<LabelEx>()) {
    ex->setText(text);
    return;
  }
  if (Label* label = findOnObjectOrChild<Label>(obj)) label->text = text;
}

std::string labelText(const SceneObject* obj) {
  const Label* label = findOnObjectOrChild<Label>(obj);
  // An empty string can mean either no label or a label without text.
  return label ? label->text : std::string();
}

void setSpriteName(SceneObject* obj, std::string_view name) {
  if (Sprite* sprite = findOnObjectOrChild<Sprite>(obj)) sprite->name = std::string(name);
}

std::string spriteName(const SceneObject* obj) {
  const Sprite* sprite = findOnObjectOrChild<Sprite>(obj);
  return sprite ? sprite->name : std::string();
}

void setShown(SceneObject* obj, bool shown) {
  if (obj) obj->setActive(shown);
}

}  // namespace ft
