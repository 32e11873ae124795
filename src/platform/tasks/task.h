#pragma once
// Coroutine tasks owned by components:
//   Task Blink(Image* img) { co_await WaitForSeconds{0.5f}; img->SetEnabled(false); }
//   StartTask(Blink(img));
// A task is resumed by the scheduler once per frame at most, in the order tasks were started.
// It ends without resuming when it is stopped by its handle or its owner's object is
// deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace zedu {

struct WaitForSeconds { float seconds = 0; };          // scaled game time
struct WaitForSecondsRealtime { float seconds = 0; };  // real time, runs while the time scale is 0
struct NextFrame {};
struct WaitUntil { std::function<bool()> predicate; };

enum class WaitKind { None, Scaled, Realtime, NextFrame, Until };

class Task {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double target = 0;
        double counted = 0;
        std::uint64_t since = 0;  // frame in which the wait began
        std::function<bool()> until;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) { Begin(WaitKind::Scaled, w.seconds); return {}; }
        std::suspend_always await_transform(WaitForSecondsRealtime w) { Begin(WaitKind::Realtime, w.seconds); return {}; }
        std::suspend_always await_transform(NextFrame) { Begin(WaitKind::NextFrame, 0); return {}; }
        std::suspend_always await_transform(WaitUntil w) {
            Begin(WaitKind::Until, 0);
            until = std::move(w.predicate);
            return {};
        }

    private:
        void Begin(WaitKind k, float seconds);
    };

    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Task() { Reset(); }

    Handle Release() { return std::exchange(h_, {}); }

private:
    void Reset() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_;
};

// Identifies a started task; a default handle refers to none.
struct TaskHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(TaskHandle a, TaskHandle b) { return a.id == b.id; }
};

}  // namespace zedu
