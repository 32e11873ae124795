/*
 * Lists the milestones and gives each the text under which it is logged. DataAnalytics picks a
 * value, Tracker::LogEventML converts it with Name, and the controller passes that text on as the
 * whole event. The number in a name is the count or level that triggers it, so fs_level_up_8_s1
 * belongs to level 8.
 */
#pragma once
// The milestone events of the first days of play; logged by name, without parameters.
#include <string_view>

#include "platform/enum_names.h"

namespace zedu::Analytics {

// A milestone takes three matching edits: the enumerator, its row in the table below, and the test
// in DataAnalytics that logs it. The values are written out, so moving a line does not renumber
// the others.
enum class ML_EVENT_TYPE {
    // The zero value, which a value-initialized variable holds; DataAnalytics has no branch that
    // logs it.
    EventName = 0,
    fs_force_ad_success_17_d0 = 1,
    fs_force_ad_success_20_d0 = 2,
    fs_force_ad_success_27_d0 = 3,
    fs_reward_ad_success_3_d0 = 4,
    fs_force_ad_success_14_s1 = 5,
    fs_force_ad_success_19_s1 = 6,
    fs_force_ad_success_25_s1 = 7,
    fs_reward_ad_success_3_s1 = 8,
    fs_level_up_8_d0 = 9,
    fs_level_up_13_d0 = 10,
    fs_level_up_17_d0 = 11,
    fs_level_up_8_s1 = 12,
    fs_level_up_10_s1 = 13,
    fs_outfits_unlock_4_d0 = 14,
    fs_outfits_unlock_4_s1 = 15,
    fs_game_puzzle_start_4_d0 = 16,
    fs_force_ad_success_8_s1 = 17,
    fs_force_ad_success_13_s1 = 18,
    fs_force_ad_success_17_s1 = 19,
    fs_level_up_9_s1 = 20,
    fs_level_up_16_s1 = 21,
    fs_force_ad_success_9_s1 = 22,
};


}  // namespace zedu::Analytics

namespace zedu {

template <>
struct EnumNames<Analytics::ML_EVENT_TYPE> {
    using E = Analytics::ML_EVENT_TYPE;
    // Holds one row for each of the 23 enumerators. Each text repeats its enumerator's spelling,
    // and the service sees only the text, so renaming the enumerator alone leaves the reports
    // unchanged.
    static constexpr std::pair<E, const char*> kNames[] = {
        {E::EventName, "EventName"},
        {E::fs_force_ad_success_17_d0, "fs_force_ad_success_17_d0"},
        {E::fs_force_ad_success_20_d0, "fs_force_ad_success_20_d0"},
        {E::fs_force_ad_success_27_d0, "fs_force_ad_success_27_d0"},
        {E::fs_reward_ad_success_3_d0, "fs_reward_ad_success_3_d0"},
        {E::fs_force_ad_success_14_s1, "fs_force_ad_success_14_s1"},
        {E::fs_force_ad_success_19_s1, "fs_force_ad_success_19_s1"},
        {E::fs_force_ad_success_25_s1, "fs_force_ad_success_25_s1"},
        {E::fs_reward_ad_success_3_s1, "fs_reward_ad_success_3_s1"},
        {E::fs_level_up_8_d0, "fs_level_up_8_d0"},
        {E::fs_level_up_13_d0, "fs_level_up_13_d0"},
        {E::fs_level_up_17_d0, "fs_level_up_17_d0"},
        {E::fs_level_up_8_s1, "fs_level_up_8_s1"},
        {E::fs_level_up_10_s1, "fs_level_up_10_s1"},
        {E::fs_outfits_unlock_4_d0, "fs_outfits_unlock_4_d0"},
        {E::fs_outfits_unlock_4_s1, "fs_outfits_unlock_4_s1"},
        {E::fs_game_puzzle_start_4_d0, "fs_game_puzzle_start_4_d0"},
        {E::fs_force_ad_success_8_s1, "fs_force_ad_success_8_s1"},
        {E::fs_force_ad_success_13_s1, "fs_force_ad_success_13_s1"},
        {E::fs_force_ad_success_17_s1, "fs_force_ad_success_17_s1"},
        {E::fs_level_up_9_s1, "fs_level_up_9_s1"},
        {E::fs_level_up_16_s1, "fs_level_up_16_s1"},
        {E::fs_force_ad_success_9_s1, "fs_force_ad_success_9_s1"},
    };
};

}  // namespace zedu

namespace zedu::Analytics {

constexpr std::string_view Name(ML_EVENT_TYPE v) { return EnumName(v, "EventName"); }

}  // namespace zedu::Analytics
