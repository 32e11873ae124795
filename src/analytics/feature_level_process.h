/*
 * Describes a step within a level: which stage, what happened and whether help was used.
 * Properties lists the fields for the controller, which drops those left unset. Two enumerations
 * need text here, so two name tables stand between the struct and the Name definitions that read
 * them.
 */
#pragma once
// "level_process": a stage offered its choices, or its choice was decided.
#include <optional>
#include <string>
#include <string_view>

#include "platform/enum_names.h"

namespace zedu::Analytics {

struct Feature_LEVEL_PROCESS {
    enum class EVENT_NAME { level_process = 0 };
    enum class ACTION_NAME { NONE = 0, _start = 1, _finish = 2 };
    // Three states rather than a bool, so that "not told" differs from "no": NONE is left out of
    // the event, _no is sent.
    enum class USE_HELP { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::level_process;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    USE_HELP use_help = USE_HELP::NONE;
    std::optional<std::string> level;
    std::optional<std::string> stage;

    template <class V>
    void Properties(V& v) const {
        v("eventName", Name(eventName));
        v("action_name", Name(action_name));
        // The enumerators _yes and _no reach the service with their underscore, as the table
        // spells them.
        v("use_help", Name(use_help));
        v("level", level);
        v("stage", stage);
    }

    static constexpr std::string_view Name(EVENT_NAME) { return "level_process"; }
    static constexpr std::string_view Name(ACTION_NAME v);  // by EnumNames, below
    static constexpr std::string_view Name(USE_HELP v);  // by EnumNames, below
};

}  // namespace zedu::Analytics

namespace zedu {

template <>
struct EnumNames<Analytics::Feature_LEVEL_PROCESS::ACTION_NAME> {
    using E = Analytics::Feature_LEVEL_PROCESS::ACTION_NAME;
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::NONE, "NONE"},
        {E::_start, "_start"},
        {E::_finish, "_finish"},
    };
};

// ACTION_NAME and USE_HELP are separate types, so each needs its own specialization, although both
// give the value 0 the text "NONE".
template <>
struct EnumNames<Analytics::Feature_LEVEL_PROCESS::USE_HELP> {
    using E = Analytics::Feature_LEVEL_PROCESS::USE_HELP;
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::NONE, "NONE"},
        {E::_yes, "_yes"},
        {E::_no, "_no"},
    };
};

}  // namespace zedu

namespace zedu::Analytics {

constexpr std::string_view Feature_LEVEL_PROCESS::Name(ACTION_NAME v) { return EnumName(v, "NONE"); }
constexpr std::string_view Feature_LEVEL_PROCESS::Name(USE_HELP v) { return EnumName(v, "NONE"); }

}  // namespace zedu::Analytics
