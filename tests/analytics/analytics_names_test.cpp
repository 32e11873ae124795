#include <gtest/gtest.h>

#include "analytics/feature_ad_status.h"
#include "analytics/ml_event_type.h"
#include "analytics/user_properties.h"

namespace zedu::Analytics {
namespace {

// The names on the wire come from one table per enum; a value the table lacks (a damaged
// number) reads as the event's fallback, never as an empty or foreign name.
TEST(AnalyticsNames, EachValueHasItsWireNameAndAnUnlistedOneItsFallback) {
    using Action = Feature_AD_STATUS::ACTION_NAME;
    EXPECT_EQ(Feature_AD_STATUS::Name(Action::_force_ads), "_force_ads");
    EXPECT_EQ(Feature_AD_STATUS::Name(Action::_), "_");
    EXPECT_EQ(Feature_AD_STATUS::Name(static_cast<Action>(42)), "NONE");
    EXPECT_EQ(Feature_AD_STATUS::Name(Feature_AD_STATUS::STATUS_INTERNET::_no), "_no");
    EXPECT_EQ(USER_PROPERTIES::Name(USER_PROPERTIES_TYPE::time_play), "time_play");
    EXPECT_EQ(USER_PROPERTIES::Name(static_cast<USER_PROPERTIES_TYPE>(42)), "unlock_level");
    EXPECT_EQ(Name(ML_EVENT_TYPE::fs_force_ad_success_9_s1), "fs_force_ad_success_9_s1");
    EXPECT_EQ(Name(static_cast<ML_EVENT_TYPE>(-1)), "EventName");
}

}  // namespace
}  // namespace zedu::Analytics
