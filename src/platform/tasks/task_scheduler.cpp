/*
 * Runs coroutine tasks from a vector kept in start order. Start() takes over the coroutine and
 * runs it to its first wait, and Tick() resumes those whose wait is over. Stopping only marks an
 * entry; Sweep() frees marked and finished ones once depth_ is back to 0.
 */
#include "platform/tasks/task_scheduler.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "platform/time/time.h"

namespace zedu {

void Task::promise_type::Begin(WaitKind k, float seconds) {
    kind = k;
    target = seconds;
    counted = 0;
    since = Time::frameCount();
    until = nullptr;
}

TaskScheduler::~TaskScheduler() { Clear(); }

TaskHandle TaskScheduler::Start(Component* owner, Task task) {
    Task::Handle h = task.Release();
    if (!h) return {};
    std::uint64_t id = nextId_++;
    // Listed before its first run, so the task can already be stopped from inside it.
    entries_.push_back({id, h, owner, false});
    Resume(entries_.size() - 1);
    if (depth_ == 0) Sweep();
    return {id};
}

void TaskScheduler::Stop(TaskHandle th) {
    if (!th) return;
    for (auto& e : entries_)
        if (e.id == th.id) { e.stopped = true; break; }
    if (depth_ == 0) Sweep();
}

void TaskScheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.stopped = true;
    if (depth_ == 0) Sweep();
}

std::size_t TaskScheduler::Count() const {
    std::size_t n = 0;
    for (const auto& e : entries_)
        if (!e.stopped && !e.h.done()) ++n;
    return n;
}

bool TaskScheduler::Ready(Task::promise_type& p) const {
    // A 0.5 s wait begun in frame 10 with steps of 0.2 s counts 0.2, 0.4, 0.6 and ends in frame
    // 13.
    if (p.since >= Time::frameCount()) return false;  // waits begun this frame start counting next frame
    switch (p.kind) {
        case WaitKind::Scaled:
            p.counted += Time::deltaTime();
            return p.counted >= p.target;
        case WaitKind::Realtime:
            p.counted += Time::unscaledDeltaTime();
            return p.counted >= p.target;
        case WaitKind::Until:
            return !p.until || p.until();
        case WaitKind::NextFrame:
        case WaitKind::None:
            return true;
    }
    return true;
}

void TaskScheduler::Resume(std::size_t index) {
    // Copied out because the task may start others, and growing the vector moves its entries.
    Task::Handle h = entries_[index].h;
    std::uint64_t id = entries_[index].id;
    std::uint64_t outer = running_;
    running_ = id;
    ++depth_;
    h.resume();
    --depth_;
    running_ = outer;
    // An escaped exception ends only its own task; it is rethrown here just to read its message.
    if (h.promise().error) {
        auto err = h.promise().error;
        h.promise().error = nullptr;
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            Log::Error(std::string("task: ") + e.what());
        } catch (...) {
            Log::Error("task: unknown error");
        }
    }
}

void TaskScheduler::Tick() {
    // Held above 0 for the whole pass, so stopping a task meanwhile removes nothing and the
    // indexes stay valid.
    ++depth_;
    // Tasks started during this pass are appended and start counting next frame.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.h.done()) continue;
        if (!Ready(e.h.promise())) continue;
        Resume(i);
    }
    --depth_;
    if (depth_ == 0) Sweep();
}

void TaskScheduler::Sweep() {
    // Survivors keep their order, which is the order tasks are resumed in.
    auto it = std::remove_if(entries_.begin(), entries_.end(), [](Entry& e) {
        if (e.stopped || e.h.done()) {
            e.h.destroy();
            return true;
        }
        return false;
    });
    entries_.erase(it, entries_.end());
}

void TaskScheduler::Clear() {
    for (auto& e : entries_) e.h.destroy();
    entries_.clear();
}

}  // namespace zedu
