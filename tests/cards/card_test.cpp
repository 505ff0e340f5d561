// Card records: identity, text form, the numbers of each face, codes and notation.
#include <gtest/gtest.h>

#include "cards/card.h"
#include "cards/card_code.h"
#include "cards/card_notation.h"
#include "cards/full_pack.h"
#include "support/card_literals.h"

namespace ft {
namespace {

// Checks card records and their two text forms: the deck's code, such as "10,h, 0", and the
// shorter notation, such as "10H". Records are made directly or read from text, and their numbers
// are compared field by field. A jack, queen or king counts 10 but has a face value of 11, 12 or
// 13, and several tests depend on keeping the two apart. Both readers return an empty optional for
// text they refuse.
TEST(Card, CompareIgnoresDeckAndNeedsAnOtherCard) {
  const Card a = makeCard(CardSymbols::Heart, FaceCards::Jack, 0);
  const Card b = makeCard(CardSymbols::Heart, FaceCards::Jack, 1);
  EXPECT_TRUE(a.compare(&b));
  EXPECT_FALSE(a.compare(nullptr));
  const Card otherSuit = makeCard(CardSymbols::Spade, FaceCards::Jack);
  EXPECT_FALSE(a.compare(&otherSuit));
  Card otherValue = a;
  // A jack counts 10; with suit and face unchanged, this shows that the comparison takes in the
  // counting value too.
  otherValue.mValue = 11;
  EXPECT_FALSE(a.compare(&otherValue));
}

TEST(Card, ToStringIsSuitInitialAndFaceValue) {
  // Face value 11, not the counting value 10; otherwise ten, jack, queen and king of a suit would
  // read the same.
  EXPECT_EQ(makeCard(CardSymbols::Heart, FaceCards::Jack).toString(), "H11");
  EXPECT_EQ(makeCard(CardSymbols::Club, FaceCards::Ace).toString(), "C1");
  EXPECT_EQ(makeCard(CardSymbols::Spade, FaceCards::Ten).toString(), "S10");
  // A card without a rank has the face value -5, so the minus sign is part of the text.
  EXPECT_EQ(makeCard(CardSymbols::None, FaceCards::None).toString(), "N-5");
}

TEST(Card, DefaultsOfTheRecord) {
  const Card card;
  // A default record is no real card: it has a suit, but its face is the raw number 0.
  EXPECT_EQ(card.mSymbol, CardSymbols::Club);
  EXPECT_EQ(static_cast<int>(card.mFaceCard), 0);
  EXPECT_TRUE(card.mIsFaceVisible);
  EXPECT_FALSE(card.mIsFaceUpdated);
  EXPECT_FALSE(card.mIsDraggable);
}

struct CodeCase {
  const char* code;
  CardSymbols suit;
  FaceCards face;
  int value, faceValue, deck;
};

TEST(CardCode, EachCodeGivesItsRecord) {
  const CodeCase cases[] = {
      {"10,h, 0", CardSymbols::Heart, FaceCards::Ten, 10, 10, 0},
      {"j,s, 0", CardSymbols::Spade, FaceCards::Jack, 10, 11, 0},
      {"q,c, 0", CardSymbols::Club, FaceCards::Queen, 10, 12, 0},
      {"k,d, 2", CardSymbols::Diamond, FaceCards::King, 10, 13, 2},
      {"a,d, 0", CardSymbols::Diamond, FaceCards::Ace, 1, 1, 0},
      {"2,c, 0", CardSymbols::Club, FaceCards::Two, 2, 2, 0},
      {"7,s,x", CardSymbols::Spade, FaceCards::Seven, 7, 7, 0},  // a deck field that is no number
      {"0,n, 0", CardSymbols::None, FaceCards::None, -5, -5, 0},
      // The deck number is the third field only: missing, empty, or with more fields after it.
      {"5,h", CardSymbols::Heart, FaceCards::Five, 5, 5, 0},
      {"5,h,", CardSymbols::Heart, FaceCards::Five, 5, 5, 0},
      {"3,h, 4,9", CardSymbols::Heart, FaceCards::Three, 3, 3, 4},
      {"3,h,,9", CardSymbols::Heart, FaceCards::Three, 3, 3, 0},
      {"a", CardSymbols::None, FaceCards::Ace, 1, 1, 0},
      // The suit is the first of s, h, d, c that the code holds anywhere, not the first met.
      {"j,hs, 1", CardSymbols::Spade, FaceCards::Jack, 10, 11, 1},
      {"4,c, 3 d", CardSymbols::Diamond, FaceCards::Four, 4, 4, 0},
      {"6,x, 2,h", CardSymbols::Heart, FaceCards::Six, 6, 6, 2},
      {"8, c , -3", CardSymbols::Club, FaceCards::Eight, 8, 8, -3},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    const auto card = cardFromCode(c.code);
    // Stops the test at the first code that is refused, since the lines below dereference the
    // result.
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->mSymbol, c.suit);
    EXPECT_EQ(card->mFaceCard, c.face);
    EXPECT_EQ(card->mValue, c.value);
    EXPECT_EQ(card->mFaceValue, c.faceValue);
    // The rank has no column of its own in the cases because it equals the face value in each of
    // them.
    EXPECT_EQ(card->mRank, c.faceValue);
    EXPECT_EQ(card->mDeck, c.deck);
    EXPECT_FALSE(card->mIsCribCard);
  }
  // Only the first field can make a code fail: it must be a known rank, and 11 is not one, as the
  // jack is written "j". A missing suit or deck number is accepted, as the cases above show.
  EXPECT_FALSE(cardFromCode("11,h, 0").has_value());
  EXPECT_FALSE(cardFromCode("x,h, 0").has_value());
  EXPECT_FALSE(cardFromCode("").has_value());
  EXPECT_FALSE(cardFromCode(",h, 0").has_value());
}

TEST(CardCode, CodeHasABlankAfterTheSecondComma) {
  // The written form is fixed, blank included, although the reader also takes codes without it.
  EXPECT_EQ(makeCardCode("10", "h", 0), "10,h, 0");
  EXPECT_EQ(makeCardCode("a", "s", 12), "a,s, 12");
}

// A record's code reads back as the same card, its deck number kept.
TEST(CardCode, EveryCardsCodeReadsBackAsIt) {
  EXPECT_EQ(cardCodeOf(makeCard(CardSymbols::Heart, FaceCards::Ten)), "10,h, 0");
  EXPECT_EQ(cardCodeOf(makeCard(CardSymbols::Spade, FaceCards::Ace, 12)), "a,s, 12");
  for (const Card& card : everyCard()) {
    // Zero is also what a lost deck number reads as, so a second, non-zero deck is needed to prove
    // that it is kept.
    for (const std::int32_t deck : {0, 3}) {
      Card inDeck = card;
      inDeck.mDeck = deck;
      const std::optional<Card> read = cardFromCode(cardCodeOf(inDeck));
      ASSERT_TRUE(read) << cardCodeOf(inDeck);
      EXPECT_TRUE(read->compare(&inDeck)) << cardCodeOf(inDeck);
      // Checked on its own because the comparison above ignores the deck.
      EXPECT_EQ(read->mDeck, deck) << cardCodeOf(inDeck);
    }
  }
}

struct NotationCase {
  const char* text;
  CardSymbols suit;
  FaceCards face;
};

// Reads each text and compares suit and face only; the numbers that go with them are covered by
// the code cases.
void expectReadAs(std::initializer_list<NotationCase> cases) {
  for (const NotationCase& c : cases) {
    SCOPED_TRACE(c.text);
    const auto card = parseCardNotation(c.text);
    ASSERT_TRUE(card.has_value());
    EXPECT_EQ(card->mSymbol, c.suit);
    EXPECT_EQ(card->mFaceCard, c.face);
  }
}

TEST(CardNotation, ReadsRanksAndSuitsInEitherCase) {
  expectReadAs({
      {"5H", CardSymbols::Heart, FaceCards::Five}, {"10S", CardSymbols::Spade, FaceCards::Ten},
      {"TD", CardSymbols::Diamond, FaceCards::Ten}, {"td", CardSymbols::Diamond, FaceCards::Ten},
      {"jc", CardSymbols::Club, FaceCards::Jack},   {"Qh", CardSymbols::Heart, FaceCards::Queen},
      {"KS", CardSymbols::Spade, FaceCards::King},  {"aC", CardSymbols::Club, FaceCards::Ace},
  });
  // Refused are a missing rank or suit, a one in place of the ace, eleven, zero, an unknown suit
  // and any second suit letter. "10" and "T" are whole ranks that still lack a suit.
  for (const char* bad : {"", "H", "5", "1H", "11S", "0C", "5X", "5HH", "AHS", "10", "T"}) {
    EXPECT_FALSE(parseCardNotation(bad).has_value()) << bad;
  }
}

// Pasted cards carry the suit's sign: black or white, sometimes with an emoji or text selector.
TEST(CardNotation, ReadsSuitSigns) {
  // In UTF-8 a sign takes three bytes, the black heart E2 99 A5, so the reader cannot treat the
  // suit as one character. A single selector, FE0E or FE0F, may follow the sign.
  expectReadAs({
      {"5\u2665", CardSymbols::Heart, FaceCards::Five},      {"J\u2663", CardSymbols::Club, FaceCards::Jack},
      {"10\u2660", CardSymbols::Spade, FaceCards::Ten},      {"q\u2666", CardSymbols::Diamond, FaceCards::Queen},
      {"A\u2661", CardSymbols::Heart, FaceCards::Ace},       {"2\u2662", CardSymbols::Diamond, FaceCards::Two},
      {"T\u2664", CardSymbols::Spade, FaceCards::Ten},       {"K\u2667", CardSymbols::Club, FaceCards::King},
      {"5\u2665\uFE0F", CardSymbols::Heart, FaceCards::Five}, {"9\u2660\uFE0E", CardSymbols::Spade, FaceCards::Nine},
  });
  // A sign alone, a sign cut short, a sign of another game, a selector on nothing or repeated,
  // a sign and a letter, a sign before the rank.
  for (const char* bad : {"\u2665", "5\xE2\x99", "5\xE2\x99\xA8", "5\uFE0F", "\uFE0F", "5\u2665\uFE0F\uFE0F",
                          "5\u2665H", "5H\u2665", "\u26655", "5\u2665\xEF\xB8\x80", "1\u2665"}) {
    EXPECT_FALSE(parseCardNotation(bad).has_value()) << bad;
  }
}

TEST(CardNotation, WritesUpperCaseWithTheTenAsTen) {
  // The reader takes both "T" and "10", but only "10" is written, so a text read and written again
  // may change its form.
  EXPECT_EQ(cardNotation(test::card("td")), "10D");
  EXPECT_EQ(cardNotation(test::card("ac")), "AC");
  EXPECT_EQ(cardNotation(test::card("jh")), "JH");
  EXPECT_EQ(cardNotation(test::card("9s")), "9S");
}

}  // namespace
}  // namespace ft
