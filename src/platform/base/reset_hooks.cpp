/*
 * Stores callbacks and runs them in the order added.
 */
#include "platform/base/reset_hooks.h"

#include <vector>

namespace zedu {
namespace {
// Built on first use, because registrars may add hooks during static initialisation.
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void ResetHooks::Add(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void ResetHooks::RunAll() {
    for (auto& h : Hooks()) h();
}

}  // namespace zedu
