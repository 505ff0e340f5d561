// The headless harness: event-by-event time, and a scripted scene that plays the same twice.
#include "platform/headless/harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/behaviour.h"
#include "platform/components.h"
#include "platform/random.h"
#include "support/blank_screen.h"

namespace ft {
namespace {

// A small table: a deck of cards dealt by a sequence, a card that moves when tapped,
// a drag, the back key, timed calls at the same moments, random draws.
struct MiniTable : Behaviour {
  SceneObject* mHand = nullptr;
  std::vector<SceneObject*> mCards;
  int mBacks = 0;

  void onStart() override {
    mHand = &scene().create("hand", owner());
    mHand->setLocalPosition({-400, -300, 0});
    owner().addComponent<TapReceiver>([this](SceneObject& card) { onCardClick(card); });
    FT_START(dealToHand, 4);
    FT_INVOKE(showHint, 0.3);
    FT_INVOKE(sortCards, 0.3);
  }
  void onFrame() override {
    if (screen().input().backWentDown()) {
      ++mBacks;
      FT_INVOKE(showHint, 0);
    }
  }
  Sequence dealToHand(int count) {
    for (int i = 0; i < count; ++i) {
      SceneObject& card = scene().create("card" + std::to_string(i), *mHand);
      card.addComponent<HitArea>(Vec3{}, Vec3{170, 240, 1});
      card.addComponent<TapNotifier>(&owner());
      card.setDepth(100 + i);
      mCards.push_back(&card);
      screen().tweens().moveAtSpeed(card, {180.0f * i, 60, 0}, 1000, Ease::OutExpo);
      co_await waitSeconds(0.15);
    }
  }
  void onCardClick(SceneObject& card) {
    int lift = 10 + sharedRandom().below(20);
    screen().tweens().moveTo(card, card.localPosition() + Vec3{0, static_cast<float>(lift), 0}, seconds(0.2),
                             Ease::Linear, [this] { FT_INVOKE(showHint, 0.1); });
  }
  void showHint() {}
  void sortCards() {}
};

void registerMiniTable(App& app) {
  app.registerScreen("MiniTable", [](Screen& s) {
    s.scene().create("table", s.scene().root()).addComponent<MiniTable>();
  });
}

std::vector<std::string> playScript() {
  sharedRandom().reseed(2024);
  Harness h(registerMiniTable);
  h.load("MiniTable");
  h.advance(seconds(1));
  h.tap(*h.find("card2"));
  h.advance(seconds(0.5));
  h.drag(*h.find("card0"), {0, 200});
  h.back();
  h.advance(seconds(0.25));
  std::vector<std::string> out = h.trace().lines();
  for (const char* name : {"card0", "card1", "card2", "card3"}) {
    Vec3 p = h.find(name)->localPosition();
    out.push_back(std::string(name) + " " + std::to_string(p.x) + " " + std::to_string(p.y));
  }
  return out;
}

TEST(Harness, AScriptedScenePlaysTheSameTwice) {
  std::vector<std::string> first = playScript();
  std::vector<std::string> second = playScript();
  EXPECT_EQ(first, second);
  // And it did what the script says.
  auto has = [&](const std::string& line) {
    return std::find(first.begin(), first.end(), line) != first.end();
  };
  EXPECT_TRUE(has("0.00 screen MiniTable"));
  EXPECT_TRUE(has("0.00 seq dealToHand start"));
  EXPECT_TRUE(has("0.30 call showHint"));
  EXPECT_TRUE(has("0.30 call sortCards"));
  EXPECT_TRUE(has("1.00 tap card2"));
  EXPECT_TRUE(has("1.30 call showHint")) << "0.1 s after the 0.2 s lift ended";
}

TEST(Harness, TimeStopsAtEveryDueCallBetweenFrames) {
  test::BlankHarness h;
  std::vector<GameTime> seen;
  for (double s : {0.001, 0.0105, 0.017, 0.5}) {
    h.scheduler().callAfter(seconds(s), "c", [&] { seen.push_back(h.clock().now()); });
  }
  h.advance(seconds(1));
  EXPECT_EQ(seen, (std::vector<GameTime>{seconds(0.001), seconds(0.0105), seconds(0.017), seconds(0.5)}));
  EXPECT_EQ(h.now(), seconds(1));
}

TEST(Harness, ReadsTheScene) {
  Harness h(registerMiniTable);
  h.load("MiniTable");
  h.advance(seconds(2));
  SceneObject* card = h.find("card3");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->isActiveInHierarchy());
  EXPECT_EQ(card->localPosition(), (Vec3{540, 60, 0}));
  EXPECT_EQ(card->worldPosition(), (Vec3{140, -240, 0}));
  EXPECT_EQ(h.find("nothing"), nullptr);
}

// Trace times: two decimals, rounded half up in whole microseconds, whatever the size, up to
// the largest counts either way.
TEST(Trace, TimesPrintWithTwoDecimalsRoundedHalfUp) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0.00"},         {4999, "0.00"},         {5000, "0.01"},        {1234567, "1.23"},
      {1235000, "1.24"},   {59995000, "60.00"},    {366120000, "366.12"}, {-5000, "-0.01"},
      {-1, "-0.00"},       {12345678901234, "12345678.90"},
      {INT64_MAX, "9223372036854.78"}, {INT64_MIN, "-9223372036854.78"}, {INT64_MIN + 1, "-9223372036854.78"}};
  for (const auto& [us, text] : cases) EXPECT_EQ(Trace::formatTime(GameTime{us}), text) << us;
}

