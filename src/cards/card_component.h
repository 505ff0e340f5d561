// The card object's component: carries its Card record and shows the face or the back.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "cards/card.h"
#include "platform/component.h"

namespace ft {

class SceneObject;

// A class-wide notification that takes a card object; listeners come and go by id.
class CardObjectEvent {
 public:
  using Listener = std::function<void(SceneObject& cardObject)>;
  int add(Listener listener);
  void remove(int id);
  bool hasListeners() const { return !mListeners.empty(); }
  void raise(SceneObject& cardObject) const;

 private:
  std::vector<std::pair<int, Listener>> mListeners;
  int mNextId = 1;
};

// Looks its parts up by name on its own object ("root/face", "root/back", ...), so a copy
// made from the card template works on its own parts. A missing part makes a step silent.
// Final: the many lookups of it on a card compare types instead of casting.
class CardComponent final : public Component {
 public:
  Card mCard;
  // Made when the card object starts; aimed at onRotateAnimComplete.
  std::function<void()> mCallback;

  // Enables setSelected; nothing in the game sets it.
  static inline bool mSelectable = false;
  // Raised by onMoveComplete at the end of deal moves; the game registers no listener.
  static inline CardObjectEvent onCardDealAnimComplete;

  // A copy takes the record, not the callback, which is aimed at this component.
  std::unique_ptr<Component> clone() const override;
  // A record and a callback aimed at itself: a dealt card that comes back is reset where it lies.
  bool resetsInPlace() const override { return true; }
  void resetFrom(const Component& templ) override;
  void onStart() override;

  // Face shown, back hidden: the flip calls it when the card stands edge-on.
  void setFaceVisible();
  // Per-step handler of a flip towards the face: switches once the world rotation about
  // the vertical axis reaches 270 degrees, once per rotation (mIsFaceUpdated).
  void onRotate();
  // Per-step handler of a turn to face down: hides the face once the vertical-axis
  // rotation reaches 150 degrees, once per rotation, and only while mIsFaceVisible.
  void onRotateToHide();
  void onRotateComplete();
  void onRotateAnimComplete() {}
  void onMoveComplete();
  // Only while mSelectable and only on a card of a hand (mIsPlayerCard).
  void setSelected(bool state, bool isDiscard);
  void showJokerIcon();

  static constexpr float FACE_SHOW_ANGLE = 270.0f;
  static constexpr float FACE_HIDE_ANGLE = 150.0f;
  static constexpr float SELECTED_LIFT = 30.0f;

 private:
  void changeFace();
  void hideFace();
  float verticalAxisAngle() const;
};

// The record of a card object, or none when it carries no card component.
Card* cardOf(SceneObject& cardObject);
const Card* cardOf(const SceneObject& cardObject);

}  // namespace ft
