#pragma once
// Names of an enum's values, for content that writes them as text:
//
//   template <> struct EnumNames<TextAlign> {
//       static constexpr std::pair<TextAlign, const char*> kNames[] = {{TextAlign::Left, "Left"}, ...};
//   };
#include <string_view>
#include <utility>

namespace zedu {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires { EnumNames<E>::kNames; };

// The name of `value`, or `fallback` for a value the list does not name.
template <NamedEnum E>
constexpr std::string_view EnumName(E value, std::string_view fallback = {}) {
    for (const auto& [v, name] : EnumNames<E>::kNames)
        if (v == value) return name;
    return fallback;
}

}  // namespace zedu
