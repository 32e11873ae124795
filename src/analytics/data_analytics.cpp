/*
 * Counts login days, sessions and player actions, and logs a milestone when a count hits a listed
 * value early enough. The constructor and each return from the background run UpdateDayLogin,
 * which settles dayLogin and sessionInDay from the two stored times. The action methods read those
 * two to choose between no event, a d0 event and an s1 event.
 */
#include "analytics/data_analytics.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "analytics/tracker.h"
#include "core/game_launcher.h"
#include "platform/base/wall_clock.h"
#include "platform/base/log.h"

namespace zedu {

namespace {

using Analytics::ML_EVENT_TYPE;

// Empty text counts as blank, since all_of holds for no characters. The unsigned char matters:
// isspace is undefined for negative values.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Seconds on the local wall clock: a day is 86400 of them even across a daylight-saving change.
long long WallSeconds(WallTime t) {
    std::tm tm = WallClock::ToLocal(t);
    // timegm reads the local fields as if they were UTC, so midnight to midnight gives 86400 even
    // when a clock change leaves 23 real hours.
    return static_cast<long long>(timegm(&tm));
}

// Midnight rather than the current time, so that the 86400 test in UpdateDayLogin turns at the
// next local midnight, not 24 hours after the login.
std::string Today() { return WallClock::Format(WallClock::LocalMidnight(WallClock::Now())); }

// Counters only grow; saturate rather than wrap after two billion ads.
std::int32_t Next(std::int32_t n) { return n < INT32_MAX ? n + 1 : n; }

}  // namespace

DataAnalytics::DataAnalytics() {
    sessionInDay = 1;
    if (Blank(lastTimeLogin)) lastTimeLogin = Today();
    if (Blank(lastTimePlay)) lastTimePlay = WallClock::Format(WallClock::Now());
    // Comes after both texts are filled: with fresh ones neither limit is reached, so a new record
    // stays at day 0, session 1.
    UpdateDayLogin();
    GameLauncher::onApplicationPause().Add(Bind(this, &DataAnalytics::OnApplicationPause));
}

// A record that goes away takes its pause handler with it.
DataAnalytics::~DataAnalytics() { GameLauncher::onApplicationPause().Remove(Bind(this, &DataAnalytics::OnApplicationPause)); }

void DataAnalytics::UpdateDayLogin() {
    const WallTime now = WallClock::Now();
    std::optional<WallTime> login = WallClock::Parse(lastTimeLogin);
    if (!login) {
        // Left as it was, the day count would never move again: start counting from today.
        std::string repaired = Today();
        Log::Warning("DataAnalytics: lastTimeLogin \"" + lastTimeLogin.substr(0, 40) +
                     "\" is unreadable; counting login days from " + repaired);
        lastTimeLogin = repaired;
        login = WallClock::Parse(lastTimeLogin);
        if (!login) return;
    }
    // A login stored as day 1, 00:00 passes this test from day 2, 00:00. An absence of five days
    // still adds one, because dayLogin counts days with a login, not calendar days.
    if (WallSeconds(now) - WallSeconds(*login) >= 86400) {
        lastTimeLogin = Today();
        sessionInDay = 1;
        dayLogin = Next(dayLogin);
        return;
    }
    std::optional<WallTime> play = WallClock::Parse(lastTimePlay);
    if (!play) return;
    // A session ends after 30 minutes in the background: 1799 seconds continue it, 1800 start the
    // next.
    if (WallSeconds(now) - WallSeconds(*play) >= 1800) sessionInDay = Next(sessionInDay);
}

void DataAnalytics::OnApplicationPause(bool pause) {
    if (pause) lastTimePlay = WallClock::Format(WallClock::Now());
    else UpdateDayLogin();
}

// The count runs on through later days, but events need dayLogin 0. The 17th ad in the first
// session logs both the d0 and the s1 event; in the second session it logs only the d0 one.
void DataAnalytics::AddInterstitial() {
    const std::int32_t n = Next(interstitial);
    interstitial = n;
    if (dayLogin > 0) return;
    if (n == 27) Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_27_d0);
    else if (n == 20) Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_20_d0);
    else if (n == 17) Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_17_d0);
    if (sessionInDay > 1) return;
    switch (n) {
        case 8: Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_8_s1); break;
        case 9: Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_9_s1); break;
        case 13: Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_13_s1); break;
        case 14: Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_14_s1); break;
        case 17: Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_17_s1); break;
        case 19: Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_19_s1); break;
        case 25: Tracker::LogEventML(ML_EVENT_TYPE::fs_force_ad_success_25_s1); break;
        default: break;
    }
}

void DataAnalytics::AddRewardedVideo() {
    const std::int32_t n = Next(rewardedVideo);
    rewardedVideo = n;
    if (dayLogin > 0) return;
    if (n == 3) Tracker::LogEventML(ML_EVENT_TYPE::fs_reward_ad_success_3_d0);
    if (sessionInDay <= 1 && n == 3) Tracker::LogEventML(ML_EVENT_TYPE::fs_reward_ad_success_3_s1);
}

// Keeps no count of its own: the event depends on the level passed, so a repeated call with the
// same level logs again.
void DataAnalytics::LevelUp(std::int32_t level) {
    if (dayLogin > 0) return;
    if (level == 17) Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_17_d0);
    else if (level == 13) Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_13_d0);
    else if (level == 8) Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_8_d0);
    if (sessionInDay > 1) return;
    switch (level) {
        case 8: Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_8_s1); break;
        case 9: Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_9_s1); break;
        case 10: Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_10_s1); break;
        case 16: Tracker::LogEventML(ML_EVENT_TYPE::fs_level_up_16_s1); break;
        default: break;
    }
}

void DataAnalytics::StartPuzzle() {
    const std::int32_t n = Next(startPuzzle);
    startPuzzle = n;
    if (n == 4 && dayLogin <= 0) Tracker::LogEventML(ML_EVENT_TYPE::fs_game_puzzle_start_4_d0);
}

// Tests for exactly 4, so a count that goes from 3 to 5 logs nothing.
void DataAnalytics::UnlockOutfits(std::int32_t count) {
    if (dayLogin <= 0 && count == 4) {
        Tracker::LogEventML(ML_EVENT_TYPE::fs_outfits_unlock_4_d0);
        if (sessionInDay <= 1) Tracker::LogEventML(ML_EVENT_TYPE::fs_outfits_unlock_4_s1);
    }
}

}  // namespace zedu
