// GamePlayScript: the end of the match: the first side to reach 121 wins, and the dialog that says so.
#include <string>

#include "platform/log.h"
#include "platform/trace.h"
#include "screens/victory_dialog.h"
#include "table/game_play_script.h"
#include "table/table_trace.h"

namespace ft {

void GamePlayScript::noteScoreReached(std::int32_t player) {
  const std::int32_t score = player == YOU ? mPlayerScore : mAIScore;
  if (mFirstToWinningScore == NONE && score >= WINNING_SCORE) mFirstToWinningScore = player == YOU ? YOU : AI;
}

// Scores can land out of turn (a card's second score, a last-card point, nibs), so the side
// on turn is not always the one that got there first; the side that did wins.
bool GamePlayScript::declareWinnerIfReached() {
  if (mMatchWinner != NONE) return true;
  if (mFirstToWinningScore == NONE) return false;
  mMatchWinner = mFirstToWinningScore;
  trace().event("match", "winner " + sideName(mMatchWinner) + " " + std::to_string(mPlayerScore) + "-" +
                             std::to_string(mAIScore));
  if (mMatchWinner == YOU) {
    showVictoryDialog();
  } else {
    showLostDialog();
  }
  return true;
}

void GamePlayScript::showVictoryDialog() {
  logLine("showVictoryDialog");
  playSound(VICTORY);
  if (mVictoryDialog) mVictoryDialog->show("Congratulations! \n You Won.");
}

void GamePlayScript::showLostDialog() {
  logLine("showLostDialog");
  if (mVictoryDialog) mVictoryDialog->show("Oops! You Lost. \n Better luck next time");
}

}  // namespace ft
