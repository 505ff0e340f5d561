// The cut's comparison.
#include "match/cut_rule.h"

namespace ft {

// Faces are compared first and suits only on a tie, so a five beats a nine whatever their suits.
Side winnerOfCut(const Card& yourPick, const Card& computersPick) {
  if (yourPick.mFaceValue != computersPick.mFaceValue)
    return yourPick.mFaceValue < computersPick.mFaceValue ? Side::You : Side::Computer;
  return yourPick.mSymbol < computersPick.mSymbol ? Side::You : Side::Computer;
}

}  // namespace ft
