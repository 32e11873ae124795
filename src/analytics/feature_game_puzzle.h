/*
 * Describes a puzzle action together with the level, score and duration it happened at. The
 * numbers are held as text because the controller's visitor accepts only text. Properties fixes
 * their order, and the table below the struct supplies the action's text.
 */
#pragma once
// "game_puzzle": what the player does on the puzzle screen.
#include <optional>
#include <string>
#include <string_view>

#include "platform/enum_names.h"

namespace zedu::Analytics {

struct Feature_GAME_PUZZLE {
    enum class EVENT_NAME { game_puzzle = 0 };
    enum class ACTION_NAME { NONE = 0, _interactive = 1, _start = 2, _back = 3, _reset = 4, _finish = 5 };

    EVENT_NAME eventName = EVENT_NAME::game_puzzle;
    // An action left at NONE is dropped from the event, while the event itself is still logged.
    ACTION_NAME action_name = ACTION_NAME::NONE;
    // Optional, so that a record without this number sends no parameter at all instead of a
    // misleading zero.
    std::optional<std::string> level;
    std::optional<std::string> highscore;
    std::optional<std::string> duration;

    template <class V>
    void Properties(V& v) const {
        v("eventName", Name(eventName));
        v("action_name", Name(action_name));
        // The quoted name is the parameter's name in the service, independent of the member's
        // name.
        v("level", level);
        v("highscore", highscore);
        v("duration", duration);
    }

    static constexpr std::string_view Name(EVENT_NAME) { return "game_puzzle"; }
    static constexpr std::string_view Name(ACTION_NAME v);  // by EnumNames, below
};

}  // namespace zedu::Analytics

namespace zedu {

template <>
struct EnumNames<Analytics::Feature_GAME_PUZZLE::ACTION_NAME> {
    using E = Analytics::Feature_GAME_PUZZLE::ACTION_NAME;
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::NONE, "NONE"},
        {E::_interactive, "_interactive"},
        {E::_start, "_start"},
        {E::_back, "_back"},
        {E::_reset, "_reset"},
        {E::_finish, "_finish"},
    };
};

}  // namespace zedu

namespace zedu::Analytics {

constexpr std::string_view Feature_GAME_PUZZLE::Name(ACTION_NAME v) { return EnumName(v, "NONE"); }

}  // namespace zedu::Analytics
