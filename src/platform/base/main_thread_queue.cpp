/*
 * Takes functions from other threads and runs them on the thread that calls Drain. Immediate items
 * wait in one vector, timed ones in another sorted by due time. Drain moves the ready ones to a
 * running list under the lock and calls them after releasing it, so an item may post again without
 * deadlock; what it posts waits for a later Drain.
 */
#include "platform/base/main_thread_queue.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "platform/base/log.h"
#include "platform/time/time.h"

namespace zedu {
namespace {
struct Delayed {
    double due;
    std::uint64_t seq;
    std::function<void()> fn;
};

std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::vector<std::function<void()>> g_running;
std::vector<Delayed> g_delayed;  // sorted by (due, seq)
std::uint64_t g_seq = 0;
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

void MainThreadQueue::PostDelayed(double seconds, std::function<void()> fn) {
    if (!fn) return;
    if (!(seconds > 0)) seconds = 0;  // NaN and negatives: as soon as possible
    Delayed d{Time::realtimeAsDouble() + seconds, 0, std::move(fn)};
    std::lock_guard lock(g_mutex);
    d.seq = ++g_seq;
    // The new item has the highest seq, so it lands behind those with the same due time.
    auto at = std::upper_bound(g_delayed.begin(), g_delayed.end(), d, [](const Delayed& a, const Delayed& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    g_delayed.insert(at, std::move(d));
}

std::size_t MainThreadQueue::Drain() {
    {
        std::lock_guard lock(g_mutex);
        g_running.swap(g_queue);
        const double now = Time::realtimeAsDouble();
        std::size_t due = 0;
        while (due < g_delayed.size() && g_delayed[due].due <= now) ++due;
        // The list is sorted, so the due items are a prefix: dues 1, 2 and 5 at time 2 give two.
        // They run after the plainly posted ones.
        for (std::size_t i = 0; i < due; ++i) g_running.push_back(std::move(g_delayed[i].fn));
        g_delayed.erase(g_delayed.begin(), g_delayed.begin() + static_cast<std::ptrdiff_t>(due));
        if (g_running.empty()) return 0;
    }
    std::size_t n = 0;
    for (auto& fn : g_running) {
        ++n;
        // A standard exception ends just its own item; the rest still run, and the failed one is
        // counted.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread queue: ") + e.what());
        }
    }
    g_running.clear();
    return n;
}

std::size_t MainThreadQueue::Pending() {
    std::lock_guard lock(g_mutex);
    return g_queue.size() + g_delayed.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
    g_delayed.clear();
}

}  // namespace zedu
