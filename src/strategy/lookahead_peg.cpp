// Sampling the opponent's hand by its own discard rule, then playing the count out by the
// table's turn rule with both sides laying as the reply-weighing rule would.
#include "strategy/lookahead_peg.h"

#include <algorithm>
#include <array>

#include "cards/card_list.h"
#include "cards/full_pack.h"
#include "rules/turn_rule.h"
#include "strategy/cautious_peg.h"
#include "strategy/throw_choice.h"
#include "rules/pegging_choice.h"
#include "rules/award.h"
#include "rules/play_scoring.h"

namespace ft {
namespace {

// A hand that fits is rare when the opponent has laid much; give up on it after this many draws
// a sample, so a decision stays quick.
constexpr std::size_t DRAWS_PER_SAMPLE = 12;
constexpr std::int32_t LAST_CARD_POINT = 1;

// The held part of one six drawn for the opponent, or none when its throw would not fit what it
// showed. `six` begins with the cards the opponent laid; the rest is drawn into it.
std::optional<std::vector<Card>> drawOpponentHand(const PlayView& view, std::vector<Card>& unseen,
                                                  std::array<Card, DEALT_CARDS>& six, Random& random) {
  const std::size_t laid = view.mOpponentLaid.size();
  const std::size_t fill = DEALT_CARDS - laid;
  if (laid > KEPT_CARDS || fill > unseen.size()) return std::nullopt;
  for (std::size_t i = 0; i < fill; ++i) {
    const std::size_t pick = i + static_cast<std::size_t>(random.below(static_cast<int>(unseen.size() - i)));
    std::swap(unseen[i], unseen[pick]);
    six[laid + i] = unseen[i];
  }
  // A throw that keeps what it laid holds the drawn cards less two: when that cannot be what it
  // holds, or more than two drawn cards fit its Go, no throw fits and none need be weighed.
  if (KEPT_CARDS - laid != view.mOpponentHeld) return std::nullopt;
  if (view.mOpponentGoAt) {
    const std::int32_t goAt = *view.mOpponentGoAt;
    const auto fitting = static_cast<std::size_t>(std::count_if(six.begin() + static_cast<std::ptrdiff_t>(laid), six.end(),
                                                                [&](const Card& c) { return fitsCount(c, goAt); }));
    if (fitting > DEALT_CARDS - KEPT_CARDS) return std::nullopt;
  }
  const CribOwner owner = view.mChooserDeals ? CribOwner::Theirs : CribOwner::Mine;
  const ThrowOption best = *bestThrow(six, owner);
  std::vector<Card> held;
  held.reserve(view.mOpponentHeld);
  for (std::size_t i = 0; i < DEALT_CARDS; ++i) {
    if (i == best.mThrown[0] || i == best.mThrown[1]) {
      if (i < laid) return std::nullopt;  // it would have thrown a card it laid
      continue;
    }
    if (i >= laid) held.push_back(six[i]);
  }
  if (view.mOpponentGoAt) {
    for (const Card& card : held) {
      if (fitsCount(card, *view.mOpponentGoAt)) return std::nullopt;
    }
  }
  return held;
}

// When no six the opponent could have kept fits what it showed (an odd throw), any unseen cards
// that fit its Go stand in.
std::vector<std::vector<Card>> drawPlainHands(const PlayView& view, std::vector<Card> unseen, std::size_t samples,
                                              Random& random) {
  if (view.mOpponentGoAt) {
    const std::int32_t goAt = *view.mOpponentGoAt;
    unseen.erase(std::remove_if(unseen.begin(), unseen.end(), [&](const Card& c) { return fitsCount(c, goAt); }),
                 unseen.end());
  }
  std::vector<std::vector<Card>> hands;
  if (unseen.size() < view.mOpponentHeld) return hands;
  for (std::size_t s = 0; s < samples; ++s) {
    std::vector<Card> held;
    for (std::size_t i = 0; i < view.mOpponentHeld; ++i) {
      const std::size_t pick = i + static_cast<std::size_t>(random.below(static_cast<int>(unseen.size() - i)));
      std::swap(unseen[i], unseen[pick]);
      held.push_back(unseen[i]);
    }
    hands.push_back(std::move(held));
  }
  return hands;
}

bool canLay(const std::vector<Card>& hand, std::int32_t count) {
  return std::any_of(hand.begin(), hand.end(), [&](const Card& c) { return fitsCount(c, count); });
}

// Plays counts out one opponent hand after another, keeping its lists between them so that a
// decision weighs hundreds of counts without going to the heap for each.
class Playout {
 public:
  Playout(const PlayView& view, const std::vector<Card>& unseen);

