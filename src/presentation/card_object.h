// The table's view of a card object: its record, its drag gate and its face handlers.
#pragma once

#include "cards/card.h"
#include "cards/card_component.h"
#include "platform/scene_object.h"

namespace ft {

// The record the card object carries; none for an object that is not a card. Inline: the table,
// its coach and its checks ask for it on every step, card by card.
inline Card* cardRecord(const SceneObject* cardObject) {
  CardComponent* view = cardObject ? cardObject->get<CardComponent>() : nullptr;
  return view ? &view->mCard : nullptr;
}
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
