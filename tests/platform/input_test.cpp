// Pointer routing: taps to the topmost object, drags that are no taps, back key, pixel factor.
#include "platform/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components.h"
#include "support/blank_screen.h"

namespace ft {
namespace {

using test::BlankHarness;

// Drives pointer input through a headless harness and checks who hears it and in what order.
// RecordingHandler writes one line per event, the owner's name and what happened, into a log owned
// by the test, while taps travel separately from a TapNotifier to the panel's TapReceiver. Table
// sets up the overlapping objects for both routes, so a test can compare the log, the tapped
// objects and the trace. A handler needs its log set before the first event and a HitArea beside
// it before a drag, as both are used without a null check.
struct RecordingHandler : Copyable<RecordingHandler, PointerHandler> {
  std::vector<std::string>* mLog = nullptr;
  // Follows the finger with its hit area off, as a dragged card does.
  void note(const std::string& what) { mLog->push_back(owner().name() + " " + what); }
  void onPress(const PointerEvent&) override { note("press"); }
  void onRelease(const PointerEvent&) override { note("release"); }
  // The hit area goes off so that the search under the pointer passes the dragged object by and
  // finds what lies beneath it.
  void onDragStart(const PointerEvent&) override {
    note("dragStart");
    owner().get<HitArea>()->setEnabled(false);
  }
  // Adding up the deltas, rather than jumping to the pointer, keeps the object's offset from the
  // finger that grabbed it.
  void onDrag(const PointerEvent& e) override {
    owner().setLocalPosition(owner().localPosition() + Vec3{e.mDelta.x, e.mDelta.y, 0});
  }
  // Turning the hit area on again lets the object be pressed after the drag. With nothing under
  // the pointer the event holds null, which is logged as "nothing".
  void onDragEnd(const PointerEvent& e) override {
    owner().get<HitArea>()->setEnabled(true);
    note(std::string("dragEnd over ") + (e.mObjectUnderPointer ? e.mObjectUnderPointer->name() : "nothing"));
  }
};

// Two overlapping cards and a hand zone below them, all 100 x 100 around the origin.
struct Table : BlankHarness {
  // Members are initialised in the order declared, and make() uses mPanel and stores the address
  // of mLog, so both must stay above the objects it builds.
  std::vector<std::string> mLog;
  std::vector<SceneObject*> mTapped;
  SceneObject& mPanel = scene().create("MainPanel", scene().root());
  SceneObject& mZone = make("dragContainer", 50, {0, -300, 0});
  SceneObject& mLow = make("lowCard", 100, {0, 0, 0});
  // Centred on x 40 and 100 wide, it covers x -10 to 90, while lowCard covers -50 to 50. Points
  // from -10 to 50 hit both, and x 80 hits this one alone.
  SceneObject& mHigh = make("highCard", 200, {40, 0, 0});

