// Left-handed play: the controls a thumb reaches beside the hand move to the other side.
#pragma once

namespace ft {

class SceneObject;
class Settings;

// The stored setting "left-handed": 1 on, anything else off.
inline constexpr const char* LEFT_HANDED_SETTING = "left-handed";
bool isLeftHanded(const Settings& settings);

// Mirrors obj across the screen's centre line: its place and the screen edge it keeps to.
// For a control not yet moved by its edge (a table as it opens).
void mirrorToOtherSide(SceneObject& obj);

}  // namespace ft
