// The timed steps of the hand flow, named together: each flow's steps in seconds from its start.
#pragma once

namespace ft::hand_flow {

// The cut, from the table's start-up: the deck slides while the fan is dealt from it.
inline constexpr double DECK_SLIDES_AT = 0.1;
inline constexpr double CUT_FANS_AT = 0.25;
// From the player's pick: the computer's pick, then who has the first crib.
inline constexpr double COMPUTER_PICKS_AFTER = 0.45;
inline constexpr double CUT_DECIDED_AFTER = 0.5;
// From the crib dialog's start of the game: the cut is gathered before the first deal.
inline constexpr double FIRST_DEAL_AFTER = 1.5;
// From createNewGame: the table is cleared before the next deal.
inline constexpr double NEXT_DEAL_AFTER = 0.75;

// The deal, from dealCards: a pair of cards every interval, the player's first.
inline constexpr double DEAL_INTERVAL = 0.15;
inline constexpr double YOUR_HAND_SORTED_AT = 1.05;
inline constexpr double HANDS_READY_AT = 1.2;  // the computer's hand, the crib and the scores

// From the crib's confirmation: the player's two cards turn down at once, then
inline constexpr double COMPUTER_DISCARDS_AT = 0.4;
inline constexpr double CRIB_ASIDE_AT = 1.2;
inline constexpr double HANDS_RESPREAD_AT = 2.0;  // both four-card hands laid out again
inline constexpr double STARTER_AT = 2.5;
inline constexpr double PILE_SHOWN_AT = 2.6;
inline constexpr double PLAY_PHASE_AT = 2.7;  // the turn hint, then the phase
inline constexpr double PLAY_STARTS_AT = 3.0;
// From the starter: a jack's two points for the dealer.
inline constexpr double NIBS_AFTER = 0.6;

}  // namespace ft::hand_flow
