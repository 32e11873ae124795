/*
 * Copies text into a message character by character, letting printable ASCII and well-formed UTF-8
 * through and writing other bytes as escapes. PrintableSequence says how many bytes can be copied,
 * Escape writes a byte that cannot, and Escaped loops over both for the two public functions.
 */
#include "platform/base/message_text.h"

#include <algorithm>

namespace zedu {
namespace {

// Length of the well-formed UTF-8 sequence at `s[i]` that is printable, or 0.
std::size_t PrintableSequence(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c >= 0x20 && c < 0x7f) return 1;
    // 0xc0 and 0xc1 could start only overlong forms and 0xf5 upwards would pass U+10FFFF, so they
    // get length 0, as do stray continuation bytes.
    std::size_t n = c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((b(k) & 0xc0) != 0x80) return 0;
    if (c == 0xc2 && b(1) < 0xa0) return 0;                 // C1 controls (U+0080..U+009F)
    if (c == 0xe0 && b(1) < 0xa0) return 0;                 // overlong
    if (c == 0xed && b(1) >= 0xa0) return 0;                // surrogates
    if (c == 0xf0 && b(1) < 0x90) return 0;                 // overlong
    if (c == 0xf4 && b(1) >= 0x90) return 0;                // past U+10FFFF
    return n;
}

void Escape(std::string& out, unsigned char c) {
    static const char* hex = "0123456789abcdef";
    switch (c) {
        case '\n': out += "\\n"; return;
        case '\t': out += "\\t"; return;
        case '\r': out += "\\r"; return;
        case '\0': out += "\\0"; return;
        default:
            out += "\\x";
            // High half first: 0x1b gives hex[1] and hex[11], written \x1b.
            out += hex[c >> 4];
            out += hex[c & 15];
    }
}

std::string Escaped(std::string_view text, bool quoted, std::size_t maxChars) {
    std::string out;
    // For npos the product wraps to just below the maximum, so text.size() is still the smaller.
    out.reserve(std::min<std::size_t>(text.size(), maxChars * 4) + 8);
    if (quoted) out += '"';
    std::size_t chars = 0, i = 0;
    while (i < text.size()) {
        // Tested only while text remains, so a text of exactly maxChars characters gets no
        // ellipsis.
        if (chars == maxChars) {
            out += "\xE2\x80\xA6";  // …
            break;
        }
        std::size_t n = PrintableSequence(text, i);
        if (n == 0) {
            Escape(out, static_cast<unsigned char>(text[i]));
            // Skips one byte, so reading resumes right after it: 0xc3 followed by 'A' gives \xc3
            // and then A.
            n = 1;
        } else if (quoted && n == 1 && (text[i] == '"' || text[i] == '\\')) {
            out += '\\';
            out += text[i];
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
        ++chars;
    }
    if (quoted) out += '"';
    return out;
}

}  // namespace

std::string Quoted(std::string_view text, std::size_t maxChars) { return Escaped(text, true, maxChars); }

std::string Printable(std::string_view text) { return Escaped(text, false, std::string_view::npos); }

}  // namespace zedu