// Keeping only the tail: the last lines, oldest first, through wraps of the ring, reads in the
// middle, a clear, and back to keeping all; a listener's own line leaves the one being written whole.
TEST(Trace, KeepingTheLastLinesKeepsThemInOrder) {
  Trace t;
  auto write = [&t](int from, int to) {
    for (int i = from; i < to; ++i) t.eventAt(GameTime{0}, "n", std::to_string(i));
  };
  auto numbers = [&t] {
    std::vector<std::string> out;
    for (const std::string& line : t.lines()) out.push_back(line.substr(line.rfind(' ') + 1));
    return out;
  };
  using Lines = std::vector<std::string>;
  write(0, 2);
  t.setKeepingLast(3);
  EXPECT_EQ(numbers(), (Lines{"0", "1"}));
  write(2, 7);
  EXPECT_EQ(numbers(), (Lines{"4", "5", "6"}));
  write(7, 8);  // after a read, the ring goes on from its oldest line
  EXPECT_EQ(numbers(), (Lines{"5", "6", "7"}));
  t.clear();
  write(8, 9);
  EXPECT_EQ(numbers(), (Lines{"8"}));
  write(9, 13);
  t.setKeepingLast(0);
  write(13, 14);
  EXPECT_EQ(numbers(), (Lines{"10", "11", "12", "13"}));

  // Kept whole, or as a full ring that takes each line's memory in turn.
  const std::vector<std::pair<std::size_t, Lines>> keeps = {
      {0, {"0.02 inner", "0.01 outer", "0.02 inner", "0.01 outer", "0.03 plain"}},
      {2, {"0.01 outer", "0.03 plain"}},
      {3, {"0.02 inner", "0.01 outer", "0.03 plain"}},
  };
  for (const auto& [keep, expected] : keeps) {
    Trace nested;
    nested.setKeepingLast(keep);
    nested.setListener([&nested](std::string_view line) {
      if (line.ends_with(" outer")) nested.eventAt(GameTime{20000}, "inner", "");
    });
    nested.eventAt(GameTime{10000}, "outer", "");
    nested.eventAt(GameTime{10000}, "outer", "");
    nested.eventAt(GameTime{30000}, "plain", "");
    EXPECT_EQ(nested.lines(), expected) << "keeping the last " << keep;
  }
}

// A line written into a ring line's old memory is that line alone, whether the old one was
// longer, shorter or had no details.
TEST(Trace, ALineInARingLinesMemoryKeepsNothingOfTheOldText) {
  const std::vector<std::pair<std::string, std::string>> events = {
      {"call", "GamePlayScript.aVeryLongOperationNameIndeed"}, {"tap", "x"}, {"screen", ""},
      {"seq", "deal start"}, {"n", ""}, {"call", "a"}, {"sound", "clip-with-a-long-name cut"}, {"n", "1"},
  };
  for (const std::size_t keep : {std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    Trace t;
    t.setKeepingLast(keep);
    std::vector<std::string> written;
    GameTime at{0};
    for (const auto& [kind, details] : events) {
      at += GameTime{123456789};
      t.eventAt(at, kind, details);
      written.push_back(Trace::formatTime(at) + " " + kind + (details.empty() ? "" : " " + details));
      const std::vector<std::string> want(written.end() - static_cast<std::ptrdiff_t>(std::min(keep, written.size())),
                                          written.end());
      ASSERT_EQ(t.lines(), want) << "keeping " << keep << ", after " << written.back();
    }
  }
}

}  // namespace
}  // namespace ft
