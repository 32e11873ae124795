/*
 * Registers DataAnalytics under the text name its saved record also uses.
 */
#include "analytics/analytics_types.h"

#include "analytics/data_analytics.h"
#include "core/data_save.h"

namespace zedu {

void RegisterAnalyticsTypes() {
    RegisterRecord<DataAnalytics>("DataAnalytics");
}

}  // namespace zedu
