#pragma once
// `zedu prefs list | get KEY | set KEY VALUE | set KEY - | delete KEY`: reads and edits the
// preference store in the data folder without starting the game.
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

namespace zedu {

// `args` are the words after `prefs`. Returns the exit status: 0 done, 1 the entry is missing
// or the store cannot be used, 2 wrong use (one line on `err`, the store is not opened).
// `set KEY -` takes the value from `in` (one final newline dropped). Only `set` creates a
// store; the others find nothing in a folder without one.
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                    std::ostream& err, std::istream& in = std::cin);

// The usage lines, for `zedu --help` too.
extern const char* const kPrefsUsage;

// One entry as one line: key, a tab, the value, with control bytes written as escapes.
std::string PrefsEntryLine(const std::string& key, const std::string& value);

}  // namespace zedu
