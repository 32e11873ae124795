#pragma once
// `zedu levelcheck [--staging] [FILE...]`: checks level documents (every shipped level when no
// file is named) without starting the game. One line per problem on `out`; the exit status is
// 1 when there is any, 0 with a one-line summary when there is none. With --staging only the
// staging check runs (what the clips show against what the captions name), for authors
// staging a level; without it, every check, the staging included.
#include <ostream>
#include <string>
#include <vector>

namespace zedu {

// Whether a plain `zedu levelcheck` also runs the staging check: the shipped levels keep to it.
inline constexpr bool kLevelCheckStagingByDefault = true;

int RunLevelCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace zedu
