// The count as said, for the kinds of combination the table's own hands do not all reach.
#include <gtest/gtest.h>

#include <sstream>

#include "cards/card_notation.h"
#include "presentation/count_breakdown.h"
#include "rules/show_scoring.h"

namespace ft::test {
namespace {

// Reads a hand and starter from card notation, counts them with countShow and turns each row of
// sayCount into text such as "+2 fifteen 2". The tests compare these lists whole, so points,
// wording, running total and order all count.
std::vector<std::string> said(const char* hand, const char* starter, bool crib) {
  std::istringstream words{std::string(hand)};
  std::vector<Card> cards;
  for (std::string word; words >> word;) cards.push_back(*parseCardNotation(word));
  const Card start = *parseCardNotation(starter);
  CardList list;
  // Pointers are taken only once the vector is full, since a later push_back could move the cards
  // and leave them dangling.
  for (const Card& c : cards) list.push_back(&c);
  std::vector<std::string> out;
  for (const CountRow& row : sayCount(countShow(list, start, crib)))
    out.push_back("+" + std::to_string(row.mPoints) + " " + row.mSaid);
  return out;
}

TEST(CountBreakdown, EachKindAsSaidWithTheRunningTotal) {
  struct Case {
    const char* mHand;
    const char* mStarter;
    bool mCrib;
    std::vector<std::string> mSaid;
  };
  // In the first case each five makes fifteen with the ten, and the three fives make a fourth: 8
  // points, then 6 for the triple gives 14. The last two differ only in the starter's suit.
  const std::vector<Case> cases = {
      {"5H 5D 5C 10S", "2C", false,
       {"+2 fifteen 2", "+2 fifteen 4", "+2 fifteen 6", "+2 fifteen 8", "+6 three of a kind is 14"}},
      {"AH 2D 3C 4S", "5H", false, {"+2 fifteen 2", "+5 a run of five is 7"}},
      {"9C 10D JH QS", "2C", false, {"+4 a run of four is 4"}},
      {"2H 4H 6H 8H", "QH", true, {"+5 a flush is 5"}},
      {"2H 4H 6H 8H", "QC", true, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(said(c.mHand, c.mStarter, c.mCrib), c.mSaid) << c.mHand << " " << c.mStarter;
}

TEST(CountBreakdown, CardsAsPrintedOnTheirFaces) {
  EXPECT_EQ(cardFaceText(*parseCardNotation("10H")), "10♥");
  EXPECT_EQ(cardFaceText(*parseCardNotation("AS")), "A♠");
  EXPECT_EQ(cardFaceText(*parseCardNotation("JC")), "J♣");
  EXPECT_EQ(cardFaceText(*parseCardNotation("KD")), "K♦");
  EXPECT_TRUE(isRedCard(*parseCardNotation("KD")));
  EXPECT_FALSE(isRedCard(*parseCardNotation("KS")));
  // A record with neither a face nor a suit must still give text.
  Card odd;
  odd.mFaceValue = 0;
  odd.mSymbol = CardSymbols::None;
  EXPECT_EQ(cardFaceText(odd), "??");
}

}  // namespace
}  // namespace ft::test
