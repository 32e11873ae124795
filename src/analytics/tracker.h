/*
 * Gives callers static logging calls, so they need not hold a controller. Each call asks
 * TrackerController::Instance anew. If that gives null, the record is dropped, not queued for
 * later.
 */
#pragma once
// Hands analytics records to the scene's TrackerController.
#include "analytics/ml_event_type.h"
#include "analytics/tracker_controller.h"

namespace zedu {

class Tracker {
public:
    template <class R>
    static void LogEvent(const R& eventType) {
        if (TrackerController* c = TrackerController::Instance()) c->LogEvent(eventType);
    }
    template <class R>
    static void SetUserProperties(const R& eventType) {
        if (TrackerController* c = TrackerController::Instance()) c->SetUserProperties(eventType);
    }
    static void LogEventML(Analytics::ML_EVENT_TYPE eventName);
};

}  // namespace zedu
