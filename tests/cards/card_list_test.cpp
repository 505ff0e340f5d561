// The card list behaves like a vector of references, also past its inline capacity.
#include <gtest/gtest.h>

#include <vector>

#include "cards/card_list.h"

namespace ft {
namespace {

// Puts a card list and a standard vector of pointers through the same edits and expects the same
// contents, then checks that copies do not share storage. The lists hold pointers to records that
// the tests own, so equality means the same records in the same order.
TEST(CardList, GrowsPastInlineCapacityAndShrinksBack) {
  // Sized once and never grown, because the list keeps addresses into it.
  std::vector<Card> records(40);
  CardList list;
  std::vector<const Card*> expected;
  for (const Card& record : records) {
    list.push_back(&record);
    expected.push_back(&record);
  }
  ASSERT_EQ(list.size(), expected.size());
  EXPECT_TRUE(std::equal(list.begin(), list.end(), expected.begin()));

  CardList copy = list;
  CardList moved = std::move(copy);
  EXPECT_EQ(moved, list);
  EXPECT_TRUE(copy.empty());  // NOLINT: the moved-from list is left empty on purpose

  list.erase(list.begin() + 3);
  expected.erase(expected.begin() + 3);
  // Record 39 is now in the list twice, first and last; duplicates are kept.
  list.insert(list.begin(), &records[39]);
  expected.insert(expected.begin(), &records[39]);
  // Leaves record 39 and record 0.
  while (list.size() > 2) {
    list.pop_back();
    expected.pop_back();
  }
  EXPECT_TRUE(std::equal(list.begin(), list.end(), expected.begin()));
  EXPECT_EQ(list.front(), &records[39]);
  list.clear();
  list.push_back(&records[5]);
  EXPECT_EQ(list.back(), &records[5]);
  EXPECT_EQ(list.size(), 1u);
}

TEST(CardList, InlineCopiesAreIndependent) {
  Card a, b, c;
  CardList first{&a, &b};
  CardList second = first;
  second.push_back(&c);
  second[0] = &c;
  EXPECT_EQ(first, (CardList{&a, &b}));
  EXPECT_EQ(second, (CardList{&c, &b, &c}));
  // Assigns two entries over three, so the surplus one must go.
  second = first;
  EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace ft
