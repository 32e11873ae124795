#pragma once
// `zedu prefs list | get KEY | set KEY VALUE | delete KEY`: reads and edits the preference
// store in the data folder without starting the game.
#include <ostream>
#include <string>
#include <vector>

namespace zedu {

// `args` are the words after `prefs`. Returns the exit status: 0 done, 1 the entry is missing
// or the store cannot be used, 2 wrong use (one line on `err`, the store is not opened).
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                    std::ostream& err);

}  // namespace zedu
