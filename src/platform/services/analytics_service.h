#pragma once
// Analytics: a dependency check, the user id, events with text parameters, user properties.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zedu {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

// One event parameter: a name and its text value.
struct AnalyticsParameter {
    std::string name;
    std::string value;
};

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    // Checks (and, where it can, repairs) what the service needs; `done` runs on the main
    // thread with the outcome.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace zedu
