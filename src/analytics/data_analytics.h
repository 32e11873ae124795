#pragma once
// Player statistics: login days, sessions within a day, successful ads and puzzle starts.
// Fires the milestone events when a counter reaches a fixed value on the first day of play
// (names ending in d0) or in the first session of that day (s1). Persisted under
// "DataAnalytics"; dates are local wall-clock text "YYYY-MM-DD HH:MM:SS".
#include <cstdint>
#include <string>

#include "core/data_save.h"

namespace zedu {

class DataAnalytics : public DataSave {
public:
    std::string lastTimeLogin;  // midnight of the day the last login day was counted
    std::string lastTimePlay;   // when the application last went to the background
    std::int32_t sessionInDay = 1;
    std::int32_t dayLogin = 0;
    std::int32_t interstitial = 0;
    std::int32_t rewardedVideo = 0;
    std::int32_t startPuzzle = 0;

    DataAnalytics();
    ~DataAnalytics() override;
    DataAnalytics(const DataAnalytics&) = delete;
    DataAnalytics& operator=(const DataAnalytics&) = delete;

    template <class V>
    void Fields(V& v) {
        v("lastTimeLogin", lastTimeLogin);
        v("lastTimePlay", lastTimePlay);
        v("sessionInDay", sessionInDay, StoredRange{.lo = 1});
        v("dayLogin", dayLogin, StoredRange{.lo = 0});
        v("interstitial", interstitial, StoredRange{.lo = 0});
        v("rewardedVideo", rewardedVideo, StoredRange{.lo = 0});
        v("startPuzzle", startPuzzle, StoredRange{.lo = 0});
    }

    void UpdateDayLogin();
    void LevelUp(std::int32_t level);
    void StartPuzzle();
    void UnlockOutfits(std::int32_t count);
    void AddInterstitial();
    void AddRewardedVideo();
    void OnApplicationPause(bool pause);
};

}  // namespace zedu
