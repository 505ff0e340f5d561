// VictoryDialog: the end of a match.
#include "screens/victory_dialog.h"

#include "platform/layout.h"
#include "presentation/scene_text.h"

namespace ft {

// No sound here: a won match has already played its fanfare.
void VictoryDialog::show(const std::string& matchResult) {
  setLabelText(mMatchResult, matchResult);
  slideIn(matchResult);
}

void VictoryDialog::setSkunk(const std::string& text) { setLabelText(mSkunkLine, text); }

void VictoryDialog::hide() { slideOut(); }

// The backdrop stays as it is; the new match builds the table afresh.
void VictoryDialog::onOK() {
  if (!closeOnOK(Tap::BeforeHide, false)) return;
  FT_INVOKE(createNewMatch, NEW_MATCH_DELAY);
}

void VictoryDialog::createNewMatch() {
  if (TableDialogHost* table = TableDialogHost::mInstance) table->onVictoryDialogClosed();
}

void VictoryDialog::registerLayoutType(LayoutTypes& types) {
  types.add<VictoryDialog>("VictoryDialog", [](VictoryDialog& c, LayoutBinder& b) {
    b.object("mDialog", c.mDialog);
    b.object("mMatchResult", c.mMatchResult);
    b.optionalObject("mSkunkLine", c.mSkunkLine);
    c.bindTargets(b);
    b.action("onOK", [&c] { c.onOK(); });
  });
}

}  // namespace ft
