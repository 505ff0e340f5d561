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

// playPoints of a fixed pile with one more card laid, card after card: the pile's count, its
// last face and the run a card of each face would make are read once, so a card of a face
// other than the last costs a lookup.
class NextLayPoints {
 public:
  explicit NextLayPoints(const CardList& pile);
  std::int32_t of(const Card& card) const {
    const std::int32_t face = card.mFaceValue;
    if (!mDealtFaces || face == mLastFace || card.mRank != face || face < 1 || face >= FACE_SLOTS ||
        card.mSymbol < CardSymbols::Club || card.mSymbol > CardSymbols::Spade)
      return worked(card);
    const std::int32_t count = mCount + card.mValue;
    const bool countScores = mScoresCount && (count == FIFTEEN || count == THIRTYONE);
    return mRunOf[static_cast<std::size_t>(face)] + (countScores ? COUNT_POINTS : 0);
  }
  // Every record of the pile has its rank as its face, as the deck deals them.
  bool dealtFaces() const { return mDealtFaces; }
  // The run a card of `face` (ace 1 to king 13) makes laid on a pile of dealt faces, 0 for none.
  std::int32_t runOfFace(std::int32_t face) const { return mRunOf[static_cast<std::size_t>(face)]; }

 private:
  static constexpr std::int32_t FACE_SLOTS = 14;
  static constexpr std::int32_t COUNT_POINTS = 2;  // for fifteen and for thirty-one

  std::int32_t worked(const Card& card) const;

  const CardList& mPile;
  bool mDealtFaces = true;    // false: a record of the pile goes the awards' way
  bool mScoresCount = false;  // a count of 15 or 31 scores only with a card beneath it
  std::int32_t mCount = 0;
  std::int32_t mLastFace = 0;        // the pile's last face, 0 for none
  std::uint32_t mLastFaceSuits = 0;  // the suits of the last face at the end of the pile
  std::array<std::int8_t, FACE_SLOTS> mRunOf{};  // the run a card of each face makes, 0 for none
};

}  // namespace ft
