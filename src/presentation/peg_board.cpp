// The peg board: leapfrogging pegs and this hand's points.
#include "presentation/peg_board.h"

#include <string>

#include "platform/layout.h"
#include "platform/scene_object.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "presentation/peg_board_geometry.h"
#include "presentation/scene_text.h"

namespace ft {

// The entry in mFront picks between the two objects: at 0 the one laid out as front leads, and
// after one score it is 1 and the one laid out as back leads.
SceneObject* PegBoard::frontPeg(Side side) const {
  const bool first = mFront[index(side)] == 0;
  if (side == Side::You) return first ? mYourFront : mYourBack;
  return first ? mAIFront : mAIBack;
}

SceneObject* PegBoard::backPeg(Side side) const {
  const bool first = mFront[index(side)] == 0;
  if (side == Side::You) return first ? mYourBack : mYourFront;
  return first ? mAIBack : mAIFront;
}

// The peg is told by which object it is, not by whether it leads now, so each keeps its own start
// hole. This only matters at a score of 0 or less, since beyond that both share one track.
Vec3 PegBoard::holeOf(const SceneObject* peg, Side side, std::int32_t score) const {
  const bool second = peg == (side == Side::You ? mYourBack : mAIBack);
  return peg_board::holePosition(side, score, second);
}

void PegBoard::onStart() {
  for (Side side : {Side::You, Side::Computer}) standPegs(side);
}

// Leaves mFront alone, so whichever object leads now takes the front score, and both pegs are set
// without a tween.
void PegBoard::place(Side side, const Pegs& pegs, std::int32_t handPoints) {
  mPegs[index(side)] = pegs;
  mHandPoints[index(side)] = handPoints;
  standPegs(side);
}

void PegBoard::standPegs(Side side) {
  const Pegs& pegs = mPegs[index(side)];
  if (SceneObject* front = frontPeg(side)) front->setLocalPosition(holeOf(front, side, pegs.mFront));
  if (SceneObject* back = backPeg(side)) back->setLocalPosition(holeOf(back, side, pegs.mBack));
  showHandPoints(side);
}

void PegBoard::peg(Side side, std::int32_t points) {
  // Without points nothing may change: going on would still swap the leading peg.
  if (points <= 0) return;
  Pegs& pegs = mPegs[index(side)];
  pegs.advance(points);
  // Picked after the advance, so pegs.mFront is already its target, but before the flip, after
  // which backPeg would return the other object.
  SceneObject* jumper = backPeg(side);
  // Flips 0 and 1 even when no peg object is bound, keeping the order in step with the scores.
  mFront[index(side)] ^= 1;
  if (jumper) {
    screen().tweens().moveTo(*jumper, holeOf(jumper, side, pegs.mFront), seconds(PEG_MOVE_SECONDS), Ease::OutQuad);
  }
  mHandPoints[index(side)] += points;
  showHandPoints(side);
}

void PegBoard::startHand() {
  mHandPoints = {};
  showHandPoints(Side::You);
  showHandPoints(Side::Computer);
}

void PegBoard::showHandPoints(Side side) {
  setLabelText(side == Side::You ? mYourHandPoints : mAIHandPoints, "+" + std::to_string(handPoints(side)));
}

void PegBoard::registerLayoutType(LayoutTypes& types) {
  types.add<PegBoard>("PegBoard", [](PegBoard& c, LayoutBinder& b) {
    b.object("mYourFront", c.mYourFront);
    b.object("mYourBack", c.mYourBack);
    b.object("mAIFront", c.mAIFront);
    b.object("mAIBack", c.mAIBack);
    b.object("mYourHandPoints", c.mYourHandPoints);
    b.object("mAIHandPoints", c.mAIHandPoints);
  });
}

}  // namespace ft
