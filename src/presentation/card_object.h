// The table's view of a card object: its record, its drag gate and its face handlers.
#pragma once

#include "cards/card.h"

namespace ft {

class SceneObject;

// The record the card object carries; none for an object that is not a card.
Card* cardRecord(const SceneObject* cardObject);
// The drag-and-drop component's interactable flag.
void setCardInteractable(SceneObject* cardObject, bool interactable);
bool isCardInteractable(const SceneObject* cardObject);
// Whether a finger is dragging the card itself.
bool isCardDragged(const SceneObject* cardObject);
// Where a tap on the card is delivered.
void aimTapsAt(SceneObject* cardObject, SceneObject* receiver);
// The record's handlers that the motions call.
void cardMoveComplete(SceneObject* cardObject);
void cardRotateToHide(SceneObject* cardObject);
void cardSetFaceVisible(SceneObject* cardObject);

}  // namespace ft
