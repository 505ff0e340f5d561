// Pressing, holding, dragging and letting go of a card, and what the drop means to the table.
#include "input/ui_drag_drop_item_ex.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cards/card_component.h"
#include "input/card_drop_receiver.h"
#include "platform/app.h"
#include "platform/components.h"
#include "platform/input.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/tweens.h"

namespace ft {

std::unique_ptr<Component> UIDragDropItemEx::clone() const {
  auto copy = std::make_unique<UIDragDropItemEx>();
  copy->restriction = restriction;
  copy->cloneOnDrag = cloneOnDrag;
  copy->pressAndHoldDelay = pressAndHoldDelay;
  copy->interactable = interactable;
  copy->setEnabled(enabled());
  return copy;
}

Card* UIDragDropItemEx::record() const { return cardOf(owner()); }

bool UIDragDropItemEx::isGateOpen() const {
  const Card* card = record();
  return interactable && card && card->mIsDraggable;
}

Screen* UIDragDropItemEx::screenOrNull() const {
  Screen* s = owner().scene().screen();
  return s && s->hasApp() ? s : nullptr;
}

void UIDragDropItemEx::cacheParts() {
  if (mPartsCached) return;
  mPartsCached = true;
  mButton = owner().get<Button>();
  mHitArea = owner().get<HitArea>();
}

void UIDragDropItemEx::onPress(const PointerEvent& e) {
  // One touch drives one card: a second finger on a card already held is ignored.
  if (mTouch && *mTouch != e.mTouchId && (mPressed || mDragging)) return;
  if (!isGateOpen()) return;
  Screen* s = screenOrNull();
  mTouch = e.mTouchId;
  mPressed = true;
  mDragStartTime = (s ? s->input().realTime() : GameTime{0}) + seconds(pressAndHoldDelay);
  wakeIfHeld();
}

void UIDragDropItemEx::wakeIfHeld() {
  if (mPressed && !mDragging && mTouch) wakeFrames();
}

void UIDragDropItemEx::onRelease(const PointerEvent& e) {
  if (!mTouch || *mTouch != e.mTouchId) return;
  // Forgotten even while the gate is closed: a press kept past its release would start a held
  // drag later, with no finger on the card to end it.
  mTouch.reset();
  mPressed = false;
}

void UIDragDropItemEx::onFrame() {
  // Only a press held still has anything to do here, and only a press or a drag's end
  // (wakeIfHeld) make one: most cards of a hand lie untouched for many steps.
  if (!mPressed || mDragging || !mTouch) {
    idleUntilWoken();
    return;
  }
  if (restriction != Restriction::PressAndHold) return;
  Screen* s = screenOrNull();
  if (!s || s->input().realTime() <= mDragStartTime) return;
  const int touch = *mTouch;
  startDragging();
  // The finger has not moved yet: the input must treat it as dragging, so its release ends the
  // drag instead of tapping the card.
  if (mDragging) s->input().transferTouch(touch, owner(), true);
}

void UIDragDropItemEx::onDragStart(const PointerEvent& e) {
  if (!interactable || !enabled() || !mTouch || *mTouch != e.mTouchId) return;
  const Card* card = record();
  if (!card || !card->mIsDraggable) return;
  const float dx = std::fabs(e.mTotalDelta.x), dy = std::fabs(e.mTotalDelta.y);
  switch (restriction) {
    case Restriction::PressAndHold:
      return;  // the held press starts the drag instead
    case Restriction::Vertical:
      if (dx > dy) return;
      break;
    case Restriction::Horizontal:
      if (dy > dx) return;
      break;
    case Restriction::None:
      break;
  }
  startDragging();
}

void UIDragDropItemEx::startDragging() {
  if (!isGateOpen() || mDragging) return;
  if (cloneOnDrag) {
    startDraggingCopy();
    return;
  }
  mDragging = true;
  // Upright and face-on in the world, whatever the frame it lies in.
  SceneObject* parent = owner().parent();
  owner().setEulerAngles(parent ? parent->worldRotation().inverse().toEuler() : Vec3{});
  owner().setDepth(DRAG_DEPTH);
  dragDropStart();
}

void UIDragDropItemEx::startDraggingCopy() {
  Screen* s = screenOrNull();
  SceneObject* parent = owner().parent();
  if (!s || !parent || !mTouch) return;
  mPressed = false;
  SceneObject& copy = owner().scene().instantiate(owner(), *parent);
  copy.setLocalPosition(owner().localPosition());
  copy.setEulerAngles(owner().eulerAngles());
  copy.setScale(owner().scale());
  auto* item = copy.get<UIDragDropItemEx>();
  if (!item) {
    owner().scene().destroy(copy);
    return;
  }
  s->input().transferTouch(*mTouch, copy, true);
  item->mIsCopy = true;
  item->mTouch = mTouch;
  item->mPressed = true;
  item->mDragging = true;
  item->cacheParts();
  item->dragDropStart();
  mTouch.reset();
}

void UIDragDropItemEx::dragDropStart() {
  cacheParts();
  setHitTesting(false);
  mParent = owner().parent();
  mRoot = &owner();
  while (mRoot->parent() && mRoot->parent()->parent()) mRoot = mRoot->parent();
  if (SceneObject* dragRoot = owner().scene().findAnywhere(DRAG_DROP_ROOT_NAME);
      dragRoot && dragRoot != mParent && dragRoot != &owner())
    owner().setParent(*dragRoot, true);
  Vec3 p = owner().localPosition();
  owner().setLocalPosition(Vec3{p.x, p.y, 0});
  if (Screen* s = owner().scene().screen()) s->tweens().stopMove(owner());
}

void UIDragDropItemEx::onDrag(const PointerEvent& e) {
  if (!mTouch || *mTouch != e.mTouchId || !mDragging || !enabled()) return;
  // The finger moves in UI units; the card's position is in its parent's frame.
  SceneObject* parent = owner().parent();
  const float scale = parent && parent->worldScale() != 0 ? parent->worldScale() : 1.0f;
  Vec3 p = owner().localPosition();
  owner().setLocalPosition(Vec3{p.x + e.mDelta.x / scale, p.y + e.mDelta.y / scale, p.z});
}

void UIDragDropItemEx::onDragEnd(const PointerEvent& e) {
  if (!mTouch || *mTouch != e.mTouchId || !enabled()) return;
  SceneObject* surface = e.mObjectUnderPointer;
  if (!mDragging) return;
  mDragging = false;
  wakeIfHeld();
  release(surface);
}

void UIDragDropItemEx::release(SceneObject*) {
  if (cloneOnDrag) {
    owner().scene().destroy(owner());
    return;
  }
  setHitTesting(true);
  const bool inZone = isCardInPlayingArea();
  logLine(std::string("isPlayingArea: ") + (inZone ? "True" : "False"));
  const Card* card = record();
  if (!card || !card->mIsPlayerCard) return;
  logLine("handlePlayerCard");
  if (CardDropReceiver* table = CardDropReceiver::mInstance) table->onCardDropped(owner(), inZone);
}

void UIDragDropItemEx::setHitTesting(bool on) {
  if (mButton) mButton->setEnabled(on);
  else if (mHitArea) mHitArea->setEnabled(on);
}

bool UIDragDropItemEx::isCardInPlayingArea() {
  if (!mDeckContainer || mDeckContainerLife.expired() || mDeckContainer->isDestroyed()) {
    mDeckContainer = owner().scene().findAnywhere(HAND_ZONE_NAME);
    mDeckContainerLife = mDeckContainer ? mDeckContainer->lifeGuard() : std::weak_ptr<const void>{};
  }
  if (!mDeckContainer) return true;
  const HitArea* zone = mDeckContainer->get<HitArea>();
  const HitArea* box = mHitArea ? mHitArea : owner().get<HitArea>();
  if (!zone || !box) return true;
  return box->worldBounds().overlaps(zone->worldBounds());
}

std::optional<UIDragDropItemEx::Restriction> UIDragDropItemEx::restrictionNamed(std::string_view name) {
  if (name == "None") return Restriction::None;
  if (name == "Horizontal") return Restriction::Horizontal;
  if (name == "Vertical") return Restriction::Vertical;
  if (name == "PressAndHold") return Restriction::PressAndHold;
  return std::nullopt;
}

void UIDragDropItemEx::registerLayoutType(LayoutTypes& types) {
  types.add<UIDragDropItemEx>("UIDragDropItemEx", [](UIDragDropItemEx& c, LayoutBinder& b) {
    std::string restriction = "None";
    b.value("restriction", restriction);
    if (auto r = restrictionNamed(restriction)) c.restriction = *r;
    else b.error("restriction", "must be None, Horizontal, Vertical or PressAndHold");
    b.value("cloneOnDrag", c.cloneOnDrag);
    b.value("pressAndHoldDelay", c.pressAndHoldDelay);
    b.value("interactable", c.interactable);
  });
}

}  // namespace ft
