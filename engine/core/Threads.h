#pragma once

namespace engine {

// Whether this build can start threads. A page built without them (one that is not
// cross-origin isolated cannot share memory) does the work of a would-be thread on the frame's
// own, where it is cheap: no fsync, nothing to wait for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

}  // namespace engine
