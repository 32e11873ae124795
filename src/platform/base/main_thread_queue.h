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
    // Runs at the start of the first frame whose real time since start-up (unscaled, so it
    // keeps counting while the time scale is 0) is at least `seconds` later than now. Items
    // due in the same frame run in the order they fall due, then in the order posted.
    // Main thread only (it reads the frame clock).
    static void PostDelayed(double seconds, std::function<void()> fn);
    // Main thread: runs everything posted so far (copied out under the lock, called without it).
    // Returns how many items ran.
    static std::size_t Drain();
    static std::size_t Pending();
    static void Clear();
};

}  // namespace zedu
