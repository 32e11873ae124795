#pragma once
// "ad_status": how one ad request ended.
#include <optional>
#include <string>
#include <string_view>

namespace zedu::Analytics {

struct Feature_AD_STATUS {
    enum class EVENT_NAME { ad_status = 0 };
    enum class ACTION_NAME { NONE = 0, _ads_reward = 1, _force_ads = 2, _ = 3 };
    enum class STATUS_RESULT { NONE = 0, _fail = 1, _succeed = 2 };
    enum class STATUS_INTERNET { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::ad_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    std::optional<std::string> status_Ad_position;
    STATUS_RESULT status_result = STATUS_RESULT::NONE;
    STATUS_INTERNET status_internet = STATUS_INTERNET::NONE;

    // The properties in declaration order: the order of the parameters on the wire.
    template <class V>
    void Properties(V& v) const {
        v("eventName", Name(eventName));
        v("action_name", Name(action_name));
        v("status_Ad_position", status_Ad_position);
        v("status_result", Name(status_result));
        v("status_internet", Name(status_internet));
    }

    static constexpr std::string_view Name(EVENT_NAME) { return "ad_status"; }
    static constexpr std::string_view Name(ACTION_NAME v) {
        switch (v) {
            case ACTION_NAME::NONE: return "NONE";
            case ACTION_NAME::_ads_reward: return "_ads_reward";
            case ACTION_NAME::_force_ads: return "_force_ads";
            case ACTION_NAME::_: return "_";
        }
        return "NONE";
    }
    static constexpr std::string_view Name(STATUS_RESULT v) {
        switch (v) {
            case STATUS_RESULT::NONE: return "NONE";
            case STATUS_RESULT::_fail: return "_fail";
            case STATUS_RESULT::_succeed: return "_succeed";
        }
        return "NONE";
    }
    static constexpr std::string_view Name(STATUS_INTERNET v) {
        switch (v) {
            case STATUS_INTERNET::NONE: return "NONE";
            case STATUS_INTERNET::_yes: return "_yes";
            case STATUS_INTERNET::_no: return "_no";
        }
        return "NONE";
    }
};

}  // namespace zedu::Analytics
