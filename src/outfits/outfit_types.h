#pragma once

namespace zedu {

// The outfits' component types, made nameable by content and the store; called once at start-up.
void RegisterOutfitTypes();

}  // namespace zedu
