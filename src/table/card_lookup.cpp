// GamePlayScript: from card objects to their records and back.
#include "platform/scene_object.h"
#include "presentation/card_object.h"
#include "table/game_play_script.h"

namespace ft {

Card* GamePlayScript::getCardComponent(SceneObject* cardObject) const { return cardRecord(cardObject); }

CardList GamePlayScript::getCardComponents(const CardObjects& list) const {
  CardList records;
  for (SceneObject* card : list) records.push_back(cardRecord(card));
  return records;
}

// The same card is the same suit, face and pack: objects are matched by their records.
SceneObject* GamePlayScript::getCardObject(const Card* card, const CardObjects& objects) const {
  if (!card) return nullptr;
  for (SceneObject* object : objects) {
    const Card* other = cardRecord(object);
    if (other && other->mSymbol == card->mSymbol && other->mFaceValue == card->mFaceValue &&
        other->mDeck == card->mDeck)
      return object;
  }
  return nullptr;
}

CardObjects GamePlayScript::getCardObjects(const CardList& cards, const CardObjects& objects) const {
  CardObjects found;
  found.reserve(cards.size());
  for (const Card* card : cards) found.push_back(getCardObject(card, objects));
  return found;
}

}  // namespace ft
