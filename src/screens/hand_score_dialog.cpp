// HandScoreDialog: the total of one count of the show.
#include "screens/hand_score_dialog.h"

#include <string>

#include "platform/layout.h"
#include "presentation/scene_text.h"

namespace ft {

void HandScoreDialog::show(std::int32_t hand, std::int32_t points, const ReasonsMap&, bool crib) {
  if (const TableDialogHost* table = TableDialogHost::mInstance) placeAt(table->dialogOrigin());
  setLabelText(mHandPoints, std::to_string(points));
  if (hand == YOU_HAND) {
    setLabelText(mWhoseHandName, crib ? "Your Crib Score" : "Your Hand Score");
    setSpriteName(mWhoseHandSprite, "playerScoreBG");
  } else if (hand == AI_HAND) {
    setLabelText(mWhoseHandName, crib ? "AI's Crib Score" : "AI's Hand Score");
    setSpriteName(mWhoseHandSprite, "aiscoreBg");
  }
  slideInWithSound(labelText(mWhoseHandName) + " " + std::to_string(points));
}

void HandScoreDialog::hide() { slideOut(); }

void HandScoreDialog::onOK() {
  if (!closeOnOK(Tap::AfterHide, true)) return;
  FT_INVOKE(startCountingOtherHand, CLOSED_DELAY);
}

void HandScoreDialog::startCountingOtherHand() {
  if (TableDialogHost* table = TableDialogHost::mInstance) table->onHandScoreDialogDone();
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
