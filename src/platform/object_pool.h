// Memory for scene objects and components, kept per thread for reuse: a table makes and frees
// thousands of them a match (every card is 28 objects), and the general allocator spends more
// on each than the object's own setup does.
#pragma once

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FT_POOL_OFF 1
#endif
#endif

namespace ft::object_pool {

// Blocks of up to LARGEST bytes are kept in lists by size, up to KEPT_BYTES a thread; larger
// ones, and all of them under the address sanitizer (which must see every free), go straight
// to the general allocator.
inline constexpr std::size_t LARGEST = 512;
inline constexpr std::size_t KEPT_BYTES = 1u << 20;

namespace detail {

inline constexpr std::size_t STEP = 16;
inline constexpr std::size_t CLASSES = LARGEST / STEP;

struct Free {
  Free* mNext;
};

// Whether this thread's lists are not made yet, live, or gone (its last frees and allocations
// may come after them).
enum class State : unsigned char { NotMade, Live, Gone };

// Plain data, set up before any code runs: the quick paths below read it without a guard. The
// lists' blocks go back to the allocator at the thread's end (object_pool.cpp).
struct Lists {
  Free* mHeads[CLASSES];
  std::size_t mKept;
  State mState;
};
inline thread_local Lists tLists{};

constexpr std::size_t classOf(std::size_t size) { return (size + STEP - 1) / STEP - 1; }

void* allocateSlow(std::size_t size);
void releaseSlow(void* block, std::size_t size) noexcept;

}  // namespace detail

// The quick paths, inline: a block taken from, or given back to, a live list.
inline void* allocate(std::size_t size) {
#ifndef FT_POOL_OFF
  if (size != 0 && size <= LARGEST) {
    detail::Lists& l = detail::tLists;
    const std::size_t c = detail::classOf(size);
    if (l.mState == detail::State::Live) {
      if (detail::Free* block = l.mHeads[c]) {
        l.mHeads[c] = block->mNext;
        l.mKept -= (c + 1) * detail::STEP;
        return block;
      }
    }
  }
#endif
  return detail::allocateSlow(size);
}

inline void release(void* block, std::size_t size) noexcept {
#ifndef FT_POOL_OFF
  if (block && size != 0 && size <= LARGEST) {
    detail::Lists& l = detail::tLists;
    const std::size_t c = detail::classOf(size);
    if (l.mState == detail::State::Live && l.mKept + (c + 1) * detail::STEP <= KEPT_BYTES) {
      l.mHeads[c] = new (block) detail::Free{l.mHeads[c]};
      l.mKept += (c + 1) * detail::STEP;
      return;
    }
  }
#endif
  detail::releaseSlow(block, size);
}

// For the small vectors every scene object holds (its children, its components): made and
// freed with the object.
template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(object_pool::allocate(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { object_pool::release(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace ft::object_pool
