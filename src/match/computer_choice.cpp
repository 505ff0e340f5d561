// The computer's choices by level. The Hard look-ahead draws from a generator seeded by the
// match's choice seed and the moment of the hand, so a match replays from its seed alone.
#include "match/computer_choice.h"

#include <array>

#include "match/computer_discard.h"
#include "match/match_steps.h"
#include "match/pack.h"
#include "strategy/cautious_peg.h"
#include "strategy/throw_choice.h"
#include "table/pegging_choice.h"

namespace ft {

namespace {

constexpr std::array<CardSymbols, 4> SUITS{CardSymbols::Club, CardSymbols::Diamond, CardSymbols::Heart,
                                           CardSymbols::Spade};
constexpr std::int32_t KING_FACE = 13;

FaceCards faceOfNumber(std::int32_t face) { return face == 1 ? FaceCards::Ace : static_cast<FaceCards>(face); }

bool sameFace(const Card& a, const Card& b) { return a.mSymbol == b.mSymbol && a.mFaceValue == b.mFaceValue; }

bool isAmong(const Card& card, const std::vector<Card>& cards) {
  for (const Card& other : cards) {
    if (sameFace(card, other)) return true;
  }
  return false;
}

std::uint64_t mixed(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// One seed per decision: the same match at the same moment of the same hand draws the same hands.
std::uint64_t decisionSeed(const MatchState& s) {
  std::uint64_t seed = mixed(s.mChoiceSeed ^ static_cast<std::uint64_t>(s.mHandNumber));
  seed = mixed(seed ^ (s.mComputersLaid.size() << 8) ^ (s.mYourLaid.size() << 16));
  return seed;
}

}  // namespace

std::uint64_t choiceSeedOf(const Random& packs) {
  constexpr int DRAW_RANGE = 1 << 30;
  constexpr std::uint64_t SALT = 0x6c6576656c73ULL;
  Random copy = packs;
  return mixed(static_cast<std::uint64_t>(copy.below(DRAW_RANGE)) ^ SALT);
}

PlayView computersView(const MatchState& s) {
  PlayView view;
  view.mChooser = Side::Computer;
  view.mChooserDeals = s.mDealer == Side::Computer;
  view.mHeld = s.mComputersHand;
  view.mOwnSix = s.mComputersHand;
  view.mOwnSix.insert(view.mOwnSix.end(), s.mComputersLaid.begin(), s.mComputersLaid.end());
  for (const CribCard& thrown : s.mCrib) {
    if (thrown.mThrownBy == Side::Computer) view.mOwnSix.push_back(thrown.mCard);
  }
  view.mStarter = s.mStarter;
  view.mPile = s.mPile;
  view.mOpponentLaid = s.mYourLaid;
  view.mOpponentHeld = s.mYourHand.size();
  view.mOpponentGoAt = s.mYourGoCount;
  return view;
}

std::vector<Card> cardsUnseenByComputer(const MatchState& s) {
  const PlayView view = computersView(s);
  std::vector<Card> unseen;
  for (CardSymbols suit : SUITS) {
    for (std::int32_t face = 1; face <= KING_FACE; ++face) {
      const Card card = makeCard(suit, faceOfNumber(face));
      if (isAmong(card, view.mOwnSix) || isAmong(card, view.mOpponentLaid) || isAmong(card, view.mPile)) continue;
      if (view.mStarter && sameFace(card, *view.mStarter)) continue;
      unseen.push_back(card);
    }
  }
  return unseen;
}

std::vector<Card> computersThrow(const MatchState& s) {
  const std::vector<Card>& six = s.mComputersHand;
  if (s.mLevel == Level::Easy || six.size() != DEALT_CARDS)
    return match_steps::valuesOf(computerDiscard(match_steps::refsOf(six)));
  const CribOwner owner = s.mDealer == Side::Computer ? CribOwner::Mine : CribOwner::Theirs;
  const ThrowOption best = rankThrows(six, owner).front();
  return {six[best.mThrown[0]], six[best.mThrown[1]]};
}

std::optional<Card> computersLayChoice(const MatchState& s) {
  const CardList hand = match_steps::refsOf(s.mComputersHand);
  const CardList pile = match_steps::refsOf(s.mPile);
  switch (s.mLevel) {
    case Level::Easy: {
      const std::optional<PegChoice> choice = choosePegCard(hand, pile, s.mCount);
      if (choice && choice->mCard) return *choice->mCard;
      return std::nullopt;
    }
    case Level::Medium: {
      const std::vector<Card> unseen = cardsUnseenByComputer(s);
      const std::optional<CautiousPeg> choice =
          chooseCautiousPegCard(hand, pile, s.mCount, unseen, s.mYourHand.size());
      if (choice && choice->mCard) return *choice->mCard;
      return std::nullopt;
    }
    case Level::Hard: {
      const PlayView view = computersView(s);
      Random random(decisionSeed(s));
      const std::optional<LookaheadPeg> choice = chooseLookaheadPegCard(view, random);
      if (choice && choice->mCard) return *choice->mCard;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace ft
