#pragma once
// A user property: which one, and its text.
#include <optional>
#include <string>
#include <string_view>

namespace zedu::Analytics {

struct USER_PROPERTIES {
    enum class USER_PROPERTIES_TYPE { unlock_level = 0, hard_currency_current = 1, sort_currency_current = 2, time_play = 3 };

    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::unlock_level;
    std::optional<std::string> value;

    template <class V>
    void Properties(V& v) const {
        v("user_properties", Name(user_properties));
        v("value", value);
    }

    static constexpr std::string_view Name(USER_PROPERTIES_TYPE v) {
        switch (v) {
            case USER_PROPERTIES_TYPE::unlock_level: return "unlock_level";
            case USER_PROPERTIES_TYPE::hard_currency_current: return "hard_currency_current";
            case USER_PROPERTIES_TYPE::sort_currency_current: return "sort_currency_current";
            case USER_PROPERTIES_TYPE::time_play: return "time_play";
        }
        return "unlock_level";
    }
};

using USER_PROPERTIES_TYPE = USER_PROPERTIES::USER_PROPERTIES_TYPE;

}  // namespace zedu::Analytics
