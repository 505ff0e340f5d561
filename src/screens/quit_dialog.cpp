// QuitDialog: leave the table or stay.
#include "screens/quit_dialog.h"

#include "platform/layout.h"
#include "presentation/scene_text.h"

namespace ft {

// Slides the quit question in and handles its answer. Both buttons close it through closeOnOK; Yes
// also tells the table, after QUIT_DELAY.
void QuitDialog::show() {
  if (const TableDialogHost* table = TableDialogHost::mInstance) placeAt(table->dialogOrigin());
  slideInWithSound();
}

void QuitDialog::hide() { slideOut(); }

void QuitDialog::onYes() {
  // A second press finds isShowing cleared and stops here.
  if (!closeOnOK(Tap::BeforeHide, true)) return;
  FT_INVOKE(quitGame, QUIT_DELAY);
}

void QuitDialog::onNo() { closeOnOK(Tap::BeforeHide, true); }

// Looks the table up when the delay ends; without one nothing happens.
void QuitDialog::quitGame() {
  if (TableDialogHost* table = TableDialogHost::mInstance) table->onQuitConfirmed();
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
