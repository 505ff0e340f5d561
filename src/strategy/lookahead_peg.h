// The lay that does best over the rest of the count, played out against opponent hands that a
// sensible discarder could hold given everything it has shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "cards/card.h"
#include "rules/side.h"
#include "platform/random.h"

namespace ft {

// What the chooser may see in the play, and nothing else.
struct PlayView {
  Side mChooser = Side::Computer;   // the count's turn rule treats the two seats differently
  bool mChooserDeals = false;       // whose crib the opponent threw to
  std::vector<Card> mHeld;          // the chooser's cards still in hand
  std::vector<Card> mOwnSix;        // the chooser's dealt six: its kept four and its two crib cards
  std::optional<Card> mStarter;
  std::vector<Card> mPile;          // the count so far, in laying order
  std::vector<Card> mOpponentLaid;  // every card the opponent has laid this hand
  std::size_t mOpponentHeld = 0;
  std::optional<std::int32_t> mOpponentGoAt;  // the count at which the opponent said Go in this count
};

inline constexpr std::size_t LOOKAHEAD_SAMPLES = 50;

struct LookaheadPeg {
  const Card* mCard = nullptr;  // one of the view's held records
  double mAverageMargin = 0.0;  // the chooser's points less the opponent's, to the end of the count
};

// Every card the view does not show: not among the chooser's six, the opponent's lays, the pile
// or the starter. Clubs to spades, ace to king.
std::vector<Card> cardsUnseenIn(const PlayView& view);

// The opponent hands drawn for a view: each the held part of a six whose best throw (by
// rankThrows, from the opponent's seat) keeps every card it laid, and fits its Go. Fewer than
// asked when few hands fit; the draws come from `random` alone.
std::vector<std::vector<Card>> sampleOpponentHands(const PlayView& view, std::size_t samples, Random& random);

// None when no held card fits. Equal margins keep the hand's order.
std::optional<LookaheadPeg> chooseLookaheadPegCard(const PlayView& view, Random& random,
                                                   std::size_t samples = LOOKAHEAD_SAMPLES);

}  // namespace ft
