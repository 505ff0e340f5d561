// Timed calls and sequences: order, timing, and their end with the screen.
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/blank_screen.h"

namespace ft {
namespace {

using test::BlankHarness;

// "<time> <what>" entries, the time as the trace writes it.
struct Timeline {
  Scheduler* mScheduler;
  std::vector<std::string> mEntries;
  void note(const std::string& what) {
    mEntries.push_back(Trace::formatTime(mScheduler->now()) + " " + what);
  }
};

TEST(Scheduler, SameTimeCallsRunInRequestOrderAtTheirExactDueTime) {
  BlankHarness h;
  Timeline tl{&h.scheduler(), {}};
  Scheduler& s = h.scheduler();
  s.callAfter(seconds(2.7), "showTurnHint", [&] { tl.note("showTurnHint"); });
  s.callAfter(seconds(0.15) * 6, "sixSteps", [&] { tl.note("sixSteps"); });
  s.callAfter(seconds(2.7), "setPegMode", [&] { tl.note("setPegMode"); });
  s.callAfter(seconds(0.9), "afterSix", [&] { tl.note("afterSix"); });
  s.callAfter(seconds(1.0 / 3), "third", [&] {
    EXPECT_EQ(s.now(), seconds(1.0 / 3)) << "now() is the call's own due time, not a frame's";
    tl.note("third");
  });
  h.advance(seconds(3));
  EXPECT_EQ(tl.mEntries, (std::vector<std::string>{"0.33 third", "0.90 sixSteps", "0.90 afterSix",
                                                   "2.70 showTurnHint", "2.70 setPegMode"}));
  EXPECT_EQ(test::linesOf(h.trace(), "call"),
            (std::vector<std::string>{"0.33 call third", "0.90 call sixSteps", "0.90 call afterSix",
                                      "2.70 call showTurnHint", "2.70 call setPegMode"}));
  EXPECT_FALSE(s.hasPending());
}

TEST(Scheduler, ZeroDelayNeverRunsInsideItsCaller) {
  BlankHarness h;
  Scheduler& s = h.scheduler();
  std::vector<std::string> order;
  s.callAfter(seconds(0.5), "outer", [&] {
    s.callAfter(GameTime{0}, "inner", [&] { order.push_back("inner"); });
    order.push_back("outer returns");
  });
  s.callAfter(seconds(0.5), "sibling", [&] { order.push_back("sibling"); });
  h.advance(seconds(0.5));
  // The sibling was requested before the step began; inner during it, so it waits for a later step.
  EXPECT_EQ(order, (std::vector<std::string>{"outer returns", "sibling", "inner"}));
  EXPECT_EQ(test::linesOf(h.trace(), "call").back(), "0.50 call inner");
}

TEST(Scheduler, ZeroDelayFromOutsideAStepWaitsForTheNextStep) {
  BlankHarness h;
  bool ran = false;
  h.scheduler().callAfter(GameTime{0}, "now", [&] { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_EQ(h.scheduler().nextDue(), h.now());
  h.step();
  EXPECT_TRUE(ran);
}

Sequence stepsOfThree(Timeline& tl) {
  tl.note("seq begins");
  co_await waitSeconds(0.3);
  tl.note("seq step 1");
  co_await waitSeconds(0.3);
  tl.note("seq step 2");
  co_await waitFor(seconds(0.15));
  tl.note("seq ends");
}

TEST(Scheduler, SequenceWaitsInterleaveWithTimedCallsByTime) {
  BlankHarness h;
  Scheduler& s = h.scheduler();
  Timeline tl{&s, {}};
  s.callAfter(seconds(0.3), "before", [&] { tl.note("call before"); });
  s.startSequence("three", stepsOfThree(tl));
  tl.note("start returned");
  s.callAfter(seconds(0.6), "after", [&] { tl.note("call after"); });
  s.callAfter(seconds(0.7), "between", [&] { tl.note("call between"); });
  h.advance(seconds(2));
  EXPECT_EQ(tl.mEntries, (std::vector<std::string>{
                             "0.00 seq begins",  // the body runs at once up to its first wait
                             "0.00 start returned",
                             "0.30 call before",  // requested before the sequence's wait
                             "0.30 seq step 1",
                             "0.60 call after",  // requested before the second wait
                             "0.60 seq step 2",
                             "0.70 call between",
                             "0.75 seq ends",
                         }));
  EXPECT_EQ(test::linesOf(h.trace(), "seq"), (std::vector<std::string>{"0.00 seq three start"}));
  EXPECT_EQ(s.runningSequences(), 0u);
}

Sequence waitFrames(std::vector<GameTime>& seen, Scheduler& s) {
  for (int i = 0; i < 3; ++i) {
    co_await nextFrame();
    seen.push_back(s.now());
  }
}

TEST(Scheduler, NextFrameResumesAtEachLaterStep) {
  BlankHarness h;
  std::vector<GameTime> seen;
  h.scheduler().startSequence("frames", waitFrames(seen, h.scheduler()));
  h.advance(seconds(1));
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], FRAME_PERIOD);
  EXPECT_EQ(seen[2], FRAME_PERIOD * 3);
}

struct DestroyFlag {
  bool* mFlag;
  ~DestroyFlag() { *mFlag = true; }
};

Sequence longWait(bool& destroyed, bool& finished) {
  DestroyFlag flag{&destroyed};
  co_await waitSeconds(5);
  finished = true;
}

TEST(Scheduler, AScreenChangeEndsPendingCallsAndSequences) {
  BlankHarness h;
  bool called = false, destroyed = false, finished = false, framed = false;
  h.scheduler().callAfter(seconds(1), "late", [&] { called = true; });
  h.scheduler().startSequence("long", longWait(destroyed, finished));
  h.app().loadScreen("Other");
  h.scheduler().onEveryFrame([&] { framed = true; });
  h.step();
  EXPECT_TRUE(destroyed) << "the sequence's frame is destroyed with its screen";
  EXPECT_EQ(h.screen().name(), "Other");
  h.advance(seconds(10));
  EXPECT_FALSE(called);
  EXPECT_FALSE(finished);
  EXPECT_EQ(test::linesOf(h.trace(), "screen"),
            (std::vector<std::string>{"0.00 screen Blank", "0.00 screen Other"}));
  // The old screen's frame callback ran in its last step, before the change, and never after.
  EXPECT_TRUE(framed);
}

TEST(Scheduler, NextDueTellsTheLoopWhenToWake) {
  BlankHarness h;
  Scheduler& s = h.scheduler();
  EXPECT_FALSE(s.nextDue().has_value());
  s.callAfter(seconds(2), "b", [] {});
  s.callAfter(seconds(0.4), "a", [] {});
  EXPECT_EQ(s.nextDue(), seconds(0.4));
  h.advance(seconds(0.5));
  EXPECT_EQ(s.nextDue(), seconds(2));
}

TEST(Scheduler, FrameCallbacksRunEveryStepUntilRemoved) {
  BlankHarness h;
  int count = 0;
  FrameCallbackId id = h.scheduler().onEveryFrame([&] { ++count; });
  h.advanceFrames(3);
  EXPECT_EQ(count, 3);
  h.scheduler().removeFrameCallback(id);
  h.advanceFrames(3);
  EXPECT_EQ(count, 3);
}


// Callbacks that change the list while it runs: one that removes itself or a later one, one
// that adds another (which starts at the next step, after those already there), and one that
// ends everything, which stops the walk at once and leaves only what is added after it.
TEST(Scheduler, FrameCallbacksChangingTheListWhileItRuns) {
  BlankHarness h;
  Scheduler& s = h.scheduler();
  std::vector<std::string> ran;
  FrameCallbackId self = 0, later = 0;
  bool added = false, cleared = false;
  s.onEveryFrame([&] { ran.push_back("a"); });
  self = s.onEveryFrame([&, big = std::string(64, 'x')] {
    ran.push_back("self " + std::to_string(big.size()));
    s.removeFrameCallback(self);
    ran.push_back("still " + std::to_string(big.size()));  // its captures outlive the removal
  });
  s.onEveryFrame([&] {
    ran.push_back("remover");
    s.removeFrameCallback(later);
  });
  later = s.onEveryFrame([&] { ran.push_back("later"); });
  s.onEveryFrame([&] {
    ran.push_back("adder");
    if (added) return;
    added = true;
    s.onEveryFrame([&] { ran.push_back("new"); });
  });
  h.advanceFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "self 64", "still 64", "remover", "adder"}));
  ran.clear();
  h.advanceFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "remover", "adder", "new"}));

  ran.clear();
  s.onEveryFrame([&, big = std::string(64, 'y')] {
    ran.push_back("clearer");
    if (cleared) return;
    cleared = true;
    s.clear();
    ran.push_back("after clear " + std::to_string(big.size()));
    s.onEveryFrame([&] { ran.push_back("fresh"); });
  });
  s.onEveryFrame([&] { ran.push_back("never"); });
  h.advanceFrames(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "remover", "adder", "new", "clearer", "after clear 64"}));
  ran.clear();
  h.advanceFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"fresh", "fresh"}));
}

