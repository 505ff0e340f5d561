// GamePlayScript: the AI's turn in the play; the choice itself is the pure rule of pegging_choice.
#include <algorithm>
#include <string>

#include "match/computer_choice.h"
#include "match/match.h"
#include "platform/log.h"
#include "table/game_play_script.h"
#include "rules/pegging_choice.h"
#include "table/table_trace.h"

namespace ft {

namespace {

constexpr double NOTHING_LAID_DELAY = 0.5;

}  // namespace

void GamePlayScript::playAIPeg() {
  if (isMatchOver()) return;
  logLine("playAIPeg");
  SceneObject* card = chooseAppropriateCard();
  if (!card) {
    // Nothing new to show: the turn change asks the match again.
    mLayEvents.clear();
    FT_INVOKE(changeTurn, NOTHING_LAID_DELAY);
    return;
  }
  if (const Card* record = getCardComponent(card))
    if (!applyToMatch(layMove(Side::Computer, *record))) mLayEvents = {laidEventOf(mMatch, Side::Computer, *record)};
  playPegCard(card);
  mAIPegCards.push_back(card);
  mLastCard = AI;
  FT_START(onCardPeg, card);
  FT_INVOKE(changeTurn, TURN_CHANGE_DELAY);
}

SceneObject* GamePlayScript::chooseAppropriateCard() {
  logLine("chooseAppropCard");
  const std::optional<MatchMove> lay = computersLay(mMatch);
  const Card* chosen = lay ? &lay->mCards[0] : nullptr;
  std::optional<Card> ownChoice;
  if (!chosen && mMatch.isOver()) {
    // A jack's two ended the match at the starter, which the table shows only after its first
    // lay: that lay is still the level's choice.
    ownChoice = computersLayChoice(mMatch);
    if (ownChoice) chosen = &*ownChoice;
  }
  SceneObject* card = chosen ? getCardObject(chosen, mAICards) : nullptr;
  if (!card) {
    logLine("Null Card Object: " + std::to_string(mAICards.size()));
    return nullptr;
  }
  logLine(std::string("AI lays ") + cardText(chosen));
  mAICards.erase(std::find(mAICards.begin(), mAICards.end(), card));
  return card;
}

const Card* GamePlayScript::getTupleCard(std::int32_t kindCount) {
  logLine("getTupleCard: kindCount: " + std::to_string(kindCount));
  return ft::getTupleCard(getCardComponents(mAICards), mPegCards, kindCount);
}

const Card* GamePlayScript::getRunCard(CardList& sequence) {
  logLine("getRunCard");
  return ft::getRunCard(getCardComponents(mAICards), mPegCards, &sequence);
}

CardList GamePlayScript::isRunPossible(const Card* card) {
  return card ? ft::isRunPossible(*card, mPegCards) : CardList{};
}

bool GamePlayScript::isPureSequence(const Meld& meld) { return ft::isPureSequence(meld); }

const Card* GamePlayScript::getFifteenCard() { return ft::getFifteenCard(getCardComponents(mAICards), mPegCount); }

const Card* GamePlayScript::getThirtyOneCard() {
  return ft::getThirtyOneCard(getCardComponents(mAICards), mPegCount);
}

}  // namespace ft
