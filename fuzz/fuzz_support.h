#pragma once
// What every fuzz target shares: the game's types registered, a silent log, a wall clock that
// stands still, and an in-memory preference store, made once per process.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/game_types.h"
#include "platform/base/log.h"
#include "platform/base/wall_clock.h"
#include "platform/store/pref_store.h"

namespace zedu::fuzz {

inline MemoryPrefStore& Store() {
    static MemoryPrefStore* store = [] {
        Log::SetEcho(false);
        RegisterGameTypes();
        WallClock::SetSource([] { return WallClock::MakeLocal(2026, 12, 23, 20, 0, 0); });
        auto* s = new MemoryPrefStore();  // lives for the whole run, as the game's does
        Prefs::SetStore(s);
        return s;
    }();
    return *store;
}

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    Store();
    Log::Clear();
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A finding: libFuzzer reports the input that got here.
[[noreturn]] inline void Broken() { __builtin_trap(); }

}  // namespace zedu::fuzz
