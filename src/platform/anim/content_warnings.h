#pragma once
// What the game finds wrong with content as it plays (an animation a skeleton lacks, a clip's
// target that is not there), in the level checker's words: `file: /json/pointer: problem`.
// Each line is logged once per run, however often the level is played again.
#include <string>

namespace zedu {

class ContentWarnings {
public:
    static void Tell(const std::string& line);

    // While one lives, nothing is told: the level checker builds and plays levels to collect
    // these problems itself, and the game must still tell them when it meets them.
    class Quiet {
    public:
        Quiet();
        ~Quiet();
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;
    };
};

}  // namespace zedu
