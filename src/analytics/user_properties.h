/*
 * Pairs a property kind with an optional text and hands both to a visitor as key and value, the
 * kind by its name. The order of the pieces matters: Name is declared in the struct, the EnumNames
 * table follows, and Name is defined last, when the table exists.
 */
#pragma once
// A user property: which one, and its text.
#include <optional>
#include <string>
#include <string_view>

#include "platform/enum_names.h"

namespace zedu::Analytics {

struct USER_PROPERTIES {
    enum class USER_PROPERTIES_TYPE { unlock_level = 0, hard_currency_current = 1, sort_currency_current = 2, time_play = 3 };

    USER_PROPERTIES_TYPE user_properties = USER_PROPERTIES_TYPE::unlock_level;
    // Properties passes the optional itself, so the visitor can tell a missing value from an empty
    // text.
    std::optional<std::string> value;

    template <class V>
    void Properties(V& v) const {
        v("user_properties", Name(user_properties));
        v("value", value);
    }

    static constexpr std::string_view Name(USER_PROPERTIES_TYPE v);  // by EnumNames, below
};

using USER_PROPERTIES_TYPE = USER_PROPERTIES::USER_PROPERTIES_TYPE;

}  // namespace zedu::Analytics

namespace zedu {

template <>
struct EnumNames<Analytics::USER_PROPERTIES::USER_PROPERTIES_TYPE> {
    using E = Analytics::USER_PROPERTIES::USER_PROPERTIES_TYPE;
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::unlock_level, "unlock_level"},
        {E::hard_currency_current, "hard_currency_current"},
        {E::sort_currency_current, "sort_currency_current"},
        {E::time_play, "time_play"},
    };
};

}  // namespace zedu

namespace zedu::Analytics {

constexpr std::string_view USER_PROPERTIES::Name(USER_PROPERTIES_TYPE v) { return EnumName(v, "unlock_level"); }

}  // namespace zedu::Analytics
