#pragma once
#include <memory>
#include <vector>

#include "platform/tasks/task.h"

namespace zedu {

class Component;

class TaskScheduler {
public:
    ~TaskScheduler();
    // Registers the task and runs it up to its first wait.
    TaskHandle Start(Component* owner, Task task);
    void Stop(TaskHandle h);
    void StopAll(const Component* owner);
    // Resumes every task whose wait is over, in the order the tasks were started.
    void Tick();
    void Clear();
    std::size_t Count() const;

private:
    struct Entry {
        std::uint64_t id;
        Task::Handle h;
        const Component* owner;
        bool stopped;
    };
    bool Ready(Task::promise_type& p) const;
    void Resume(std::size_t index);
    void Sweep();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t running_ = 0;  // id of the task being resumed
    int depth_ = 0;
};

}  // namespace zedu
