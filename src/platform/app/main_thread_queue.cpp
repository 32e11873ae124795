/*
 * Post appends closures to a locked queue; Drain swaps the whole batch out and runs it in posting
 * order. Work posted by a running closure lands in the next batch.
 */
#include "platform/app/main_thread_queue.h"

#include <exception>
#include <string>

#include "platform/app/log.h"

namespace zedu {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::vector<std::function<void()>> g_running;
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(fn));
}

std::size_t MainThreadQueue::Drain() {
    {
        std::lock_guard lock(g_mutex);
        if (g_queue.empty()) return 0;
        // g_running is used after the lock is released, so one thread drains, and a closure must
        // not call Drain itself.
        g_running.swap(g_queue);
    }
    std::size_t n = 0;
    for (auto& fn : g_running) {
        ++n;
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
    return g_queue.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

}  // namespace zedu
