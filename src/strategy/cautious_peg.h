// The card to lay that scores most now less what the reply is expected to give the other side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "cards/card.h"
#include "cards/card_list.h"

namespace ft {

struct CautiousPeg {
  const Card* mCard = nullptr;  // one of the hand's records
  std::int32_t mPointsNow = 0;
  double mExpectedReply = 0.0;  // the other side's best reply, averaged over the hands it may hold
  double value() const { return mPointsNow - mExpectedReply; }
};

// What the other side's best reply to `pile` is worth on average, when it holds `heldCount`
// cards drawn evenly from `unseen` (every card the chooser has not seen). A reply must fit 31.
double expectedBestReply(const CardList& pile, std::int32_t count, std::span<const Card> unseen,
                         std::size_t heldCount);

// None when no card of the hand fits the count. Equal values keep the hand's order.
std::optional<CautiousPeg> chooseCautiousPegCard(const CardList& hand, const CardList& pile, std::int32_t count,
                                                 std::span<const Card> unseen, std::size_t opponentHeld);

}  // namespace ft
