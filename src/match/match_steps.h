// The steps moves are made of, shared by the files of the match (not for callers).
#pragma once

#include <string>
#include <vector>

#include "cards/card_list.h"
#include "match/match_event.h"
#include "match/match_state.h"

namespace ft::match_steps {

using Events = std::vector<MatchEvent>;

MatchEvent eventOf(MatchEventKind kind, std::optional<Side> side = std::nullopt, std::vector<Card> cards = {});

// References to the records, for the rules; valid while the vector is not changed.
CardList refsOf(const std::vector<Card>& cards);
std::vector<Card> valuesOf(const CardList& cards);
// The card of the list that is the same card, or end.
std::vector<Card>::iterator findCard(std::vector<Card>& cards, const Card& card);
bool holds(const std::vector<Card>& cards, const Card& card);

// Pegs the points; the first score to reach 121 ends the match with MatchOver.
void addScore(MatchState& s, Side side, std::int32_t points, const std::string& reason, std::vector<Card> cards,
              Events& events);

// A fresh pack, six cards each (the person's first), both hands in rank order.
void dealHand(MatchState& s, Events& events);
// The play is over: the show counts the non-dealer's hand.
void startShow(MatchState& s, Events& events);

// The person's two cards, then the computer's, then the starter and a jack's two for the dealer.
void discard(MatchState& s, const std::vector<Card>& yours, Events& events);
void layCard(MatchState& s, Side side, const Card& card, Events& events);
void acknowledge(MatchState& s, Events& events);
void pickCut(MatchState& s, Side side, std::size_t index, Events& events);

}  // namespace ft::match_steps
