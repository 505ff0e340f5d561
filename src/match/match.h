// A match of cribbage as a pure value: start it from a seed, apply moves, read the events.
//
// The match knows no scene, no time and no input: the table turns taps into moves, asks
// which moves are allowed, and turns the events each move gives into motions and sounds.
//   match/match_state.h   the value: phase, pack, hands, crib, starter, pile, Go, turn, pegs
//   match/match_move.h    moves in: cut pick, discard, lay, acknowledge a dialog
//   match/match_event.h   events out: dealt, laid, scored, Go, count over, hand over, match over
//   match/match_hand.cpp  the cut, the deal, the discards and the starter, the show, the hand over
//   match/match_play.cpp  the play: laying, its scores, the turn rule and the end of a count
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "match/match_event.h"
#include "match/match_move.h"
#include "match/match_state.h"
#include "platform/random.h"

namespace ft {

// The cut of a new match: the first pack is drawn from the generator and its first twenty
// cards are the cut. The person picks first; the computer plays at `level` throughout.
MatchState startMatch(const Random& random, Level level = Level::Easy);
MatchState startMatch(std::uint64_t seed, Level level = Level::Easy);

// Whether the state takes the move now: the right phase, no dialog waiting (but for an OK),
// the side on turn, cards it holds, a card that fits the count.
bool isMoveAllowed(const MatchState& state, const MatchMove& move);

// The events of the move, in the order they happen. A move the state does not take leaves
// it unchanged and gives no events. The computer's discard follows the person's at once;
// the computer's lays and its cut pick are moves of their own (computersLay below).
// The first score that brings a side to 121 ends the match there: nothing after it happens.
std::vector<MatchEvent> applyMove(MatchState& state, const MatchMove& move);

// The Laid event of that card onto the state's pile, as a lay gives it: for a table still
// showing a lay the match no longer takes (a jack's two ended it a moment before the table
// shows that score).
MatchEvent laidEventOf(const MatchState& state, Side side, const Card& card);

// One count of the show: whose it is, whether it is the crib, and its four cards (the starter aside).
struct ShowCount {
  Side mSide = Side::You;
  bool mIsCrib = false;
  std::vector<Card> mCards;
};
// The count that follows `countsShown` counts of this hand (0 to 2): the non-dealer's hand,
// the dealer's, then the crib.
ShowCount showCountAfter(const MatchState& state, std::int32_t countsShown);

// The computer's lay when it is on turn in the play, by its level (match/computer_choice.h).
// None at any other moment.
std::optional<MatchMove> computersLay(const MatchState& state);

}  // namespace ft
