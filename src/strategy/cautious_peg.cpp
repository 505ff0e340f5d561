// Each unseen card's reply is scored; the best reply's average follows from the chance that
// the other side holds at least one of the k best cards.
#include "strategy/cautious_peg.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "rules/pegging_choice.h"
#include "rules/play_scoring.h"

namespace ft {
namespace {

// Replies of a pack's unseen cards fit on the stack; a longer list of unseen records spills.
constexpr std::size_t REPLIES_INLINE = 64;

// The chance that `held` cards drawn from `total` include none of `marked` of them.
double chanceOfNone(std::size_t total, std::size_t marked, std::size_t held) {
  if (held > total) return 0.0;
  double chance = 1.0;
  for (std::size_t i = 0; i < held; ++i) {
    if (total - i < marked) return 0.0;
    chance *= static_cast<double>(total - marked - i) / static_cast<double>(total - i);
  }
  return chance;
}

}  // namespace

double expectedBestReply(const CardList& pile, std::int32_t count, std::span<const Card> unseen,
                         std::size_t heldCount) {
  if (heldCount == 0 || unseen.empty()) return 0.0;
  std::array<std::int32_t, REPLIES_INLINE> inlineReplies;
  std::vector<std::int32_t> spilled;
  if (unseen.size() > REPLIES_INLINE) spilled.resize(unseen.size());
  const std::span<std::int32_t> replies = spilled.empty() ? std::span<std::int32_t>(inlineReplies.data(), unseen.size())
                                                          : std::span<std::int32_t>(spilled);
  NextLayPoints after(pile);
  for (std::size_t i = 0; i < unseen.size(); ++i) {
    const Card& card = unseen[i];
    replies[i] = fitsCount(card, count) ? after.of(card) : 0;
  }
  std::sort(replies.begin(), replies.end(), std::greater<>());
  // E[max] = sum over k of (v_k - v_{k+1}) * P(at least one of the k best is held).
  double expected = 0.0;
  for (std::size_t k = 0; k < replies.size() && replies[k] > 0; ++k) {
    const std::int32_t below = k + 1 < replies.size() ? replies[k + 1] : 0;
    const double step = replies[k] - below;
    if (step > 0) expected += step * (1.0 - chanceOfNone(replies.size(), k + 1, heldCount));
  }
  return expected;
}

std::optional<CautiousPeg> chooseCautiousPegCard(const CardList& hand, const CardList& pile, std::int32_t count,
                                                 std::span<const Card> unseen, std::size_t opponentHeld) {
  std::optional<CautiousPeg> best;
  NextLayPoints after(pile);
  CardList next = pile;
  for (const Card* card : hand) {
    if (!fitsCount(*card, count)) continue;
    next.push_back(card);
    CautiousPeg option;
    option.mCard = card;
    option.mPointsNow = after.of(*card);
    option.mExpectedReply = expectedBestReply(next, count + card->mValue, unseen, opponentHeld);
    next.pop_back();
    if (!best || option.value() > best->value()) best = option;
  }
  return best;
}

}  // namespace ft
