// The look-ahead lay: opponent hands drawn only from what the chooser may see, and its choices.
#include "strategy/lookahead_peg.h"

#include <gtest/gtest.h>

#include "support/card_literals.h"

namespace ft {
namespace {

std::vector<Card> cardsOf(std::string_view notations) {
  const test::Cards cards(notations);
  return {cards.records().begin(), cards.records().end()};
}

bool contains(const std::vector<Card>& cards, const Card& card) {
  for (const Card& c : cards) {
    if (c.mSymbol == card.mSymbol && c.mFaceValue == card.mFaceValue) return true;
  }
  return false;
}

// The computer threw 2C 3D, keeps 5H 9C KD 4S, has laid 4S; the person laid 10H and said Go at 24.
PlayView viewAfterAGo() {
  PlayView view;
  view.mChooser = Side::Computer;
  view.mChooserDeals = true;
  view.mOwnSix = cardsOf("5H 9C KD 4S 2C 3D");
  view.mHeld = cardsOf("5H 9C KD");
  view.mStarter = test::card("7S");
  view.mPile = cardsOf("10H 4S QC");
  view.mOpponentLaid = cardsOf("10H QC");
  view.mOpponentHeld = 2;
  view.mOpponentGoAt = 24;
  return view;
}

TEST(SampleOpponentHands, DrawOnlyUnseenCardsThatFitWhatTheOpponentShowed) {
  const PlayView view = viewAfterAGo();
  Random random(7);
  const auto hands = sampleOpponentHands(view, LOOKAHEAD_SAMPLES, random);
  // A draw whose throw would not keep what was laid is dropped, so a few samples may be missing.
  ASSERT_GT(hands.size(), LOOKAHEAD_SAMPLES / 2);
  ASSERT_LE(hands.size(), LOOKAHEAD_SAMPLES);
  for (const auto& hand : hands) {
    ASSERT_EQ(hand.size(), view.mOpponentHeld);
    for (const Card& card : hand) {
      EXPECT_FALSE(contains(view.mOwnSix, card));
      EXPECT_FALSE(contains(view.mOpponentLaid, card));
      EXPECT_FALSE(contains(view.mPile, card));
      EXPECT_FALSE(card.mSymbol == view.mStarter->mSymbol && card.mFaceValue == view.mStarter->mFaceValue);
      EXPECT_GT(card.mValue, 31 - *view.mOpponentGoAt) << "it said Go, so nothing it holds fits";
    }
  }
  Random again(7);
  const auto sameDraws = sampleOpponentHands(view, LOOKAHEAD_SAMPLES, again);
  for (std::size_t i = 0; i < hands.size(); ++i) {
    for (std::size_t j = 0; j < hands[i].size(); ++j) EXPECT_EQ(hands[i][j].toString(), sameDraws[i][j].toString());
  }
}

TEST(ChooseLookaheadPegCard, LaysWhatACarefulPlayerLays) {
  struct Case {
    const char* held;
    const char* pile;
    const char* laid;  // or, after a '!', the card it must not lay
  };
  const Case cases[] = {
      {"10C 2D", "KH AS QD", "10C"},  // thirty-one
      {"5H KC KD QS", "", "!5H"},     // never lead the five into the ten-cards
      {"9C 4D", "6H", "9C"},          // fifteen now
  };
  for (const Case& c : cases) {
    PlayView view;
    view.mHeld = cardsOf(c.held);
    view.mOwnSix = view.mHeld;
    for (const Card& card : cardsOf(c.pile)) {
      view.mPile.push_back(card);
      if (!contains(view.mOwnSix, card)) view.mOpponentLaid.push_back(card);
    }
    view.mOpponentHeld = 4 - view.mOpponentLaid.size();
    Random random(3);
    const auto choice = chooseLookaheadPegCard(view, random);
    ASSERT_TRUE(choice.has_value()) << c.held;
    if (c.laid[0] == '!') {
      EXPECT_NE(cardNotation(*choice->mCard), c.laid + 1) << c.held << " on " << c.pile;
    } else {
      EXPECT_EQ(cardNotation(*choice->mCard), c.laid) << c.held << " on " << c.pile;
    }
  }
}

TEST(ChooseLookaheadPegCard, NoneWhenNothingFits) {
  PlayView view;
  view.mHeld = cardsOf("KC QD");
  view.mOwnSix = view.mHeld;
  view.mPile = cardsOf("KH QS 5D");
  view.mOpponentLaid = view.mPile;
  view.mOpponentHeld = 1;
  Random random(1);
  EXPECT_FALSE(chooseLookaheadPegCard(view, random).has_value());
}

// The Hard level lays a card that alone fits the count without looking ahead: the look-ahead
// must come to the same card, whatever its draws.
TEST(ChooseLookaheadPegCard, LaysTheOnlyCardThatFits) {
  struct Case {
    const char* held;
    const char* pile;
    const char* only;
  };
  const Case cases[] = {
      {"KC 2D", "KH QS 5D", "2D"},     // at 25 only the two
      {"AC QD JH", "9H 10S KD", "AC"},  // at 29, an ace makes thirty
      {"7C 8D", "10H 9S 5D", "7C"},    // at 24 the seven makes thirty-one, the eight is over
  };
  for (const Case& c : cases) {
    PlayView view;
    view.mHeld = cardsOf(c.held);
    view.mOwnSix = view.mHeld;
    view.mPile = cardsOf(c.pile);
    view.mOpponentLaid = view.mPile;
    view.mOpponentHeld = 1;
    for (std::uint64_t seed : {1U, 7U, 505U}) {
      Random random(seed);
      const auto choice = chooseLookaheadPegCard(view, random);
      ASSERT_TRUE(choice.has_value() && choice->mCard) << c.held << " on " << c.pile;
      EXPECT_EQ(cardNotation(*choice->mCard), c.only) << c.held << " on " << c.pile << ", seed " << seed;
    }
  }
}

}  // namespace
}  // namespace ft
