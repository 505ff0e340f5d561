// Controllers: timed calls and sequences by member name, prefixes, and work that dies with its controller.
#include "platform/behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/blank_screen.h"

namespace ft {
namespace {

// Logs each member's name with the screen time at which it ran. mLog is borrowed and has no check
// for null, so a test must set it before any of these members can run.
struct Dealer : Behaviour {
  std::vector<std::string>* mLog = nullptr;
  void dealCards() { mLog->push_back("dealCards " + Trace::formatTime(screen().now())); }
  void sortPlayerCards() { mLog->push_back("sortPlayerCards " + Trace::formatTime(screen().now())); }
  // The body runs up to its first wait as soon as it is started, so a count of 3 logs at 0.00,
  // 0.05 and 0.10. The wait after the last place still has to pass before the sequence ends.
  Sequence swapCardPositions(int count) {
    for (int i = 0; i < count; ++i) {
      mLog->push_back("place " + std::to_string(i) + " " + Trace::formatTime(screen().now()));
      co_await waitSeconds(0.05);
    }
  }
  // A plain method that tests call themselves, unlike the onStart hook. The two timed calls only
  // queue work, so the sequence, though written last, logs first.
  void start() {
    FT_INVOKE(dealCards, 0.75);
    FT_INVOKE(sortPlayerCards, 1.05);
    FT_START(swapCardPositions, 3);
  }
};

struct CribDialog : Behaviour {
  int mStarts = 0;
  void startGame() { ++mStarts; }
  void onOK() { FT_INVOKE(startGame, 0.41); }

