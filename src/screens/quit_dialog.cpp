// QuitDialog: leave the table or stay.
#include "screens/quit_dialog.h"

#include "platform/layout.h"
#include "presentation/scene_text.h"
#include "table/game_play_script.h"

namespace ft {

void QuitDialog::show() {
  if (GamePlayScript* table = GamePlayScript::mInstance) placeAt(table->mDialogOrigin);
  slideIn();
  if (GamePlayScript* table = GamePlayScript::mInstance) table->playSound(GamePlayScript::CARD_SWOOSH_SOUND);
}

void QuitDialog::hide() { slideOut(); }

void QuitDialog::onYes() {
  if (!isShowing) return;
  GamePlayScript* table = GamePlayScript::mInstance;
  if (table) table->playSound(GamePlayScript::BUTTON_TAP_SOUND);
  hide();
  if (table) setShown(table->mDialogBG, false);
  FT_INVOKE(quitGame, QUIT_DELAY);
}

void QuitDialog::onNo() {
  if (!isShowing) return;
  if (GamePlayScript* table = GamePlayScript::mInstance) {
    table->playSound(GamePlayScript::BUTTON_TAP_SOUND);
    setShown(table->mDialogBG, false);
  }
  hide();
}

void QuitDialog::quitGame() {
  if (GamePlayScript* table = GamePlayScript::mInstance) table->quitGame();
}

void QuitDialog::registerLayoutType(LayoutTypes& types) {
  types.add<QuitDialog>("QuitDialog", [](QuitDialog& c, LayoutBinder& b) {
    b.object("mDialog", c.mDialog);
    c.bindTargets(b);
    b.action("onYes", [&c] { c.onYes(); });
    b.action("onNo", [&c] { c.onNo(); });
  });
}

}  // namespace ft
