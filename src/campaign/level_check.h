#pragma once
// Checks of a level document beyond what loading it checks: the contract the stage engine
// relies on (stages, choices, one choice marker per lead-in, one result marker per choice
// clip, a right choice in every stage) and everything the level names outside itself
// (pictures, skeletons and their animations, object paths, sound ids, marker names).
// Every problem is one line, `file: /json/pointer: problem`, the same words the game logs.
#include <string>
#include <vector>

namespace zedu {

class LevelManager;
class Transform;

class LevelCheck {
public:
    // A document's text, as the game would build it; `path` is its resource path
    // ("Campaign/Level3") or empty for a file outside content/, which `file` then names.
    static void Document(const std::string& file, const std::string& path, const std::string& text,
                         std::vector<std::string>& problems);
    // The stage contract of a built level. `pointer` is the LevelManager's in its document.
    static void Contract(const LevelManager& level, const std::string& file, const std::string& pointer,
                         std::vector<std::string>& problems);
    // Every shipped level, Level1 to Level43; the count of documents checked.
    static int Shipped(std::vector<std::string>& problems);
};

}  // namespace zedu
