#pragma once

// The web toolchain's library has coroutines only under their older name.
#if __has_include(<coroutine>)
#include <coroutine>
namespace rimguard {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace rimguard {
namespace coro = std::experimental;
}
#endif