  // The chooser's points less the opponent's from laying `first` to the end of the count.
  std::int32_t margin(const Card& first, const std::vector<Card>& theirs);

 private:
  void lay(Side side, const Card& card);
  // mHidden gets the unseen cards that are not in `hand`, by the rules' test of one card.
  void hideAllBut(const std::vector<Card>& hand);

  const PlayView& mView;
  const std::vector<Card>& mUnseen;
  std::vector<std::int32_t> mUnseenBits;  // each unseen card's place in the pack, -1 for another record
  UnseenByFace mUnseenByFace;
  std::vector<Card> mOwn, mTheirs, mPile, mHidden;
  CardList mPileRefs, mHandRefs;  // mPileRefs point into mPile, which never grows past its reserve
  std::int32_t mCount = 0;
  std::int32_t mMargin = 0;
};

Playout::Playout(const PlayView& view, const std::vector<Card>& unseen)
    : mView(view), mUnseen(unseen), mUnseenByFace(unseen) {
  mUnseenBits.reserve(unseen.size());
  for (const Card& card : unseen) mUnseenBits.push_back(packPlace(card));
}

void Playout::hideAllBut(const std::vector<Card>& hand) {
  // A record that is none of the pack's 52 cannot pass the test with one that is: only unseen
  // records of that kind need the test card by card.
  std::uint64_t held = 0;
  for (const Card& card : hand)
    if (const std::int32_t place = packPlace(card); place >= 0) held |= std::uint64_t{1} << place;
  for (std::size_t i = 0; i < mUnseen.size(); ++i) {
    const Card& card = mUnseen[i];
    const std::int32_t place = mUnseenBits[i];
    const bool isHeld = place >= 0 ? ((held >> place) & 1U) != 0
                                   : std::any_of(hand.begin(), hand.end(), [&](const Card& c) { return c.compare(&card); });
    if (!isHeld) mHidden.push_back(card);
  }
}

void Playout::lay(Side side, const Card& card) {
  std::vector<Card>& hand = side == mView.mChooser ? mOwn : mTheirs;
  hand.erase(std::find_if(hand.begin(), hand.end(), [&](const Card& c) { return c.compare(&card); }));
  mPile.push_back(card);
  mPileRefs.push_back(&mPile.back());
  mCount += card.mValue;
  const std::int32_t points = playPoints(mPileRefs);
  mMargin += side == mView.mChooser ? points : -points;
}

std::int32_t Playout::margin(const Card& first, const std::vector<Card>& theirs) {
  const PlayView& view = mView;
  const Side chooser = view.mChooser;
  mOwn.assign(view.mHeld.begin(), view.mHeld.end());
  mTheirs.assign(theirs.begin(), theirs.end());
  mPile.clear();
  mPile.reserve(view.mPile.size() + mOwn.size() + mTheirs.size());
  mPile.assign(view.mPile.begin(), view.mPile.end());
  mPileRefs.clear();
  for (const Card& card : mPile) mPileRefs.push_back(&card);
  mCount = 0;
  for (const Card& card : mPile) mCount += card.mValue;
  mMargin = 0;
  std::optional<Side> firstGo;
  if (view.mOpponentGoAt) firstGo = otherSide(chooser);
  bool youSaidGo = firstGo == Side::You;
  bool computerSaidGo = firstGo == Side::Computer;

  lay(chooser, first);
  Side last = chooser;
  for (;;) {
    const std::vector<Card>& you = chooser == Side::You ? mOwn : mTheirs;
    const std::vector<Card>& computer = chooser == Side::Computer ? mOwn : mTheirs;
    PlaySituation situation;
    situation.mJustLaid = last;
    situation.mYouHold = !you.empty();
    situation.mYouCanLay = canLay(you, mCount);
    situation.mComputerHolds = !computer.empty();
    situation.mComputerCanLay = canLay(computer, mCount);
    situation.mCountIsThirtyOne = mCount == THIRTYONE;
    situation.mBothSaidGo = youSaidGo && computerSaidGo;
    situation.mFirstGo = firstGo;
    const PlayDecision decision = decideAfterLay(situation);
    if (decision.mYouSayGo) youSaidGo = true;
    if (decision.mComputerSaysGo) computerSaidGo = true;
    if (!firstGo && decision.mYouSayGo != decision.mComputerSaysGo) {
      firstGo = decision.mYouSayGo ? Side::You : Side::Computer;
    }
    switch (decision.mNext) {
      case PlayNext::ComputerLays:
      case PlayNext::YouLay: {
        const Side side = decision.mNext == PlayNext::YouLay ? Side::You : Side::Computer;
        const std::vector<Card>& hand = side == chooser ? mOwn : mTheirs;
        const std::vector<Card>& other = side == chooser ? mTheirs : mOwn;
        // Each side weighs the other's reply over the cards it cannot see: the chooser over the
        // unseen cards, the opponent over those and the chooser's own.
        mHandRefs.clear();
        for (const Card& card : hand) mHandRefs.push_back(&card);
        std::optional<CautiousPeg> choice;
        if (side == chooser) {
          choice = chooseCautiousPegCard(mHandRefs, mPileRefs, mCount, mUnseenByFace, other.size());
        } else {
          mHidden.clear();
          hideAllBut(hand);
          mHidden.insert(mHidden.end(), mOwn.begin(), mOwn.end());
          choice = chooseCautiousPegCard(mHandRefs, mPileRefs, mCount, UnseenByFace(mHidden), other.size());
        }
        if (!choice) return mMargin;
        const Card laid = *choice->mCard;
        lay(side, laid);
        last = side;
        break;
      }
      case PlayNext::CountOverWithGoPoint:
      case PlayNext::PlayOver:
        if (mCount != THIRTYONE) mMargin += last == chooser ? LAST_CARD_POINT : -LAST_CARD_POINT;
        return mMargin;
      case PlayNext::CountOver:
        return mMargin;
    }
  }
}

// Draws from `unseen`, which it reorders.
std::vector<std::vector<Card>> sampleFrom(const PlayView& view, std::vector<Card>& unseen, std::size_t samples,
                                          Random& random) {
  std::vector<std::vector<Card>> hands;
  std::array<Card, DEALT_CARDS> six;
  std::copy_n(view.mOpponentLaid.begin(), std::min(view.mOpponentLaid.size(), DEALT_CARDS), six.begin());
  for (std::size_t s = 0; s < samples; ++s) {
    for (std::size_t draw = 0; draw < DRAWS_PER_SAMPLE; ++draw) {
      if (auto held = drawOpponentHand(view, unseen, six, random)) {
        hands.push_back(std::move(*held));
        break;
      }
    }
  }
  if (hands.empty()) hands = drawPlainHands(view, unseen, samples, random);
  return hands;
}

}  // namespace

std::vector<Card> cardsUnseenIn(const PlayView& view) {
  std::vector<Card> unseen;
  PackSet seen(view.mOwnSix);
  seen.add(view.mOpponentLaid);
  seen.add(view.mPile);
  for (const Card& card : everyCard()) {
    if (seen.has(card)) continue;
    if (view.mStarter && card.compare(&*view.mStarter)) continue;
    unseen.push_back(card);
  }
  return unseen;
}

std::vector<std::vector<Card>> sampleOpponentHands(const PlayView& view, std::size_t samples, Random& random) {
  std::vector<Card> unseen = cardsUnseenIn(view);
  return sampleFrom(view, unseen, samples, random);
}

std::optional<LookaheadPeg> chooseLookaheadPegCard(const PlayView& view, Random& random, std::size_t samples) {
  std::int32_t count = 0;
  for (const Card& card : view.mPile) count += card.mValue;
  std::optional<LookaheadPeg> best;
  const std::vector<Card> unseen = cardsUnseenIn(view);
  std::vector<Card> pool = unseen;
  const std::vector<std::vector<Card>> opponents = sampleFrom(view, pool, samples, random);
  Playout playout(view, unseen);
  for (const Card& card : view.mHeld) {
    if (!fitsCount(card, count)) continue;
    double total = 0.0;
    for (const std::vector<Card>& theirs : opponents) total += playout.margin(card, theirs);
    LookaheadPeg option{&card, opponents.empty() ? 0.0 : total / static_cast<double>(opponents.size())};
    if (!best || option.mAverageMargin > best->mAverageMargin) best = option;
  }
  return best;
}

}  // namespace ft
