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

// What a side sees of the play (its dealt six is its hand in the discard).
PlayView viewOf(const MatchState& state, Side chooser);
inline PlayView computersView(const MatchState& state) { return viewOf(state, Side::Computer); }

// Every card of the pack the side has not seen, in pack-building order.
std::vector<Card> cardsUnseenBy(const MatchState& state, Side chooser);
inline std::vector<Card> cardsUnseenByComputer(const MatchState& state) {
  return cardsUnseenBy(state, Side::Computer);
}

// The two cards a side throws from its dealt six at `level`, in the order they go to the crib.
std::vector<Card> throwAt(const MatchState& state, Side chooser, Level level);
inline std::vector<Card> computersThrow(const MatchState& state) {
  return throwAt(state, Side::Computer, state.mLevel);
}

// The card a side lays onto the count at `level`, whatever the phase; none when no held card fits.
// The sim's automatic player takes the person's choices from here too, by the same rules.
std::optional<Card> layAt(const MatchState& state, Side chooser, Level level);
inline std::optional<Card> computersLayChoice(const MatchState& state) {
  return layAt(state, Side::Computer, state.mLevel);
}

}  // namespace ft
