// The play's scores of the card just laid on the pile, as pure rules over card records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "cards/card.h"
#include "cards/card_list.h"
#include "melds/meld.h"
#include "rules/award.h"

namespace ft {

inline constexpr const char* PLAY_RUN_REASON = "RUN";
inline constexpr const char* PLAY_FIFTEEN_REASON = "15 for";
inline constexpr const char* PLAY_THIRTYONE_REASON = "thirty one";
inline constexpr const char* PLAY_LAST_CARD_REASON = "last card";

// The sum of the counting values of the pile.
std::int32_t pileCount(const CardList& pile);

// `card` followed by the cards of its face at the end of the pile, counting back from the
// last card and stopping at the first other face; the card itself is not taken twice.
CardList isTuplePossible(const Card& card, const CardList& pile);
// The longest final stretch of the pile that is a run, in pile order, or an empty list.
CardList isRunHit(const CardList& pile);
// Three or more cards whose face values, sorted by rank, rise by exactly one. Sorts the meld.
bool isSequence(Meld& meld);
// The whole pile when the count is exactly 15 (or 31), else an empty list.
CardList isFifteenPossible(const CardList& pile, std::int32_t count);
CardList isThirtyOnePossible(const CardList& pile, std::int32_t count);

// " pair", " 3 of a kind", " 4 of a kind": the play's reasons begin with a blank.
std::string playSetReason(std::size_t cardCount);

// The awards of the pile's last card, in the order they are scored: cards of a kind or a
// run (never both), then fifteen or thirty-one (never both). At most two.
std::vector<Award> scorePlay(const CardList& pile);

// The points of scorePlay's awards, without building them: the look-ahead asks this of
// thousands of trial piles a decision.
std::int32_t playPoints(const CardList& pile);

// playPoints of a fixed pile with one more card laid, card after card: the pile's count and its
// last face are read once, and the run each face would make once.
class NextLayPoints {
 public:
  explicit NextLayPoints(const CardList& pile);
  std::int32_t of(const Card& card);

 private:
  static constexpr std::size_t FACE_SLOTS = 14;
  static constexpr std::int8_t UNKNOWN = -1;

  std::int32_t runWith(std::int32_t face) const;

  const CardList& mPile;
  bool mDealtFaces = true;  // false: a record of the pile goes the awards' way
  std::int32_t mCount = 0;
  std::uint32_t mLastFaceSuits = 0;  // the suits of the last face at the end of the pile
  std::array<std::int8_t, FACE_SLOTS> mRunOf;
};

}  // namespace ft
