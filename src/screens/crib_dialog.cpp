// CribDialog: the result of the cut and the start of the first hand.
#include "screens/crib_dialog.h"

#include "platform/layout.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"

namespace ft {

void CribDialog::show(const std::string& dealResult) {
  setLabelText(mDealResult, dealResult);
  slideIn(dealResult);
  if (GamePlayScript* table = GamePlayScript::mInstance) table->playSound(GamePlayScript::CARD_SWOOSH_SOUND);
}

void CribDialog::hide() { slideOut(); }

void CribDialog::onOK() {
  if (!isShowing) return;
  hide();
  if (GamePlayScript* table = GamePlayScript::mInstance) {
    table->playSound(GamePlayScript::BUTTON_TAP_SOUND);
    setShown(table->mDialogBG, false);
  }
  FT_INVOKE(startGame, START_GAME_DELAY);
}

void CribDialog::startGame() {
  if (GamePlayScript* table = GamePlayScript::mInstance) table->startGame();
}

void CribDialog::registerLayoutType(LayoutTypes& types) {
  types.add<CribDialog>("CribDialog", [](CribDialog& c, LayoutBinder& b) {
    b.object("mCribDialog", c.mCribDialog);
    b.object("mDealResult", c.mDealResult);
    c.bindTargets(b);
    b.action("onOK", [&c] { c.onOK(); });
  });
}

}  // namespace ft
