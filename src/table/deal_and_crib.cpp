// GamePlayScript: the deal of a hand and the player's discards to the crib.
#include <algorithm>
#include <string>

#include "cards/deck.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "platform/tweens.h"
#include "presentation/card_object.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"
#include "table/hand_flow_times.h"
#include "table/table_places.h"
#include "table/table_trace.h"

namespace ft {

namespace {

using namespace table_places;

constexpr double DEAL_MOVE_SECONDS = 0.4;
constexpr double CRIB_MOVE_SECONDS = 0.2;
constexpr float HAND_RAISE = 60;          // the player's hand lies this much above its anchor
// The player's cards take depths 200 to 205 and the AI's 10 to 15 over a six-card deal, so the two
// hands' ranges don't overlap.
constexpr int PLAYER_DEAL_DEPTH = 200;
constexpr int AI_DEAL_DEPTH = 10;

bool contains(const CardObjects& list, const SceneObject* card) {
  return std::find(list.begin(), list.end(), card) != list.end();
}

// Removes every occurrence and does nothing when the card is absent; moveCardToPlayerArea relies
// on that, since it also gets cards that were not in the crib.
void eraseCard(CardObjects& list, SceneObject* card) {
  list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

}  // namespace

// Prepares the pack at once, then only schedules the rest: each deal, sort and panel is a separate
// delayed call. The confirmation flag is cleared first, which opens the new hand's crib to the
// player. createDeck has to come before deckFromMatch, which puts the match's pack into the deck;
// the comparison follows both.
void GamePlayScript::dealCards() {
  mIsCribConfirmed = false;
  if (mDeck) mDeck->createDeck();
  // The match deals: its pack is the deck's (the shared generator gives the same one, until a
  // resumed match draws from its own saved generator).
  deckFromMatch();
  compareDealWithMatch();
  using namespace hand_flow;
  // Both sides' calls for a round share one delay, so the six rounds start at 0 to 5 intervals.
  for (int i = 0; i < NUM_OF_CARDS; ++i) {
    FT_INVOKE(dealToPlayer, DEAL_INTERVAL * i);
    FT_INVOKE(dealToAI, DEAL_INTERVAL * i);
  }
  FT_INVOKE(sortPlayerCards, YOUR_HAND_SORTED_AT);
  FT_INVOKE(sortAICards, HANDS_READY_AT);
  FT_INVOKE(showCribPanel, HANDS_READY_AT);
  FT_INVOKE(showScorePanel, HANDS_READY_AT);
  FT_INVOKE(markCardsDraggable, HANDS_READY_AT);
}

void GamePlayScript::dealToPlayer() {
  // Read before the card joins the hand: index, depth and place all follow from this count, and
  // pushing the card earlier would shift each by one.
  const std::size_t n = mPlayerCards.size();
  SceneObject* card = mDeck ? mDeck->getCard() : nullptr;
  if (!card) return;
  Card* record = getCardComponent(card);
  record->mIsCribCard = false;
  record->mIsPlayerCard = true;
  record->mIndex = static_cast<std::int32_t>(n);
  mDeck->turnFaceDown(*card);
  card->setActive(true);

  // From the deck, wherever the screen's edge has put it.
  card->setParent(*mPlayArea, false);
  card->setLocalPosition(mPlayArea->toLocal(mDeck->mDeckParent->worldPosition()));
  card->setScale(CARD_ZOOM_LEVEL);
  const int depth = PLAYER_DEAL_DEPTH + static_cast<int>(n);
  card->setDepth(depth);
  // Kept on the record because the crib gives the card another depth; moveCardToPlayerArea
  // restores this one.
  record->mDepth = depth;
  mPlayerCards.push_back(card);
  card->setEulerAngles({0, 180, 0});

  const Vec3 p = mPlayArea->localPosition();
  // For the third card n is 2, so its home is 360 to the right of the anchor and 60 above it. The
  // record keeps this place for every later return from the crib.
  const Vec3 home{p.x + static_cast<float>(CARD_DISTANCE * n), p.y + HAND_RAISE, p.z};
  record->mPlayLocation = home;
  // Locked during the deal: onCardClick ignores a crib-phase tap on a card that isn't draggable,
  // and dealCards schedules markCardsDraggable for when the hands are ready.
  record->mIsDraggable = false;
  aimTapsAt(card, mMainPanel);

  trace().event("deal", "YOU " + cardText(record));
  playSound(CARD_DEAL_SOUND);
  screen().tweens().moveTo(*card, home, seconds(DEAL_MOVE_SECONDS), Ease::OutExpo,
                           [card] { cardMoveComplete(card); });
  // Called right after the move is started, not from its completion callback, so the turn does not
  // wait for the card to arrive. The AI's deal has no such call.
  rotateCard(card);
}

void GamePlayScript::dealToAI() {
  SceneObject* card = mDeck ? mDeck->getCard() : nullptr;
  if (!card) return;
  mDeck->turnFaceDown(*card);
  Card* record = getCardComponent(card);
  record->mIsCribCard = false;
  record->mIsPlayerCard = true;
  const std::size_t n = mAICards.size();
  card->setActive(true);
  record->mIndex = static_cast<std::int32_t>(n);

  card->setParent(*mDealerArea, true);
  card->setScale(AI_CARD_ZOOM_LEVEL);
  setCardInteractable(card, false);
  card->setDepth(AI_DEAL_DEPTH + static_cast<int>(n));
  record->mDepth = AI_DEAL_DEPTH;
  card->setEulerAngles({0, 180, 0});
  mAICards.push_back(card);

  const Vec3 d = mDealerArea->localPosition();
  // The AI's cards lie closer together, 70 apart: the sixth, with n at 5, rests 350 from the
  // first.
  const Vec3 home{d.x + static_cast<float>(AI_CARD_DISTANCE * n), d.y, d.z};
  record->mPlayLocation = home;
  record->mAngle = card->eulerAngles();

  trace().event("deal", "AI " + cardText(record));
  playSound(CARD_DEAL_SOUND);
  screen().tweens().moveTo(*card, home, seconds(DEAL_MOVE_SECONDS), Ease::OutExpo,
                           [card] { cardMoveComplete(card); });
}

void GamePlayScript::showCribPanel() {
  // createNewGame puts the panel back here before the next deal, so this must be read while the
  // panel still stands at its starting place.
  mCribOriginalPosition = mCribPanel->localPosition();
  setShown(mYourCrib, false);
  setShown(mAICrib, false);
  setShown(mCribPanel, true);
  setShown(mCrib == YOU ? mYourCrib : mAICrib, true);
}

void GamePlayScript::showScorePanel() {
  setShown(mScorePanel, true);
  setLabelText(mAIScoreLabel, std::to_string(mAIScore));
  setLabelText(mPlayerScoreLabel, std::to_string(mPlayerScore));
}

// Sorts a card by the crib's size on entry: three or more sends it to the hand, a card already in
// the crib goes to its own slot, fewer than two accepts it, and a full pair turns it away. The
// button is updated after each of these.
void GamePlayScript::addCardToCrib(SceneObject* cardObject) {
  const std::size_t n = mCribCards.size();
  const Vec3 c = mCribPanel->localPosition();
  auto slot = [&](std::size_t k) {
    return Vec3{c.x + CRIB_SLOT_X + CRIB_SLOT_SPACING * static_cast<float>(k), c.y, c.z};
  };

  if (n >= 3) {
    // The AI's discards are in: the crib is closed to the player.
    if (!contains(mPlayerCards, cardObject)) mPlayerCards.push_back(cardObject);
    moveCardToPlayerArea(cardObject);
  } else {
    const auto inCrib = std::find(mCribCards.begin(), mCribCards.end(), cardObject);
    if (inCrib != mCribCards.end()) {
      // Back to its own slot: a crib card leaves the crib only by a drop in the hand zone.
      const auto k = static_cast<std::size_t>(inCrib - mCribCards.begin());
      cardObject->setParent(*mCribPanel, true);
      cardObject->setScale(CARD_ZOOM_LEVEL);
      cardObject->setDepth(CRIB_DEPTH + static_cast<int>(k));
      const Vec3 target = slot(k);
      // A card already exactly on its slot gets no move, and so no draw sound either.
      if (!(cardObject->localPosition() == target)) moveToCrib(cardObject, target.x, target.y, target.z);
    } else if (n < 2) {
      cardObject->setParent(*mCribPanel, true);
      cardObject->setScale(CARD_ZOOM_LEVEL);
      cardObject->setDepth(CRIB_DEPTH + static_cast<int>(n));
      // The count taken on entry is the new card's slot: the first discard goes to slot 0, the
      // second to slot 1, one spacing further right. Leaving mPlayerCards in the same step keeps
      // the card out of both lists at once.
      mCribCards.push_back(cardObject);
      eraseCard(mPlayerCards, cardObject);
      const Vec3 target = slot(n);
      moveToCrib(cardObject, target.x, target.y, target.z);
    } else {
      // A third card for a full crib goes home, if it has left it.
      const Card* record = getCardComponent(cardObject);
      if (record && !(cardObject->localPosition() == record->mPlayLocation))
        moveCardToPlayerArea(cardObject);
    }
  }

  logLine("mCribCards count:: " + std::to_string(mCribCards.size()));
  // Tested again on every path, so the button shows only for exactly two cards in a crib not yet
  // confirmed.
  setShown(mConfirmButton, mCribCards.size() == 2 && !mIsCribConfirmed);
}

void GamePlayScript::moveToCrib(SceneObject* cardObject, float x, float y, float z) {
  playSound(CARD_DRAW_SOUND);
  screen().tweens().moveTo(*cardObject, {x, y, z}, seconds(CRIB_MOVE_SECONDS), Ease::Linear);
}

void GamePlayScript::moveCardToPlayerArea(SceneObject* cardObject) {
  playSound(CARD_DRAW_SOUND);
  Card* record = getCardComponent(cardObject);
  cardObject->setParent(*mPlayArea, true);
  // Home at the hand's own scale: from the crib it would keep the crib's, and sit smaller and lower.
  cardObject->setScale(CARD_ZOOM_LEVEL);
  if (record) {
    cardObject->setDepth(record->mDepth);
    const Vec3 home = record->mPlayLocation;
    moveBackToPlayerCards(cardObject, home.x, home.y, home.z);
  }
  // A card back from the crib joins the end of the list, whatever its old position there; its
  // place on the table still comes from its record.
  if (!contains(mPlayerCards, cardObject)) mPlayerCards.push_back(cardObject);
  eraseCard(mCribCards, cardObject);
  // Going from two cards to one, the remaining card may be in slot 1, so it is moved up to slot 0.
  // A card turned away from a full crib leaves the size at 2 and skips this.
  if (mCribCards.size() == 1) {
    setShown(mConfirmButton, false);
    FT_START(repositionExistingCardsInCrib);
  }
}

void GamePlayScript::moveBackToPlayerCards(SceneObject* cardObject, float x, float y, float z) {
  screen().tweens().moveTo(*cardObject, {x, y, z}, seconds(CRIB_MOVE_SECONDS), Ease::Linear);
}

Sequence GamePlayScript::repositionExistingCardsInCrib() {
  const Vec3 c = mCribPanel->localPosition();
  for (std::size_t k = 0; k < mCribCards.size(); ++k) {
    SceneObject* card = mCribCards[k];
    card->setParent(*mCribPanel, true);
    card->setScale(CARD_ZOOM_LEVEL);
    card->setDepth(CRIB_DEPTH + static_cast<int>(k));
    moveToCrib(card, c.x + CRIB_SLOT_X + CRIB_SLOT_SPACING * static_cast<float>(k), c.y, c.z);
  }
  // All cards are set moving before this single wait, which also makes the function a coroutine,
  // as its return type needs.
  co_await nextFrame();
}

}  // namespace ft
