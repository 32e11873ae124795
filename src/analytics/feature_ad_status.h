/*
 * Describes the outcome of an ad as a record that TrackerController can list without knowing its
 * type. Properties hands a visitor one name and text per field, with enumerations turned into text
 * by Name. The name tables must specialize a template of namespace zedu, so the code closes
 * Analytics, adds them, and reopens it to define the Name overloads that use them.
 */
#pragma once
// "ad_status": how one ad request ended.
#include <optional>
#include <string>
#include <string_view>

#include "platform/enum_names.h"

namespace zedu::Analytics {

struct Feature_AD_STATUS {
    enum class EVENT_NAME { ad_status = 0 };
    // NONE means not set: its text equals the controller's _null, so LogCollected leaves the
    // parameter out.
    enum class ACTION_NAME { NONE = 0, _ads_reward = 1, _force_ads = 2, _ = 3 };
    enum class STATUS_RESULT { NONE = 0, _fail = 1, _succeed = 2 };
    enum class STATUS_INTERNET { NONE = 0, _yes = 1, _no = 2 };

    EVENT_NAME eventName = EVENT_NAME::ad_status;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    // Without a value the parameter is left out; an empty string is still a value and is sent.
    std::optional<std::string> status_Ad_position;
    STATUS_RESULT status_result = STATUS_RESULT::NONE;
    STATUS_INTERNET status_internet = STATUS_INTERNET::NONE;

    // The properties in declaration order: the order of the parameters on the wire.
    template <class V>
    void Properties(V& v) const {
        // Has to stay first, because LogCollected takes the first collected text as the name of
        // the event.
        v("eventName", Name(eventName));
        v("action_name", Name(action_name));
        v("status_Ad_position", status_Ad_position);
        v("status_result", Name(status_result));
        v("status_internet", Name(status_internet));
    }

    static constexpr std::string_view Name(EVENT_NAME) { return "ad_status"; }
    // Only declared here, as the table it reads can be written only once this struct, and with it
    // the enumeration, is complete.
    static constexpr std::string_view Name(ACTION_NAME v);  // by EnumNames, below
    static constexpr std::string_view Name(STATUS_RESULT v);  // by EnumNames, below
    static constexpr std::string_view Name(STATUS_INTERNET v);  // by EnumNames, below
};

}  // namespace zedu::Analytics

namespace zedu {

template <>
struct EnumNames<Analytics::Feature_AD_STATUS::ACTION_NAME> {
    using E = Analytics::Feature_AD_STATUS::ACTION_NAME;
    // These texts are what the service receives, so changing one changes the reported value. A new
    // enumerator needs its own row.
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::NONE, "NONE"},
        {E::_ads_reward, "_ads_reward"},
        {E::_force_ads, "_force_ads"},
        {E::_, "_"},
    };
};

template <>
struct EnumNames<Analytics::Feature_AD_STATUS::STATUS_RESULT> {
    using E = Analytics::Feature_AD_STATUS::STATUS_RESULT;
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::NONE, "NONE"},
        {E::_fail, "_fail"},
        {E::_succeed, "_succeed"},
    };
};

template <>
struct EnumNames<Analytics::Feature_AD_STATUS::STATUS_INTERNET> {
    using E = Analytics::Feature_AD_STATUS::STATUS_INTERNET;
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::NONE, "NONE"},
        {E::_yes, "_yes"},
        {E::_no, "_no"},
    };
};

}  // namespace zedu

namespace zedu::Analytics {

constexpr std::string_view Feature_AD_STATUS::Name(ACTION_NAME v) { return EnumName(v, "NONE"); }
constexpr std::string_view Feature_AD_STATUS::Name(STATUS_RESULT v) { return EnumName(v, "NONE"); }
constexpr std::string_view Feature_AD_STATUS::Name(STATUS_INTERNET v) { return EnumName(v, "NONE"); }

}  // namespace zedu::Analytics
