// Each unseen card's reply is scored; the best reply's average follows from the chance that
// the other side holds at least one of the k best cards.
#include "strategy/cautious_peg.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "cards/full_pack.h"
#include "rules/pegging_choice.h"
#include "rules/play_scoring.h"

namespace ft {
namespace {

// More than any one card can score in the play (four of a kind and thirty-one make 14).
constexpr std::size_t REPLY_POINTS_COUNTED = 32;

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

// The plain reading of the sum, for replies the count above does not hold.
double sortedReplyAverage(const CardList& pile, std::int32_t count, std::span<const Card> unseen,
                          std::size_t heldCount) {
  std::vector<std::int32_t> replies;
  replies.reserve(unseen.size());
  NextLayPoints after(pile);
  for (const Card& card : unseen) replies.push_back(fitsCount(card, count) ? after.of(card) : 0);
  std::sort(replies.begin(), replies.end(), std::greater<>());
  double expected = 0.0;
  for (std::size_t k = 0; k < replies.size() && replies[k] > 0; ++k) {
    const std::int32_t below = k + 1 < replies.size() ? replies[k + 1] : 0;
    const double step = replies[k] - below;
    if (step > 0) expected += step * (1.0 - chanceOfNone(replies.size(), k + 1, heldCount));
  }
  return expected;
}

// The replies sorted best first, as a count of each number of points: a card's reply is worth
// at most a few points, and the sum below only steps where the points drop.
using ReplyPoints = std::array<std::size_t, REPLY_POINTS_COUNTED>;

bool countedReply(std::int32_t points) {
  return points >= 0 && points < static_cast<std::int32_t>(REPLY_POINTS_COUNTED);
}

// E[max] = sum over k of (v_k - v_{k+1}) * P(at least one of the k best is held), where `top`
// is the best reply's points.
double averageOfBest(const ReplyPoints& ofPoints, std::size_t top, std::size_t unseen, std::size_t heldCount) {
  double expected = 0.0;
  std::size_t better = 0;  // replies worth more than the points in hand
  for (std::size_t points = top + 1; points-- > 1;) {
    if (ofPoints[points] == 0) continue;
    better += ofPoints[points];
    std::int32_t below = 0;  // the next reply's points, 0 past the last
    for (std::size_t lower = points; lower-- > 0;) {
      if (ofPoints[lower] != 0) {
        below = static_cast<std::int32_t>(lower);
        break;
      }
    }
    const double step = static_cast<std::int32_t>(points) - below;
    expected += step * (1.0 - chanceOfNone(unseen, better, heldCount));
  }
  return expected;
}

template <class Unseen>
std::optional<CautiousPeg> chooseOver(const CardList& hand, const CardList& pile, std::int32_t count,
                                      const Unseen& unseen, std::size_t opponentHeld) {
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

}  // namespace

double expectedBestReply(const CardList& pile, std::int32_t count, std::span<const Card> unseen,
                         std::size_t heldCount) {
  if (heldCount == 0 || unseen.empty()) return 0.0;
  ReplyPoints ofPoints{};
  std::size_t top = 0;
  NextLayPoints after(pile);
  for (const Card& card : unseen) {
    const std::int32_t points = fitsCount(card, count) ? after.of(card) : 0;
    if (!countedReply(points)) return sortedReplyAverage(pile, count, unseen, heldCount);
    ++ofPoints[static_cast<std::size_t>(points)];
    top = std::max(top, static_cast<std::size_t>(points));
  }
  return averageOfBest(ofPoints, top, unseen.size(), heldCount);
}

UnseenByFace::UnseenByFace(std::span<const Card> unseen) : mCards(unseen) {
  for (const Card& card : unseen) {
    // The pack's own record of its face and suit, by the rules' test of one card and by rank.
    if (packPlace(card) < 0 || card.mRank != card.mFaceValue) {
      mByFace = false;
      return;
    }
    const auto suit = static_cast<std::size_t>(card.mSymbol);
    const auto face = static_cast<std::size_t>(card.mFaceValue);
    ++mOfFaceSuit[face][suit];
    ++mOfFace[face];
  }
}

double expectedBestReply(const CardList& pile, std::int32_t count, const UnseenByFace& unseen, std::size_t heldCount) {
  if (!unseen.mByFace) return expectedBestReply(pile, count, unseen.mCards, heldCount);
  if (heldCount == 0 || unseen.mCards.empty()) return 0.0;
  ReplyPoints ofPoints{};
  std::size_t top = 0;
  NextLayPoints after(pile);
  const std::span<const Card> pack = everyCard();
  const std::int32_t lastFace = pile.empty() ? 0 : pile.back()->mFaceValue;
  for (std::size_t face = 1; face < UnseenByFace::FACE_SLOTS; ++face) {
    const std::size_t n = unseen.mOfFace[face];
    if (n == 0) continue;
    // Every suit of a face scores alike but on the last face, where a suit already there pairs
    // with one card fewer.
    const bool bySuit = static_cast<std::int32_t>(face) == lastFace;
    for (std::size_t suit = 0; suit < UnseenByFace::SUITS; ++suit) {
      const std::size_t ofSuit = bySuit ? unseen.mOfFaceSuit[face][suit] : n;
      if (ofSuit == 0) continue;
      const Card& card = pack[suit * (UnseenByFace::FACE_SLOTS - 1) + face - 1];
      const std::int32_t points = fitsCount(card, count) ? after.of(card) : 0;
      if (!countedReply(points)) return expectedBestReply(pile, count, unseen.mCards, heldCount);
      ofPoints[static_cast<std::size_t>(points)] += ofSuit;
      top = std::max(top, static_cast<std::size_t>(points));
      if (!bySuit) break;
    }
  }
  return averageOfBest(ofPoints, top, unseen.mCards.size(), heldCount);
}

std::optional<CautiousPeg> chooseCautiousPegCard(const CardList& hand, const CardList& pile, std::int32_t count,
                                                 std::span<const Card> unseen, std::size_t opponentHeld) {
  return chooseOver(hand, pile, count, unseen, opponentHeld);
}

std::optional<CautiousPeg> chooseCautiousPegCard(const CardList& hand, const CardList& pile, std::int32_t count,
                                                 const UnseenByFace& unseen, std::size_t opponentHeld) {
  return chooseOver(hand, pile, count, unseen, opponentHeld);
}

}  // namespace ft
