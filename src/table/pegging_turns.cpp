// GamePlayScript: the turn, the count, laying a card on the pile, the turn change and Go.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "match/match.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "platform/tweens.h"
#include "presentation/card_object.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"
#include "rules/pegging_choice.h"
#include "table/table_coach.h"
#include "table/table_places.h"
#include "table/table_sides.h"
#include "table/table_trace.h"

namespace ft {

namespace {

using namespace table_places;

constexpr double LAY_MOVE_SECONDS = 0.2;
constexpr double COUNT_DISPLAY_DELAY = 0.8;
constexpr double AI_LAYS_DELAY = 0.5;
constexpr double COUNT_OVER_DELAY = 0.5;
constexpr double SHOW_DELAY = 0.5;

// What the latest lay makes happen at the turn change, as the match's events say it.
struct AfterLay {
  std::optional<PlayNext> mNext;
  bool mYouSayGo = false;
  bool mComputerSaysGo = false;
  std::optional<MatchEvent> mGoPoint;
};

AfterLay afterLay(const std::vector<MatchEvent>& events) {
  AfterLay after;
  for (const MatchEvent& e : events) {
    if (e.mKind == MatchEventKind::Laid) after.mNext = e.mNext;
    if (e.mKind == MatchEventKind::SaidGo) (e.mSide == Side::You ? after.mYouSayGo : after.mComputerSaysGo) = true;
    if (e.mKind == MatchEventKind::Scored && e.mIsGoPoint) after.mGoPoint = e;
  }
  return after;
}

}  // namespace

void GamePlayScript::setTurn(std::int32_t player) {
  mWhoseTurn = player;
  trace().event("turn", sideName(player));
  if (mGameState != GameState::PEGMODE) return;
  showTurnHint();
  if (player == YOU) disableIneligibleCards();
}

void GamePlayScript::showTurnHint() {
  logLine("showTurnHint");
  setTurnHint(mWhoseTurn == YOU ? "Your turn" : "Opponent's turn");
}

void GamePlayScript::setTurnHint(const std::string& text) {
  setShown(mTurnHint, true);
  setLabelText(mTurnHint, text);
}

void GamePlayScript::hideTurnHint() { setShown(mTurnHint, false); }

void GamePlayScript::disableIneligibleCards() {
  for (SceneObject* card : mPlayerCards) {
    Card* record = getCardComponent(card);
    const bool fits = record && fitsCount(*record, mPegCount);
    setCardInteractable(card, fits);
    if (record) record->mIsDraggable = fits;
  }
  logLine("disableIneligibleCards");
}

bool GamePlayScript::checkIfPeggingPossible() {
  return isPeggingPossible(getCardComponents(mPlayerCards), mPegCount);
}

bool GamePlayScript::isAIPeggingPossible() { return isPeggingPossible(getCardComponents(mAICards), mPegCount); }

void GamePlayScript::setPegMode() { setGameState(GameState::PEGMODE); }

void GamePlayScript::showPegPanel() {
  setShown(mPegPanel, true);
  setPegCount();
}

void GamePlayScript::setPegCount() {
  setShown(mPegCountPanel, true);
  setShown(mPegCountLabel, true);
  setLabelText(mPegCountLabel, std::to_string(mPegCount));
}

void GamePlayScript::addCardToPeg(SceneObject* cardObject) {
  const Card* record = getCardComponent(cardObject);
  if (isMatchOver() || mWhoseTurn != YOU || !record) return;
  // Only a card of the hand can be laid, whatever flag a stray object carries.
  const auto held = std::find(mPlayerCards.begin(), mPlayerCards.end(), cardObject);
  if (held != mPlayerCards.end() && !fitsCount(*record, mPegCount)) {
    if (mCoach) mCoach->explainPassing31();
    return;
  }
  if (!record->mIsDraggable || held == mPlayerCards.end()) return;

  // A lay the match no longer takes (a jack's two ended it) is shown as it would have been.
  if (!applyToMatch(layMove(Side::You, *record))) mLayEvents = {laidEventOf(mMatch, Side::You, *record)};
  mPlayerPegCards.push_back(cardObject);
  mPlayerCards.erase(held);
  playPegCard(cardObject);
  mLastCard = YOU;
  disableAllCards(mPlayerCards);
  // A 31 or the play's last card leaves the player nothing to do until the next count.
  if (mPegCount == THIRTYONE || (mPlayerCards.empty() && mAICards.empty())) hideTurnHint();
  FT_START(onCardPeg, cardObject);
  FT_INVOKE(changeTurn, TURN_CHANGE_DELAY);
}

void GamePlayScript::playPegCard(SceneObject* cardObject) {
  Card* record = getCardComponent(cardObject);
  if (!cardObject || !record) return;
  playSound(CARD_DRAW_SOUND);
  cardObject->setParent(*mPegPanel, true);
  cardObject->setScale(CARD_ZOOM_LEVEL);
  const std::size_t n = mPegObjects.size();
  cardObject->setDepth(PILE_DEPTH + static_cast<int>(n));
  const Vec3 p = mPegPanel->localPosition();
  // The player's cards are face up already; the AI's turn up once they lie on the pile.
  screen().tweens().moveTo(*cardObject, {p.x + PILE_SPACING * static_cast<float>(n), p.y, p.z},
                           seconds(LAY_MOVE_SECONDS), Ease::OutQuad, [this, cardObject] {
                             if (mWhoseTurn == AI) rotateCard(cardObject);
                           });

  record->mIsDraggable = false;
  for (const MatchEvent& e : mLayEvents)
    if (e.mKind == MatchEventKind::Laid) mPegCount = e.mCount;
  mPegCards.push_back(record);
  mPegObjects.push_back(cardObject);
  trace().event("lay", sideName(mWhoseTurn) + " " + cardText(record) + " count " + std::to_string(mPegCount));
  FT_INVOKE(setPegCount, COUNT_DISPLAY_DELAY);
}

// What follows a laid card: the match has decided with the lay; this shows its answer.
void GamePlayScript::changeTurn() {
  logLine("changeTurn: " + std::to_string(mAICards.size()) + ", you: " + std::to_string(mPlayerCards.size()));
  const std::int32_t side = mWhoseTurn;
  if (isMatchOver()) return;
  const AfterLay after = afterLay(mLayEvents);
  // No lay since the count was cleared (after a 31): the match gave the leader then.
  const PlayNext next = after.mNext.value_or(mMatch.mTurn == Side::Computer ? PlayNext::ComputerLays : PlayNext::YouLay);

  if (next == PlayNext::PlayOver) {
    if (after.mGoPoint) updateScore(*after.mGoPoint);
    if (isMatchOver()) return;
    setShown(mPegCountPanel, false);
    setShown(mPegCountLabel, false);
    setGameState(GameState::SHOWMODE);
    hideTurnHint();
    setTurn(NONE);
    FT_INVOKE(dealPegCardsBackToPlayers, SHOW_DELAY);
    return;
  }
  if (next == PlayNext::CountOver) {
    // Nobody can lay until the pile is cleared and the next count has its leader.
    hideTurnHint();
    FT_INVOKE(movePegCardsAside, COUNT_OVER_DELAY);
    return;
  }
  if (side != YOU && side != AI) return;

  logLine(side == YOU ? "changeTurn: YOU, aiCards count: " + std::to_string(mAICards.size()) : "changeTurn: AI");
  if (after.mComputerSaysGo) showAIGoLabel();
  if (after.mYouSayGo) showGoLabel();
  switch (next) {
    case PlayNext::ComputerLays:
      logLine("AI's turn");
      setTurn(AI);
      comparePlayWithMatch();
      FT_INVOKE(playAIPeg, AI_LAYS_DELAY);
      return;
    case PlayNext::YouLay:
      setTurn(YOU);
      comparePlayWithMatch();
      return;
    default:
      showLastCardPointAndMoveOn(after.mGoPoint);
      return;
  }
}

// Each Go the match says is new in its count.
void GamePlayScript::showGoLabel() {
  setShown(mPlayerGoLabel, true);
  setLabelText(mPlayerGoLabel, "You say Go");
  trace().event("go", sideName(YOU));
  if (mFirstGo == -1) mFirstGo = YOU;
  mGoCount += GO_SAID;
}

void GamePlayScript::showAIGoLabel() {
  setShown(mGoLabel, true);
  setLabelText(mGoLabel, "Opponent says Go");
  trace().event("go", sideName(AI));
  if (mFirstGo == -1) mFirstGo = AI;
  mGoCount += GO_SAID;
}

}  // namespace ft
