/*
 * Holds the ads, remote configuration and analytics services in one static set of owning pointers
 * and creates each on its first request. The settings live in a separate static, so dropping the
 * services leaves them intact and the next request builds from their current values.
 */
#include "platform/services/services.h"

#include "platform/app/engine.h"
#include "platform/services/local_ad_service.h"

namespace zedu {
namespace {

struct Slots {
    std::unique_ptr<IAdService> ads;
    std::unique_ptr<IRemoteConfigService> remoteConfig;
    std::unique_ptr<IAnalyticsService> analytics;
};

Slots& Get() {
    static Slots slots;
    return slots;
}

ResetRegistrar g_reset([] { Services::Reset(); });

}  // namespace

ServiceSettings& Services::settings() {
    static ServiceSettings s;
    return s;
}

// Settings are read only at this moment; changing them later does not reach a service that already
// exists.
IAdService& Services::Ads() {
    if (!Get().ads) Get().ads = std::make_unique<LocalAdService>(settings().ads);
    return *Get().ads;
}

IRemoteConfigService& Services::RemoteConfig() {
    if (!Get().remoteConfig) Get().remoteConfig = std::make_unique<UrlRemoteConfigService>(settings().remoteConfig);
    return *Get().remoteConfig;
}

IAnalyticsService& Services::Analytics() {
    if (!Get().analytics) Get().analytics = std::make_unique<FileAnalyticsService>(settings().analytics);
    return *Get().analytics;
}

// Null until the service is made or installed, and again after a reset, so callers must test the
// result.
IAdService* Services::AdsIfMade() { return Get().ads.get(); }
IRemoteConfigService* Services::RemoteConfigIfMade() { return Get().remoteConfig.get(); }
IAnalyticsService* Services::AnalyticsIfMade() { return Get().analytics.get(); }

// Installing destroys the previous service, so references obtained earlier dangle. Installing null
// makes the next Ads() call build the local one.
void Services::InstallAds(std::unique_ptr<IAdService> service) { Get().ads = std::move(service); }
void Services::InstallRemoteConfig(std::unique_ptr<IRemoteConfigService> service) {
    Get().remoteConfig = std::move(service);
}
void Services::InstallAnalytics(std::unique_ptr<IAnalyticsService> service) { Get().analytics = std::move(service); }

void Services::Reset() {
    // Analytics last: the others may still report while they go.
    Get().ads.reset();
    Get().remoteConfig.reset();
    Get().analytics.reset();
}

}  // namespace zedu
