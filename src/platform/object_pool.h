// Memory for scene objects and components, kept per thread for reuse: a table makes and frees
// thousands of them a match (every card is 28 objects), and the general allocator spends more
// on each than the object's own setup does.
#pragma once

#include <cstddef>

namespace ft::object_pool {

// Blocks of up to LARGEST bytes are kept in lists by size, up to KEPT_BYTES a thread; larger
// ones, and all of them under the address sanitizer (which must see every free), go straight
// to the general allocator.
inline constexpr std::size_t LARGEST = 512;
inline constexpr std::size_t KEPT_BYTES = 1u << 20;

void* allocate(std::size_t size);
void release(void* block, std::size_t size) noexcept;

}  // namespace ft::object_pool
