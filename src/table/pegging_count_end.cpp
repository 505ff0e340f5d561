// GamePlayScript: the end of a count with its point, the pile cleared aside, and the hand-over to the show.
#include <string>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/trace.h"
#include "presentation/scene_text.h"
#include "screens/crib_dialog.h"
#include "table/game_play_script.h"
#include "table/table_places.h"
#include "table/table_sides.h"

namespace ft {

namespace {

using namespace table_places;

constexpr double CLEAR_AFTER_GO_DELAY = 0.65;
constexpr double TURN_AFTER_THIRTYONE_DELAY = 0.8;
constexpr double AI_LEADS_DELAY = 0.6;

}  // namespace

// The match's Go point, then the pile goes aside.
void GamePlayScript::showLastCardPointAndMoveOn(const std::optional<MatchEvent>& goPoint) {
  if (goPoint) updateScore(*goPoint);
  if (isMatchOver()) return;
  FT_INVOKE(movePegCardsAside, CLEAR_AFTER_GO_DELAY);
}

void GamePlayScript::movePegCardsAside() {
  if (isMatchOver()) return;
  logLine("movePegCardsAside: " + std::to_string(mPegObjects.size()));
  // The exit target's coordinates are taken in its own frame and applied in the pile's.
  const SceneObject* exit = mCribDialog ? mCribDialog->mExitTarget : nullptr;
  if (exit) {
    const Vec3 e = exit->localPosition();
    for (SceneObject* card : mPegObjects) moveObject(card, Vec3{e.x - CLEARED_LEFT_OF_EXIT, e.y, e.z});
  }

  mPegCount = 0;
  mGoCount = 0;
  mPegCards.clear();
  mPegObjects.clear();
  mLayEvents.clear();
  trace().event("pile", "clear");
  setPegCount();

  // The match gave the next count its leader when it cleared the count; a count that ended at
  // 31 with no Go tells it a moment later, through the turn change.
  if (mFirstGo == -1) {
    FT_INVOKE(changeTurn, TURN_AFTER_THIRTYONE_DELAY);
  } else {
    setTurn(playerOf(mMatch.mTurn));
    if (mWhoseTurn == AI) FT_INVOKE(playAIPeg, AI_LEADS_DELAY);
    mFirstGo = -1;
    comparePlayWithMatch();
  }
  setShown(mPlayerGoLabel, false);
  setShown(mGoLabel, false);
}

void GamePlayScript::dealPegCardsBackToPlayers() {
  if (isMatchOver()) return;
  dealAIPegCards();
  dealPlayerPegCards();
  FT_START(countPlayerHands, mCrib == YOU ? AI : YOU, false);
}

void GamePlayScript::dealAIPegCards() {
  mAICards = mAIPegCards;
  FT_START(readjustAICards);
}

void GamePlayScript::dealPlayerPegCards() {
  mPlayerCards = mPlayerPegCards;
  FT_START(readjustCards, &mPlayerCards);
  disableAllCards(mPlayerCards);
}

}  // namespace ft
