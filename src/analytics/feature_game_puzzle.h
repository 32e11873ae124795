#pragma once
// "game_puzzle": what the player does on the puzzle screen.
#include <optional>
#include <string>
#include <string_view>

namespace zedu::Analytics {

struct Feature_GAME_PUZZLE {
    enum class EVENT_NAME { game_puzzle = 0 };
    enum class ACTION_NAME { NONE = 0, _interactive = 1, _start = 2, _back = 3, _reset = 4, _finish = 5 };

    EVENT_NAME eventName = EVENT_NAME::game_puzzle;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::optional<std::string> level;
    std::optional<std::string> highscore;
    std::optional<std::string> duration;

    template <class V>
    void Properties(V& v) const {
        v("eventName", Name(eventName));
        v("action_name", Name(action_name));
        v("level", level);
        v("highscore", highscore);
        v("duration", duration);
    }

    static constexpr std::string_view Name(EVENT_NAME) { return "game_puzzle"; }
    static constexpr std::string_view Name(ACTION_NAME v) {
        switch (v) {
            case ACTION_NAME::NONE: return "NONE";
            case ACTION_NAME::_interactive: return "_interactive";
            case ACTION_NAME::_start: return "_start";
            case ACTION_NAME::_back: return "_back";
            case ACTION_NAME::_reset: return "_reset";
            case ACTION_NAME::_finish: return "_finish";
        }
        return "NONE";
    }
};

}  // namespace zedu::Analytics
