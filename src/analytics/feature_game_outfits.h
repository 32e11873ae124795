/*
 * Describes a wardrobe action as an event name, an action and an outfit name. Tracking::Outfits
 * fills it, and the controller reads it back through Properties. The action's text comes from the
 * table after the struct, which has to precede the definition of Name.
 */
#pragma once
// "game_outfits": the wardrobe opened, or an outfit bought.
#include <optional>
#include <string>
#include <string_view>

#include "platform/enum_names.h"

namespace zedu::Analytics {

struct Feature_GAME_OUTFITS {
    enum class EVENT_NAME { game_outfits = 0 };
    enum class ACTION_NAME { NONE = 0, _interactive = 1, _unlock = 2 };

    EVENT_NAME eventName = EVENT_NAME::game_outfits;
    ACTION_NAME action_name = ACTION_NAME::NONE;
    // Stays empty until set, and an empty optional adds no parameter to the event.
    std::optional<std::string> outfit_name;

    template <class V>
    void Properties(V& v) const {
        // The event name leads; the controller turns what follows it into parameters.
        v("eventName", Name(eventName));
        v("action_name", Name(action_name));
        v("outfit_name", outfit_name);
    }

    static constexpr std::string_view Name(EVENT_NAME) { return "game_outfits"; }
    static constexpr std::string_view Name(ACTION_NAME v);  // by EnumNames, below
};

}  // namespace zedu::Analytics

namespace zedu {

template <>
struct EnumNames<Analytics::Feature_GAME_OUTFITS::ACTION_NAME> {
    using E = Analytics::Feature_GAME_OUTFITS::ACTION_NAME;
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::NONE, "NONE"},
        {E::_interactive, "_interactive"},
        {E::_unlock, "_unlock"},
    };
};

}  // namespace zedu

namespace zedu::Analytics {

constexpr std::string_view Feature_GAME_OUTFITS::Name(ACTION_NAME v) { return EnumName(v, "NONE"); }

}  // namespace zedu::Analytics
