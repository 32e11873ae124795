/*
 * Converts a milestone to its text, dropping it when there is no controller.
 */
#include "analytics/tracker.h"

namespace zedu {

void Tracker::LogEventML(Analytics::ML_EVENT_TYPE eventName) {
    if (TrackerController* c = TrackerController::Instance()) c->LogEventML(Analytics::Name(eventName));
}

}  // namespace zedu
