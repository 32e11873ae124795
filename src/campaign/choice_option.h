#pragma once
// One option as the HUD shows it: the choice's icon and what a tap on it starts.
#include <utility>
#include <vector>

#include "platform/callback.h"
#include "platform/gfx/sprite.h"

namespace zedu {

using ChoiceOption = std::pair<SpritePtr, Action>;
using ChoiceOptionList = std::vector<ChoiceOption>;

}  // namespace zedu
