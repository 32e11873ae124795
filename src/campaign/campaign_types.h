#pragma once

namespace zedu {

// The campaign's component types, made nameable by content and the store; called once at start-up.
void RegisterCampaignTypes();

}  // namespace zedu
