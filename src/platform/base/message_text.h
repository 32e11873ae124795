#pragma once
// Outside text (a script line, a key, a URL) inside our own messages. Whatever it holds, the
// message stays one readable line: control and escape bytes are written as escapes, so a line
// can neither drive the terminal nor be cut short by a NUL, and long text is cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace zedu {

// `text` in double quotes, with \n, \t, \r, \0, \", \\ and \xNN escapes for the bytes that are
// not printable (control bytes, DEL, the C1 controls and malformed UTF-8), cut after
// `maxChars` characters with "…".
std::string Quoted(std::string_view text, std::size_t maxChars = 120);
// The same escapes without quotes or cutting: for a whole message that is already ours.
std::string Printable(std::string_view text);

}  // namespace zedu
