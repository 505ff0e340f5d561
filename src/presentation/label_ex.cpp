// LabelEx: keeps a label's backdrop sized to its text.
#include "presentation/label_ex.h"

#include "platform/components.h"
#include "platform/layout.h"

namespace ft {

void LabelEx::setText(const std::string& txt) {
  if (mLabel) mLabel->text = txt;
  text = txt;
  fitBackdrop();
}

void LabelEx::onFrame() { fitBackdrop(); }

void LabelEx::fitBackdrop() {
  if (!mIsEnableResize || !mLabel || !mSprite) return;
  mSprite->width = mLabel->measuredWidth() + RESIZE_MARGIN;
  mSprite->height = mLabel->measuredHeight() + RESIZE_MARGIN;
}

void LabelEx::registerLayoutType(LayoutTypes& types) {
  types.add<LabelEx>("LabelEx", [](LabelEx& c, LayoutBinder& b) {
    b.component<Sprite>("mSprite", c.mSprite);
    b.component<Label>("mLabel", c.mLabel);
    b.value("mIsEnableResize", c.mIsEnableResize);
    b.value("text", c.text);
  });
}

}  // namespace ft
