// Per-thread lists of freed blocks by size; a block is taken from its list before the allocator.
#include "platform/object_pool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FT_POOL_OFF 1
#endif
#endif

namespace ft::object_pool {

#ifndef FT_POOL_OFF
namespace {

constexpr std::size_t STEP = 16;
constexpr std::size_t CLASSES = LARGEST / STEP;

struct Free {
  Free* mNext;
};

// Whether this thread's lists are not made yet, live, or gone (its last frees and allocations
// may come after them); plain, so it can be read at any time.
enum class State : unsigned char { NotMade, Live, Gone };
thread_local State tState = State::NotMade;

struct Lists {
  Free* mHeads[CLASSES] = {};
  std::size_t mKept = 0;
  Lists() { tState = State::Live; }
  ~Lists() {
    tState = State::Gone;
    for (Free*& head : mHeads)
      while (head) {
        Free* next = head->mNext;
        ::operator delete(head);
        head = next;
      }
  }
};

Lists& lists() {
  thread_local Lists l;
  return l;
}

std::size_t classOf(std::size_t size) { return (size + STEP - 1) / STEP - 1; }

}  // namespace
#endif

void* allocate(std::size_t size) {
#ifndef FT_POOL_OFF
  if (size != 0 && size <= LARGEST && tState != State::Gone) {
    Lists& l = lists();
    const std::size_t c = classOf(size);
    if (Free* block = l.mHeads[c]) {
      l.mHeads[c] = block->mNext;
      l.mKept -= (c + 1) * STEP;
      return block;
    }
    return ::operator new((c + 1) * STEP);
  }
#endif
  return ::operator new(size);
}

void release(void* block, std::size_t size) noexcept {
  if (!block) return;
  (void)size;  // unread where nothing is pooled
#ifndef FT_POOL_OFF
  if (size != 0 && size <= LARGEST) {
    const std::size_t c = classOf(size);
    // Blocks freed before this thread made its lists, or after they are gone, go back at once.
    if (tState == State::Live) {
      Lists& l = lists();
      if (l.mKept + (c + 1) * STEP <= KEPT_BYTES) {
        l.mHeads[c] = new (block) Free{l.mHeads[c]};
        l.mKept += (c + 1) * STEP;
        return;
      }
    }
    ::operator delete(block);
    return;
  }
#endif
  ::operator delete(block);  // unsized: clang leaves sized deletes out by default
}

}  // namespace ft::object_pool
