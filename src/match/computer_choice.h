// The computer's throw and lay at its level, built only from what the computer may see:
// its own cards, the starter once turned, the cards laid, the crib cards it threw, how many
// cards the person holds and whether the person has said Go.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "cards/card.h"
#include "match/match_state.h"
#include "platform/random.h"
#include "strategy/lookahead_peg.h"

namespace ft {

// The seed of the computer's own draws for a match whose packs come from `packs`: fixed at the
// start, so it tells nothing of the packs to come.
std::uint64_t choiceSeedOf(const Random& packs);

// What the computer sees of the play (its dealt six is its hand in the discard).
PlayView computersView(const MatchState& state);

// Every card of the pack the computer has not seen, in pack-building order.
std::vector<Card> cardsUnseenByComputer(const MatchState& state);

// The two cards it throws from its dealt six, in the order they go to the crib.
std::vector<Card> computersThrow(const MatchState& state);

// The card it lays onto the count, whatever the phase; none when no held card fits.
std::optional<Card> computersLayChoice(const MatchState& state);

}  // namespace ft
