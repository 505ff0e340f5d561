// LabelEx: keeps a label's backdrop sized to its text.
#include "presentation/label_ex.h"

#include "platform/components.h"
#include "platform/layout.h"
#include "platform/scene.h"
#include "platform/scene_object.h"

namespace ft {

void LabelEx::setText(const std::string& txt) {
  if (mLabel) mLabel->text = txt;
  text = txt;
  fitBackdrop();
}

// Catches changes made to the label or sprite without setText; when nothing changed, the
// comparison in isFitted spares the measuring.
void LabelEx::onFrame() { fitBackdrop(); }

// Reads through mLabel and mSprite unchecked, so fitBackdrop must rule out null first. The
// sprite's own size is compared too, so a resize from elsewhere leads to a new fit.
bool LabelEx::isFitted() const {
  const Fitted& f = mFitted;
  return mHasFitted && f.mSprite == mSprite && f.mLabel == mLabel &&
         f.mMeasurer == &mLabel->owner().scene().textMeasurer() && f.mText == mLabel->text &&
         f.mFontSize == mLabel->fontSize && f.mWidthScale == mLabel->widthScale && f.mWidth == mSprite->width &&
         f.mHeight == mSprite->height;
}

void LabelEx::fitBackdrop() {
  if (!mIsEnableResize || !mLabel || !mSprite) return;
  if (isFitted()) return;
  mSprite->width = mLabel->measuredWidth() + RESIZE_MARGIN;
  mSprite->height = mLabel->measuredHeight() + RESIZE_MARGIN;
  // Recorded after the sprite has its new size; with the old size here, the next isFitted would
  // fail after every size change and measure the text once more.
  mFitted = Fitted{mSprite, mLabel, &mLabel->owner().scene().textMeasurer(), mLabel->text, mLabel->fontSize,
                   mLabel->widthScale, mSprite->width, mSprite->height};
  mHasFitted = true;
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
