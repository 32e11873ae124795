#pragma once
// Statics that must not outlive one run of the game register how to reset themselves; the
// engine runs every hook when a run starts and when it shuts down.
#include <functional>

namespace zedu {

class ResetHooks {
public:
    static void Add(std::function<void()> hook);
    static void RunAll();
};

struct ResetRegistrar {
    explicit ResetRegistrar(std::function<void()> hook) { ResetHooks::Add(std::move(hook)); }
};

}  // namespace zedu
