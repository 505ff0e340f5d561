// The checked-in crib table against published figures and its own shape.
#include "strategy/crib_values.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

constexpr std::int32_t FIVE = 5;
constexpr std::int32_t TEN = 10;
constexpr std::int32_t KING = 13;

// Published simulations put a pair of fives at about 8.8 in one's own crib and 9.3 to 9.4 in
// the other's, a ten and a king at about 2.8 and 3.9 to 4.0; ours may differ a little.
TEST(CribValues, AgreeWithPublishedFigures) {
  struct Case {
    std::int32_t a;
    std::int32_t b;
    CribOwner owner;
    double published;
  };
  const Case cases[] = {
      {FIVE, FIVE, CribOwner::Mine, 8.8},
      {FIVE, FIVE, CribOwner::Theirs, 9.35},
      {TEN, KING, CribOwner::Mine, 2.8},
      {TEN, KING, CribOwner::Theirs, 3.95},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(expectedCribPoints(c.a, c.b, c.owner), c.published, 0.5) << c.a << "-" << c.b;
  }
}

TEST(CribValues, AreSymmetricPlausibleAndHigherWhenTheDealerFeedsThem) {
  const CribValueTable& table = cribValueTable();
  double dealerSum = 0.0;
  double poneSum = 0.0;
  for (std::int32_t a = 1; a <= RANK_COUNT; ++a) {
    for (std::int32_t b = 1; b <= RANK_COUNT; ++b) {
      EXPECT_EQ(expectedCribPoints(a, b, CribOwner::Mine), expectedCribPoints(b, a, CribOwner::Mine));
      for (CribOwner owner : {CribOwner::Mine, CribOwner::Theirs}) {
        const double value = expectedCribPoints(a, b, owner);
        EXPECT_GT(value, 2.0) << a << "-" << b;
        EXPECT_LT(value, 10.0) << a << "-" << b;
      }
      dealerSum += table.mDealer[a - 1][b - 1];
      poneSum += table.mPone[a - 1][b - 1];
    }
  }
  EXPECT_GT(poneSum, dealerSum);
  // The pair of fives is the best throw of all.
  for (std::int32_t a = 1; a <= RANK_COUNT; ++a) {
    for (std::int32_t b = 1; b <= RANK_COUNT; ++b) {
      if (a == FIVE && b == FIVE) continue;
      EXPECT_LT(expectedCribPoints(a, b, CribOwner::Mine), expectedCribPoints(FIVE, FIVE, CribOwner::Mine));
    }
  }
}

TEST(CribValues, ARankOutsideThePackIsWorthNothing) {
  EXPECT_EQ(expectedCribPoints(0, FIVE, CribOwner::Mine), 0.0);
  EXPECT_EQ(expectedCribPoints(FIVE, 14, CribOwner::Theirs), 0.0);
}

}  // namespace
}  // namespace ft
