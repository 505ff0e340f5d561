// LabelEx: a text label whose backdrop sprite follows the size of its text.
#pragma once

#include <string>

#include "platform/behaviour.h"

namespace ft {

struct Sprite;
struct Label;
class LayoutTypes;

class LabelEx : public Behaviour {
 public:
  static constexpr float RESIZE_MARGIN = 50;  // UI units added to the text's width and height

  Sprite* mSprite = nullptr;
  Label* mLabel = nullptr;
  std::string text;
  bool mIsEnableResize = true;

  void setText(const std::string& txt);
  void onFrame() override;

  static void registerLayoutType(LayoutTypes& types);

 private:
  void fitBackdrop();

  // What the backdrop was last fitted to: a frame that finds the same label and the same
  // backdrop size measures nothing.
  struct Fitted {
    const Sprite* mSprite = nullptr;
    const Label* mLabel = nullptr;
    const void* mMeasurer = nullptr;
    std::string mText;
    int mFontSize = 0;
    float mWidthScale = 0;
    float mWidth = 0, mHeight = 0;
  };
  Fitted mFitted;
  bool mHasFitted = false;
  bool isFitted() const;
};

}  // namespace ft
