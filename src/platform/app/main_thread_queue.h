#pragma once
// Work posted from service threads; run on the main thread at the start of the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace zedu {

class MainThreadQueue {
public:
    // Thread-safe.
    static void Post(std::function<void()> fn);
    // Main thread: runs everything posted so far (copied out under the lock, called without it).
    // Returns how many items ran.
    static std::size_t Drain();
    static std::size_t Pending();
    static void Clear();
};

}  // namespace zedu
