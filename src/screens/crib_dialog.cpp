// CribDialog: the result of the cut and the start of the first hand.
#include "screens/crib_dialog.h"

#include "platform/layout.h"
#include "presentation/scene_text.h"

namespace ft {

// Shows the cut's result and, once OK is accepted and the dialog closed, tells the table to go on
// after START_GAME_DELAY.
void CribDialog::show(const std::string& dealResult) {
  setLabelText(mDealResult, dealResult);
  slideInWithSound(dealResult);
}

void CribDialog::hide() { slideOut(); }

void CribDialog::onOK() {
  // A refused close stops here, so that tap does not start the game.
  if (!closeOnOK(Tap::AfterHide, true)) return;
  FT_INVOKE(startGame, START_GAME_DELAY);
}

void CribDialog::startGame() {
  // The host is looked up only now, after the delay; with no table left, nothing happens.
  if (TableDialogHost* table = TableDialogHost::mInstance) table->onCribDialogClosed();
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
