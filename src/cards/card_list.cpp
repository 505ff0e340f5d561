// Storage of the short card lists.
#include "cards/card_list.h"

#include <algorithm>
#include <utility>

namespace ft {

// Keeps the elements in one place at a time: the inline array, or the vector once pushToHeap has
// moved them. mOnHeap says which, and begin() and end() follow it, so the other methods work on
// either. The cards are not owned, so they must outlive the list.
CardList::CardList(std::initializer_list<const Card*> cards) {
  for (const Card* card : cards) push_back(card);
}

CardList::CardList(const CardList& other) { assignFrom(other); }

CardList::CardList(CardList&& other) noexcept
    : mSpill(std::move(other.mSpill)), mSize(other.mSize), mOnHeap(other.mOnHeap) {
  if (!mOnHeap) std::copy_n(other.mInline.begin(), mSize, mInline.begin());
  other.mSpill.clear();
  other.mSize = 0;
  other.mOnHeap = false;
}

CardList& CardList::operator=(const CardList& other) {
  // Without this test assignFrom would clear the very list it is about to copy.
  if (this != &other) assignFrom(other);
  return *this;
}

CardList& CardList::operator=(CardList&& other) noexcept {
  if (this == &other) return *this;
  mSpill = std::move(other.mSpill);
  mSize = other.mSize;
  mOnHeap = other.mOnHeap;
  if (!mOnHeap) std::copy_n(other.mInline.begin(), mSize, mInline.begin());
  other.mSpill.clear();
  other.mSize = 0;
  other.mOnHeap = false;
  return *this;
}

void CardList::assignFrom(const CardList& other) {
  clear();
  if (other.mSize > INLINE_CAPACITY) {
    mSpill.assign(other.begin(), other.end());
    mOnHeap = true;
  } else {
    std::copy_n(other.begin(), other.mSize, mInline.begin());
  }
  mSize = other.mSize;
}

void CardList::pushToHeap(const Card* card) {
  if (!mOnHeap) {
    // The inline elements go over first, because data() reads only the vector once mOnHeap is set.
    mSpill.assign(mInline.begin(), mInline.begin() + mSize);
    mOnHeap = true;
  }
  mSpill.push_back(card);
  ++mSize;
}

CardList::iterator CardList::erase(const_iterator position) {
  const auto index = static_cast<std::size_t>(position - begin());
  std::move(begin() + index + 1, end(), begin() + index);
  pop_back();
  return begin() + index;
}

CardList::iterator CardList::insert(const_iterator position, const Card* card) {
  // Kept as an index because push_back may move the elements to the heap, which leaves position
  // pointing at the old storage.
  const auto index = static_cast<std::size_t>(position - begin());
  push_back(card);
  // Inserting X at 1 in A B C: the push gives A B C X, the rotation A X B C.
  std::rotate(begin() + index, end() - 1, end());
  return begin() + index;
}

bool operator==(const CardList& a, const CardList& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace ft
