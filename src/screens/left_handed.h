// Left-handed play: the controls a thumb reaches beside the hand move to the other side.
#pragma once

namespace ft {

class SceneObject;
class Settings;

// The stored setting "left-handed": 1 on, anything else off.
inline constexpr const char* LEFT_HANDED_SETTING = "left-handed";
bool isLeftHanded(const Settings& settings);

// Moves obj to the left-handed place (an object of the layout beside it, in the same frame)
// and has it keep to the other screen edge. The mirror image of its right-handed place would
// lie on the peg board and the deck. For a control not yet moved by its edge (a table as it
// opens); without the place it stays.
void moveToLeftHandedPlace(SceneObject& obj, const SceneObject* place);

}  // namespace ft
