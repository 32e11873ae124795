#pragma once
// Turns analytics records into events of the analytics service, by one rule: the record's
// first property names the event, every further property with a value becomes one text
// parameter named like the property. A value of "NONE" (an enumeration left at NONE) and an
// absent text are left out. Also starts the service and tells, once it is usable, those that
// wait for it (remote configuration and the reporting of ad impressions, which sit above
// analytics and subscribe themselves).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytics_state.h"
#include "platform/callback.h"
#include "platform/event.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/services/ad_service.h"
#include "platform/services/analytics_service.h"

namespace zedu {

class TrackerController : public Component {
public:
    struct PropertyInfo {
        std::string_view name;
        std::optional<std::string_view> value;  // none: a text property that holds none
    };

    static Ref<TrackerController>& _instance() { return CurrentAnalytics().tracker; }  // kept in the session
    std::vector<PropertyInfo> propertyInfo;
    std::vector<std::string> parameterName;
    std::vector<std::string> parameterValue;
    std::optional<std::string_view> stringCache;
    bool analyticsIsReady = false;
    const std::string _null = "NONE";

    // The registered component, or one found in the scene; none is created.
    static TrackerController* Instance();

    template <class R>
    void LogEvent(const R& eventType) {
        if (!analyticsIsReady) return;
        ListProperties(eventType);
        LogCollected();
    }
    template <class R>
    void SetUserProperties(const R& eventType) {
        if (!analyticsIsReady) return;
        ListProperties(eventType);
        SetCollectedProperty();
    }
    // Milestones are logged whether or not the check has succeeded.
    void LogEventML(std::string_view eventName);
    // Runs `then` once the dependency check has succeeded: at once when it already has,
    // in the order asked otherwise. Never after a failed check.
    void WhenReady(Action then);
    // The "ad_impression" events of one impression report of the ad service.
    void AdImpressionEvent(const AdImpressionData* impressionData);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Lister {
        std::vector<PropertyInfo>& out;
        void operator()(std::string_view name, std::string_view text) { out.push_back({name, text}); }
        void operator()(std::string_view name, const std::optional<std::string>& text) {
            if (text) out.push_back({name, std::string_view(*text)});
            else out.push_back({name, std::nullopt});
        }
    };
    template <class R>
    void ListProperties(const R& record) {
        propertyInfo.clear();
        Lister lister{propertyInfo};
        record.Properties(lister);
    }
    void LogCollected();
    void SetCollectedProperty();
    void DependenciesChecked(DependencyStatus status);

    std::vector<AnalyticsParameter> parameters_;
    std::size_t collected_ = 0;
    bool checkStarted_ = false;
    Event<void()> onReady_;
};

}  // namespace zedu
