#pragma once
// Lower case of the letters A to Z (the program keeps the C library's own locale): for keys,
// names and words compared without regard to case.
#include <cctype>
#include <string>
#include <string_view>

namespace zedu {

inline std::string AsciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace zedu
