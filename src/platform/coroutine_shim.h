// The one place that picks the coroutine header (the web toolchain still has it under experimental).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace ft::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace ft::coro
#else
#include <experimental/coroutine>
namespace ft::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace ft::coro
#endif