  Table() {
    mPanel.addComponent<TapReceiver>([this](SceneObject& o) { mTapped.push_back(&o); });
  }
  SceneObject& make(const char* name, int depth, Vec3 at) {
    SceneObject& o = scene().create(name, mPanel);
    o.setLocalPosition(at);
    o.setDepth(depth);
    o.addComponent<HitArea>(Vec3{}, Vec3{100, 100, 1});
    o.addComponent<TapNotifier>(&mPanel);
    o.addComponent<RecordingHandler>().mLog = &mLog;
    return o;
  }
};

TEST(Input, ATapReachesTheTopmostObjectByDepthThroughItsNotifier) {
  Table t;
  t.tapAt({20, 0});  // where the two cards overlap
  ASSERT_EQ(t.mTapped.size(), 1u);
  EXPECT_EQ(t.mTapped[0], &t.mHigh);
  EXPECT_EQ(t.mLog, (std::vector<std::string>{"highCard press", "highCard release"}));
  // Depth 50 puts highCard under lowCard's 100, so the same point now reaches the other card.
  t.mHigh.setDepth(50);
  t.tapAt({20, 0});
  ASSERT_EQ(t.mTapped.size(), 2u);
  EXPECT_EQ(t.mTapped[1], &t.mLow) << "depth decides, not creation order";
  EXPECT_EQ(test::linesOf(t.trace(), "tap"),
            (std::vector<std::string>{"0.00 tap highCard", "0.00 tap lowCard"}));
}

TEST(Input, ADragIsNoTapAndEndsOverTheObjectUnderThePointer) {
  Table t;
  // The end point lies in the zone, which covers x -50 to 50 and y -350 to -250. The card has
  // followed the pointer there and its depth 200 beats the zone's 50, so the zone is found just
  // because the card's hit area is off.
  t.drag(t.mHigh, {30, -290});
  EXPECT_TRUE(t.mTapped.empty());
  EXPECT_EQ(t.mLog, (std::vector<std::string>{"highCard press", "highCard dragStart",
                                              "highCard dragEnd over dragContainer", "highCard release"}));
  EXPECT_EQ(test::linesOf(t.trace(), "drag").size(), 2u);
  EXPECT_NE(t.trace().lines().back().find("drag highCard end"), std::string::npos);
}

TEST(Input, DragMovementsAddUpToThePointersWayInUiUnits) {
  // The 1920-wide design space gives 1920 / 960 = 2 units per pixel in the smaller window. Deltas
  // left in pixels would move the card there by just 150, -200.
  for (float windowWidth : {1920.0f, 960.0f}) {  // 1 and 2 UI units per pixel
    HarnessOptions options;
    options.mWindowWidthPx = windowWidth;
    options.mWindowHeightPx = windowWidth * 9 / 16;
    Harness h(test::registerBlankScreens, options);
    h.load("Blank");
    std::vector<std::string> log;
    SceneObject& card = h.scene().create("card", h.scene().root());
    card.addComponent<HitArea>(Vec3{}, Vec3{100, 100, 1});
    card.addComponent<RecordingHandler>().mLog = &log;
    h.drag(card, {300, -400}, 6);
    EXPECT_NEAR(card.localPosition().x, 300, 1e-3) << windowWidth;
    EXPECT_NEAR(card.localPosition().y, -400, 1e-3) << windowWidth;
  }
}

TEST(Input, AHandedOverTouchDrivesItsNewObject) {
  Table t;
  t.pressAt({80, 0});
  t.mLow.get<HitArea>()->setEnabled(false);  // as a dragged copy would, so the zone is under the finger
  // From here lowCard gets the events of a press that highCard heard. It logs no press or
  // dragStart of its own, and highCard gets no release.
  t.app().input().transferTouch(0, t.mLow, true);
  t.moveTo({30, -260});
  t.releaseAt({30, -260});
  EXPECT_TRUE(t.mTapped.empty());
  EXPECT_EQ(t.mLog, (std::vector<std::string>{"highCard press", "lowCard dragEnd over dragContainer",
                                              "lowCard release"}));
  // The pointer went from 80, 0 to 30, -260, so lowCard, which began at the origin, moves by -50,
  // -260 and does not jump to the finger.
  EXPECT_EQ(t.mLow.localPosition(), (Vec3{-50, -260, 0}));
}

// Every enabled handler among the pressed object's components hears it, in their order, on a
// template copy too; the other kinds are passed by, as a search of each component's type would.
TEST(Input, EveryHandlerOnThePressedObjectHearsItAndNoOtherKind) {
  BlankHarness h;
  std::vector<std::string> log;
  SceneObject& card = h.scene().create("card", h.scene().root());
  card.addComponent<HitArea>(Vec3{}, Vec3{100, 100, 1});
  card.addComponent<Sprite>("face", 100, 100);
  card.addComponent<RecordingHandler>().mLog = &log;
  card.addComponent<Label>("A", Color{}, 60);
  card.addComponent<RecordingHandler>().mLog = &log;
  card.addComponent<RecordingHandler>().mLog = &log;
  card.get<Label>()->setEnabled(false);
  // Counting the six components added above from 0, index 5 is the last RecordingHandler. Two of
  // the three stay enabled, and the copy must keep that state.
  card.components()[5]->setEnabled(false);
  SceneObject& copy = h.scene().instantiate(card, h.scene().root());
  copy.setName("copy");
  copy.setLocalPosition({300, 0, 0});
  // The lookup must agree with dynamic_cast for disabled components too, and give null for the
  // other kinds.
  for (SceneObject* o : {&card, &copy}) {
    for (Component* c : o->components()) EXPECT_EQ(pointerHandlerOf(c), dynamic_cast<PointerHandler*>(c));
  }
  h.tapAt({0, 0});
  h.tapAt({300, 0});
  EXPECT_EQ(log, (std::vector<std::string>{"card press", "card press", "card release", "card release", "copy press",
                                           "copy press", "copy release", "copy release"}));
}

TEST(Input, AMoveBelowTheThresholdStillTaps) {
  Table t;
  t.pressAt({40, 0});
  // Half the threshold stays below it whatever its value, so the test survives a change of the
  // constant.
  t.moveTo({40 + DRAG_THRESHOLD / 2, 0});
  t.releaseAt({40 + DRAG_THRESHOLD / 2, 0});
  ASSERT_EQ(t.mTapped.size(), 1u);
  EXPECT_EQ(t.mTapped[0], &t.mHigh);
}

TEST(Input, AReleaseOverAnotherObjectIsNoTap) {
  Table t;
  t.pressAt({80, 0});  // high card only
  t.releaseAt({80, -300});
  EXPECT_TRUE(t.mTapped.empty());
}

TEST(Input, AButtonRunsItsActionOnATap) {
  BlankHarness h;
  SceneObject& ok = h.scene().create("OkButton", h.scene().root());
  ok.addComponent<HitArea>(Vec3{}, Vec3{200, 80, 1});
  int runs = 0;
  ok.addComponent<Button>([&] { ++runs; });
  h.tap(ok);
  EXPECT_EQ(runs, 1);
  ok.setActive(false);
  h.tap(ok);
  EXPECT_EQ(runs, 1) << "a hidden button is not hit";
}

TEST(Input, PixelsMapToTheFittedDesignSpace) {
  Input in;
  // The width sets the factor, 1920 / 960 = 2. The 1080 units of height then take 540 of the 720
  // pixels, which leaves a bar of 90 above and below, so the design space's top left corner is at
  // pixel 0, 90.
  in.setWindowSize(960, 720);  // 4:3: the design space is fitted to the width, bars above and below
  EXPECT_FLOAT_EQ(in.pixelsToUi(), 2.0f);
  Vec2 centre = in.screenToUi({480, 360});
  EXPECT_FLOAT_EQ(centre.x, 0);
  EXPECT_FLOAT_EQ(centre.y, 0);
  Vec2 topLeft = in.screenToUi({0, 90});
  EXPECT_FLOAT_EQ(topLeft.x, -960);
  EXPECT_FLOAT_EQ(topLeft.y, 540);
  Vec2 back = in.uiToScreen({-960, 540});
  EXPECT_FLOAT_EQ(back.x, 0);
  EXPECT_FLOAT_EQ(back.y, 90);
}

TEST(Input, TheBackKeyIsDownForOneFrame) {
  BlankHarness h;
  std::vector<bool> seen;
  h.scheduler().onEveryFrame([&] { seen.push_back(h.app().input().backWentDown()); });
  h.back();
  h.advanceFrames(2);
  // Three entries come from two advanced frames because back() runs a frame itself, the one that
  // sees the key down.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace ft
