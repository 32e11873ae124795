#pragma once
// Where the game finds its outside services. Each is made on first use from the settings,
// as its embedded local implementation, unless a test or a platform installed another.
// Every instance is dropped when an engine shuts down, so each run starts afresh.
//
// The executable fills the settings from its command line before the scene is built:
//   --ads KEY=VALUE,...     Services::settings().ads (ParseAdSettings)
//   --remote-config URL     Services::settings().remoteConfig.url
//   --analytics-log FILE    Services::settings().analytics.logFile
#include <memory>

#include "platform/services/ad_service.h"
#include "platform/services/ad_settings.h"
#include "platform/services/analytics_service.h"
#include "platform/services/file_analytics_service.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/url_remote_config_service.h"

namespace zedu {

struct ServiceSettings {
    AdSettings ads;
    RemoteConfigSettings remoteConfig;
    AnalyticsSettings analytics;
};

class Services {
public:
    static IAdService& Ads();
    static IRemoteConfigService& RemoteConfig();
    static IAnalyticsService& Analytics();
    // The service if one has been made or installed in this run, without making one.
    static IAdService* AdsIfMade();
    static IRemoteConfigService* RemoteConfigIfMade();
    static IAnalyticsService* AnalyticsIfMade();

    static void InstallAds(std::unique_ptr<IAdService> service);
    static void InstallRemoteConfig(std::unique_ptr<IRemoteConfigService> service);
    static void InstallAnalytics(std::unique_ptr<IAnalyticsService> service);

    // Read when a service is made; they outlive engine runs (the executable sets them once).
    static ServiceSettings& settings();
    // Drops every service instance (also done when an engine shuts down).
    static void Reset();
};

}  // namespace zedu
