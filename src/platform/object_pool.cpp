// The pool's slow paths: a thread's lists made at its first allocation and emptied at its end.
#include "platform/object_pool.h"

#include <new>

namespace ft::object_pool::detail {

#ifndef FT_POOL_OFF
namespace {

// Made with the thread's first pooled allocation: at the thread's end it marks the lists gone
// (later frees go straight back) and hands their blocks to the allocator.
struct Ender {
  Ender() { tLists.mState = State::Live; }
  ~Ender() {
    tLists.mState = State::Gone;
    for (Free*& head : tLists.mHeads)
      while (head) {
        Free* next = head->mNext;
        ::operator delete(head);
        head = next;
      }
    tLists.mKept = 0;
  }
};

void makeLists() {
  thread_local Ender ender;
  (void)ender;
}

}  // namespace
#endif

void* allocateSlow(std::size_t size) {
#ifndef FT_POOL_OFF
  if (size != 0 && size <= LARGEST && tLists.mState != State::Gone) {
    if (tLists.mState == State::NotMade) {
      makeLists();
      return allocate(size);
    }
    return ::operator new((classOf(size) + 1) * STEP);  // its class's size, to serve it again
  }
#endif
  return ::operator new(size);
}

void releaseSlow(void* block, std::size_t size) noexcept {
  // Blocks freed before this thread made its lists, or after they are gone, or past the kept
  // bytes, go back at once.
  (void)size;
  ::operator delete(block);  // unsized: clang leaves sized deletes out by default
}

}  // namespace ft::object_pool::detail
