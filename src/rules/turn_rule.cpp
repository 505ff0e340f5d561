// The play's turn rule: the first case that applies decides.
#include "rules/turn_rule.h"

namespace ft {

// Picks the next step of the play from flags alone, changing no state. Empty hands are tested
// first, so a 31 on the very last card gives PlayOver, not CountOver. After that the side that did
// not lay last is asked first, and decideLead reuses the same order for a new count.
PlayDecision decideAfterLay(const PlaySituation& s) {
  PlayDecision d;
  if (!s.mYouHold && !s.mComputerHolds) {
    d.mNext = PlayNext::PlayOver;
    return d;
  }
  if (s.mBothSaidGo || s.mCountIsThirtyOne) {
    d.mNext = PlayNext::CountOver;
    return d;
  }
  if (s.mJustLaid == Side::You) {
    if (s.mComputerHolds) {
      if (s.mComputerCanLay) {
        d.mNext = PlayNext::ComputerLays;
        return d;
      }
      d.mComputerSaysGo = true;
    }
    if (s.mYouHold) {
      if (s.mYouCanLay) {
        d.mNext = PlayNext::YouLay;
        return d;
      }
      d.mYouSayGo = true;
    }
    d.mNext = PlayNext::CountOverWithGoPoint;
    return d;
  }
  // The computer laid last: if you hold cards but can lay none, the count ends here even when
  // mComputerCanLay is true.
  if (s.mYouHold) {
    if (s.mYouCanLay) {
      d.mNext = PlayNext::YouLay;
      return d;
    }
    d.mYouSayGo = true;
  } else {
    if (s.mComputerCanLay) {
      d.mNext = PlayNext::ComputerLays;
      return d;
    }
    d.mComputerSaysGo = s.mFirstGo != Side::Computer;
  }
  d.mNext = PlayNext::CountOverWithGoPoint;
  return d;
}

PlayDecision decideLead(const PlaySituation& s) {
  if (s.mFirstGo == Side::You) return {PlayNext::YouLay};
  if (s.mFirstGo == Side::Computer) return {PlayNext::ComputerLays};
  PlaySituation fresh = s;
  // Left set, either flag would make decideAfterLay answer CountOver again instead of naming a
  // leader.
  fresh.mCountIsThirtyOne = false;
  fresh.mBothSaidGo = false;
  return decideAfterLay(fresh);
}

}  // namespace ft
