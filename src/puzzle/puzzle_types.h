#pragma once

namespace zedu {

// The puzzle's component types, made nameable by content and the store; called once at start-up.
void RegisterPuzzleTypes();

}  // namespace zedu
