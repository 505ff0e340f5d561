// The computer's choices by level. The Hard look-ahead draws from a generator seeded by the
// match's choice seed and the moment of the hand, so a match replays from its seed alone.
#include "match/computer_choice.h"

#include <array>

#include "match/computer_discard.h"
#include "match/match_steps.h"
#include "match/pack.h"
#include "strategy/cautious_peg.h"
#include "strategy/throw_choice.h"
#include "rules/pegging_choice.h"

namespace ft {

namespace {

std::uint64_t mixed(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// One seed per decision: the same match at the same moment of the same hand draws the same hands.
std::uint64_t decisionSeed(const MatchState& s, Side chooser) {
  const std::uint64_t seat = chooser == Side::Computer ? 0 : 0x5eedULL << 32;
  std::uint64_t seed = mixed(s.mChoiceSeed ^ seat ^ static_cast<std::uint64_t>(s.mHandNumber));
  seed = mixed(seed ^ (s.mComputersLaid.size() << 8) ^ (s.mYourLaid.size() << 16));
  return seed;
}

// The hand's one card the count lets down, when there is exactly one.
std::optional<Card> onlyCardThatFits(const std::vector<Card>& hand, std::int32_t count) {
  std::optional<Card> only;
  for (const Card& card : hand) {
    if (!fitsCount(card, count)) continue;
    if (only) return std::nullopt;
    only = card;
  }
  return only;
}

}  // namespace

std::uint64_t choiceSeedOf(const Random& packs) {
  constexpr int DRAW_RANGE = 1 << 30;
  constexpr std::uint64_t SALT = 0x6c6576656c73ULL;
  Random copy = packs;
  return mixed(static_cast<std::uint64_t>(copy.below(DRAW_RANGE)) ^ SALT);
}

PlayView viewOf(const MatchState& s, Side chooser) {
  const Side other = otherSide(chooser);
  PlayView view;
  view.mChooser = chooser;
  view.mChooserDeals = s.mDealer == chooser;
  view.mHeld = s.handOf(chooser);
  view.mOwnSix = s.handOf(chooser);
  view.mOwnSix.insert(view.mOwnSix.end(), s.laidBy(chooser).begin(), s.laidBy(chooser).end());
  for (const CribCard& thrown : s.mCrib) {
    if (thrown.mThrownBy == chooser) view.mOwnSix.push_back(thrown.mCard);
  }
  view.mStarter = s.mStarter;
  view.mPile = s.mPile;
  view.mOpponentLaid = s.laidBy(other);
  view.mOpponentHeld = s.handOf(other).size();
  view.mOpponentGoAt = other == Side::You ? s.mYourGoCount : s.mComputersGoCount;
  return view;
}

std::vector<Card> cardsUnseenBy(const MatchState& s, Side chooser) { return cardsUnseenIn(viewOf(s, chooser)); }

std::vector<Card> throwAt(const MatchState& s, Side chooser, Level level) {
  const std::vector<Card>& six = s.handOf(chooser);
  if (level == Level::Easy || six.size() != DEALT_CARDS)
    return match_steps::valuesOf(computerDiscard(match_steps::refsOf(six)));
  const CribOwner owner = s.mDealer == chooser ? CribOwner::Mine : CribOwner::Theirs;
  const ThrowOption best = *bestThrow(six, owner);
  return {six[best.mThrown[0]], six[best.mThrown[1]]};
}

std::optional<Card> layAt(const MatchState& s, Side chooser, Level level) {
  switch (level) {
    case Level::Easy: {
      const CardList hand = match_steps::refsOf(s.handOf(chooser));
      const CardList pile = match_steps::refsOf(s.mPile);
      const std::optional<PegChoice> choice = choosePegCard(hand, pile, s.mCount);
      if (choice && choice->mCard) return *choice->mCard;
      return std::nullopt;
    }
    case Level::Medium: {
      const CardList hand = match_steps::refsOf(s.handOf(chooser));
      const CardList pile = match_steps::refsOf(s.mPile);
      const std::vector<Card> unseen = cardsUnseenBy(s, chooser);
      const std::optional<CautiousPeg> choice =
          chooseCautiousPegCard(hand, pile, s.mCount, unseen, s.handOf(otherSide(chooser)).size());
      if (choice && choice->mCard) return *choice->mCard;
      return std::nullopt;
    }
    case Level::Hard: {
      // The rules leave no choice: the look-ahead, whose generator is its own, would lay it too.
      if (const std::optional<Card> only = onlyCardThatFits(s.handOf(chooser), s.mCount)) return only;
      const PlayView view = viewOf(s, chooser);
      Random random(decisionSeed(s, chooser));
      const std::optional<LookaheadPeg> choice = chooseLookaheadPegCard(view, random);
      if (choice && choice->mCard) return *choice->mCard;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace ft
