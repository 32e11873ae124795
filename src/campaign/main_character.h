#pragma once
// The character a level is about; the win panel shows that one.
#include <cstdint>

namespace zedu {

enum class MainCharacter : std::int32_t { Zedu = 0, Duzozi = 1 };

}  // namespace zedu
