// Memory for scene objects and components, kept per thread for reuse: a table makes and frees
// thousands of them a match (every card is 28 objects), and the general allocator spends more
// on each than the object's own setup does.
#pragma once

#include <cstddef>
#include <new>

namespace ft::object_pool {

// Blocks of up to LARGEST bytes are kept in lists by size, up to KEPT_BYTES a thread; larger
// ones, and all of them under the address sanitizer (which must see every free), go straight
// to the general allocator.
inline constexpr std::size_t LARGEST = 512;
inline constexpr std::size_t KEPT_BYTES = 1u << 20;

void* allocate(std::size_t size);
void release(void* block, std::size_t size) noexcept;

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
