// The play's choice that weighs the reply: exact reply averages and the cards a careful player lays.
#include "strategy/cautious_peg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cards/full_pack.h"
#include "platform/random.h"
#include "rules/award.h"
#include "rules/pegging_choice.h"
#include "rules/play_scoring.h"
#include "support/card_literals.h"

namespace ft {
namespace {

using test::Cards;

// Cards drawn at random from one whole pack, none twice.
class PackDraws {
 public:
  explicit PackDraws(Random& random) : mRandom(random), mLeft(everyCard().begin(), everyCard().end()) {}
  Card next() {
    const auto k = static_cast<std::size_t>(mRandom.below(static_cast<int>(mLeft.size())));
    const Card card = mLeft[k];
    mLeft.erase(mLeft.begin() + static_cast<std::ptrdiff_t>(k));
    return card;
  }

 private:
  Random& mRandom;
  std::vector<Card> mLeft;
};

TEST(ExpectedBestReply, IsTheChanceOfHoldingEachReplyTimesItsPoints) {
  struct Case {
    const char* pile;
    const char* unseen;
    std::size_t held;
    double expected;
  };
  const Case cases[] = {
      {"10H", "5C KD", 1, 1.0},      // the five makes 15 half the time
      {"10H", "5C KD", 2, 2.0},      // both held: the five is there
      {"10H", "5C 10D", 1, 2.0},     // a fifteen or a pair: 2 whichever is held
      {"10H", "5C 10D KS", 1, 4.0 / 3.0},
      {"10H 10S", "10D 5C", 1, 3.0},  // three of a kind half the time; the five makes 25
      {"KH QH 9S", "3C 2C", 2, 2.0},  // at 29 the three does not fit; the two makes 31
      {"", "5C", 1, 0.0},               // nothing to score against an empty pile
  };
  for (const Case& c : cases) {
    const Cards pile(c.pile);
    const Cards unseen(c.unseen);
    std::int32_t count = 0;
    for (const Card& card : pile.records()) count += card.mValue;
    EXPECT_NEAR(expectedBestReply(pile.list(), count, unseen.records(), c.held), c.expected, 1e-9) << c.pile;
  }
}

// The reply's average is weighed to the last bit as the plain reading weighs it: the replies
// sorted best first, a step wherever the points drop. The look-ahead's choices hang on ties.
TEST(ExpectedBestReply, WeighsExactlyAsTheSortedReplies) {
  auto plain = [](const CardList& pile, std::int32_t count, std::span<const Card> unseen, std::size_t held) {
    std::vector<std::int32_t> replies;
    for (const Card& card : unseen) {
      CardList next = pile;
      next.push_back(&card);
      replies.push_back(fitsCount(card, count) ? totalPoints(scorePlay(next)) : 0);
    }
    std::sort(replies.begin(), replies.end(), std::greater<>());
    double expected = 0.0;
    for (std::size_t k = 0; k < replies.size() && replies[k] > 0; ++k) {
      const std::int32_t below = k + 1 < replies.size() ? replies[k + 1] : 0;
      const double step = replies[k] - below;
      if (step <= 0) continue;
      double none = 1.0;
      for (std::size_t i = 0; i < held; ++i) {
        if (replies.size() - i < k + 1 || held > replies.size()) {
          none = 0.0;
          break;
        }
        none *= static_cast<double>(replies.size() - (k + 1) - i) / static_cast<double>(replies.size() - i);
      }
      expected += step * (1.0 - none);
    }
    return expected;
  };
  Random random(90);
  for (int trial = 0; trial < 400; ++trial) {
    PackDraws left(random);
    auto draw = [&] { return left.next(); };
    std::vector<Card> pileCards;
    std::int32_t count = 0;
    for (int i = random.below(5); i > 0; --i) {
      const Card card = draw();
      if (count + card.mValue > 31) break;
      count += card.mValue;
      pileCards.push_back(card);
    }
    std::vector<Card> unseen;
    for (int i = 1 + random.below(40); i > 0; --i) unseen.push_back(draw());
    CardList pile;
    for (const Card& card : pileCards) pile.push_back(&card);
    const auto held = static_cast<std::size_t>(1 + random.below(4));
    ASSERT_EQ(expectedBestReply(pile, count, unseen, held), plain(pile, count, unseen, held)) << "trial " << trial;
  }
}

// Weighed by face, the same numbers to the last bit: over random piles and unseen cards, with
// the pile's own cards among the unseen now and then (a suit already on the last face pairs
// with one card fewer), an odd record that sends the list card by card, and no unseen at all.
TEST(ExpectedBestReply, ByFaceWeighsAsCardByCard) {
  Card oddValue = test::card("4H");
  oddValue.mValue = 9;
  const Card joker = makeCard(CardSymbols::None, FaceCards::None);
  Random random(91);
  const std::span<const Card> pack = everyCard();
  for (int trial = 0; trial < 600; ++trial) {
    PackDraws left(random);
    auto draw = [&] { return left.next(); };
    // Piles of near faces, so that pairs and runs come up often.
    std::vector<Card> pileCards;
    std::int32_t count = 0;
    const int low = random.below(8);
    for (int i = random.below(6); i > 0; --i) {
      const Card card = pack[static_cast<std::size_t>(random.below(4) * 13 + low + random.below(6))];
      if (count + card.mValue > 31) break;
      count += card.mValue;
      pileCards.push_back(card);
    }
    std::vector<Card> unseen;
    for (int i = random.below(41); i > 0; --i) unseen.push_back(draw());
    if (trial % 3 == 0) unseen.insert(unseen.end(), pileCards.begin(), pileCards.end());
    if (trial % 50 == 1) unseen.push_back(oddValue);
    if (trial % 50 == 2) unseen.push_back(joker);
    CardList pile;
    for (const Card& card : pileCards) pile.push_back(&card);
    const auto held = static_cast<std::size_t>(random.below(5));
    const UnseenByFace byFace(unseen);
    ASSERT_EQ(expectedBestReply(pile, count, byFace, held), expectedBestReply(pile, count, unseen, held))
        << "trial " << trial;
  }
}

// Everything but the chooser's hand and the pile is unseen, and the other side holds four.
TEST(ChooseCautiousPegCard, LaysWhatACarefulPlayerLays) {
  struct Case {
    const char* hand;
    const char* pile;
    const char* laid;
  };
  const Case cases[] = {
      {"5H 9C KD 4S", "", "4S"},     // lead low: a five is fifteen for any ten-card
      {"5H 2C", "10D", "5H"},        // take the fifteen
      {"7C 2D", "KH QS 4D", "7C"},   // take the thirty-one
      {"8C 3D", "7H", "8C"},         // fifteen now beats the risk of a run of three
  };
  for (const Case& c : cases) {
    const Cards hand(c.hand);
    const Cards pile(c.pile);
    std::vector<Card> unseen;
    for (CardSymbols suit : {CardSymbols::Club, CardSymbols::Diamond, CardSymbols::Heart, CardSymbols::Spade}) {
      for (int face = 2; face <= 14; ++face) {
        const Card card = makeCard(suit, static_cast<FaceCards>(face));
        auto same = [&](const Card& other) { return other.mSymbol == card.mSymbol && other.mFaceValue == card.mFaceValue; };
        const auto in = [&](const Cards& cards) {
          for (const Card& other : cards.records()) {
            if (same(other)) return true;
          }
          return false;
        };
        if (!in(hand) && !in(pile)) unseen.push_back(card);
      }
    }
    std::int32_t count = 0;
    for (const Card& card : pile.records()) count += card.mValue;
    const auto choice = chooseCautiousPegCard(hand.list(), pile.list(), count, unseen, 4);
    ASSERT_TRUE(choice.has_value()) << c.hand;
    EXPECT_EQ(cardNotation(*choice->mCard), c.laid) << c.hand << " on " << c.pile;
    const auto byFace = chooseCautiousPegCard(hand.list(), pile.list(), count, UnseenByFace(unseen), 4);
    ASSERT_TRUE(byFace.has_value()) << c.hand;
    EXPECT_EQ(byFace->mCard, choice->mCard) << c.hand << " on " << c.pile;
    EXPECT_EQ(byFace->mExpectedReply, choice->mExpectedReply) << c.hand << " on " << c.pile;
  }
}

TEST(ChooseCautiousPegCard, NoneWhenNothingFits) {
  const Cards hand("KC QD");
  const Cards pile("KH QS 5D");
  EXPECT_FALSE(chooseCautiousPegCard(hand.list(), pile.list(), 25, {}, 4).has_value());
}

}  // namespace
}  // namespace ft
