// Drags as a finger makes them, for the automatic player: where to let a card go, and the
// press, moves and release that carry it there.
#pragma once

#include <optional>

#include "platform/vec.h"

namespace ft {

class Input;
class SceneObject;

// How far clear of the hand zone a card is let go, and how far it travels when dropped back in.
inline constexpr float DROP_CLEARANCE = 40;
inline constexpr float DROP_BACK_LIFT = 60;
inline constexpr int DRAG_MOVES = 4;

// The point to let go at so that the card's centre comes to rest at `centre`, when the finger
// holds the card at `grip`.
Vec2 releasePointFor(const SceneObject& card, Vec2 grip, Vec2 centre);

// A centre near `wanted` where the card's box lies clear of the hand zone "dragContainer"
// (above it); `wanted` itself when there is no zone.
Vec2 centreClearOfHandZone(const SceneObject& card, Vec2 wanted);
// A centre a little above where the card lies, its box still touching the hand zone.
std::optional<Vec2> centreBackInHandZone(const SceneObject& card);

// Queues on the input a press at `from`, DRAG_MOVES even moves and a release at `to`;
// they are delivered, in order, at the next loop step.
void queueDrag(Input& input, Vec2 from, Vec2 to, int touchId = 0);

}  // namespace ft
