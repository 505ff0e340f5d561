// A paused screen stands still (calls, frames, tweens) and goes on without a jump.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components.h"
#include "support/blank_screen.h"

namespace ft {
namespace {

using test::BlankHarness;

// Runs a screen against a clock the harness moves, and compares the screen's own time with the
// app's. The first test gives one screen a frame hook, a delayed call and a tween, pauses it at
// 0.5 s and resumes it at 30.5 s. The second checks that the kept screen's calls still run
// meanwhile, and that one resume undoes two pauses.
TEST(ScreenPause, TimeStandsStillAndGoesOnWithoutAJump) {
  BlankHarness h;
  Screen& s = h.screen();
  std::vector<std::string> ran;
  int frames = 0;
  s.scheduler().onEveryFrame([&] { ++frames; });
  s.scheduler().callAfter(seconds(1.0), "dealCards", [&] { ran.push_back(Trace::formatTime(s.now())); });
  SceneObject& card = s.scene().create("card", s.scene().root());
  s.tweens().moveTo(card, Vec3{100, 0, 0}, seconds(2.0), Ease::Linear);

  // Paused and resumed from inside loop steps, as the advertisement's cover does.
  s.scheduler().callAfter(seconds(0.5), "cover", [&] { s.pause(); });
  // The resume sits on the kept screen's scheduler because the paused screen's own calls do not
  // fall due.
  h.app().keptScreen().scheduler().callAfter(seconds(30.5), "", [&] { s.resume(); });
  h.advance(seconds(0.5));
  const int framesAtPause = frames;
  const Vec3 whereAtPause = card.localPosition();
  EXPECT_FALSE(s.nextDue().has_value()) << "the loop may sleep: nothing of a paused screen is due";
  EXPECT_FALSE(s.isAnimating());
  // Reaches 30.49 s, one hundredth short of the resume.
  h.advance(seconds(29.99));
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(frames, framesAtPause);
  EXPECT_FLOAT_EQ(card.localPosition().x, whereAtPause.x);
  EXPECT_EQ(s.now(), seconds(0.5));

  h.advance(seconds(0.01));
  ASSERT_FALSE(s.isPaused());
  ASSERT_TRUE(s.nextDue().has_value());
  EXPECT_EQ(*s.nextDue(), seconds(31.0)) << "due again in the app's time, 0.5 s after the resume";
  // 30.5 + 0.49 = 30.99 s, just before the call's 31.0 s; the next advance passes it.
  h.advance(seconds(0.49));
  EXPECT_TRUE(ran.empty());
  h.advance(seconds(0.02));
  EXPECT_EQ(ran, std::vector<std::string>{"1.00"}) << "the screen's own time skips the pause";
  EXPECT_GT(frames, framesAtPause);
  h.advance(seconds(1.0));
  EXPECT_FLOAT_EQ(card.localPosition().x, 100);
}

TEST(ScreenPause, TheKeptScreenRunsOnAndPausesNest) {
  BlankHarness h;
  Screen& s = h.screen();
  int keptCalls = 0;
  h.app().keptScreen().scheduler().callAfter(seconds(1.0), "", [&] { ++keptCalls; });
  s.pause();
  s.pause();  // a second pause is no deeper than the first
  h.advance(seconds(2.0));
  EXPECT_EQ(keptCalls, 1);
  s.resume();
  EXPECT_FALSE(s.isPaused());
  s.resume();
  // The pause came before any advance, so the 2 s count for nothing here.
  EXPECT_EQ(s.now(), GameTime{0});
}

}  // namespace
}  // namespace ft
