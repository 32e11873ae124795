#pragma once
// "level_process": a stage offered its choices, or its choice was decided.
#include <optional>
#include <string>
#include <string_view>

namespace zedu::Analytics {

struct Feature_LEVEL_PROCESS {
    enum class EVENT_NAME { level_process = 0 };
    enum class ACTION_NAME { NONE = 0, _start = 1, _finish = 2 };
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
        v("use_help", Name(use_help));
        v("level", level);
        v("stage", stage);
    }

    static constexpr std::string_view Name(EVENT_NAME) { return "level_process"; }
    static constexpr std::string_view Name(ACTION_NAME v) {
        switch (v) {
            case ACTION_NAME::NONE: return "NONE";
            case ACTION_NAME::_start: return "_start";
            case ACTION_NAME::_finish: return "_finish";
        }
        return "NONE";
    }
    static constexpr std::string_view Name(USE_HELP v) {
        switch (v) {
            case USE_HELP::NONE: return "NONE";
            case USE_HELP::_yes: return "_yes";
            case USE_HELP::_no: return "_no";
        }
        return "NONE";
    }
};

}  // namespace zedu::Analytics
