// Face and back of a card object, the flip handlers and the class-wide deal notification.
#include "cards/card_component.h"

#include <algorithm>

#include "platform/scene_object.h"

namespace ft {
namespace {

void setPartActive(SceneObject& card, std::string_view path, bool on) {
  if (SceneObject* part = card.find(path)) part->setActive(on);
}

// The face shown or hidden and the back the other way, the root found once.
void showFace(SceneObject& card, bool face) {
  SceneObject* root = card.child("root");
  if (root == nullptr) return;
  if (SceneObject* part = root->child("face")) part->setActive(face);
  if (SceneObject* part = root->child("back")) part->setActive(!face);
}

}  // namespace

int CardObjectEvent::add(Listener listener) {
  const int id = mNextId++;
  mListeners.emplace_back(id, std::move(listener));
  return id;
}

void CardObjectEvent::remove(int id) {
  std::erase_if(mListeners, [id](const auto& entry) { return entry.first == id; });
}

void CardObjectEvent::raise(SceneObject& cardObject) const {
  // A listener may remove itself while it runs.
  const auto listeners = mListeners;
  for (const auto& entry : listeners) entry.second(cardObject);
}

std::unique_ptr<Component> CardComponent::clone() const {
  auto copy = std::make_unique<CardComponent>();
  copy->mCard = mCard;
  copy->setEnabled(enabled());
  return copy;
}

void CardComponent::resetFrom(const Component& templ) {
  // As clone() makes it: the record and whether it is on; the rest as a new component has it.
  const auto& t = static_cast<const CardComponent&>(templ);
  resetStateFrom(t);
  resetFramesNoted();
  mCard = t.mCard;
  mCallback = nullptr;
}

void CardComponent::onStart() {
  mCard.mSelected = false;
  mCallback = [this] { onRotateAnimComplete(); };
}

void CardComponent::setFaceVisible() { showFace(owner(), true); }

void CardComponent::changeFace() { showFace(owner(), true); }

void CardComponent::hideFace() {
  showFace(owner(), false);
  mCard.mIsFaceVisible = false;
}

float CardComponent::verticalAxisAngle() const { return owner().worldEulerAngles().y; }

void CardComponent::onRotate() {
  if (mCard.mIsFaceUpdated || !mCard.mIsFaceVisible || verticalAxisAngle() < FACE_SHOW_ANGLE) return;
  changeFace();
  mCard.mIsFaceUpdated = true;
}

void CardComponent::onRotateToHide() {
  if (mCard.mIsFaceUpdated || !mCard.mIsFaceVisible || verticalAxisAngle() < FACE_HIDE_ANGLE) return;
  hideFace();
  mCard.mIsFaceUpdated = true;
}

void CardComponent::onRotateComplete() { changeFace(); }

void CardComponent::onMoveComplete() {
  if (onCardDealAnimComplete.hasListeners()) onCardDealAnimComplete.raise(owner());
}

void CardComponent::setSelected(bool state, bool isDiscard) {
  if (!mSelectable || !mCard.mIsPlayerCard) return;
  setPartActive(owner(), "root/face/colorTint", state);
  if (!isDiscard) owner().setLocalPosition(mCard.mPlayLocation + Vec3{0, state ? SELECTED_LIFT : 0.0f, 0});
  mCard.mSelected = state;
}

void CardComponent::showJokerIcon() { setPartActive(owner(), "root/face/jokerIcon", true); }

Card* cardOf(SceneObject& cardObject) {
  auto* component = cardObject.get<CardComponent>();
  return component ? &component->mCard : nullptr;
}

const Card* cardOf(const SceneObject& cardObject) {
  const auto* component = cardObject.get<CardComponent>();
  return component ? &component->mCard : nullptr;
}

}  // namespace ft
