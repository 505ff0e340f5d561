// Small helpers for the table's labels and sprites, whichever object of a group carries them.
#pragma once

#include <string>
#include <string_view>

namespace ft {

class SceneObject;

// Through the object's LabelEx when it has one, else its own label, else its first child's.
void setLabelText(SceneObject* obj, const std::string& text);
std::string labelText(const SceneObject* obj);
// The object's own sprite, else its first child's.
void setSpriteName(SceneObject* obj, std::string_view name);
std::string spriteName(const SceneObject* obj);
void setShown(SceneObject* obj, bool shown);

}  // namespace ft
