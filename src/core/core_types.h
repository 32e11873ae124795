#pragma once

namespace zedu {

// The core's record types, made nameable by content and the store; called once at start-up.
void RegisterCoreTypes();

}  // namespace zedu
