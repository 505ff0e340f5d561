// The match around the play: the cut, the deal, the discards and the starter, the show's
// three counts with a dialog after each, and the deal passing to the other side.
#include <algorithm>

#include "cards/card_sorters.h"
#include "match/computer_choice.h"
#include "match/cut_rule.h"
#include "match/match.h"
#include "match/match_steps.h"
#include "match/pack.h"
#include "rules/show_scoring.h"

namespace ft::match_steps {

namespace {

// Carries a match through everything but the play. Two cut picks settle the dealer and raise a
// dialog; its OK deals, the person's discard brings the computer's and turns the starter, and
// startShow later begins the three counts, each again waiting for an OK. The OK after the third
// passes the deal and deals the next hand at once. Scores go through addScore, which may end the
// match, so a caller with more to do must look at isOver first.
constexpr std::int32_t JACK = 11;
constexpr std::int32_t NIBS_POINTS = 2;
constexpr const char* NIBS_REASON = "nibs";
// Counts are numbered 0 to 2 and the last is the crib, which addScore and showCountAfter both test
// as this minus one.
constexpr std::int32_t SHOW_COUNTS = 3;

void sortByRank(std::vector<Card>& hand) {
  sortCards(hand, RankSorter{}, [](const Card& card) -> const Card& { return card; });
}

void takeCard(std::vector<Card>& from, const Card& card) {
  const auto it = findCard(from, card);
  if (it != from.end()) from.erase(it);
}

// The count after `countsShown` counts: the non-dealer's hand, the dealer's, the crib.
void countNext(MatchState& s, Events& events) {
  const ShowCount next = showCountAfter(s, s.mCountsShown);
  const bool isCrib = next.mIsCrib;
  const Side side = next.mSide;
  const std::vector<Card>& cards = next.mCards;
  MatchEvent counting = eventOf(MatchEventKind::ShowCounting, side, cards);
  counting.mIsCrib = isCrib;
  // The starter goes on the event's copy alone; `cards` stays as it is for countShow, which takes
  // the starter separately.
  if (s.mStarter) counting.mCards.push_back(*s.mStarter);
  events.push_back(counting);

  std::int32_t total = 0;
  if (s.mStarter) {
    const std::vector<Award> awards = countShow(refsOf(cards), *s.mStarter, isCrib);
    if (!isCrib && side == Side::You) {
      // The hand is worth its whole count, even when the match ends part way through it.
      std::int32_t worth = 0;
      for (const Award& award : awards) worth += award.mPoints;
      s.mYourBestHand = std::max(s.mYourBestHand, worth);
    }
    for (const Award& award : awards) {
      addScore(s, side, award.mPoints, award.mReason, valuesOf(award.mCards), events);
      // A win stops the count here: no ShowCounted follows, the counter stays put and no dialog
      // waits, as addScore has cleared the flag.
      if (s.isOver()) return;
      total += award.mPoints;
    }
  }
  // Raised only after the scores, because addScore files points under hand or crib by the old
  // value: during the crib it must still read 2.
  s.mCountsShown += 1;
  s.mAwaitsAcknowledge = true;
  MatchEvent counted = eventOf(MatchEventKind::ShowCounted, side);
  counted.mIsCrib = isCrib;
  counted.mPoints = total;
  events.push_back(counted);
}

// Clears what belongs to one hand and deals the next; pegs, points by source and the best hand run
// on through the match. The hands must be empty before dealHand, which appends to them.
void handOver(MatchState& s, Events& events) {
  events.push_back(eventOf(MatchEventKind::HandOver));
  const Side oldDealer = s.mDealer;
  s.mDealer = otherSide(oldDealer);
  s.mTurn = oldDealer;
  s.mYourHand.clear();
  s.mComputersHand.clear();
  s.mCrib.clear();
  s.mStarter.reset();
  s.mPile.clear();
  s.mCount = 0;
  s.mYourLaid.clear();
  s.mComputersLaid.clear();
  s.mLastLaid.reset();
  s.mFirstGo.reset();
  s.mYouSaidGo = false;
  s.mComputerSaidGo = false;
  s.mYourGoCount.reset();
  s.mComputersGoCount.reset();
  s.mCountsShown = 0;
  dealHand(s, events);
}

}  // namespace

MatchEvent eventOf(MatchEventKind kind, std::optional<Side> side, std::vector<Card> cards) {
  MatchEvent e;
  e.mKind = kind;
  e.mSide = side;
  e.mCards = std::move(cards);
  return e;
}

// The list points into `cards`, which must outlive it and not be resized meanwhile.
CardList refsOf(const std::vector<Card>& cards) {
  CardList refs;
  for (const Card& card : cards) refs.push_back(&card);
  return refs;
}

std::vector<Card> valuesOf(const CardList& cards) {
  std::vector<Card> values;
  values.reserve(cards.size());
  for (const Card* card : cards)
    if (card) values.push_back(*card);
  return values;
}

std::vector<Card>::iterator findCard(std::vector<Card>& cards, const Card& card) {
  return std::find_if(cards.begin(), cards.end(), [&](const Card& c) { return sameCard(c, card); });
}

bool holds(const std::vector<Card>& cards, const Card& card) {
  return std::any_of(cards.begin(), cards.end(), [&](const Card& c) { return sameCard(c, card); });
}

// Moves the pegs, logs the award, credits its source and pushes Scored. At 121 or more it also
// closes the match and pushes MatchOver straight after; once the match is over, further calls do
// nothing.
void addScore(MatchState& s, Side side, std::int32_t points, const std::string& reason, std::vector<Card> cards,
              Events& events) {
  if (s.isOver()) return;
  Pegs& pegs = s.pegsOf(side);
  pegs.advance(points);
  s.mAwards.push_back(MatchScore{side, points, reason, cards});
  PointsBySource& source = s.pointsOf(side);
  // Anything outside the show is filed as play, so nibs, scored with the phase already at Play,
  // land there too.
  if (s.mPhase != MatchPhase::Show) {
    source.mPlay += points;
  } else if (s.mCountsShown == SHOW_COUNTS - 1) {
    source.mCrib += points;
  } else {
    source.mHand += points;
  }
  MatchEvent scored = eventOf(MatchEventKind::Scored, side, std::move(cards));
  scored.mPoints = points;
  scored.mReason = reason;
  scored.mCount = pegs.mFront;
  scored.mWinsMatch = pegs.mFront >= MATCH_TARGET;
  events.push_back(scored);
  if (!scored.mWinsMatch) return;
  s.mPhase = MatchPhase::Over;
  s.mWinner = side;
  s.mTurn.reset();
  s.mAwaitsAcknowledge = false;
  events.push_back(eventOf(MatchEventKind::MatchOver, side));
}

void pickCut(MatchState& s, Side side, std::size_t index, Events& events) {
  const Card card = s.mCut[index];
  s.mCut.erase(s.mCut.begin() + static_cast<std::ptrdiff_t>(index));
  events.push_back(eventOf(MatchEventKind::CutPicked, side, {card}));
  if (side == Side::You) {
    s.mYourCut = card;
    s.mTurn = Side::Computer;
    return;
  }
  s.mComputersCut = card;
  if (!s.mYourCut) return;
  const Side winner = winnerOfCut(*s.mYourCut, card);
  s.mDealer = winner;
  s.mTurn = otherSide(winner);
  s.mAwaitsAcknowledge = true;
  events.push_back(eventOf(MatchEventKind::CutWon, winner));
}

// Deals alternately, so pack places 0, 2, 4 and on go to the person and 1, 3, 5 and on to the
// computer, a layout the saved match's check relies on. The hands are sorted only afterwards, so
// the events keep the order of the deal.
void dealHand(MatchState& s, Events& events) {
  s.mHandNumber += 1;
  s.mPhase = MatchPhase::Discard;
  s.mAwards.clear();
  s.mPack = shuffledPack(s.mRandom);
  s.mDealt = 0;
  for (std::size_t i = 0; i < HAND_SIZE; ++i) {
    for (Side side : {Side::You, Side::Computer}) {
      const Card& card = s.mPack[s.mDealt++];
      s.handOf(side).push_back(card);
      events.push_back(eventOf(MatchEventKind::Dealt, side, {card}));
    }
  }
  sortByRank(s.mYourHand);
  sortByRank(s.mComputersHand);
}

void discard(MatchState& s, const std::vector<Card>& yours, Events& events) {
  std::vector<Card> thrown;
  for (const Card& card : yours) {
    // The crib gets the hand's own record rather than the move's, and it must be copied before
    // takeCard erases it.
    thrown.push_back(*findCard(s.mYourHand, card));
    takeCard(s.mYourHand, card);
  }
  for (const Card& card : thrown) s.mCrib.push_back(CribCard{card, Side::You});
  events.push_back(eventOf(MatchEventKind::Discarded, Side::You, thrown));

  const std::vector<Card> computers = computersThrow(s);
  for (const Card& card : computers) {
    takeCard(s.mComputersHand, card);
    s.mCrib.push_back(CribCard{card, Side::Computer});
  }
  events.push_back(eventOf(MatchEventKind::Discarded, Side::Computer, computers));

  s.mPhase = MatchPhase::Play;
  s.mTurn = otherSide(s.mDealer);
  s.mCount = 0;
  if (s.mDealt >= s.mPack.size()) return;
  const Card starter = s.mPack[s.mDealt++];
  s.mStarter = starter;
  events.push_back(eventOf(MatchEventKind::StarterTurned, std::nullopt, {starter}));
  // This comes last because nibs may win the match and set the phase to Over, which the
  // assignments above would otherwise undo.
  if (starter.mFaceValue == JACK) addScore(s, s.mDealer, NIBS_POINTS, NIBS_REASON, {starter}, events);
}

void startShow(MatchState& s, Events& events) {
  s.mPhase = MatchPhase::Show;
  s.mTurn.reset();
  s.mCountsShown = 0;
  countNext(s, events);
}

void acknowledge(MatchState& s, Events& events) {
  // The flag drops first because countNext raises it again for the next dialog.
  s.mAwaitsAcknowledge = false;
  if (s.mPhase == MatchPhase::Cut) {
    dealHand(s, events);
  } else if (s.mCountsShown < SHOW_COUNTS) {
    countNext(s, events);
  } else {
    handOver(s, events);
  }
}

}  // namespace ft::match_steps

namespace ft {

ShowCount showCountAfter(const MatchState& s, std::int32_t countsShown) {
  ShowCount count;
  count.mIsCrib = countsShown == match_steps::SHOW_COUNTS - 1;
  // With the computer dealing, 0 gives the person's hand, 1 the computer's hand and 2 the
  // computer's crib.
  count.mSide = countsShown == 0 ? otherSide(s.mDealer) : s.mDealer;
  if (count.mIsCrib) {
    for (const CribCard& c : s.mCrib) count.mCards.push_back(c.mCard);
  } else {
    // The hands are laid out by the show, so the count takes the cards laid in the play.
    count.mCards = s.laidBy(count.mSide);
  }
  return count;
}

}  // namespace ft
