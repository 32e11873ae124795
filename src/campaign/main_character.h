#pragma once
// The character a level is about; the win panel shows that one.
#include <cstdint>
#include <utility>

#include "platform/enum_names.h"

namespace zedu {

enum class MainCharacter : std::int32_t { Zedu = 0, Duzozi = 1 };

template <>
struct EnumNames<MainCharacter> {
    static constexpr std::pair<MainCharacter, const char*> kNames[] = {{MainCharacter::Zedu, "Zedu"},
                                                                        {MainCharacter::Duzozi, "Duzozi"}};
};

}  // namespace zedu
