// What a side does: the moves a match takes in.
#pragma once

#include <cstddef>
#include <vector>

#include "cards/card.h"
#include "rules/side.h"

namespace ft {

enum class MatchMoveKind {
  PickCut,      // side, mIndex: the place of the card among the cut cards not picked
  Discard,      // the person's two cards for the crib; the computer's follow by its rule
  Lay,          // side, one card of its hand onto the pile
  Acknowledge,  // the OK of the dialog that waits: the cut's result or a count of the show
};

struct MatchMove {
  MatchMoveKind mKind = MatchMoveKind::Acknowledge;
  Side mSide = Side::You;
  std::vector<Card> mCards;
  std::size_t mIndex = 0;
  friend bool operator==(const MatchMove&, const MatchMove&) = default;
};

inline MatchMove pickCutMove(Side side, std::size_t index) { return {MatchMoveKind::PickCut, side, {}, index}; }
inline MatchMove discardMove(const Card& first, const Card& second) {
  return {MatchMoveKind::Discard, Side::You, {first, second}, 0};
}
inline MatchMove layMove(Side side, const Card& card) { return {MatchMoveKind::Lay, side, {card}, 0}; }
inline MatchMove acknowledgeMove() { return {}; }

}  // namespace ft
