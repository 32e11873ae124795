#pragma once
#include <string>
#include <string_view>

namespace zedu {

// A member name as one token of a JSON pointer (RFC 6901), appended to `out`: '~' is written
// "~0" and '/' "~1", so a name holding either still points at that one member.
inline void AppendEscapedToken(std::string& out, std::string_view name) {
    for (char c : name) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
}

inline std::string PointerToken(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    AppendEscapedToken(out, name);
    return out;
}

// `pointer` + "/" + the member name as a token, written in place.
inline void AppendPointerToken(std::string& pointer, std::string_view name) {
    pointer += '/';
    AppendEscapedToken(pointer, name);
}

}  // namespace zedu
