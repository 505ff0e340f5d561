// The play's turn rule as a table: who laid, what each side can do, what follows.
#include "rules/turn_rule.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

constexpr Side YOU = Side::You;
constexpr Side AI = Side::Computer;

// A side's hand: empty, holding only cards that do not fit, or holding one that fits.
enum class Hand { Empty, Stuck, CanLay };

// Stands for the moment just after a lay, so both hands are what remains once the card is down.
// Rows are filled by position, and thirtyOne and bothSaidGo are neighbouring bools: swapping them
// still compiles and tests another situation. An empty firstGo means neither side has said Go in
// this count.
struct Row {
  const char* name;
  Side justLaid;
  Hand you;
  Hand computer;
  bool thirtyOne;
  bool bothSaidGo;
  std::optional<Side> firstGo;
  PlayDecision expected;
};

// Splits each Hand into two flags: Stuck gives holds true and can lay false, Empty gives false for
// both. A table row therefore can't describe a side that has no cards and yet can lay.
PlaySituation situationOf(const Row& r) {
  PlaySituation s;
  s.mJustLaid = r.justLaid;
  s.mYouHold = r.you != Hand::Empty;
  s.mYouCanLay = r.you == Hand::CanLay;
  s.mComputerHolds = r.computer != Hand::Empty;
  s.mComputerCanLay = r.computer == Hand::CanLay;
  s.mCountIsThirtyOne = r.thirtyOne;
  s.mBothSaidGo = r.bothSaidGo;
  s.mFirstGo = r.firstGo;
  return s;
}

// The two flags tell which sides say Go as part of this decision, not who said it earlier.
// next(YouLay, false, true) reads: the computer says Go now, and you lay again.
constexpr PlayDecision next(PlayNext n, bool youGo = false, bool computerGo = false) { return {n, youGo, computerGo}; }

TEST(DecideAfterLay, FollowsTheTurnRulesInOrder) {
  using enum Hand;
  using enum PlayNext;
  // Some rows differ in one input to pin down precedence. An out player facing a stuck computer
  // expects a new Go from it, but with firstGo already AI both flags stay false while the point
  // remains. Two empty hands on 31 expect PlayOver, so the end of the play outranks the end of the
  // count.
  const Row rows[] = {
      {"you laid, the computer can lay", YOU, CanLay, CanLay, false, false, {}, next(ComputerLays)},
      {"you laid, the computer is stuck: it says Go and you lay on", YOU, CanLay, Stuck, false, false, {},
       next(YouLay, false, true)},
      {"you laid, both stuck: both say Go, your last card scores", YOU, Stuck, Stuck, false, false, {},
       next(CountOverWithGoPoint, true, true)},
      {"you laid, the computer is out of cards: you lay on", YOU, CanLay, Empty, false, false, {}, next(YouLay)},
      {"you laid, the computer is out, you are stuck", YOU, Stuck, Empty, false, false, {},
       next(CountOverWithGoPoint, true, false)},
      {"you laid your last, the computer is stuck", YOU, Empty, Stuck, false, false, {},
       next(CountOverWithGoPoint, false, true)},
      {"the computer laid, you can lay", AI, CanLay, CanLay, false, false, {}, next(YouLay)},
      {"the computer laid, you are stuck: the count ends at once though it could lay", AI, Stuck, CanLay, false,
       false, {}, next(CountOverWithGoPoint, true, false)},
      {"the computer laid, you are out: it lays on alone", AI, Empty, CanLay, false, false, {}, next(ComputerLays)},
      {"the computer laid, you are out, it is stuck: Go and its point", AI, Empty, Stuck, false, false, {},
       next(CountOverWithGoPoint, false, true)},
      {"its Go is said once a count", AI, Empty, Stuck, false, false, AI, next(CountOverWithGoPoint)},
      {"31 ends the count with no point", YOU, CanLay, CanLay, true, false, {}, next(CountOver)},
      {"both have said Go", AI, Stuck, Stuck, false, true, YOU, next(CountOver)},
      {"both hands empty", AI, Empty, Empty, false, false, {}, next(PlayOver)},
      {"both hands empty on 31", YOU, Empty, Empty, true, false, {}, next(PlayOver)},
  };
  // EXPECT lets the loop go on after a failing row, and the streamed name tells which one it was.
  for (const Row& r : rows) EXPECT_EQ(decideAfterLay(situationOf(r)), r.expected) << r.name;
}

TEST(DecideLead, TheFirstGoLeadsElseTheSideThatDidNotLayTheThirtyOne) {
  using enum Hand;
  using enum PlayNext;
  // A set firstGo names the leader. Without one, the lead passes to the side that did not lay the
  // 31, unless that side is out of cards: you laid it and the computer is Empty, so you lead
  // again.
  const Row rows[] = {
      {"you said Go first", AI, CanLay, CanLay, false, true, YOU, next(YouLay)},
      {"the computer said Go first", YOU, CanLay, CanLay, false, true, AI, next(ComputerLays)},
      {"you laid the 31", YOU, CanLay, CanLay, true, false, {}, next(ComputerLays)},
      {"you laid the 31 and the computer is out", YOU, CanLay, Empty, true, false, {}, next(YouLay)},
      {"the computer laid the 31", AI, CanLay, CanLay, true, false, {}, next(YouLay)},
      {"the computer laid the 31 and you are out", AI, Empty, CanLay, true, false, {}, next(ComputerLays)},
  };
  for (const Row& r : rows) EXPECT_EQ(decideLead(situationOf(r)), r.expected) << r.name;
}

}  // namespace
}  // namespace ft
