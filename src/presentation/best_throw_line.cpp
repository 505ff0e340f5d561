// The best throw of the deal, weighed as the Medium and Hard levels weigh their own.
#include "presentation/best_throw_line.h"

#include <algorithm>
#include <cstdio>

#include "match/match_steps.h"
#include "match/pack.h"
#include "presentation/count_breakdown.h"
#include "strategy/throw_choice.h"

namespace ft {

std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::optional<ThrowReview> reviewThrow(const std::vector<Card>& kept, const std::vector<Card>& thrown,
                                       CribOwner owner) {
  if (kept.size() != KEPT_CARDS || thrown.size() != DEALT_CARDS - KEPT_CARDS) return std::nullopt;
  std::vector<Card> dealt = kept;
  dealt.insert(dealt.end(), thrown.begin(), thrown.end());
  // One order for the same six however they were held, so ties name the same throw.
  std::sort(dealt.begin(), dealt.end(), [](const Card& a, const Card& b) {
    if (a.mFaceValue != b.mFaceValue) return a.mFaceValue < b.mFaceValue;
    return a.mSymbol < b.mSymbol;
  });
  for (std::size_t i = 1; i < dealt.size(); ++i)
    if (sameCard(dealt[i - 1], dealt[i])) return std::nullopt;
  const std::vector<ThrowOption> options = rankThrows(dealt, owner);
  if (options.empty()) return std::nullopt;
  ThrowReview review;
  review.mBestValue = options.front().value();
  for (const ThrowOption& option : options) {
    const bool yours = match_steps::holds(thrown, dealt[option.mThrown[0]]) && match_steps::holds(thrown, dealt[option.mThrown[1]]);
    if (!yours) continue;
    review.mYourValue = option.value();
    // A throw as good as the best is named as the person made it.
    const ThrowOption& named = option.value() >= review.mBestValue ? option : options.front();
    review.mBest = {dealt[named.mThrown[0]], dealt[named.mThrown[1]]};
    return review;
  }
  return std::nullopt;
}

std::string bestThrowLine(const ThrowReview& review) {
  std::string cards;
  for (const Card& card : review.mBest) cards += (cards.empty() ? "" : " ") + cardFaceText(card);
  return "Best throw: " + cards + ", " + oneDecimal(review.mBestValue) + " expected; yours " +
         oneDecimal(review.mYourValue);
}

std::string personsBestThrowLine(const MatchState& match) {
  std::vector<Card> thrown;
  for (const CribCard& card : match.mCrib)
    if (card.mThrownBy == Side::You) thrown.push_back(card.mCard);
  const CribOwner owner = match.mDealer == Side::You ? CribOwner::Mine : CribOwner::Theirs;
  const std::optional<ThrowReview> review = reviewThrow(match.mYourLaid, thrown, owner);
  return review ? bestThrowLine(*review) : std::string();
}

}  // namespace ft
