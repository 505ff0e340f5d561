// What follows a card laid in the play, as one pure rule over what each side can do.
#pragma once

#include <optional>

#include "rules/side.h"

namespace ft {

struct PlaySituation {
  Side mJustLaid = Side::You;  // the side that laid last, or that laid the 31 of a cleared count
  bool mYouHold = false;
  bool mYouCanLay = false;
  bool mComputerHolds = false;
  bool mComputerCanLay = false;
  bool mCountIsThirtyOne = false;
  bool mBothSaidGo = false;  // the count is over by Go
  std::optional<Side> mFirstGo;
};

enum class PlayNext {
  ComputerLays,
  YouLay,
  CountOver,             // cleared with no point: 31, or both sides have said Go
  CountOverWithGoPoint,  // the last card laid scores 1, then the count is cleared
  PlayOver,              // both hands are empty; the last card scores 1 unless the count is 31
};

struct PlayDecision {
  PlayNext mNext = PlayNext::YouLay;
  bool mYouSayGo = false;
  bool mComputerSaysGo = false;  // said again in a count it has already said Go in, it changes nothing
  friend bool operator==(const PlayDecision&, const PlayDecision&) = default;
};

// The side that laid last keeps laying while the other can lay nothing; a Go by the person
// after the computer's card ends the count at once (the computer lays no more onto it).
PlayDecision decideAfterLay(const PlaySituation& situation);

// Who leads once a count is cleared: the side that said Go first, else (after a 31) what the
// rule gives the side that laid the 31 with the count back at 0.
PlayDecision decideLead(const PlaySituation& situation);

}  // namespace ft
