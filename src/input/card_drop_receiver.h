// What a card of the hand, let go over the table, asks of the table's controller.
#pragma once

namespace ft {

class SceneObject;

class CardDropReceiver {
 public:
  // The live table's controller, registered by it; empty between tables.
  static CardDropReceiver* mInstance;

  // The person let go of `card`, touching the hand zone or away from it: the table decides
  // whether that puts it back in the hand, into the crib or on the pile.
  virtual void onCardDropped(SceneObject& card, bool inHandZone) = 0;

 protected:
  ~CardDropReceiver() = default;
};

}  // namespace ft
