/*
 * Describes the start or finish of a level, with its number and duration as text. The controller
 * visits Properties, names the event after the first text and sends the others as parameters. Name
 * is defined last because it depends on the table for the action.
 */
#pragma once
// "level_status": a campaign level started or finished.
#include <optional>
#include <string>
#include <string_view>

#include "platform/enum_names.h"

namespace zedu::Analytics {

struct Feature_LEVEL_STATUS {
    enum class EVENT_NAME { level_status = 0 };
    enum class ACTION_NAME { NONE = 0, _start = 1, _finish = 2 };

    EVENT_NAME eventName = EVENT_NAME::level_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    // Both texts are views for the controller while it logs, so the record has to outlive the
    // LogEvent call.
    std::optional<std::string> level;
    std::optional<std::string> duration;

    template <class V>
    void Properties(V& v) const {
        v("eventName", Name(eventName));
        v("action_name", Name(action_name));
        v("level", level);
        v("duration", duration);
    }

    static constexpr std::string_view Name(EVENT_NAME) { return "level_status"; }
    static constexpr std::string_view Name(ACTION_NAME v);  // by EnumNames, below
};

}  // namespace zedu::Analytics

namespace zedu {

template <>
struct EnumNames<Analytics::Feature_LEVEL_STATUS::ACTION_NAME> {
    using E = Analytics::Feature_LEVEL_STATUS::ACTION_NAME;
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::NONE, "NONE"},
        {E::_start, "_start"},
        {E::_finish, "_finish"},
    };
};

}  // namespace zedu

namespace zedu::Analytics {

constexpr std::string_view Feature_LEVEL_STATUS::Name(ACTION_NAME v) { return EnumName(v, "NONE"); }

}  // namespace zedu::Analytics
