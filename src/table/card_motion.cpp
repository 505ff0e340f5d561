// GamePlayScript: moves, face reveals and locks of card objects.
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "presentation/card_object.h"
#include "table/game_play_script.h"

namespace ft {

namespace {

constexpr double DEFAULT_MOVE_SECONDS = 0.9;
constexpr double TO_OBJECT_MOVE_SECONDS = 0.6;
constexpr double EDGE_ON_SECONDS = 0.2;
constexpr double FACE_ON_SECONDS = 0.4;

}  // namespace

void GamePlayScript::moveObject(SceneObject* object, Vec3 position, double durationSeconds) {
  if (!object) return;
  screen().tweens().moveTo(*object, position, seconds(durationSeconds), Ease::Linear);
}

void GamePlayScript::moveObject(SceneObject* object, Vec3 position) {
  moveObject(object, position, DEFAULT_MOVE_SECONDS);
}

void GamePlayScript::moveObject(SceneObject* object, SceneObject* target) {
  if (!target) return;
  moveObject(object, target->localPosition(), TO_OBJECT_MOVE_SECONDS);
}

// Edge-on first, then the face is swapped in and the card turns to face the viewer.
void GamePlayScript::rotateCard(SceneObject* cardObject) {
  if (!cardObject || !getCardComponent(cardObject)) return;
  screen().tweens().turnTo(*cardObject, {0, 90, 0}, seconds(EDGE_ON_SECONDS), Ease::OutQuad, {},
                           [this, cardObject] {
                             cardSetFaceVisible(cardObject);
                             onRotationComplete(cardObject);
                           });
}

void GamePlayScript::onRotationComplete(SceneObject* cardObject) {
  screen().tweens().turnTo(*cardObject, {0, 0, 0}, seconds(FACE_ON_SECONDS), Ease::OutQuad);
}

void GamePlayScript::disableAllCards(const CardObjects& list) {
  for (SceneObject* card : list) {
    setCardInteractable(card, false);
    if (Card* record = getCardComponent(card)) record->mIsDraggable = false;
  }
}

// Leaves the drag component's interactable alone: a card disabled before stays locked.
void GamePlayScript::markCardsDraggable() {
  for (SceneObject* card : mPlayerCards)
    if (Card* record = getCardComponent(card)) record->mIsDraggable = true;
}

}  // namespace ft
