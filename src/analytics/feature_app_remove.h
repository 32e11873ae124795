#pragma once
// "app_remove": part of the vocabulary; nothing in the game logs it.
#include <string_view>

namespace zedu::Analytics {

struct Feature_APP_REMOVE {
    enum class EVENT_NAME { app_remove = 0 };
    EVENT_NAME eventName = EVENT_NAME::app_remove;

    template <class V>
    void Properties(V& v) const {
        v("eventName", Name(eventName));
    }
    static constexpr std::string_view Name(EVENT_NAME) { return "app_remove"; }
};

}  // namespace zedu::Analytics
