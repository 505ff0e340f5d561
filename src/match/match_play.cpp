// The play in the match: a card laid, its scores, the turn rule's answer, Go and the end of a count.
#include "match/match_steps.h"
#include "match/turn_rule.h"
#include "table/pegging_choice.h"
#include "table/rules/play_scoring.h"

namespace ft::match_steps {

namespace {

PlaySituation situationOf(const MatchState& s, Side justLaid) {
  PlaySituation situation;
  situation.mJustLaid = justLaid;
  situation.mYouHold = !s.mYourHand.empty();
  situation.mYouCanLay = isPeggingPossible(refsOf(s.mYourHand), s.mCount);
  situation.mComputerHolds = !s.mComputersHand.empty();
  situation.mComputerCanLay = isPeggingPossible(refsOf(s.mComputersHand), s.mCount);
  situation.mCountIsThirtyOne = s.mCount == THIRTYONE;
  situation.mBothSaidGo = s.mYouSaidGo && s.mComputerSaidGo;
  situation.mFirstGo = s.mFirstGo;
  return situation;
}

void sayGo(MatchState& s, Side side, Events& events) {
  bool& said = side == Side::You ? s.mYouSaidGo : s.mComputerSaidGo;
  if (said) return;
  said = true;
  if (!s.mFirstGo) s.mFirstGo = side;
  events.push_back(eventOf(MatchEventKind::SaidGo, side));
}

// The Go point, or the play's last card: one for the side that laid last, none on 31.
void scoreLastCard(MatchState& s, Events& events) {
  if (s.mCount == THIRTYONE || !s.mLastLaid || s.mPile.empty()) return;
  addScore(s, *s.mLastLaid, 1, PLAY_LAST_CARD_REASON, {s.mPile.back()}, events);
}

// The side that said Go first leads the next count; after a 31, the rule for the side that
// laid it with the count back at 0.
void clearCount(MatchState& s, Events& events) {
  events.push_back(eventOf(MatchEventKind::CountOver));
  const std::optional<Side> firstGo = s.mFirstGo;
  s.mPile.clear();
  s.mCount = 0;
  s.mFirstGo.reset();
  s.mYouSaidGo = false;
  s.mComputerSaidGo = false;
  PlaySituation situation = situationOf(s, s.mLastLaid.value_or(Side::You));
  situation.mFirstGo = firstGo;
  const PlayDecision lead = decideLead(situation);
  if (lead.mNext == PlayNext::ComputerLays) s.mTurn = Side::Computer;
  if (lead.mNext == PlayNext::YouLay) s.mTurn = Side::You;
}

}  // namespace

void layCard(MatchState& s, Side side, const Card& card, Events& events) {
  std::vector<Card>& hand = s.handOf(side);
  const auto held = findCard(hand, card);
  const Card laid = *held;
  hand.erase(held);
  s.laidBy(side).push_back(laid);
  s.mPile.push_back(laid);
  s.mCount += laid.mValue;
  s.mLastLaid = side;
  MatchEvent laidEvent = eventOf(MatchEventKind::Laid, side, {laid});
  laidEvent.mCount = s.mCount;
  events.push_back(laidEvent);

  for (const Award& award : scorePlay(refsOf(s.mPile))) {
    addScore(s, side, award.mPoints, award.mReason, valuesOf(award.mCards), events);
    if (s.isOver()) return;
  }

  const PlayDecision decision = decideAfterLay(situationOf(s, side));
  switch (decision.mNext) {
    case PlayNext::PlayOver:
      scoreLastCard(s, events);
      if (s.isOver()) return;
      events.push_back(eventOf(MatchEventKind::PlayOver));
      s.mPile.clear();
      s.mCount = 0;
      startShow(s, events);
      return;
    case PlayNext::CountOver:
      clearCount(s, events);
      return;
    default:
      break;
  }
  if (decision.mComputerSaysGo) sayGo(s, Side::Computer, events);
  if (decision.mYouSayGo) sayGo(s, Side::You, events);
  if (decision.mNext == PlayNext::ComputerLays) {
    s.mTurn = Side::Computer;
  } else if (decision.mNext == PlayNext::YouLay) {
    s.mTurn = Side::You;
  } else {
    scoreLastCard(s, events);
    if (s.isOver()) return;
    clearCount(s, events);
  }
}

}  // namespace ft::match_steps
