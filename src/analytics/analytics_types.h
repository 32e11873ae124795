#pragma once

namespace zedu {

// The analytics' record types, made nameable by content and the store; called once at start-up.
void RegisterAnalyticsTypes();

}  // namespace zedu
