#pragma once

namespace zedu {

// The screens' component types and the scenario words they answer, made nameable by content and the store; called once at start-up.
void RegisterScreenTypes();

}  // namespace zedu
