/*
 * Finds the run's tracker, starts the analytics service and feeds it events. Awake registers one
 * component, OnEnable starts the dependency check, and DependenciesChecked opens logging and runs
 * the waiting actions. A record is first listed into propertyInfo, then LogCollected or
 * SetCollectedProperty hands it to the service. The lists are members reused from one record to
 * the next, so leftovers must be trimmed each time.
 */
#include "analytics/tracker_controller.h"

#include <cmath>
#include <cstdio>

#include "platform/base/application.h"
#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/services/services.h"

namespace zedu {
namespace {
// Puts `text` at `index`, reusing the string already there.
void Put(std::vector<std::string>& list, std::size_t index, std::string_view text) {
    if (index < list.size()) list[index].assign(text);
    else list.emplace_back(text);
}
}  // namespace

TrackerController* TrackerController::Instance() {
    if (!Engine::Current()) return nullptr;  // no run, no tracker
    // The registered component wins; the scene is searched only when there is none, and a find is
    // registered for the next call.
    if (TrackerController* held = _instance().Get()) return held;
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    if (TrackerController* found = scene->FindObjectOfType<TrackerController>()) _instance() = found;
    return _instance().Get();
}

void TrackerController::Awake() {
    // A second tracker removes its own game object and leaves the first one registered.
    if (_instance() && _instance().Get() != this) {
        Destroy(gameObject());
        return;
    }
    _instance() = this;
    parameterName.clear();
    parameterValue.clear();
    Services::Analytics().SetUserId(Application::deviceUniqueIdentifier());
}

void TrackerController::OnEnable() {
    // Enabling again must not start a second check, and an unregistered duplicate must not start
    // one at all.
    if (checkStarted_ || _instance().Get() != this) return;
    checkStarted_ = true;
    Ref<TrackerController> self(this);
    // The answer may come late, so the callback holds a Ref and asks it for the component again
    // instead of keeping a bare this.
    Services::Analytics().CheckAndFixDependenciesAsync([self](DependencyStatus status) {
        if (TrackerController* c = self.Get()) c->DependenciesChecked(status);
    });
}

void TrackerController::DependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        Log::Error(std::string("Could not resolve all analytics dependencies: ") + DependencyStatusName(status));
        Log::Info("Remote config failed: analytics is off for this run");
        return;
    }
    // Set before the waiting actions run, so that an action which logs a record or calls WhenReady
    // gets through at once.
    analyticsIsReady = true;
    if (onReady_.Empty()) return;
    onReady_.Invoke();
    // Emptied so that no waiting action can run twice.
    onReady_.Clear();
}

void TrackerController::WhenReady(Action then) {
    if (analyticsIsReady) then();
    else onReady_.Add(std::move(then));
}

void TrackerController::OnDestroy() {
    onReady_.Clear();
    // A duplicate being destroyed must not unregister the tracker that is in use.
    if (_instance().Get() == this) _instance() = nullptr;
}

void TrackerController::LogCollected() {
    collected_ = 0;
    for (const PropertyInfo& p : propertyInfo) {
        // Points into the record being logged, as propertyInfo does, so it is good only during the
        // LogEvent call.
        stringCache = p.value;
        if (!stringCache) continue;          // a text that holds none
        // Compares text alone, so a string property that reads "NONE" is left out too.
        if (*stringCache == _null) continue;  // an enumeration left at NONE
        Put(parameterName, collected_, p.name);
        Put(parameterValue, collected_, *stringCache);
        ++collected_;
    }
    // Cuts off what a longer record left: after five pairs of an ad_status, a game_outfits with
    // three would otherwise keep two old ones.
    parameterName.resize(collected_);
    parameterValue.resize(collected_);
    // Must come before the subtraction, which would wrap around for an unsigned 0.
    if (collected_ == 0) return;
    // The first pair names the event; the rest are its parameters.
    const std::size_t n = collected_ - 1;
    if (parameters_.size() > n) parameters_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < parameters_.size()) {
            parameters_[i].name.assign(parameterName[i + 1]);
            parameters_[i].value.assign(parameterValue[i + 1]);
        } else {
            parameters_.push_back({parameterName[i + 1], parameterValue[i + 1]});
        }
    }
    Services::Analytics().LogEvent(parameterValue[0], parameters_);
}

// Uses the first two values by position, the first as the property's name and the second as its
// value. A missing value becomes empty text, and "NONE" is not filtered here.
void TrackerController::SetCollectedProperty() {
    if (propertyInfo.empty()) return;
    std::string_view name = propertyInfo[0].value.value_or(std::string_view{});
    std::string_view value = propertyInfo.size() > 1 ? propertyInfo[1].value.value_or(std::string_view{}) : "";
    Services::Analytics().SetUserProperty(name, value);
}

void TrackerController::LogEventML(std::string_view eventName) { Services::Analytics().LogEvent(eventName); }

void TrackerController::AdImpressionEvent(const AdImpressionData* impressionData) {
    if (!impressionData) return;
    const AdImpressionData& d = *impressionData;
    std::string value;
    // Missing, infinite or NaN revenue leaves the value empty.
    if (d.revenue && std::isfinite(*d.revenue)) {
        char buf[40];
        // Fifteen significant digits keep 0.0123 as "0.0123". The longest result has 22
        // characters, so it fits the buffer.
        std::snprintf(buf, sizeof buf, "%.15g", *d.revenue);
        value = buf;
    }
    IAnalyticsService& analytics = Services::Analytics();
    std::string platform = Services::Ads().MediationName();
    analytics.LogEvent("ad_impression", {{"ad_platform", platform},
                                         {"ad_source", d.adNetwork},
                                         {"ad_unit_name", d.adUnit},
                                         {"ad_format", d.instanceName},
                                         {"currency", "USD"},
                                         {"value", value}});
    // A second event without parameters, named per ad unit: unit "abc" gives "ad_impressionabc".
    analytics.LogEvent("ad_impression" + d.adUnit);
}

}  // namespace zedu
