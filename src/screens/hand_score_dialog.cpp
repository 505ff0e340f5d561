// HandScoreDialog: the total of one count of the show.
#include "screens/hand_score_dialog.h"

#include <string>

#include "platform/layout.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"

namespace ft {

void HandScoreDialog::show(std::int32_t hand, std::int32_t points, const ReasonsMap&, bool crib) {
  GamePlayScript* table = GamePlayScript::mInstance;
  if (table) placeAt(table->mDialogOrigin);
  setLabelText(mHandPoints, std::to_string(points));
  if (hand == GamePlayScript::YOU) {
    setLabelText(mWhoseHandName, crib ? "Your Crib Score" : "Your Hand Score");
    setSpriteName(mWhoseHandSprite, "playerScoreBG");
  } else if (hand == GamePlayScript::AI) {
    setLabelText(mWhoseHandName, crib ? "AI's Crib Score" : "AI's Hand Score");
    setSpriteName(mWhoseHandSprite, "aiscoreBg");
  }
  slideIn(labelText(mWhoseHandName) + " " + std::to_string(points));
  if (table) table->playSound(GamePlayScript::CARD_SWOOSH_SOUND);
}

void HandScoreDialog::hide() { slideOut(); }

void HandScoreDialog::onOK() {
  if (!isShowing) return;
  hide();
  if (GamePlayScript* table = GamePlayScript::mInstance) {
    table->playSound(GamePlayScript::BUTTON_TAP_SOUND);
    setShown(table->mDialogBG, false);
  }
  FT_INVOKE(startCountingOtherHand, CLOSED_DELAY);
}

void HandScoreDialog::startCountingOtherHand() {
  if (GamePlayScript* table = GamePlayScript::mInstance) table->onHandScoreDialogClosed();
}

void HandScoreDialog::registerLayoutType(LayoutTypes& types) {
  types.add<HandScoreDialog>("HandScoreDialog", [](HandScoreDialog& c, LayoutBinder& b) {
    b.object("mDialog", c.mDialog);
    b.object("mHandPoints", c.mHandPoints);
    b.object("mWhoseHandName", c.mWhoseHandName);
    b.object("mWhoseHandSprite", c.mWhoseHandSprite);
    c.bindTargets(b);
    b.action("onOK", [&c] { c.onOK(); });
  });
}

}  // namespace ft
