#pragma once
// Names of an enum's values, for content that writes them as text:
//
//   template <> struct EnumNames<TextAlign> {
//       static constexpr std::pair<TextAlign, const char*> kNames[] = {{TextAlign::Left, "Left"}, ...};
//   };
#include <utility>

namespace zedu {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires { EnumNames<E>::kNames; };

}  // namespace zedu
