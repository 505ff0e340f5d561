// The table's view of a card object, over the deck's card component and the drag component.
#include "presentation/card_object.h"

#include "cards/card_component.h"
#include "input/ui_drag_drop_item_ex.h"
#include "platform/components.h"
#include "platform/scene_object.h"


namespace ft {

namespace {

// Gives null both for a null object and for one without a CardComponent, so the three handlers at
// the end need only one test each.
CardComponent* viewOf(const SceneObject* cardObject) {
  return cardObject ? cardObject->get<CardComponent>() : nullptr;
}

}  // namespace

void setCardInteractable(SceneObject* cardObject, bool interactable) {
  if (cardObject)
    if (auto* drag = cardObject->get<UIDragDropItemEx>()) drag->interactable = interactable;
}

bool isCardInteractable(const SceneObject* cardObject) {
  // Without an object or a drag component the answer is true, so setCardInteractable with false on
  // such a card changes nothing and this still reports true.
  if (cardObject)
    if (auto* drag = cardObject->get<UIDragDropItemEx>()) return drag->interactable;
  return true;
}

bool isCardDragged(const SceneObject* cardObject) {
  if (cardObject)
    if (auto* drag = cardObject->get<UIDragDropItemEx>()) return drag->mDragging;
  return false;
}

void aimTapsAt(SceneObject* cardObject, SceneObject* receiver) {
  if (!cardObject) return;
  // Only redirects a TapNotifier that is already there; none is added. The receiver is stored as
  // given, null included.
  if (auto* notifier = cardObject->get<TapNotifier>()) notifier->target = receiver;
}

void cardMoveComplete(SceneObject* cardObject) {
  if (CardComponent* view = viewOf(cardObject)) view->onMoveComplete();
}

void cardRotateToHide(SceneObject* cardObject) {
  if (CardComponent* view = viewOf(cardObject)) view->onRotateToHide();
}

void cardSetFaceVisible(SceneObject* cardObject) {
  if (CardComponent* view = viewOf(cardObject)) view->setFaceVisible();
}

}  // namespace ft
