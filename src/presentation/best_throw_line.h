// The coach's line in the person's hand score dialog: the best throw of the deal by expected
// points against the person's own. It reads only the person's six dealt cards and who dealt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "match/match_state.h"
#include "strategy/crib_values.h"

namespace ft {

struct ThrowReview {
  std::vector<Card> mBest;  // the best two to throw
  double mBestValue = 0;
  double mYourValue = 0;
};

// None unless the kept four and the thrown two are six different cards.
std::optional<ThrowReview> reviewThrow(const std::vector<Card>& kept, const std::vector<Card>& thrown,
                                       CribOwner owner);
// Expected points as the coach writes them: "8.4".
std::string oneDecimal(double value);
// "Best throw: 5♥ 5♣, 8.4 expected; yours 6.9".
std::string bestThrowLine(const ThrowReview& review);
// The line for the person's hand of the match's current deal (the kept four are the cards
// laid in the play, the thrown two the crib's), or empty when the match cannot tell.
std::string personsBestThrowLine(const MatchState& match);

}  // namespace ft
