#pragma once
// "session_start": part of the vocabulary; nothing in the game logs it.
#include <string_view>

namespace zedu::Analytics {

struct Feature_SESSION_START {
    enum class EVENT_NAME { session_start = 0 };
    EVENT_NAME eventName = EVENT_NAME::session_start;

    template <class V>
    void Properties(V& v) const {
        v("eventName", Name(eventName));
    }
    static constexpr std::string_view Name(EVENT_NAME) { return "session_start"; }
};

}  // namespace zedu::Analytics
