// LabelEx: the backdrop follows the text, unless resizing is off.
#include <gtest/gtest.h>

#include "platform/components.h"
#include "platform/scene.h"
#include "presentation/label_ex.h"

namespace ft::test {
namespace {

// Sets up a 640 by 100 backdrop and an empty label under one group, with a LabelEx on the group
// bound to both. The tests change the text or a property, call onFrame by hand to stand for a
// frame, and expect the backdrop to be the label's measured size plus 50 each way.
struct LabelExScene {
  Scene scene;
  // Members are built in the order declared and each initializer uses those above it, so the scene
  // must stay first and the group second.
  SceneObject& group = scene.create("Hint", scene.root());
  Sprite& sprite = scene.create("Backdrop", group).addComponent<Sprite>("hint-bg", 640, 100);
  Label& label = scene.create("Text", group).addComponent<Label>("", Color{}, 40);
  LabelEx& ex = group.addComponent<LabelEx>();
  LabelExScene() {
    ex.mSprite = &sprite;
    ex.mLabel = &label;
  }
};

TEST(LabelEx, TheBackdropIsTheTextPlusFiftyEachWay) {
  LabelExScene s;
  s.ex.setText("Opponent's turn");
  EXPECT_EQ(s.label.text, "Opponent's turn");
  EXPECT_EQ(s.ex.text, "Opponent's turn");
  EXPECT_GT(s.label.measuredWidth(), 0.0f);
  EXPECT_FLOAT_EQ(s.sprite.width, s.label.measuredWidth() + 50);
  EXPECT_FLOAT_EQ(s.sprite.height, s.label.measuredHeight() + 50);

  // A text set on the label itself is caught up with at the next frame.
  s.label.text = "Your turn";
  s.ex.onFrame();
  EXPECT_FLOAT_EQ(s.sprite.width, s.label.measuredWidth() + 50);
}

TEST(LabelEx, EveryChangeBetweenFramesIsFittedAgain) {
  struct Case {
    const char* what;
    void (*change)(LabelExScene&);
  };
  // Static, because a lambda that converts to a plain function pointer cannot capture a local
  // variable.
  static Label* other = nullptr;
  const Case cases[] = {
      {"the label's text", [](LabelExScene& s) { s.label.text = "Your turn to lay a card"; }},
      {"its font size", [](LabelExScene& s) { s.label.fontSize = 72; }},
      {"its width scale", [](LabelExScene& s) { s.label.widthScale = 0.5f; }},
      {"the backdrop resized elsewhere", [](LabelExScene& s) { s.sprite.width = s.sprite.height = 7; }},
      {"another label bound", [](LabelExScene& s) { s.ex.mLabel = other; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LabelExScene s;
    // Made anew for each case, since the label of the previous case went with its scene.
    other = &s.scene.create("Other", s.group).addComponent<Label>("Go", Color{}, 60);
    s.ex.setText("Opponent's turn");
    // This frame settles the first fit, so the change below is all the next one has to notice.
    s.ex.onFrame();
    c.change(s);
    s.ex.onFrame();
    // Read through the LabelEx, as the last case binds a different label.
    const Label& shown = *s.ex.mLabel;
    EXPECT_FLOAT_EQ(s.sprite.width, shown.measuredWidth() + 50);
    EXPECT_FLOAT_EQ(s.sprite.height, shown.measuredHeight() + 50);
  }
}

TEST(LabelEx, WithResizingOffTheBackdropKeepsItsSize) {
  LabelExScene s;
  s.ex.mIsEnableResize = false;
  s.ex.setText("A much longer line of text than before");
  s.ex.onFrame();
  EXPECT_FLOAT_EQ(s.sprite.width, 640);
  EXPECT_FLOAT_EQ(s.sprite.height, 100);
}

}  // namespace
}  // namespace ft::test
