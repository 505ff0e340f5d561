// SDL mouse, finger and key events reach the game once each, at the right place.
#include "platform/sdl/input_bridge.h"

#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/pointer_handler.h"
#include "platform/components.h"
#include "platform/sound.h"

namespace ft {
namespace {

// Feeds hand-made SDL events to an InputBridge and reads what they do to a button in a running
// App. An event goes to the bridge's handle(), whose result tells whether it was taken as input,
// and the next step() lets the app act on it. The button counts taps, while DragLog on the same
// object adds drags into counters that belong to the fixture. Time comes from a virtual clock that
// moves one frame per step.
struct DragLog : PointerHandler {
  int* mStarts;
  int* mEnds;
  float* mMovedUi;
  DragLog(int* s, int* e, float* m) : mStarts(s), mEnds(e), mMovedUi(m) {}
  std::unique_ptr<Component> clone() const override { return nullptr; }
  void onDragStart(const PointerEvent&) override { ++*mStarts; }
  void onDrag(const PointerEvent& e) override { *mMovedUi += e.mDelta.x; }
  void onDragEnd(const PointerEvent&) override { ++*mEnds; }
};

// A 200 x 100 button at the design space's centre, in a window of 640 x 360 points
// drawn on 1280 x 720 pixels (a high-density screen).
class InputBridgeTest : public testing::Test {
 protected:
  void SetUp() override {
    AppServices s;
    s.mClock = &mClock;
    s.mAudio = &mSilence;
    mApp = std::make_unique<App>(s);
    mApp->registerScreen("T", [this](Screen& screen) {
      SceneObject& b = screen.scene().create("button", screen.scene().root());
      b.addComponent<HitArea>(Vec3{0, 0, 0}, Vec3{200, 100, 1});
      b.addComponent<Button>([this] { ++mTaps; });
      b.addComponent<DragLog>(&mDragStarts, &mDragEnds, &mDraggedUi);
    });
    mApp->loadScreen("T");
    mApp->step();
    mBridge = std::make_unique<InputBridge>(mApp->input());
    // A point is 2 pixels here, and 1280 pixels show 1920 units, so one point is 3 design units.
    mBridge->setSizes(640, 360, 1280, 720);
  }
  // The clock moves first, so the app sees a new time at each step.
  void step() {
    mClock.advance(FRAME_PERIOD);
    mApp->step();
  }
  // SDL_Event is a union: motion and button events keep their fields in different members, so the
  // type decides which one is filled.
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  // Finger positions are fractions of the window, not points: (0.5, 0.5) is the same place as the
  // mouse at (320, 180).
  static SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 5, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }

  // The App holds pointers to the clock and the audio device, and the bridge is built on the App's
  // input. Members are destroyed in reverse order, so this order takes down the bridge first, then
  // the App, then the devices.
  VirtualClock mClock;
  SilentAudioDevice mSilence;
  std::unique_ptr<App> mApp;
  std::unique_ptr<InputBridge> mBridge;
  int mTaps = 0;
  int mDragStarts = 0, mDragEnds = 0;
  float mDraggedUi = 0;
};

TEST_F(InputBridgeTest, MouseClickInPointsTapsTheButtonUnderIt) {
  // Press and release both arrive before one step, and must still make a tap.
  EXPECT_TRUE(mBridge->handle(mouse(SDL_MOUSEBUTTONDOWN, 320, 180)));
  EXPECT_TRUE(mBridge->handle(mouse(SDL_MOUSEBUTTONUP, 320, 180)));
  step();
  EXPECT_EQ(mTaps, 1);
  // 200 design units wide is 66 points in this window: 40 points off the centre misses.
  mBridge->handle(mouse(SDL_MOUSEBUTTONDOWN, 360, 180));
  mBridge->handle(mouse(SDL_MOUSEBUTTONUP, 360, 180));
  step();
  EXPECT_EQ(mTaps, 1);
}

// The events interleave: each made-up mouse event follows the finger event it copies, and its
// mouse id is what gives it away.
TEST_F(InputBridgeTest, ATouchCountsOnceThoughSdlAlsoMakesAMouseClickOfIt) {
  mBridge->handle(finger(SDL_FINGERDOWN, 0.5f, 0.5f));
  EXPECT_FALSE(mBridge->handle(mouse(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_TOUCH_MOUSEID)));
  mBridge->handle(finger(SDL_FINGERUP, 0.5f, 0.5f));
  EXPECT_FALSE(mBridge->handle(mouse(SDL_MOUSEBUTTONUP, 320, 180, SDL_TOUCH_MOUSEID)));
  step();
  EXPECT_EQ(mTaps, 1);
  // And the finger events SDL makes from the mouse are dropped the same way.
  EXPECT_FALSE(mBridge->handle(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID)));
}

TEST_F(InputBridgeTest, AMouseDragMovesInDesignUnitsAndIsNoTap) {
  mBridge->handle(mouse(SDL_MOUSEBUTTONDOWN, 320, 180));
  step();
  // Five moves of 10 points, 30 units each. The sum checked below needs all of them, the one that
  // starts the drag included; without the first it would be 120.
  for (int x = 330; x <= 370; x += 10) {
    EXPECT_TRUE(mBridge->handle(mouse(SDL_MOUSEMOTION, x, 180)));
    step();
  }
  mBridge->handle(mouse(SDL_MOUSEBUTTONUP, 370, 180));
  step();
  EXPECT_EQ(mDragStarts, 1);
  EXPECT_EQ(mDragEnds, 1);
  EXPECT_EQ(mTaps, 0);
  // 50 points are 100 pixels, 150 design units in this window.
  EXPECT_NEAR(mDraggedUi, 150.0f, 0.5f);
}

TEST_F(InputBridgeTest, MotionWithoutAPressAndStrayReleasesAreNotInput) {
  EXPECT_FALSE(mBridge->handle(mouse(SDL_MOUSEMOTION, 100, 100)));
  EXPECT_FALSE(mBridge->handle(mouse(SDL_MOUSEBUTTONUP, 320, 180)));
  // Finger 99 never went down, so its release ends nothing.
  EXPECT_FALSE(mBridge->handle(finger(SDL_FINGERUP, 0.5f, 0.5f, 99)));
  step();
  EXPECT_EQ(mTaps, 0);
}

TEST_F(InputBridgeTest, EscapeAndTheBackKeyAreTheBackKey) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    EXPECT_TRUE(mBridge->handle(e));
    // The press shows only once a step has run after it, and the following step clears it.
    step();
    EXPECT_TRUE(mApp->input().backWentDown()) << key;
    step();
    EXPECT_FALSE(mApp->input().backWentDown()) << "only for one step";
  }
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_ESCAPE;
  // SDL sets this on the key events it sends while a key stays down.
  repeat.key.repeat = 1;
  EXPECT_FALSE(mBridge->handle(repeat)) << "a held key is one press";
}

TEST_F(InputBridgeTest, PixelsToUiFollowTheWindow) {
  EXPECT_FLOAT_EQ(mApp->input().pixelsToUi(), 1920.0f / 1280.0f);
  // The new sizes count at once, with no step between: the ratio falls from 1.5 units a pixel to
  // 1.
  mBridge->setSizes(1920, 1080, 1920, 1080);
  EXPECT_FLOAT_EQ(mApp->input().pixelsToUi(), 1.0f);
}

}  // namespace
}  // namespace ft
