// GamePlayScript: the count of one hand or the crib with the starter in the show, score by score.
#include <string>
#include <vector>

#include "cards/deck.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/trace.h"
#include "presentation/best_throw_line.h"
#include "presentation/card_object.h"
#include "presentation/scene_text.h"
#include "screens/hand_score_dialog.h"
#include "table/game_play_script.h"
#include "rules/show_scoring.h"
#include "table/table_trace.h"

namespace ft {

namespace {

constexpr double HAND_OPENING_WAIT = 0.8;
constexpr double BETWEEN_SCORES = 0.5;
constexpr float SHOW_POPUP_OFFSET = 150;
constexpr std::size_t HAND_FLUSH_CARDS = 4;

std::string showLine(std::int32_t player, bool cribCards, const CardList& hand, const Card* starter) {
  std::string line = sideName(player) + (cribCards ? " crib" : " hand");
  for (const Card* card : hand) line += " " + cardText(card);
  return line + " starter " + cardText(starter);
}

}  // namespace

// Scores in their fixed order (fifteens, runs, sets, the flush, nobs), 0.5 s apart. A hand
// (not the crib) without a flush of five always spends 0.5 s on its flush-of-four step,
// found or not.
Sequence GamePlayScript::countPlayerHands(std::int32_t player, bool cribCards) {
  if (isMatchOver()) co_return;
  const CardObjects& handObjects = player == YOU ? mPlayerCards : mAICards;
  trace().event("show", showLine(player, cribCards, getCardComponents(handObjects), getCardComponent(mOpenCard)));
  if (!cribCards) co_await waitSeconds(HAND_OPENING_WAIT);
  logLine("countPlayerHands: " + std::to_string(player));

  CardObjects playerCardObjs = player == YOU ? mPlayerCards : mAICards;
  const CardList hand = getCardComponents(playerCardObjs);
  const Card* starter = getCardComponent(mOpenCard);
  if (starter) playerCardObjs.push_back(mOpenCard);
  // The match counted this hand with the move that opened its count: its scores, in order.
  const std::vector<MatchEvent> count = mShowEvents;
  compareCountWithMatch(player, cribCards);
  std::vector<Award> awards;
  for (const MatchEvent& e : count) {
    if (e.mKind != MatchEventKind::Scored) continue;
    Award award{e.mReason, e.mPoints, {}};
    for (const Card& card : e.mCards) award.mCards.push_back(&card);
    awards.push_back(award);
  }
  std::vector<const MatchEvent*> scores;
  for (const MatchEvent& e : count)
    if (e.mKind == MatchEventKind::Scored) scores.push_back(&e);

  fifteenMelds.clear();
  bool flushOfFive = false;
  for (const Award& award : awards) {
    if (award.mReason == SHOW_FIFTEEN_REASON) fifteenMelds.emplace_back(award.mCards);
    if (award.mReason == SHOW_FLUSH_REASON && award.mCards.size() > HAND_FLUSH_CARDS) flushOfFive = true;
  }
  bool flushStepOwed = !cribCards && !flushOfFive;

  // The count that brings a side to 121 stops at that score: no more scores, no dialog.
  for (std::size_t i = 0; i < awards.size(); ++i) {
    const Award& award = awards[i];
    if (isMatchOver()) co_return;
    const bool nobs = award.mReason == SHOW_NOBS_REASON;
    if (nobs && flushStepOwed) {
      co_await waitSeconds(BETWEEN_SCORES);
      flushStepOwed = false;
    }
    if (award.mReason == SHOW_FLUSH_REASON) flushStepOwed = false;
    FT_START(showMeld, getCardObjects(award.mCards, playerCardObjs));
    updateScore(*scores[i]);
    if (!nobs) playSound(POINT_SCORE);
    co_await waitSeconds(BETWEEN_SCORES);
  }
  if (flushStepOwed) co_await waitSeconds(BETWEEN_SCORES);
  if (isMatchOver()) co_return;

  playerCardsCounted += 1;
  compareShowWithMatch();
  logLine(std::string(player == AI ? "Player: AI, score: " : "Player: YOU, score: ") + std::to_string(mHandPoints));
  if (mHandScoreDialog) {
    const std::string note = player == YOU && !cribCards ? personsBestThrowLine(mMatch) : std::string();
    mHandScoreDialog->showBreakdown(awards, hand, starter, note);
    mHandScoreDialog->show(player, mHandPoints, mPlayerPointMap, cribCards);
  }
  setShown(mDialogBG, true);
}

// Every score of the show at one place, whatever lies on the pile.
void GamePlayScript::showPlayerHandScore(std::int32_t player, std::int32_t points, const std::string& reason) {
  if (!mPegPanel) return;
  const Vec3 p = mPegPanel->localPosition();
  showScorePopup(player, points, reason, {p.x + SHOW_POPUP_OFFSET, p.y, p.z}, SHOW_POPUP_OFFSET);
}

void GamePlayScript::populateFifteenCards(const CardList& cards, std::int32_t fromIndex, std::int32_t count) {
  FifteenFinder finder;
  finder.fifteenMelds = std::move(fifteenMelds);
  finder.stack.assign(stack.begin(), stack.end());
  finder.sumInStack = sumInStack;
  finder.populateFifteenCards(cards, fromIndex, count);
  fifteenMelds = std::move(finder.fifteenMelds);
  stack = CardList(finder.stack.begin(), finder.stack.end());
  sumInStack = finder.sumInStack;
}

std::vector<Meld> GamePlayScript::getAllSequences(CardList& cards) { return ft::getAllSequences(cards); }

std::vector<Meld> GamePlayScript::getAllTuples(CardList& cards) { return ft::getAllTuples(cards); }

std::optional<Meld> GamePlayScript::getFlush(const CardList& cards) { return ft::getFlush(cards); }

// A diagnostic of the show with the 29 hand; nothing in a match calls it, since it replaces
// the AI's hand in place.
void GamePlayScript::testIsShowCorrect() {
  logLine("test IShowCorrect");
  Card* starter = getCardComponent(mOpenCard);
  if (!mDeck || !starter) return;
  const auto setRecord = [](Card& record, CardSymbols suit, FaceCards face) {
    const Card made = makeCard(suit, face, record.mDeck);
    record.mSymbol = made.mSymbol;
    record.mFaceCard = made.mFaceCard;
    record.mValue = made.mValue;
    record.mFaceValue = made.mFaceValue;
    record.mRank = made.mRank;
  };
  setRecord(*starter, CardSymbols::Heart, FaceCards::Five);
  CardObjects hand;
  const CardSymbols suits[] = {CardSymbols::Spade, CardSymbols::Diamond, CardSymbols::Heart, CardSymbols::Club};
  const FaceCards faces[] = {FaceCards::Five, FaceCards::Five, FaceCards::Jack, FaceCards::Five};
  for (int i = 0; i < 4; ++i) {
    SceneObject* card = mDeck->getCard();
    Card* record = getCardComponent(card);
    if (!record) return;
    setRecord(*record, suits[i], faces[i]);
    card->setActive(false);
    hand.push_back(card);
  }
  setGameState(GameState::SHOWMODE);
  mAICards = hand;
  // Counted here, outside the match: the show's scores as the match would give them.
  MatchEvent counting;
  counting.mKind = MatchEventKind::ShowCounting;
  counting.mSide = Side::Computer;
  mShowEvents = {counting};
  std::int32_t total = mAIScore;
  for (const Award& award : countShow(getCardComponents(hand), *starter, false)) {
    MatchEvent scored;
    scored.mKind = MatchEventKind::Scored;
    scored.mSide = Side::Computer;
    scored.mPoints = award.mPoints;
    scored.mReason = award.mReason;
    for (const Card* card : award.mCards) scored.mCards.push_back(*card);
    total += award.mPoints;
    scored.mCount = total;
    mShowEvents.push_back(scored);
  }
  FT_START(countPlayerHands, AI, false);
}

}  // namespace ft
