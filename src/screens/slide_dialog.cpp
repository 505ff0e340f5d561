// Slide-in and slide-out of a modal dialog's panel.
#include "screens/slide_dialog.h"

#include "platform/layout.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/trace.h"
#include "platform/tweens.h"

namespace ft {

// Moves a dialog's panel between its two targets, with isShowing set or cleared as the move
// starts, not when it ends. A button closes a dialog through closeOnOK, which does nothing unless
// isShowing and otherwise runs slideOut. Sounds and the backdrop go through host(), and both are
// skipped when there is none.
void SlideDialog::bindTargets(LayoutBinder& b) {
  b.object("mEntryTarget", mEntryTarget);
  b.object("mExitTarget", mExitTarget);
}

void SlideDialog::slideIn(std::string_view traceText) {
  isShowing = true;
  std::string details = std::string(dialogName()) + " show";
  if (!traceText.empty()) details += " " + traceSafe(traceText);
  trace().event("dialog", details);
  SceneObject* p = panel();
  if (p && mEntryTarget)
    screen().tweens().moveTo(*p, mEntryTarget->localPosition(), seconds(SLIDE_IN_SECONDS), Ease::OutExpo);
}

void SlideDialog::slideOut() {
  isShowing = false;
  trace().event("dialog", std::string(dialogName()) + " hide");
  SceneObject* p = panel();
  if (p && mExitTarget)
    screen().tweens().moveTo(*p, mExitTarget->localPosition(), seconds(SLIDE_OUT_SECONDS), Ease::OutExpo);
}

void SlideDialog::playSound(int slot) {
  if (DialogHost* h = host()) h->playDialogSound(slot);
}

void SlideDialog::setBackdropShown(bool shown) {
  DialogHost* h = host();
  // closeOnOK runs slideOut before this, so the closing dialog's own flag is already clear when
  // the host is asked.
  if (!shown && h && h->isAnyDialogShowing()) return;
  if (SceneObject* backdrop = h ? h->dialogBackdrop() : nullptr) backdrop->setActive(shown);
}

void SlideDialog::slideInWithSound(std::string_view traceText) {
  slideIn(traceText);
  playSound(CARD_SWOOSH_SOUND);
}

bool SlideDialog::closeOnOK(Tap tap, bool lowerBackdrop) {
  if (!isShowing) return false;
  if (tap == Tap::BeforeHide) playSound(BUTTON_TAP_SOUND);
  slideOut();
  if (tap == Tap::AfterHide) playSound(BUTTON_TAP_SOUND);
  if (lowerBackdrop) setBackdropShown(false);
  return true;
}

void SlideDialog::placeAt(const SceneObject* origin) {
  SceneObject* p = panel();
  // Sets the position directly, without a tween, so a slideIn after it starts from origin.
  if (p && origin) p->setLocalPosition(origin->localPosition());
}

// Writes each line break as a backslash and an n, so the text stays on one trace line; other
// characters pass unchanged.
std::string traceSafe(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

}  // namespace ft
