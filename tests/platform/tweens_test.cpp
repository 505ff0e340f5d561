// Moves, turns and fades: exact ends, one notification, replacement, death with the object.
#include "platform/tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/components.h"
#include "support/blank_screen.h"

namespace ft {
namespace {

using test::BlankHarness;

struct EndRecord {
  int mCount = 0;
  GameTime mAt{-1};
  Vec3 mValue{};
};

TEST(Tweens, MovesByDurationAndBySpeedEndAtTheExactTimeAndValueOnce) {
  struct Case {
    const char* mWhat;
    bool mBySpeed;
    Vec3 mTarget;
    double mSecondsOrSpeed;
    Ease mEase;
    GameTime mExpectedEnd;
  };
  const Case cases[] = {
      {"duration, ease-out exponential", false, {100, -50, 0}, 0.25, Ease::OutExpo, seconds(0.25)},
      {"duration, linear, ends between frames", false, {7, 0, 0}, 0.3, Ease::Linear, seconds(0.3)},
      {"speed 1000 over 500 units", true, {300, 400, 0}, 1000, Ease::Linear, seconds(0.5)},
      {"speed 800 over 60 units", true, {60, 0, 0}, 800, Ease::OutExpo, seconds(0.075)},
  };
  for (const Case& c : cases) {
    BlankHarness h;
    SceneObject& card = h.scene().create("card", h.scene().root());
    EndRecord end;
    auto onEnd = [&] {
      ++end.mCount;
      end.mAt = h.screen().now();
      end.mValue = card.localPosition();
    };
    if (c.mBySpeed)
      h.tweens().moveAtSpeed(card, c.mTarget, static_cast<float>(c.mSecondsOrSpeed), c.mEase, onEnd);
    else
      h.tweens().moveTo(card, c.mTarget, seconds(c.mSecondsOrSpeed), c.mEase, onEnd);
    h.advance(seconds(2));
    EXPECT_EQ(end.mCount, 1) << c.mWhat;
    EXPECT_EQ(end.mAt, c.mExpectedEnd) << c.mWhat;
    EXPECT_EQ(end.mValue, c.mTarget) << c.mWhat;
    EXPECT_FALSE(h.tweens().isAnimating()) << c.mWhat;
  }
}

TEST(Tweens, ALinearMoveIsHalfWayAtHalfTime) {
  BlankHarness h;
  SceneObject& card = h.scene().create("card", h.scene().root());
  h.tweens().moveTo(card, {200, 0, 0}, FRAME_PERIOD * 10, Ease::Linear);
  h.advanceFrames(5);
  EXPECT_NEAR(card.localPosition().x, 100, 0.01);
}

// Work that runs between frames reads a moving object where it is at that moment, not where
// the last frame left it: what the game does never depends on the frame rate.
TEST(Tweens, ATimedCallBetweenFramesReadsTheMoveAtItsOwnMoment) {
  BlankHarness h;
  SceneObject& card = h.scene().create("card", h.scene().root());
  SceneObject& faded = h.scene().create("faded", h.scene().root());
  faded.addComponent<Opacity>();
  h.tweens().moveTo(card, {1000, 0, 0}, seconds(1), Ease::Linear);
  h.tweens().fadeTo(faded, 0.0f, seconds(1));
  float seenX = -1, seenAlpha = -1;
  h.scheduler().callAfter(seconds(0.505), "look", [&] {
    seenX = card.localPosition().x;
    seenAlpha = faded.get<Opacity>()->alpha;
  });
  h.advance(seconds(0.6));
  EXPECT_NEAR(seenX, 505, 0.01);
  EXPECT_NEAR(seenAlpha, 0.495, 0.0001);
}

// A tween end with nothing to notify brings no other tween up to its moment, as no one could
// see it; work that runs after it, at that moment or a later one of the same step, still reads
// every move where it is then, and the ended move at its end.
TEST(Tweens, WorkAfterAQuietEndBetweenFramesReadsTheMovesAtItsOwnMoment) {
  struct Case {
    const char* mWhat;
    double mEndAt, mLookAt;
  };
  const Case cases[] = {
      {"look at the end's moment", 0.5025, 0.5025},
      {"look later in the same step", 0.5025, 0.505},
      {"two quiet ends, then a look", 0.503, 0.504},
  };
  for (const Case& c : cases) {
    BlankHarness h;
    SceneObject& card = h.scene().create("card", h.scene().root());
    SceneObject& shortMove = h.scene().create("short", h.scene().root());
    SceneObject& second = h.scene().create("second", h.scene().root());
    h.tweens().moveTo(card, {1000, 0, 0}, seconds(1), Ease::Linear);
    h.tweens().moveTo(shortMove, {0, 40, 0}, seconds(c.mEndAt), Ease::Linear);
    h.tweens().moveTo(second, {0, 0, 30}, seconds(c.mEndAt - 0.001), Ease::Linear);
    Vec3 seenCard{-1, -1, -1}, seenShort{-1, -1, -1}, seenSecond{-1, -1, -1};
    h.scheduler().callAfter(seconds(c.mLookAt), "look", [&] {
      seenCard = card.localPosition();
      seenShort = shortMove.localPosition();
      seenSecond = second.localPosition();
    });
    h.advance(seconds(0.6));
    EXPECT_NEAR(seenCard.x, 1000 * c.mLookAt, 0.01) << c.mWhat;
    EXPECT_EQ(seenShort, (Vec3{0, 40, 0})) << c.mWhat;
    EXPECT_EQ(seenSecond, (Vec3{0, 0, 30})) << c.mWhat;
  }
}

TEST(Tweens, ATurnNotifiesEveryStepWithRisingAnglesThenEndsOnce) {
  BlankHarness h;
  SceneObject& card = h.scene().create("card", h.scene().root());
  card.setEulerAngles({0, 0, 0});
  std::vector<float> angles;
  int ends = 0;
  h.tweens().turnTo(card, {0, 90, 0}, seconds(0.2), Ease::OutQuad,
                    [&] { angles.push_back(card.eulerAngles().y); },
                    [&] {
                      ++ends;
                      EXPECT_EQ(h.screen().now(), seconds(0.2));
                    });
  h.advance(seconds(1));
  ASSERT_GE(angles.size(), 10u);  // about 12 frames in 0.2 s
  for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_GT(angles[i], angles[i - 1]) << i;
  EXPECT_EQ(angles.back(), 90.0f);
  EXPECT_EQ(ends, 1);
}

TEST(Tweens, ANewMoveReplacesTheRunningOne) {
  BlankHarness h;
  SceneObject& card = h.scene().create("card", h.scene().root());
  int firstEnds = 0, secondEnds = 0;
  h.tweens().moveTo(card, {100, 0, 0}, seconds(0.5), Ease::Linear, [&] { ++firstEnds; });
  h.advance(seconds(0.2));
  h.tweens().moveTo(card, {0, 100, 0}, seconds(0.5), Ease::Linear, [&] { ++secondEnds; });
  h.advance(seconds(1));
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(secondEnds, 1);
  EXPECT_EQ(card.localPosition(), (Vec3{0, 100, 0}));
}

TEST(Tweens, ATweenDiesWithItsObject) {
  BlankHarness h;
  SceneObject& card = h.scene().create("card", h.scene().root());
  SceneObject& face = h.scene().create("face", card);
  int ends = 0;
  h.tweens().moveTo(face, {100, 0, 0}, seconds(0.5), Ease::Linear, [&] { ++ends; });
  h.tweens().turnTo(card, {0, 180, 0}, seconds(0.5), Ease::OutQuad, {}, [&] { ++ends; });
  h.advance(seconds(0.1));
  h.scene().destroy(card);
  h.advance(seconds(1));  // the objects are freed: a live tween would touch freed memory
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(h.tweens().isAnimating());
}

TEST(Tweens, FadeReachesItsAlphaAndMultipliesDownTheTree) {
  BlankHarness h;
  SceneObject& panel = h.scene().create("panel", h.scene().root());
  SceneObject& label = h.scene().create("label", panel);
  label.addComponent<Opacity>(0.5f);
  bool ended = false;
  h.tweens().fadeTo(panel, 0.2f, seconds(0.4), [&] { ended = true; });
  h.advance(seconds(0.5));
  EXPECT_TRUE(ended);
  ASSERT_NE(panel.get<Opacity>(), nullptr);
  EXPECT_FLOAT_EQ(panel.get<Opacity>()->alpha, 0.2f);
  EXPECT_FLOAT_EQ(worldOpacity(label), 0.1f);
}

TEST(Tweens, ZeroDurationEndsAtTheNextStepWithItsValue) {
  BlankHarness h;
  SceneObject& card = h.scene().create("card", h.scene().root());
  bool ended = false;
  h.tweens().moveTo(card, {5, 5, 5}, GameTime{0}, Ease::OutExpo, [&] { ended = true; });
  EXPECT_FALSE(ended);
  h.step();
  EXPECT_TRUE(ended);
  EXPECT_EQ(card.localPosition(), (Vec3{5, 5, 5}));
}


// Many tweens at once, started, replaced and stopped from inside one another's notifications:
// each that is not replaced or stopped ends once, at its own time, with its value, and the
// next steps still find the ones started since.
TEST(Tweens, ChainsStartedReplacedAndStoppedFromNotificationsEachEndOnce) {
  BlankHarness h;
  Tweens& tw = h.tweens();
  constexpr int OBJECTS = 24;
  std::vector<SceneObject*> cards;
  for (int i = 0; i < OBJECTS; ++i) cards.push_back(&h.scene().create("card" + std::to_string(i), h.scene().root()));
  std::vector<std::string> ends;
  auto note = [&](const std::string& what) { ends.push_back(Trace::formatTime(h.scheduler().now()) + " " + what); };
  for (int i = 0; i < OBJECTS; ++i) {
    SceneObject& card = *cards[i];
    const double first = 0.1 * (i % 4 + 1);
    tw.moveTo(card, {100, 0, 0}, seconds(first), Ease::Linear, [&, i] {
      note("first " + std::to_string(i));
      tw.moveTo(*cards[i], {200, 0, 0}, seconds(0.1), Ease::Linear, [&, i] { note("second " + std::to_string(i)); });
    });
    if (i % 3 == 0) tw.moveTo(card, {-100, 0, 0}, seconds(0.05), Ease::Linear, [&, i] { note("replaced " + std::to_string(i)); });
  }
  // The first step of a turn stops card 1's move and starts a fade on card 2.
  bool stopped = false;
  tw.turnTo(*cards[0], {0, 0, 90}, seconds(0.2), Ease::OutQuad, [&] {
    if (stopped) return;
    stopped = true;
    tw.stopMove(*cards[1]);
    tw.fadeTo(*cards[2], 0.5f, seconds(0.1), [&] { note("fade 2"); });
  });
  EXPECT_EQ(tw.count(), static_cast<std::size_t>(OBJECTS + 1));
  h.advance(seconds(1));

  std::vector<std::string> want;
  const auto at = [](double s) { return Trace::formatTime(seconds(s)); };
  for (int i = 0; i < OBJECTS; i += 3) want.push_back(at(0.05) + " replaced " + std::to_string(i));
  // The fade began at the first step after the start, one frame in.
  const std::string fadeEnd = Trace::formatTime(FRAME_PERIOD + seconds(0.1));
  for (int slot = 1; slot <= 5; ++slot) {
    for (int i = 0; i < OBJECTS; ++i) {
      if (i % 3 == 0 || i == 1) continue;
      if (i % 4 + 1 == slot) want.push_back(at(0.1 * slot) + " first " + std::to_string(i));
    }
    for (int i = 0; i < OBJECTS; ++i) {
      if (i % 3 == 0 || i == 1) continue;
      if (i % 4 + 2 == slot) want.push_back(at(0.1 * slot) + " second " + std::to_string(i));
    }
  }
  // The fade's end goes in its place by time.
  std::stable_sort(want.begin(), want.end(), [](const std::string& a, const std::string& b) {
    return a.substr(0, a.find(' ')) < b.substr(0, b.find(' '));
  });
  const auto fadeAt = std::find_if(want.begin(), want.end(), [&](const std::string& w) {
    return w.substr(0, w.find(' ')) > fadeEnd;
  });
  want.insert(fadeAt, fadeEnd + " fade 2");
  EXPECT_EQ(ends, want);
  EXPECT_EQ(tw.count(), 0u);
  for (int i = 0; i < OBJECTS; ++i) {
    const float x = i % 3 == 0 ? -100.0f : i == 1 ? cards[1]->localPosition().x : 200.0f;
    EXPECT_EQ(cards[i]->localPosition().x, x) << i;
  }
  EXPECT_LT(cards[1]->localPosition().x, 100) << "stopped on its way";
  EXPECT_FLOAT_EQ(cards[2]->get<Opacity>()->alpha, 0.5f);
}

// A notification that ends tweens later in the same step's order keeps them from that step,
// though a tween started there takes the ended one's room; ending them all stops the step.
TEST(Tweens, TweensEndedByAnEarlierNotificationDoNotStep) {
  enum class End { Stop, StopAndFade, Replace, Clear };
  for (const End end : {End::Stop, End::StopAndFade, End::Replace, End::Clear}) {
    BlankHarness h;
    Tweens& tw = h.tweens();
    SceneObject& turner = h.scene().create("turner", h.scene().root());
    SceneObject& mover = h.scene().create("mover", h.scene().root());
    SceneObject& other = h.scene().create("other", h.scene().root());
    bool ended = false;
    tw.turnTo(turner, {0, 0, 90}, seconds(1), Ease::Linear, [&] {
      if (ended) return;
      ended = true;
      if (end == End::Clear) {
        tw.clear();
        return;
      }
      tw.stopMove(mover);
      if (end == End::StopAndFade) tw.fadeTo(other, 0.5f, seconds(1));
      if (end == End::Replace) tw.moveTo(mover, {0, 50, 0}, seconds(1), Ease::Linear);
    });
    tw.moveTo(mover, {100, 0, 0}, seconds(1), Ease::Linear);
    h.advanceFrames(1);
    EXPECT_EQ(mover.localPosition(), (Vec3{0, 0, 0})) << static_cast<int>(end);
    h.advanceFrames(1);
    if (end == End::Replace) {
      EXPECT_EQ(mover.localPosition().x, 0.0f);
      EXPECT_GT(mover.localPosition().y, 0.0f) << "the newcomer steps from the next step on";
    } else {
      EXPECT_EQ(mover.localPosition(), (Vec3{0, 0, 0})) << static_cast<int>(end);
    }
    if (end == End::Clear) {
      EXPECT_EQ(tw.count(), 0u);
    }
  }
}

// Several samples of one moment reuse the first one's value. What was set on the object in
// between (by a timed call at that moment, or by work between two steps of it) still gives
// way to the tween, of every kind.
TEST(Tweens, AValueSetBetweenSamplesOfOneMomentGivesWayToTheTween) {
  enum class Kind { Move, Turn, Fade };
  struct Case {
    const char* mWhat;
    Kind mKind;
    bool mInTimedCall;  // else between two steps at the same time
  };
  const Case cases[] = {
      {"move, timed call", Kind::Move, true},
      {"fade, timed call", Kind::Fade, true},
      {"move, between steps", Kind::Move, false},
      {"turn, between steps", Kind::Turn, false},
      {"fade, between steps", Kind::Fade, false},
  };
  for (const Case& c : cases) {
    BlankHarness h;
    SceneObject& card = h.scene().create("card", h.scene().root());
    card.addComponent<Opacity>(1.0f);
    const auto spoil = [&] {
      card.setLocalPosition({-7, -7, -7});
      card.setEulerAngles({-7, -7, -7});
      card.get<Opacity>()->alpha = -7;
    };
    const auto value = [&] {
      switch (c.mKind) {
        case Kind::Move: return card.localPosition().x;
        case Kind::Turn: return card.eulerAngles().z;
        case Kind::Fade: return card.get<Opacity>()->alpha;
      }
      return 0.0f;
    };
    const GameTime whole = FRAME_PERIOD * 60;
    switch (c.mKind) {
      case Kind::Move: h.tweens().moveTo(card, {200, 0, 0}, whole, Ease::Linear); break;
      case Kind::Turn: h.tweens().turnTo(card, {0, 0, 200}, whole, Ease::Linear); break;
      case Kind::Fade: h.tweens().fadeTo(card, 0.0f, whole); break;
    }
    const float half = c.mKind == Kind::Fade ? 0.5f : 100.0f;
    if (c.mInTimedCall) {
      float seen = -1;
      h.scheduler().callAfter(whole / 2, "look", [&] {
        seen = value();
        spoil();
      });
      h.advanceFrames(30);
      EXPECT_FLOAT_EQ(seen, half) << c.mWhat;
    } else {
      h.advanceFrames(30);
      EXPECT_FLOAT_EQ(value(), half) << c.mWhat;
      spoil();
      h.step();
    }
    EXPECT_FLOAT_EQ(value(), half) << c.mWhat;
  }
}

// A tween that takes the room of one replaced or stopped works from its own start and values,
// though it is sampled at the same time since its start as its forerunner was.
TEST(Tweens, ATweenInAnEndedOnesRoomTakesNothingOfItsValue) {
  for (const bool replace : {true, false}) {
    BlankHarness h;
    SceneObject& card = h.scene().create("card", h.scene().root());
    h.tweens().moveTo(card, {300, 0, 0}, FRAME_PERIOD * 30, Ease::Linear);
    h.advanceFrames(1);
    ASSERT_NEAR(card.localPosition().x, 10, 0.001) << replace;
    if (!replace) h.tweens().stopMove(card);
    const Vec3 from = card.localPosition();
    h.tweens().moveTo(card, {from.x, 600, 0}, FRAME_PERIOD * 30, Ease::Linear);
    h.advanceFrames(1);
    EXPECT_FLOAT_EQ(card.localPosition().x, from.x) << replace;
    EXPECT_NEAR(card.localPosition().y, 20, 0.001) << replace;
  }
}

// Steps with no onStep to run take a shorter way; a turn's onStep still comes at every step of
// it, whatever ended, replaced or cleared other tweens, with or without notifications, before.
TEST(Tweens, AnOnStepComesAtEveryStepWhateverEndedBefore) {
  enum class Before { Nothing, PlainEnded, PlainReplaced, PlainStopped, NotifiedEnded, NotifiedReplaced, Cleared, Destroyed };
  for (const Before before : {Before::Nothing, Before::PlainEnded, Before::PlainReplaced, Before::PlainStopped,
                              Before::NotifiedEnded, Before::NotifiedReplaced, Before::Cleared, Before::Destroyed}) {
    BlankHarness h;
    Tweens& tw = h.tweens();
    SceneObject& other = h.scene().create("other", h.scene().root());
    SceneObject& card = h.scene().create("card", h.scene().root());
    int otherSteps = 0;
    switch (before) {
      case Before::Nothing: break;
      case Before::PlainEnded: tw.moveTo(other, {10, 0, 0}, FRAME_PERIOD * 2, Ease::Linear); break;
      case Before::PlainReplaced:
        tw.moveTo(other, {10, 0, 0}, FRAME_PERIOD * 20, Ease::Linear);
        tw.moveTo(other, {20, 0, 0}, FRAME_PERIOD * 2, Ease::Linear);
        break;
      case Before::PlainStopped:
        tw.moveTo(other, {10, 0, 0}, FRAME_PERIOD * 20, Ease::Linear);
        tw.stopMove(other);
        break;
      case Before::NotifiedEnded:
        tw.turnTo(other, {0, 0, 10}, FRAME_PERIOD * 2, Ease::Linear, [&] { ++otherSteps; });
        break;
      case Before::NotifiedReplaced:
        tw.turnTo(other, {0, 0, 10}, FRAME_PERIOD * 20, Ease::Linear, [&] { ++otherSteps; });
        tw.turnTo(other, {0, 0, 20}, FRAME_PERIOD * 2, Ease::Linear);
        break;
      case Before::Cleared:
        tw.turnTo(other, {0, 0, 10}, FRAME_PERIOD * 20, Ease::Linear, [&] { ++otherSteps; });
        tw.moveTo(other, {10, 0, 0}, FRAME_PERIOD * 20, Ease::Linear);
        tw.clear();
        break;
      case Before::Destroyed:
        tw.turnTo(other, {0, 0, 10}, FRAME_PERIOD * 20, Ease::Linear, [&] { ++otherSteps; });
        h.scene().destroy(other);
        break;
    }
    h.advanceFrames(4);
    EXPECT_FALSE(tw.isAnimating()) << static_cast<int>(before);
    std::vector<float> seen;
    tw.turnTo(card, {0, 0, 60}, FRAME_PERIOD * 6, Ease::Linear, [&] { seen.push_back(card.eulerAngles().z); });
    h.advanceFrames(8);
    EXPECT_EQ(seen.size(), 6u) << static_cast<int>(before);  // five steps on the way and the end
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], 10.0f * (i + 1), 0.001) << i;
    EXPECT_LE(otherSteps, 4) << static_cast<int>(before);
  }
}

}  // namespace
}  // namespace ft
