// GamePlayScript: the count of one hand or the crib in the show.
#include <cctype>
#include <string>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "presentation/scene_text.h"
#include "screens/hand_score_dialog.h"
#include "table/game_play_script.h"

namespace ft {

namespace {

constexpr double HAND_OPENING_WAIT = 0.8;
constexpr float SHOW_POPUP_OFFSET = 150;
constexpr double POPUP_RISE_SECONDS = 0.4;
constexpr double POPUP_FADE_IN_SECONDS = 0.01;

}  // namespace

// The opening wait and the closing dialog; the scores in between come with the show.
Sequence GamePlayScript::countPlayerHands(std::int32_t player, bool cribCards) {
  if (!cribCards) co_await waitSeconds(HAND_OPENING_WAIT);
  logLine("countPlayerHands: " + std::to_string(player));
  playerCardsCounted += 1;
  if (mHandScoreDialog) mHandScoreDialog->show(player, mHandPoints, mPlayerPointMap, cribCards);
  setShown(mDialogBG, true);
}

void GamePlayScript::showPlayerHandScore(std::int32_t player, std::int32_t points, const std::string& reason) {
  if (!mPegPointPanel || !mPegPanel) return;
  const Vec3 p = mPegPanel->localPosition();
  mPegPointPanel->setLocalPosition({p.x + SHOW_POPUP_OFFSET, p.y, p.z});
  setSpriteName(mPegPointPanel, player != AI ? "playerScoreBG" : "aiscoreBg");
  screen().tweens().fadeTo(*mPegPointPanel, 1.0f, seconds(POPUP_FADE_IN_SECONDS));
  setShown(mPegPointPanel, true);
  setLabelText(mPegPointScoreLabel, std::to_string(points));
  std::string caps = reason;
  for (char& ch : caps) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  setLabelText(mPegPointReason, caps);
  moveObject(mPegPointPanel, Vec3{p.x + SHOW_POPUP_OFFSET, p.y + SHOW_POPUP_OFFSET, p.z}, POPUP_RISE_SECONDS);
  playSound(POINT_SCORE);
  FT_INVOKE(hideHint, 0.5);
}

}  // namespace ft
