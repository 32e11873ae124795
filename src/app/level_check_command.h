#pragma once
// `zedu levelcheck [FILE...]`: checks level documents (every shipped level when no file is
// named) without starting the game. One line per problem on `out`; the exit status is 1
// when there is any, 0 with a one-line summary when there is none.
#include <ostream>
#include <string>
#include <vector>

namespace zedu {

int RunLevelCheckCommand(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

}  // namespace zedu
