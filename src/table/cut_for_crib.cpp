// GamePlayScript: the cut for the first crib, once per match.
#include <algorithm>
#include <string>

#include "cards/deck.h"
#include "match/cut_rule.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "platform/tweens.h"
#include "presentation/card_object.h"
#include "presentation/scene_text.h"
#include "screens/crib_dialog.h"
#include "table/cut_rule.h"
#include "table/game_play_script.h"
#include "table/hand_flow_times.h"
#include "table/table_trace.h"

namespace ft {

namespace {

constexpr int CUT_FIRST_DEPTH = 2;
constexpr float CUT_SCALE = 0.3f;
constexpr float DECK_SLIDE = 100;
constexpr float FAN_SPACING = 20;
constexpr float FAN_SPEED = 1000;
constexpr double FAN_STEP_WAIT = 0.01;
constexpr double PICK_MOVE_SECONDS = 0.3;

const char* const PLAYER_WINS_TEXT = "You picked the lowest card.\n You get the first crib";
const char* const AI_WINS_TEXT = "AI picked the lowest card.\n AI gets the first crib";

void eraseCard(CardObjects& list, SceneObject* card) {
  list.erase(std::remove(list.begin(), list.end(), card), list.end());
}

}  // namespace

std::int32_t cutWinner(const Card& playerPick, const Card& aiPick) {
  return winnerOfCut(playerPick, aiPick) == Side::You ? GamePlayScript::YOU : GamePlayScript::AI;
}

void GamePlayScript::dealCardsToCutToDeal() {
  if (!mDeck || !mDeckTarget) return;
  for (int depth = CUT_FIRST_DEPTH; depth < CUT_FIRST_DEPTH + static_cast<int>(CUT_SIZE); ++depth) {
    SceneObject* card = mDeck->getCard();
    if (!card) break;
    card->setDepth(depth);
    card->setParent(*mDeckTarget, false);
    mDeck->turnFaceDown(*card);
    card->setActive(true);
    card->setScale(CUT_SCALE);
    // The deck target's own coordinates, applied in its frame: the layout allows for it.
    card->setLocalPosition(mDeckTarget->localPosition());
    mCutToDealCards.push_back(card);
  }
  FT_INVOKE(moveDeck, hand_flow::DECK_SLIDES_AT);
  FT_INVOKE(dealToCut, hand_flow::CUT_FANS_AT);
}

void GamePlayScript::moveDeck() {
  moveObject(mDeckTarget, mDeckTarget->localPosition() + Vec3{DECK_SLIDE, 0, 0});
}

void GamePlayScript::dealToCut() { FT_START(dealToCutRoutine); }

// The pick may come while the fan forms: the fan goes on over the cards it began with, leaving
// out the picked one, and the hint no longer shows.
Sequence GamePlayScript::dealToCutRoutine() {
  const CardObjects fan = mCutToDealCards;
  std::size_t i = 0;
  int depth = CUT_FIRST_DEPTH;
  for (SceneObject* card : fan) {
    if (std::find(mCutToDealCards.begin(), mCutToDealCards.end(), card) == mCutToDealCards.end()) continue;
    // The target is still sliding: each card reads it anew.
    const Vec3 t = mDeckTarget->localPosition();
    card->setDepth(depth++);
    aimTapsAt(card, mMainPanel);
    card->setEulerAngles({0, 180, 0});
    playSound(CARD_DEAL_SOUND);
    screen().tweens().moveAtSpeed(*card, {t.x + FAN_SPACING * static_cast<float>(i), t.y, t.z}, FAN_SPEED,
                                  Ease::Linear);
    playSound(CARD_DRAW_SOUND);
    ++i;
    co_await waitSeconds(FAN_STEP_WAIT);
  }
  if (!mPlayerPickedCard) setShown(mHintLabel, true);
  co_await waitSeconds(FAN_STEP_WAIT);
}

void GamePlayScript::onPlayerPick(SceneObject* cardObject) {
  playSound(CARD_DRAW_SOUND);
  mPlayerPickedCard = cardObject;
  trace().event("cut", "YOU " + cardText(getCardComponent(cardObject)));
  const auto picked = std::find(mCutToDealCards.begin(), mCutToDealCards.end(), cardObject);
  if (picked != mCutToDealCards.end())
    applyToMatch(pickCutMove(Side::You, static_cast<std::size_t>(picked - mCutToDealCards.begin())));
  screen().tweens().moveTo(*cardObject, mYourPick->localPosition(), seconds(PICK_MOVE_SECONDS), Ease::OutQuad,
                           [this, cardObject] { rotateCard(cardObject); });
  setTurn(AI);
  setShown(mHintLabel, false);
  eraseCard(mCutToDealCards, cardObject);
  FT_INVOKE(aiPick, hand_flow::COMPUTER_PICKS_AFTER);
}

void GamePlayScript::aiPick() {
  playSound(CARD_DRAW_SOUND);
  if (mCutToDealCards.empty()) return;
  // Seeded from the table's clock at this moment: the tap's time makes it differ from match to
  // match, and a headless run on its virtual clock plays the same way twice.
  Random random(static_cast<std::uint64_t>(screen().now().count()));
  const auto index = static_cast<std::size_t>(random.below(static_cast<int>(mCutToDealCards.size())));
  SceneObject* card = mCutToDealCards[index];
  applyToMatch(pickCutMove(Side::Computer, index));
  mDealerPickedCard = card;
  trace().event("cut", "AI " + cardText(getCardComponent(card)));
  screen().tweens().moveTo(*card, mDealerPick->localPosition(), seconds(PICK_MOVE_SECONDS), Ease::OutQuad,
                           [this, card] { rotateCard(card); });
  eraseCard(mCutToDealCards, card);
  FT_INVOKE(decideWhoGetsTheFirstCrib, hand_flow::CUT_DECIDED_AFTER);
  setGameState(GameState::CRIBMODE);
}

void GamePlayScript::decideWhoGetsTheFirstCrib() {
  const Card* player = getCardComponent(mPlayerPickedCard);
  const Card* ai = getCardComponent(mDealerPickedCard);
  if (!player || !ai) return;
  // The match decided it with the computer's pick.
  const std::int32_t winner = mMatch.mDealer == Side::You ? YOU : AI;
  mCrib = winner;
  setTurn(winner == YOU ? AI : YOU);
  compareCutWithMatch();
  const std::string text = winner == YOU ? PLAYER_WINS_TEXT : AI_WINS_TEXT;
  logLine(text);
  showDealWinner(text);
}

void GamePlayScript::showDealWinner(const std::string& text) {
  if (mCribDialog) mCribDialog->show(text);
}

void GamePlayScript::startGame() {
  applyToMatch(acknowledgeMove());
  FT_START(reshuffle);
  FT_INVOKE(dealCards, hand_flow::FIRST_DEAL_AFTER);
}

}  // namespace ft