 protected:
  // The prefix is put before the member's name with a dot, giving CribDialog.startGame in the
  // trace.
  std::string_view tracePrefix() const override { return "CribDialog"; }
};

TEST(Behaviour, TimedCallsAndSequencesGoByTheMembersOwnNames) {
  test::BlankHarness h;
  std::vector<std::string> log;
  auto& d = h.scene().create("table", h.scene().root()).addComponent<Dealer>();
  d.mLog = &log;
  d.start();
  h.advance(seconds(2));
  // The log is ordered by due time, not by the order of the requests in start.
  EXPECT_EQ(log, (std::vector<std::string>{"place 0 0.00", "place 1 0.05", "place 2 0.10",
                                           "dealCards 0.75", "sortPlayerCards 1.05"}));
  EXPECT_EQ(test::linesOf(h.trace(), "call"),
            (std::vector<std::string>{"0.75 call dealCards", "1.05 call sortPlayerCards"}));
  // A sequence is traced once, when it starts; resuming after a wait adds no further line.
  EXPECT_EQ(test::linesOf(h.trace(), "seq"), (std::vector<std::string>{"0.00 seq swapCardPositions start"}));
}

TEST(Behaviour, ADialogsCallsCarryItsName) {
  test::BlankHarness h;
  auto& dialog = h.scene().create("dialogs", h.scene().root()).addComponent<CribDialog>();
  dialog.onOK();
  h.advance(seconds(1));
  EXPECT_EQ(dialog.mStarts, 1);
  EXPECT_EQ(test::linesOf(h.trace(), "call"), (std::vector<std::string>{"0.41 call CribDialog.startGame"}));
}

TEST(Behaviour, WorkOfADestroyedControllerIsDropped) {
  test::BlankHarness h;
  std::vector<std::string> log;
  SceneObject& obj = h.scene().create("table", h.scene().root());
  auto& d = obj.addComponent<Dealer>();
  d.mLog = &log;
  d.start();
  // 0.06 falls between the second place at 0.05 and the third at 0.10, so a suspended sequence and
  // both timed calls are still pending when the object is destroyed.
  h.advance(seconds(0.06));
  h.scene().destroy(obj);
  h.advance(seconds(2));  // freed at the safe point: running its calls would touch freed memory
  EXPECT_EQ(log, (std::vector<std::string>{"place 0 0.00", "place 1 0.05"}));
  // An unchanged log alone would not show this: the suspended sequence must be gone from the
  // scheduler too, not merely silent.
  EXPECT_EQ(h.scheduler().runningSequences(), 0u);
}

struct Counter : Behaviour {
  int mFrames = 0;
  bool mStarted = false;
  void onStart() override { mStarted = true; }
  void onFrame() override { ++mFrames; }
};

TEST(Behaviour, KeptObjectsSurviveAScreenChangeAndKeepTheirPlace) {
  test::BlankHarness h;
  SceneObject& ads = h.scene().create("AdHelper", h.scene().root());
  ads.setLocalPosition({0, -500, 0});
  auto& counter = ads.addComponent<Counter>();
  h.app().keepAlive(ads);
  h.app().loadScreen("Other");
  h.step();
  EXPECT_EQ(h.screen().name(), "Other");
  // The object has left the current screen's scene and belongs to the kept screen, yet the
  // references to it and its component stay valid.
  EXPECT_EQ(h.scene().findAnywhere("AdHelper"), nullptr);
  EXPECT_EQ(&counter.screen(), &h.app().keptScreen());
  EXPECT_EQ(ads.worldPosition(), (Vec3{0, -500, 0}));
  // Read after the screen change, so the difference of 2 counts only frames run beside the new
  // screen.
  int before = counter.mFrames;
  h.advanceFrames(2);
  EXPECT_EQ(counter.mFrames, before + 2) << "kept objects still get frames";
  EXPECT_TRUE(counter.mStarted);
}

// While the panel is inactive, frames pass without onStart or onFrame. The first frame after it
// becomes active runs both, so the count is 1, not 3.
TEST(Behaviour, ComponentsStartBeforeTheirFirstFrameAndOnlyWhileActive) {
  test::BlankHarness h;
  SceneObject& panel = h.scene().create("panel", h.scene().root());
  panel.setActive(false);
  auto& c = panel.addComponent<Counter>();
  h.advanceFrames(2);
  EXPECT_FALSE(c.mStarted);
  EXPECT_EQ(c.mFrames, 0);
  panel.setActive(true);
  h.advanceFrames(1);
  EXPECT_TRUE(c.mStarted);
  EXPECT_EQ(c.mFrames, 1);
}

// loadScreen reports an unregistered name by returning false, and the step afterwards shows that
// no change was left pending.
TEST(App, AnUnknownScreenNameChangesNothing) {
  test::BlankHarness h;
  EXPECT_FALSE(h.app().loadScreen("NoSuchScene"));
  h.step();
  EXPECT_EQ(h.screen().name(), "Blank");
}

TEST(App, TheNewScreenStartsAtItsLoadTime) {
  // Declared before the harness so that it outlives the screens, whose controllers hold a pointer
  // to it.
  std::vector<std::string> log;
  Harness h([&](App& app) {
    app.registerScreen("GameScene", [&](Screen& s) {
      auto& d = s.scene().create("table", s.scene().root()).addComponent<Dealer>();
      d.mLog = &log;
      // The delay counts from the load, not from the start of the app: loaded at 1.20, the call
      // runs at 1.30. Dealer's start is not called here, so this is the only call traced.
      s.scheduler().callAfter(seconds(0.1), "moveDeck", [] {});
    });
  });
  h.advance(seconds(1.2));
  h.load("GameScene");
  h.advance(seconds(0.2));
  EXPECT_EQ(test::linesOf(h.trace(), "screen"), (std::vector<std::string>{"1.20 screen GameScene"}));
  EXPECT_EQ(test::linesOf(h.trace(), "call"), (std::vector<std::string>{"1.30 call moveDeck"}));
}

TEST(App, QuitIsRecordedForTheLoop) {
  test::BlankHarness h;
  EXPECT_FALSE(h.app().isQuitRequested());
  h.app().quit();
  EXPECT_TRUE(h.app().isQuitRequested());
}

// Names are written into the kept memory of calls run before: each line carries its own name
// whole, prefixed or not, longer or shorter than the one before, and so do sequences.
TEST(Behaviour, CallsAndSequencesInUsedRoomKeepTheirOwnNames) {
  // The prefix can be changed between rounds, so one controller produces both prefixed and plain
  // names.
  struct Named : Behaviour {
    std::string mPrefix;
    // The wait of 0.01 ends well within the 0.1 advance of each round, so the sequence has
    // finished before the next one starts.
    Sequence pause() { co_await waitSeconds(0.01); }

   protected:
    std::string_view tracePrefix() const override { return mPrefix; }
  };
  test::BlankHarness h;
  auto& named = h.scene().create("named", h.scene().root()).addComponent<Named>();
  // Long and short names alternate, so leftovers of a longer name or a cut-off end would show in
  // the next line. The pair with an empty name expects the prefix and its dot, "D.".
  const std::pair<const char*, const char*> names[] = {
      {"", "aNameLongEnoughToLiveOutsideTheString"}, {"", "b"}, {"HandScoreDialog", "c"},
      {"", "startCountingOtherHand"}, {"D", ""}, {"", "e"}, {"CribDialog", "startGameWithAVeryLongName"}};
  std::vector<std::string> calls, seqs;
  for (const auto& [prefix, name] : names) {
    named.mPrefix = prefix;
    const std::string full = *prefix ? std::string(prefix) + "." + name : std::string(name);
    named.invokeLater(name, [] {}, seconds(0.1));
    named.startSequenceNamed(name, named.pause());
    // The sequence line carries the time before the advance and the call line the time after it:
    // 0.00 and 0.10 in the first round.
    seqs.push_back(Trace::formatTime(h.screen().now()) + " seq " + full + " start");
    h.advance(seconds(0.1));
    calls.push_back(Trace::formatTime(h.screen().now()) + " call " + full);
  }
  EXPECT_EQ(test::linesOf(h.trace(), "call"), calls);
  EXPECT_EQ(test::linesOf(h.trace(), "seq"), seqs);
}

}  // namespace
}  // namespace ft
