// A match's start, which moves it takes, and the dispatch of a move to its steps.
#include "match/match.h"

#include "match/computer_choice.h"
#include "match/match_steps.h"
#include "match/pack.h"
#include "rules/pegging_choice.h"

namespace ft {

using namespace match_steps;

// Starts a match and gates its moves: applyMove asks isMoveAllowed first and only then hands the
// move to its step, so the steps index and dereference without checking again. A move changes the
// state in place, and its events stand in the order the steps push them. The computer's lay is
// only proposed here; it takes effect when the caller passes it to applyMove.
MatchState startMatch(const Random& random, Level level) {
  MatchState s;
  s.mRandom = random;
  s.mLevel = level;
  s.mChoiceSeed = choiceSeedOf(random);
  s.mPack = shuffledPack(s.mRandom);
  // The cut is a copy: picks erase from it while the pack keeps all its cards, which the saved
  // match's check compares against.
  s.mCut.assign(s.mPack.begin(), s.mPack.begin() + static_cast<std::ptrdiff_t>(CUT_SIZE));
  s.mDealt = CUT_SIZE;
  return s;
}

MatchState startMatch(std::uint64_t seed, Level level) { return startMatch(Random(seed), level); }

bool isMoveAllowed(const MatchState& s, const MatchMove& move) {
  if (s.isOver()) return false;
  // An OK is tested before the dialog gate below, which turns away every other move while a dialog
  // waits.
  if (move.mKind == MatchMoveKind::Acknowledge) return s.mAwaitsAcknowledge;
  if (s.mAwaitsAcknowledge) return false;
  switch (move.mKind) {
    case MatchMoveKind::PickCut:
      return s.mPhase == MatchPhase::Cut && s.mTurn == move.mSide && move.mIndex < s.mCut.size();
    case MatchMoveKind::Discard:
      // The two cards must differ, or one held card named twice would pass both tests and discard
      // would look for it again after removing it.
      return s.mPhase == MatchPhase::Discard && move.mSide == Side::You && move.mCards.size() == 2 &&
             !sameCard(move.mCards[0], move.mCards[1]) && holds(s.mYourHand, move.mCards[0]) &&
             holds(s.mYourHand, move.mCards[1]);
    case MatchMoveKind::Lay:
      return s.mPhase == MatchPhase::Play && s.mTurn == move.mSide && move.mCards.size() == 1 &&
             holds(s.handOf(move.mSide), move.mCards[0]) && fitsCount(move.mCards[0], s.mCount);
    case MatchMoveKind::Acknowledge: break;
  }
  return false;
}

std::vector<MatchEvent> applyMove(MatchState& s, const MatchMove& move) {
  Events events;
  if (!isMoveAllowed(s, move)) return events;
  switch (move.mKind) {
    case MatchMoveKind::PickCut: pickCut(s, move.mSide, move.mIndex, events); break;
    case MatchMoveKind::Discard: discard(s, move.mCards, events); break;
    case MatchMoveKind::Lay: layCard(s, move.mSide, move.mCards[0], events); break;
    case MatchMoveKind::Acknowledge: acknowledge(s, events); break;
  }
  return events;
}

std::optional<MatchMove> computersLay(const MatchState& s) {
  if (s.isOver() || s.mAwaitsAcknowledge || s.mPhase != MatchPhase::Play || s.mTurn != Side::Computer)
    return std::nullopt;
  const std::optional<Card> card = computersLayChoice(s);
  if (!card) return std::nullopt;
  return layMove(Side::Computer, *card);
}

}  // namespace ft
