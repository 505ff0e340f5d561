// A list of references to card records that stays off the heap for the short lists of the rules.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "cards/card.h"

namespace ft {

// The run search builds hundreds of short-lived trial melds per hand; keeping up to
// INLINE_CAPACITY references inline makes them free. Longer lists spill to the heap.
class CardList {
 public:
  static constexpr std::size_t INLINE_CAPACITY = 16;

  using value_type = const Card*;
  using iterator = const Card**;
  using const_iterator = const Card* const*;
  using size_type = std::size_t;

  CardList() = default;
  CardList(std::initializer_list<const Card*> cards);
  template <class It>
  CardList(It first, It last) {
    for (; first != last; ++first) push_back(*first);
  }
  CardList(const CardList& other);
  CardList(CardList&& other) noexcept;
  CardList& operator=(const CardList& other);
  CardList& operator=(CardList&& other) noexcept;
  ~CardList() = default;

  std::size_t size() const { return mSize; }
  bool empty() const { return mSize == 0; }

  const Card** data() { return mOnHeap ? mSpill.data() : mInline.data(); }
  const Card* const* data() const { return mOnHeap ? mSpill.data() : mInline.data(); }
  iterator begin() { return data(); }
  iterator end() { return data() + mSize; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + mSize; }

  const Card*& operator[](std::size_t i) { return data()[i]; }
  const Card* operator[](std::size_t i) const { return data()[i]; }
  const Card* front() const { return data()[0]; }
  const Card* back() const { return data()[mSize - 1]; }

  void push_back(const Card* card) {
    if (mOnHeap || mSize == INLINE_CAPACITY) {
      pushToHeap(card);
      return;
    }
    mInline[mSize++] = card;
  }
  void pop_back() {
    if (mOnHeap) mSpill.pop_back();
    --mSize;
  }
  void clear() {
    if (mOnHeap) mSpill.clear();
    mSize = 0;
    mOnHeap = false;
  }
  iterator erase(const_iterator position);
  iterator insert(const_iterator position, const Card* card);

  // Same references in the same order.
  friend bool operator==(const CardList& a, const CardList& b);

 private:
  void assignFrom(const CardList& other);
  void pushToHeap(const Card* card);

  // Only the first mSize entries are ever read, so the rest stays uninitialised.
  std::array<const Card*, INLINE_CAPACITY> mInline;
  std::vector<const Card*> mSpill;  // holds every element once the list is on the heap
  std::size_t mSize = 0;
  bool mOnHeap = false;
};

}  // namespace ft
