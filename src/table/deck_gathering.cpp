// GamePlayScript: the cut gathered back into the deck, and counted cards dealt back to it.
#include "cards/deck.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "presentation/card_object.h"
#include "table/game_play_script.h"

namespace ft {

namespace {

constexpr float GATHER_SPEED = 1000;
constexpr double GATHER_WAIT = 0.05;
constexpr float DEAL_BACK_OFFSET = 60;
constexpr float DEAL_BACK_SPEED = 800;
constexpr double DEAL_BACK_WAIT = 0.1;
constexpr float DECK_SCALE = 0.3f;
constexpr int FIRST_DEPTH = 2;

}  // namespace

// Moves card objects only: no list is emptied and no order is changed. startGame starts it and
// schedules dealCards separately, so the deal does not wait for this sequence to end. The two
// picks are handled after the loop because onPlayerPick and aiPick took them out of
// mCutToDealCards.
Sequence GamePlayScript::reshuffle() {
  // One target for every card, the deck's place in their frame (they stay under the deck
  // target), wherever the screen's edge has put the deck.
  const Vec3 target = mDeck && mDeck->mDeckParent ? mDeckTarget->toLocal(mDeck->mDeckParent->worldPosition())
                                                  : mDeckTarget->localPosition();
  std::size_t i = 0;
  int depth = FIRST_DEPTH;
  // The size is reread after each wait because the list is a field that other calls can change
  // meanwhile; iterators held across the wait could become invalid.
  while (i < mCutToDealCards.size()) {
    SceneObject* card = mCutToDealCards[i];
    if (Card* record = getCardComponent(card)) record->mIsDraggable = false;
    card->setDepth(depth++);
    aimTapsAt(card, mMainPanel);
    card->setEulerAngles({0, 180, 0});
    screen().tweens().moveAtSpeed(*card, target, GATHER_SPEED, Ease::Linear);
    playSound(CARD_DEAL_SOUND);
    ++i;
    co_await waitSeconds(GATHER_WAIT);
  }
  for (SceneObject* pick : {mPlayerPickedCard, mDealerPickedCard}) {
    if (Card* record = getCardComponent(pick)) {
      record->mIsDraggable = false;
      record->mIsFaceUpdated = false;
    }
  }
  co_await waitSeconds(GATHER_WAIT);

  // The picks keep the depths they had.
  playSound(CARD_DEAL_SOUND);
  if (mDealerPickedCard) {
    // Turned down before the flight, as the pick was turned by rotateCard when it reached its
    // place.
    if (mDeck) mDeck->turnFaceDown(*mDealerPickedCard);
    screen().tweens().moveAtSpeed(*mDealerPickedCard, target, GATHER_SPEED, Ease::Linear);
  }
  co_await waitSeconds(GATHER_WAIT);
  if (mPlayerPickedCard) {
    if (mDeck) mDeck->turnFaceDown(*mPlayerPickedCard);
    playSound(CARD_DEAL_SOUND);
    screen().tweens().moveAtSpeed(*mPlayerPickedCard, target, GATHER_SPEED, Ease::Linear);
  }
  co_await waitSeconds(GATHER_WAIT);
}

// Takes the list by value: the sequence outlives the call that starts it, and its own copy stays
// whole if the caller clears or refills the original between steps.
Sequence GamePlayScript::dealBackToDeck(CardObjects list) {
  const Vec3 k = mDeckPosition->localPosition();
  const Vec3 target{k.x + DEAL_BACK_OFFSET, k.y, k.z};
  int depth = FIRST_DEPTH;
  for (SceneObject* card : list) {
    // Checked when each card's turn comes, since one may be destroyed during the earlier waits. A
    // skipped card uses up neither a depth nor a wait, so four live cards start at about 0, 0.1,
    // 0.2 and 0.3 seconds.
    if (!card || card->isDestroyed()) continue;
    card->setParent(*mDeckPosition, true);
    if (mDeck) mDeck->turnFaceDown(*card);
    card->setDepth(depth++);
    card->setEulerAngles({0, 180, 0});
    card->setScale(DECK_SCALE);
    playSound(CARD_DRAW_SOUND);
    screen().tweens().moveAtSpeed(*card, target, DEAL_BACK_SPEED, Ease::Linear);
    co_await waitSeconds(DEAL_BACK_WAIT);
  }
}

}  // namespace ft
