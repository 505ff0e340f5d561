// PegBoard: the cribbage board beside the table. Two pegs a side leapfrog: on every score the
// back peg jumps ahead of the front by the points, as the popup shows them. The points each
// side has made in the current hand are written above its track.
#pragma once

#include <array>
#include <cstdint>

#include "match/match_state.h"
#include "rules/side.h"
#include "platform/behaviour.h"
#include "platform/vec.h"

namespace ft {

class LayoutTypes;
class SceneObject;

class PegBoard : public Behaviour {
 public:
  static constexpr double PEG_MOVE_SECONDS = 0.4;

  // The pegs, front and back as they stand at the start; each has its own start hole.
  SceneObject* mYourFront = nullptr;
  SceneObject* mYourBack = nullptr;
  SceneObject* mAIFront = nullptr;
  SceneObject* mAIBack = nullptr;
  SceneObject* mYourHandPoints = nullptr;  // labels: this hand's points
  SceneObject* mAIHandPoints = nullptr;

  // A score of that side: the back peg moves to the front's hole plus the points.
  void peg(Side side, std::int32_t points);
  // A new hand: its points start again at 0.
  void startHand();
  // Stands a side's pegs where a match has them at once (a resumed match), with this hand's points.
  void place(Side side, const Pegs& pegs, std::int32_t handPoints);

  const Pegs& pegsOf(Side side) const { return mPegs[index(side)]; }
  std::int32_t handPoints(Side side) const { return mHandPoints[index(side)]; }
  // The peg object standing in front now, and the one behind.
  SceneObject* frontPeg(Side side) const;
  SceneObject* backPeg(Side side) const;
  // Where a peg object of the side stands for a score.
  Vec3 holeOf(const SceneObject* peg, Side side, std::int32_t score) const;

  void onStart() override;
  static void registerLayoutType(LayoutTypes& types);

 private:
  static std::size_t index(Side side) { return side == Side::You ? 0 : 1; }
  void showHandPoints(Side side);
  void standPegs(Side side);

  std::array<Pegs, 2> mPegs{};
  std::array<std::int32_t, 2> mHandPoints{};
  // Which of a side's two peg objects is the front one now (0 the first laid out).
  std::array<std::size_t, 2> mFront{};
};

}  // namespace ft
