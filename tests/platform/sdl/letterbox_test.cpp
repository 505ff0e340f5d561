// The design space fits any window shape, centred, and maps back exactly.
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

struct Case {
  int w, h;
  float scale, offX, offY;
};

TEST(Letterbox, FitsCentredWithBarsOnTheLongSide) {
  const Case cases[] = {
      {1920, 1080, 1.0f, 0, 0},     // exact
      {3840, 2160, 2.0f, 0, 0},     // high density
      {1280, 1024, 1280 / 1920.0f, 0, (1024 - 720) / 2.0f},  // taller: bars above and below
      {2560, 1080, 1.0f, 320, 0},   // wider: bars left and right
      {960, 540, 0.5f, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    const Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_FLOAT_EQ(b.mPixelsPerUnit, c.scale);
    EXPECT_FLOAT_EQ(b.mOffsetX, c.offX);
    EXPECT_FLOAT_EQ(b.mOffsetY, c.offY);
    // Corners of the design space land on the corners of the box.
    EXPECT_NEAR(b.toPixelX(-960), c.offX, 1e-3);
    EXPECT_NEAR(b.toPixelY(540), c.offY, 1e-3);
    EXPECT_NEAR(b.toPixelX(960), c.w - c.offX, 1e-3);
    EXPECT_NEAR(b.toPixelY(-540), c.h - c.offY, 1e-3);
    EXPECT_FLOAT_EQ(b.pixelsToUi() * b.mPixelsPerUnit, 1.0f);
  }
}

TEST(Letterbox, PixelsAndUnitsRoundTripWithYUp) {
  const Letterbox b = Letterbox::fit(1366, 768);
  EXPECT_NEAR(b.toUiX(b.toPixelX(123.5f)), 123.5f, 1e-3);
  EXPECT_NEAR(b.toUiY(b.toPixelY(-321.25f)), -321.25f, 1e-3);
  EXPECT_LT(b.toPixelY(100), b.toPixelY(0)) << "+y is up the screen";
  EXPECT_NEAR(b.toUiX(1366 / 2.0f), 0.0f, 1e-3);
  EXPECT_NEAR(b.toUiY(768 / 2.0f), 0.0f, 1e-3);
}

TEST(Letterbox, ZeroSizedWindowDoesNotDivideByZero) {
  const Letterbox b = Letterbox::fit(0, 0);
  EXPECT_GT(b.mPixelsPerUnit, 0.0f);
}

}  // namespace
}  // namespace ft