// Many calls requested out of time order, with ties, some from inside others, and more than
// run in one step: each runs at its due time, ties in request order, whatever the queue's
// history (calls run, their room used again, calls put in between queued ones).
TEST(Scheduler, AQueueWithAHistoryStillRunsByTimeThenRequest) {
  BlankHarness h;
  Scheduler& s = h.scheduler();
  struct Expected {
    GameTime mDue;
    int mRequest;
    std::string mName;
  };
  std::vector<Expected> expected;
  std::vector<std::string> ran;
  int requests = 0;
  // Due times in tenths of a second, scattered so that later requests often fall due earlier.
  auto request = [&](GameTime from, int tenths, const std::string& name, std::function<void()> also) {
    expected.push_back({from + seconds(tenths / 10.0), requests++, name});
    s.callAfter(seconds(tenths / 10.0), name, [&ran, name, also] {
      ran.push_back(name);
      if (also) also();
    });
  };
  for (int i = 0; i < 80; ++i) {
    const int tenths = (i * 37) % 23;  // 0..22, each several times
    std::function<void()> nested;
    if (i % 9 == 0) {
      // Requested while the queue is being run: after everything queued at its time.
      nested = [&, i, tenths] { request(seconds(tenths / 10.0), (i % 4) + 1, "nested" + std::to_string(i), {}); };
    }
    request(GameTime{0}, tenths, "call" + std::to_string(i), nested);
  }
  h.advance(seconds(4));
  std::stable_sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
    return a.mDue < b.mDue || (a.mDue == b.mDue && a.mRequest < b.mRequest);
  });
  std::vector<std::string> want;
  for (const Expected& e : expected) want.push_back(e.mName);
  EXPECT_EQ(ran, want);
  EXPECT_FALSE(s.hasPending());
  EXPECT_FALSE(s.nextDue().has_value());
}

