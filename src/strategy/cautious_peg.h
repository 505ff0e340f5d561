// The card to lay that scores most now less what the reply is expected to give the other side.
#pragma once

#include <array>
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

// Unseen cards counted by face and suit once, for weighing replies over the same cards at many
// piles: a reply of the pack's own records scores by its face (and by its suit on the pile's
// last face), so each face is weighed once however many of it are unseen. A list holding any
// other record is weighed card by card. The cards must outlive it.
class UnseenByFace {
 public:
  explicit UnseenByFace(std::span<const Card> unseen);
  std::span<const Card> cards() const { return mCards; }

 private:
  friend double expectedBestReply(const CardList& pile, std::int32_t count, const UnseenByFace& unseen,
                                  std::size_t heldCount);
  static constexpr std::size_t FACE_SLOTS = 14;
  static constexpr std::size_t SUITS = 4;

  std::span<const Card> mCards;
  bool mByFace = true;
  std::array<std::array<std::uint8_t, SUITS>, FACE_SLOTS> mOfFaceSuit{};
  std::array<std::size_t, FACE_SLOTS> mOfFace{};
};

// The same numbers as the card-by-card forms above.
double expectedBestReply(const CardList& pile, std::int32_t count, const UnseenByFace& unseen, std::size_t heldCount);
std::optional<CautiousPeg> chooseCautiousPegCard(const CardList& hand, const CardList& pile, std::int32_t count,
                                                 const UnseenByFace& unseen, std::size_t opponentHeld);

}  // namespace ft
