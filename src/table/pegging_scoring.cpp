// GamePlayScript: the scores of a laid card, the one score update of the game and the play's popup.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "platform/tweens.h"
#include "presentation/peg_board.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"
#include "rules/play_scoring.h"
#include "table/table_sides.h"
#include "table/table_trace.h"

namespace ft {

namespace {

constexpr double FIRST_SCORE_DELAY = 0.5;
constexpr double BETWEEN_SCORES = 0.45;
constexpr float POPUP_RISE = 120;
constexpr double POPUP_RISE_SECONDS = 0.4;
constexpr double POPUP_FADE_IN_SECONDS = 0.01;
constexpr double POPUP_FADE_OUT_SECONDS = 0.5;
constexpr double POPUP_HIDE_DELAY = 0.5;
constexpr float MELD_LIFT = 100;
constexpr double MELD_LIFT_SECONDS = 0.1;
constexpr double MELD_RAISED_WAIT = 0.15;
constexpr double MELD_LOWERED_WAIT = 0.2;

std::string upperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  return text;
}

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

// The lay's own scores (the match's events of it, the Go point aside) and their cards are
// taken at once, while the pile is as this card left it: a card laid quickly after the turn
// comes back must not change them. They are shown at their times (0.5 s and 0.95 s after the
// card), always as scores of the play.
Sequence GamePlayScript::onCardPeg(SceneObject* cardObject) {
  const std::size_t pileSize = mPegCards.size();
  std::vector<MatchEvent> scores;
  for (const MatchEvent& e : mLayEvents)
    if (e.mKind == MatchEventKind::Scored && !e.mIsGoPoint) scores.push_back(e);
  std::vector<CardObjects> scoringObjects;
  for (const MatchEvent& score : scores) {
    CardList cards;
    for (const Card& card : score.mCards) cards.push_back(&card);
    scoringObjects.push_back(getCardObjects(cards, mPegObjects));
  }
  const std::string laid = cardText(getCardComponent(cardObject));

  co_await waitSeconds(FIRST_SCORE_DELAY);
  logLine("OnCardPeg: " + laid);
  for (std::size_t i = 0; i < scores.size(); ++i) {
    if (isMatchOver()) co_return;
    FT_START(showMeld, scoringObjects[i]);
    updatePlayScore(scores[i], pileSize);
    co_await waitSeconds(BETWEEN_SCORES);
  }
  co_await waitSeconds(BETWEEN_SCORES);
}

// The view's copy of the side's score is the match's, as this score left it.
void GamePlayScript::addToScore(const MatchEvent& scored) {
  const Side side = scored.mSide.value_or(Side::You);
  const std::int32_t player = playerOf(side);
  std::int32_t& score = player == YOU ? mPlayerScore : mAIScore;
  score = scored.mCount;
  if (mPegBoard) mPegBoard->peg(side, scored.mPoints);
  if (scored.mWinsMatch) noteScoreReached(player);
  trace().event("score", sideName(player) + " " + std::to_string(scored.mPoints) + " " + trimmed(scored.mReason) +
                             " total " + std::to_string(score));
}

void GamePlayScript::updateScore(const MatchEvent& scored) {
  if (isMatchOver()) return;
  addToScore(scored);
  const std::int32_t player = playerOf(scored.mSide.value_or(Side::You));
  if (mGameState == GameState::SHOWMODE) {
    showPlayerHandScore(player, scored.mPoints, scored.mReason);
    mPlayerPointMap[scored.mReason] = scored.mPoints;
    mHandPoints += scored.mPoints;
  } else if (mGameState == GameState::PEGMODE) {
    showPlayerPegScore(player, scored.mPoints, scored.mReason);
  }
  setLabelText(player == YOU ? mPlayerScoreLabel : mAIScoreLabel,
               std::to_string(player == YOU ? mPlayerScore : mAIScore));
}

// A laid card's score belongs to the play even when the play has ended before it lands:
// it never enters the show's reasons map or hand total.
void GamePlayScript::updatePlayScore(const MatchEvent& scored, std::size_t pileSize) {
  if (isMatchOver()) return;
  addToScore(scored);
  const std::int32_t player = playerOf(scored.mSide.value_or(Side::You));
  showPegScoreAt(player, scored.mPoints, scored.mReason, pileSize);
  setLabelText(player == YOU ? mPlayerScoreLabel : mAIScoreLabel,
               std::to_string(player == YOU ? mPlayerScore : mAIScore));
}

void GamePlayScript::showPlayerPegScore(std::int32_t player, std::int32_t points, const std::string& reason) {
  showPegScoreAt(player, points, reason, mPegCards.size());
}

// Just right of the pile's last card, rising.
void GamePlayScript::showPegScoreAt(std::int32_t player, std::int32_t points, const std::string& reason,
                                    std::size_t pileSize) {
  if (!mPegPanel) return;
  const Vec3 p = mPegPanel->localPosition();
  showScorePopup(player, points, reason, {p.x + PILE_SPACING * static_cast<float>(pileSize), p.y, p.z}, POPUP_RISE);
}

// One popup for every score: the next score places it again, so it is never hidden, only faded.
void GamePlayScript::showScorePopup(std::int32_t player, std::int32_t points, const std::string& reason, Vec3 at,
                                    float rise) {
  if (!mPegPointPanel) return;
  mPegPointPanel->setLocalPosition(at);
  setSpriteName(mPegPointPanel, player != AI ? "playerScoreBG" : "aiscoreBg");
  screen().tweens().fadeTo(*mPegPointPanel, 1.0f, seconds(POPUP_FADE_IN_SECONDS));
  setShown(mPegPointPanel, true);
  setLabelText(mPegPointScoreLabel, std::to_string(points));
  setLabelText(mPegPointReason, upperCase(reason));
  moveObject(mPegPointPanel, Vec3{at.x, at.y + rise, at.z}, POPUP_RISE_SECONDS);
  playSound(POINT_SCORE);
  mPopupFadeAt = screen().now() + seconds(POPUP_HIDE_DELAY);
  FT_INVOKE(hideHint, POPUP_HIDE_DELAY);
}

// Only the latest popup's fade-out acts: an earlier score's must not fade a popup that a card's
// second score has just put up.
void GamePlayScript::hideHint() {
  if (screen().now() < mPopupFadeAt) return;
  if (mPegPointPanel) screen().tweens().fadeTo(*mPegPointPanel, 0.0f, seconds(POPUP_FADE_OUT_SECONDS));
}

CardList GamePlayScript::isFifteenPossible() { return ft::isFifteenPossible(mPegCards, mPegCount); }

CardList GamePlayScript::isThirtyOnePossible() { return ft::isThirtyOnePossible(mPegCards, mPegCount); }

CardList GamePlayScript::isRunHit() { return ft::isRunHit(mPegCards); }

bool GamePlayScript::isSequence(Meld& meld) { return ft::isSequence(meld); }

CardList GamePlayScript::isTuplePossible(const Card* card) {
  return card ? ft::isTuplePossible(*card, mPegCards) : CardList{};
}

// Up by 100 and down again; the objects are the sequence's own copy of the list.
Sequence GamePlayScript::showMeld(CardObjects cardObjects) {
  if (cardObjects.empty()) {
    co_await nextFrame();
    co_return;
  }
  for (SceneObject* card : cardObjects) {
    if (!card) continue;
    const Vec3 at = card->localPosition();
    moveObject(card, Vec3{at.x, at.y + MELD_LIFT, at.z}, MELD_LIFT_SECONDS);
  }
  co_await waitSeconds(MELD_RAISED_WAIT);
  for (SceneObject* card : cardObjects) {
    if (!card || card->isDestroyed()) continue;
    const Vec3 at = card->localPosition();
    moveObject(card, Vec3{at.x, at.y - MELD_LIFT, at.z}, MELD_LIFT_SECONDS);
  }
  co_await waitSeconds(MELD_LOWERED_WAIT);
}

}  // namespace ft
