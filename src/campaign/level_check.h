#pragma once
// Checks of a level document beyond what loading it checks: the contract the stage engine
// relies on (stages, choices, one choice marker per lead-in, one result marker per choice
// clip, a right choice in every stage) and everything the level names outside itself
// (pictures, skeletons and their animations, object paths, sound ids, marker names).
// Every problem is one line, `file: /json/pointer: problem`, the same words the game logs.
// Apart from these, on request, the staging check: whether the clips show what they tell.
#include <string>
#include <vector>

namespace zedu {

class Lexicon;
class LevelManager;
class Transform;

// How much of what the clips tell the staging check found shown, for a summary.
struct StagingTally {
    int captions = 0;       // captions that name a thing...
    int captionsShown = 0;  // ...and show everything they name
    int clips = 0;          // choice clips with a card's item...
    int clipsShown = 0;     // ...that show it
};

struct LevelCheckOptions {
    // What loading checks is always told: a document that does not load cannot be checked.
    // Beyond that: the stage contract and everything the level names outside itself...
    bool contract = true;
    // ...and the staging: each clip is played on the level's camera, and every thing a caption
    // names (by the lexicon's words) must be on stage for at least half of the caption, every
    // choice clip must show its card's item for at least half of the clip. On stage: at least
    // half of its rectangle lies between the caption strip and the cards (kStageTop to
    // kStageBottom of the 1080 x 1920 view).
    bool staging = false;
    // The words of the staging check; none: the campaign's lexicon, read for the document.
    const Lexicon* lexicon = nullptr;
    // Counted into when given.
    StagingTally* tally = nullptr;
};

class LevelCheck {
public:
    // The stage band in pixels from the top of the 1080 x 1920 view, and how often a clip is
    // looked at (seconds).
    static constexpr int kStageTop = 550;
    static constexpr int kStageBottom = 1370;
    static constexpr double kSampleStep = 0.1;

    // A document's text, as the game would build it; `path` is its resource path
    // ("Campaign/Level3") or empty for a file outside content/, which `file` then names.
    static void Document(const std::string& file, const std::string& path, const std::string& text,
                         std::vector<std::string>& problems, const LevelCheckOptions& options = {});
    // The stage contract of a built level. `pointer` is the LevelManager's in its document.
    static void Contract(const LevelManager& level, const std::string& file, const std::string& pointer,
                         std::vector<std::string>& problems);
    // Every shipped level, Level1 to Level43; the count of documents checked.
    static int Shipped(std::vector<std::string>& problems, const LevelCheckOptions& options = {});
};

}  // namespace zedu