// Plain calls (tween ends) share the queue with named and unnamed calls: ties run in request
// order whatever the kind, only named ones are traced, and what a call held goes once it ran,
// whether it ran, was dropped by its guard, or is still waiting for its time.
TEST(Scheduler, PlainCallsTakeTheirTurnAmongTheOthers) {
  BlankHarness h;
  Scheduler& s = h.scheduler();
  std::vector<std::string> ran;
  const Scheduler::PlainOp plain = [](void* target, std::uint64_t arg) {
    static_cast<std::vector<std::string>*>(target)->push_back("plain" + std::to_string(arg));
  };
  auto held = std::make_shared<int>(0);
  auto gone = std::make_shared<int>(0);
  s.at(seconds(0.5), plain, &ran, 1);
  s.callAfter(seconds(0.5), "named", [&ran, held] { ran.push_back("named"); });
  s.at(seconds(0.2), plain, &ran, 2);
  s.at(seconds(0.5), [&ran, held] { ran.push_back("unnamed"); });
  s.callAfter(seconds(0.5), "guarded", [&ran, held] { ran.push_back("guarded"); }, LifeGuard(gone));
  s.at(seconds(0.5), plain, &ran, 3);
  s.callAfter(seconds(0.6), "later", [&ran, held] { ran.push_back("later"); });
  gone.reset();
  EXPECT_EQ(held.use_count(), 5);
  h.advance(seconds(0.55));
  EXPECT_EQ(ran, (std::vector<std::string>{"plain2", "plain1", "named", "unnamed", "plain3"}));
  EXPECT_EQ(held.use_count(), 2) << "only the call still waiting holds its captures";
  h.advance(seconds(0.1));
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(test::linesOf(h.trace(), "call"),
            (std::vector<std::string>{"0.50 call named", "0.60 call later"}));
}

// A call that ends everything (a screen's end) stops the run: nothing queued after it runs.
TEST(Scheduler, AClearDuringACallEndsTheRestOfTheStep) {
  BlankHarness h;
  Scheduler& s = h.scheduler();
  std::vector<std::string> ran;
  struct Kit {
    Scheduler* mScheduler;
    std::vector<std::string>* mRan;
  } kit{&s, &ran};
  const Scheduler::PlainOp clearing = [](void* target, std::uint64_t) {
    auto& k = *static_cast<Kit*>(target);
    k.mRan->push_back("clearing");
    k.mScheduler->clear();
  };
  for (const bool plainClears : {true, false}) {
    ran.clear();
    s.callAfter(GameTime{0}, "first", [&ran] { ran.push_back("first"); });
    if (plainClears) {
      s.at(s.now(), clearing, &kit, 0);
    } else {
      s.callAfter(GameTime{0}, "clearing", [&ran, &s, name = std::string(40, 'x')] {
        ran.push_back("clearing");
        s.clear();
        EXPECT_EQ(name.size(), 40u) << "the running call's captures outlive the clear";
      });
    }
    s.callAfter(GameTime{0}, "after", [&ran] { ran.push_back("after"); });
    h.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "clearing"})) << (plainClears ? "plain" : "named");
    EXPECT_FALSE(s.hasPending());
  }
}

Sequence frameThenCall(std::vector<std::string>& ran, Scheduler& s) {
  co_await nextFrame();
  ran.push_back("after frame");
  s.callAfter(GameTime{0}, "zero", [&ran] { ran.push_back("zero"); });
  co_await nextFrame();
  ran.push_back("after second frame");
}

// A frame wait falls due at the next step's time with its own request number: a call requested
// after it and due then runs after it, one requested before it runs before it.
TEST(Scheduler, FrameWaitsTakeTheirPlaceAmongCallsDueAtTheStep) {
  BlankHarness h;
  Scheduler& s = h.scheduler();
  std::vector<std::string> ran;
  s.callAfter(FRAME_PERIOD, "before", [&] { ran.push_back("before"); });
  s.startSequence("frames", frameThenCall(ran, s));
  s.callAfter(FRAME_PERIOD, "after", [&] { ran.push_back("after"); });
  h.advanceFrames(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"before", "after frame", "after", "zero", "after second frame"}));
}

}  // namespace
}  // namespace ft
