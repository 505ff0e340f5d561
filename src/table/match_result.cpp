// GamePlayScript: the end of the match: the first score that reaches 121 ends it, and the dialog
// that says who won follows once that score's popup has shown.
#include <string>

#include "match/skunk.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "presentation/scene_text.h"
#include "screens/quit_dialog.h"
#include "screens/victory_dialog.h"
#include "stats/statistics_recording.h"
#include "table/game_play_script.h"
#include "table/table_trace.h"

namespace ft {

namespace {

// The winning score's popup rises and fades out (0.5 s shown, 0.5 s fading) before the result.
constexpr double MATCH_RESULT_DELAY = 1.0;

}  // namespace

// The match ends at the score the match says wins it: nothing after it is laid, said,
// counted, dealt or scored. What is already pending looks at isMatchOver() and stops.
void GamePlayScript::noteScoreReached(std::int32_t player) {
  if (isMatchOver()) return;
  mFirstToWinningScore = player == YOU ? YOU : AI;
  logLine("match over at " + std::to_string(mPlayerScore) + "-" + std::to_string(mAIScore));
  disableAllCards(mPlayerCards);
  hideTurnHint();
  // The quit question is about a match under way.
  if (mQuitDialog && mQuitDialog->isShowing) {
    setShown(mDialogBG, false);
    mQuitDialog->hide();
  }
  FT_INVOKE(showMatchResult, MATCH_RESULT_DELAY);
}

void GamePlayScript::showMatchResult() {
  if (mMatchWinner != NONE || !isMatchOver()) return;
  mMatchWinner = mFirstToWinningScore;
  compareResultWithMatch();
  if (screen().hasApp()) recordFinishedMatch(screen().app().settings(), mMatch);
  trace().event("match", "winner " + sideName(mMatchWinner) + " " + std::to_string(mPlayerScore) + "-" +
                             std::to_string(mAIScore));
  if (mVictoryDialog) mVictoryDialog->setSkunk(skunkText(mMatchWinner == YOU ? mAIScore : mPlayerScore));
  // Once the result is told: a game killed at this moment resumes no finished match.
  dropSavedMatch();
  if (mMatchWinner == YOU) {
    showVictoryDialog();
  } else {
    showLostDialog();
  }
}

void GamePlayScript::showVictoryDialog() {
  logLine("showVictoryDialog");
  playSound(VICTORY);
  // Nothing of this table may cut the fanfare short.
  if (mAudioSource && mAudioSource->enabled()) mQuietUntil = mAudioSource->playingUntil();
  if (mVictoryDialog) mVictoryDialog->show("Congratulations! \n You Won.");
}

void GamePlayScript::showLostDialog() {
  logLine("showLostDialog");
  if (mVictoryDialog) mVictoryDialog->show("Oops! You Lost. \n Better luck next time");
}

}  // namespace ft
