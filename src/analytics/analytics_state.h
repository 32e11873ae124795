#pragma once
// What analytics keeps for one run of the game: the one tracker. The session owns it.
#include "platform/object/object.h"

namespace zedu {

class TrackerController;

struct AnalyticsState {
    Ref<TrackerController> tracker;
};

// The current run's analytics state; the session defines it (session/session.cpp).
AnalyticsState& CurrentAnalytics();

}  // namespace zedu
