// GamePlayScript: the crib confirmed, the AI's discard, the crib set aside and the starter.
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
#include "screens/crib_dialog.h"
#include "table/game_play_script.h"
#include "table/hand_flow_times.h"
#include "table/table_places.h"
#include "table/table_trace.h"

namespace ft {

namespace {

using namespace table_places;

constexpr double HIDE_TURN_SECONDS = 0.3;
constexpr double AI_DISCARD_WAIT = 0.3;
constexpr float AI_CRIB_SLOT_X = 280;
constexpr float AI_CRIB_SLOT_SPACING = 120;
constexpr double STARTER_MOVE_SECONDS = 0.5;

bool contains(const CardObjects& list, const SceneObject* card) {
  return std::find(list.begin(), list.end(), card) != list.end();
}

}  // namespace

bool GamePlayScript::isPlayerCardDragged() const {
  for (const CardObjects* list : {&mCribCards, &mPlayerCards})
    for (const SceneObject* card : *list)
      if (isCardDragged(card)) return true;
  return false;
}

void GamePlayScript::onConfirmCribCards() {
  // The button shows only for a crib of two; a second press must not start a second play.
  if (mIsCribConfirmed || mCribCards.size() != 2 || mGameState != GameState::CRIBMODE) return;
  // A card another finger is dragging could still leave the crib or offer itself to it once
  // the crib is closed: the press waits for the drop, and the button stays up.
  if (isPlayerCardDragged()) return;
  mIsCribConfirmed = true;
  const Card* first = getCardComponent(mCribCards[0]);
  const Card* second = getCardComponent(mCribCards[1]);
  if (first && second) applyToMatch(discardMove(*first, *second));
  playSound(BUTTON_TAP_SOUND);
  setShown(mConfirmButton, false);
  disableAllCards(mCribCards);
  moveCribAside();
}

// The confirmation's follow-ups, in the order they come; the non-dealer starts the play.
void GamePlayScript::moveCribAside() {
  using namespace hand_flow;
  FT_START(rotateCardToHideFace);
  FT_INVOKE(moveAiCardsToCrib, COMPUTER_DISCARDS_AT);
  FT_INVOKE(setCribAside, CRIB_ASIDE_AT);
  FT_INVOKE(readjustPlayerCards, HANDS_RESPREAD_AT);
  FT_INVOKE(sortAICards, HANDS_RESPREAD_AT);
  FT_INVOKE(dealOpenCard, STARTER_AT);
  FT_INVOKE(showPegPanel, PILE_SHOWN_AT);
  FT_INVOKE(showTurnHint, PLAY_PHASE_AT);
  FT_INVOKE(setPegMode, PLAY_PHASE_AT);
  if (mWhoseTurn == AI)
    FT_INVOKE(playAIPeg, PLAY_STARTS_AT);
  else if (mWhoseTurn == YOU)
    FT_INVOKE(markCardsDraggable, PLAY_STARTS_AT);
}

Sequence GamePlayScript::rotateCardToHideFace() {
  const std::size_t count = mCribCards.size();
  logLine("crib cards Count: " + std::to_string(count));
  for (std::size_t i = 0; i < count && i < mCribCards.size(); ++i) {
    SceneObject* card = mCribCards[i];
    if (Card* record = getCardComponent(card)) record->mIsFaceUpdated = false;
    screen().tweens().turnTo(*card, {0, 180, 0}, seconds(HIDE_TURN_SECONDS), Ease::Linear,
                             [card] { cardRotateToHide(card); });
    co_await waitSeconds(HIDE_TURN_SECONDS);
  }
}

void GamePlayScript::moveAiCardsToCrib() { FT_START(moveAICardsToCrib); }

Sequence GamePlayScript::moveAICardsToCrib() {
  // The match took the computer's two with the player's confirmation.
  CardList thrown;
  for (const CribCard& card : mMatch.mCrib)
    if (card.mThrownBy == Side::Computer) thrown.push_back(&card.mCard);
  const CardObjects lowest = getCardObjects(thrown, mAICards);
  const Vec3 c = mCribPanel->localPosition();
  for (std::size_t i = 0; i < 2 && i < lowest.size(); ++i) {
    SceneObject* card = lowest[i];
    if (!card) continue;
    card->setParent(*mCribPanel, true);
    card->setScale(CARD_ZOOM_LEVEL);
    card->setDepth(CRIB_DEPTH + static_cast<int>(mCribCards.size()));
    if (!contains(mCribCards, card)) {
      const float spread = mCribCards.empty() ? 0.0f : AI_CRIB_SLOT_SPACING * static_cast<float>(i);
      moveToCrib(card, c.x + AI_CRIB_SLOT_X + spread, c.y, c.z);
      mCribCards.push_back(card);
      mAICards.erase(std::remove(mAICards.begin(), mAICards.end(), card), mAICards.end());
    }
    co_await waitSeconds(AI_DISCARD_WAIT);
  }
}

void GamePlayScript::setCribAside() {
  for (std::size_t i = 0; i < mCribCards.size(); ++i) {
    const Card* record = getCardComponent(mCribCards[i]);
    // The player's two lie first in the crib.
    const Side fallback = i < 2 ? Side::You : Side::Computer;
    const Side by = (record ? cribThrower(*record) : std::nullopt).value_or(fallback);
    trace().event("crib", std::string(sideName(by)) + " " + cardText(record));
  }
  compareCribWithMatch();
  if (mCribDialog) moveObject(mCribPanel, mCribDialog->mExitTarget);
}

void GamePlayScript::dealOpenCard() {
  logLine("dealOpenCard");
  SceneObject* card = mDeck ? mDeck->getCard() : nullptr;
  if (!card) return;
  Card* record = getCardComponent(card);
  record->mIsCribCard = false;
  record->mIsPlayerCard = true;
  mDeck->turnFaceUp(*card);
  card->setActive(true);

  // Placed in the frame the deck made it in, then handed to the deck's anchor where it stands.
  const Vec3 k = mDeckPosition->localPosition();
  card->setLocalPosition(k);
  card->setParent(*mDeckPosition, true);
  card->setScale(STARTER_SCALE);
  card->setDepth(STARTER_DEPTH);
  record->mDepth = STARTER_DEPTH;
  card->setEulerAngles({0, 180, 0});

  const Vec3 home{k.x + STARTER_OFFSET, k.y, k.z};
  record->mPlayLocation = home;
  record->mIsDraggable = false;
  mOpenCard = card;
  compareStarterWithMatch();

  trace().event("deal", "starter " + cardText(record));
  playSound(CARD_DEAL_SOUND);
  screen().tweens().moveTo(*card, home, seconds(STARTER_MOVE_SECONDS), Ease::OutExpo,
                           [card] { cardMoveComplete(card); });
  rotateCard(card);
  if (mNibsEvent) FT_INVOKE(addNibsPoints, hand_flow::NIBS_AFTER);
}

// The match scored the jack's two with the starter.
void GamePlayScript::addNibsPoints() {
  if (mNibsEvent) updateScore(*mNibsEvent);
}

}  // namespace ft
