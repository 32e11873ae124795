#pragma once
// The two ad pacing values that come from remote configuration, with a local copy in the
// preference store so that the last fetched values hold from the next start on:
// remote_ad_spacing (seconds between two interstitials) and remote_ad_ignore (campaign levels
// without interstitials). One fetch per run, started by the analytics tracker once its
// service is usable.
#include <cstdint>
#include <string>
#include <vector>

#include "ads/ad_state.h"
#include "platform/event.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/services/remote_config_service.h"

namespace zedu {

class RemoteConfigControl : public Component {
public:
    static Ref<RemoteConfigControl>& instance() { return CurrentAds().remoteConfig; }  // kept in the session
    Event<void()> OnFetchDone;
    bool isDataFetched = false;
    std::int32_t remote_ad_spacing = 30;
    std::vector<std::int32_t> remote_ad_ignore{1};

    // What remote values may say: a spacing in [0, 86400] seconds, campaign levels 1 to 43.
    static constexpr std::int32_t kMaxSpacing = 86400;
    static constexpr std::int32_t kLevelCount = 43;

    void InitializeRemoteService();
    void FetchDataAsync();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static std::vector<std::int32_t> StringToList(const std::string& json);
    static std::string ListToString(const std::vector<std::int32_t>& list);

protected:
    bool isRemoteServiceInitialized = false;

private:
    void FetchComplete(const ServiceTask& fetchTask);
    void RefrectProperties();
    void SaveData();
    void LoadData();
    // Keeps the values within what the game can use, and says what it dropped.
    static std::int32_t SaneSpacing(double seconds, std::int32_t current, const char* from);
    static std::vector<std::int32_t> SaneLevels(std::vector<std::int32_t> levels, const char* from);
};

}  // namespace zedu
