// GamePlayScript: the one score update of the game and the play's score popup.
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "platform/tweens.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"
#include "table/table_trace.h"

namespace ft {

namespace {

constexpr float PILE_SPACING = 85;
constexpr float POPUP_RISE = 120;
constexpr double POPUP_RISE_SECONDS = 0.4;
constexpr double POPUP_FADE_IN_SECONDS = 0.01;
constexpr double POPUP_FADE_OUT_SECONDS = 0.5;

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

void GamePlayScript::updateScore(std::int32_t player, std::int32_t points, const std::string& reason) {
  std::int32_t& score = player == YOU ? mPlayerScore : mAIScore;
  score += points;
  trace().event("score", sideName(player == YOU ? YOU : AI) + " " + std::to_string(points) + " " +
                             trimmed(reason) + " total " + std::to_string(score));
  if (mGameState == GameState::SHOWMODE) {
    showPlayerHandScore(player, points, reason);
    mPlayerPointMap[reason] = points;
    mHandPoints += points;
  } else if (mGameState == GameState::PEGMODE) {
    showPlayerPegScore(player == YOU ? YOU : AI, points, reason);
  }
  setLabelText(player == YOU ? mPlayerScoreLabel : mAIScoreLabel, std::to_string(score));
}

void GamePlayScript::showPlayerPegScore(std::int32_t player, std::int32_t points, const std::string& reason) {
  if (!mPegPointPanel || !mPegPanel) return;
  const Vec3 p = mPegPanel->localPosition();
  const float x = p.x + PILE_SPACING * static_cast<float>(mPegCards.size());
  mPegPointPanel->setLocalPosition({x, p.y, p.z});
  setSpriteName(mPegPointPanel, player != AI ? "playerScoreBG" : "aiscoreBg");
  screen().tweens().fadeTo(*mPegPointPanel, 1.0f, seconds(POPUP_FADE_IN_SECONDS));
  setShown(mPegPointPanel, true);
  setLabelText(mPegPointScoreLabel, std::to_string(points));
  setLabelText(mPegPointReason, upperCase(reason));
  moveObject(mPegPointPanel, Vec3{x, p.y + POPUP_RISE, p.z}, POPUP_RISE_SECONDS);
  playSound(POINT_SCORE);
  FT_INVOKE(hideHint, 0.5);
}

void GamePlayScript::hideHint() {
  if (mPegPointPanel) screen().tweens().fadeTo(*mPegPointPanel, 0.0f, seconds(POPUP_FADE_OUT_SECONDS));
}

}  // namespace ft
