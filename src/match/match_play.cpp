// The play in the match: a card laid, its scores, the turn rule's answer, Go and the end of a count.
#include "match/match.h"
#include "match/match_steps.h"
#include "rules/turn_rule.h"
#include "rules/pegging_choice.h"
#include "rules/play_scoring.h"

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
  (side == Side::You ? s.mYourGoCount : s.mComputersGoCount) = s.mCount;
  if (!s.mFirstGo) s.mFirstGo = side;
  events.push_back(eventOf(MatchEventKind::SaidGo, side));
}

// The Go point, or the play's last card: one for the side that laid last, none on 31.
void scoreLastCard(MatchState& s, Events& events) {
  if (s.mCount == THIRTYONE || !s.mLastLaid || s.mPile.empty()) return;
  const std::size_t at = events.size();
  addScore(s, *s.mLastLaid, 1, PLAY_LAST_CARD_REASON, {s.mPile.back()}, events);
  if (at < events.size()) events[at].mIsGoPoint = true;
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
  s.mYourGoCount.reset();
  s.mComputersGoCount.reset();
  PlaySituation situation = situationOf(s, s.mLastLaid.value_or(Side::You));
  situation.mFirstGo = firstGo;
  const PlayDecision lead = decideLead(situation);
  if (lead.mNext == PlayNext::ComputerLays) s.mTurn = Side::Computer;
  if (lead.mNext == PlayNext::YouLay) s.mTurn = Side::You;
}

}  // namespace

// A card's first score, then what the turn rule says (Go and the Go point), then its second
// score, then the count is cleared: the order the table shows them in, which decides who
// reaches 121 first.
void layCard(MatchState& s, Side side, const Card& card, Events& events) {
  std::vector<Card>& hand = s.handOf(side);
  const auto held = findCard(hand, card);
  const Card laid = *held;
  events.push_back(laidEventOf(s, side, laid));
  hand.erase(held);
  s.laidBy(side).push_back(laid);
  s.mPile.push_back(laid);
  s.mCount += laid.mValue;
  s.mLastLaid = side;

  const std::vector<Award> awards = scorePlay(refsOf(s.mPile));
  std::vector<MatchScore> scores;
  for (const Award& award : awards) scores.push_back({side, award.mPoints, award.mReason, valuesOf(award.mCards)});
  auto score = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < scores.size() && !s.isOver(); ++i)
      addScore(s, side, scores[i].mPoints, scores[i].mReason, scores[i].mCards, events);
  };
  score(0, 1);
  if (s.isOver()) return;

  const PlayDecision decision = decideAfterLay(situationOf(s, side));
  for (MatchEvent& e : events)
    if (e.mKind == MatchEventKind::Laid) e.mNext = decision.mNext;
  if (decision.mComputerSaysGo) sayGo(s, Side::Computer, events);
  if (decision.mYouSayGo) sayGo(s, Side::You, events);
  if (decision.mNext == PlayNext::PlayOver || decision.mNext == PlayNext::CountOverWithGoPoint) scoreLastCard(s, events);
  score(1, scores.size());
  if (s.isOver()) return;

  switch (decision.mNext) {
    case PlayNext::PlayOver:
      events.push_back(eventOf(MatchEventKind::PlayOver));
      s.mPile.clear();
      s.mCount = 0;
      startShow(s, events);
      return;
    case PlayNext::CountOver:
    case PlayNext::CountOverWithGoPoint:
      clearCount(s, events);
      return;
    case PlayNext::ComputerLays:
      s.mTurn = Side::Computer;
      return;
    case PlayNext::YouLay:
      s.mTurn = Side::You;
      return;
  }
}

}  // namespace ft::match_steps

namespace ft {

MatchEvent laidEventOf(const MatchState& s, Side side, const Card& card) {
  MatchEvent laid = match_steps::eventOf(MatchEventKind::Laid, side, {card});
  laid.mCount = s.mCount + card.mValue;
  return laid;
}

}  // namespace ft
