/*
 * Turns the arguments into LevelCheckOptions and a file list, passes the levels to LevelCheck and
 * prints what was gathered. Loading the lexicon, reading the files and checking the levels share
 * one list of problems, and a single entry in it makes the exit status 1. The options only point
 * at the lexicon and the tally, so both are locals that outlive the checks.
 */
#include "app/level_check_command.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "campaign/level_check.h"
#include "campaign/lexicon.h"
#include "platform/app/engine.h"
#include "platform/base/application.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_image_codec.h"

namespace zedu {

int RunLevelCheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    LevelCheckOptions options;
    options.staging = kLevelCheckStagingByDefault;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (a == "--staging") {
            options.contract = false;
            options.staging = true;
        } else if (!a.empty() && a[0] == '-') {
            err << "zedu levelcheck: unknown option " << a << " (usage: zedu levelcheck [--staging] [FILE...])\n";
            // Status 2 keeps wrong use apart from 1, problems found; no level has been checked
            // yet.
            return 2;
        } else {
            files.push_back(a);
        }
    }
    // A scene to build the levels in; pictures are read as the game reads them.
    static SdlImageCodec codec;
    // The codec is static because its address is handed over and must stay valid after this
    // function returns. One that is already installed is kept.
    if (!ImageCodec::Get()) ImageCodec::Install(&codec);
    Engine engine;
    std::vector<std::string> problems;
    // The staging check's words, read once for every level.
    std::optional<Lexicon> lexicon;
    if (options.staging) {
        lexicon = Lexicon::Load(problems);
        // Without the words the staging check is switched off, and with it the tally and its
        // summary.
        if (lexicon) options.lexicon = &*lexicon;
        else options.staging = false;
    }
    StagingTally tally;
    if (options.staging) options.tally = &tally;
    int checked = 0;
    if (files.empty()) {
        checked = LevelCheck::Shipped(problems, options);
    } else {
        for (const std::string& file : files) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                // An unreadable file counts as a problem but does not stop the run: the files
                // after it are still checked, and it is left out of `checked`.
                problems.push_back(file + ": /: cannot be read");
                continue;
            }
            std::ostringstream text;
            text << in.rdbuf();
            LevelCheck::Document(file, "", text.str(), problems, options);
            Resources::ClearCache();
            ++checked;
        }
    }
    for (const std::string& p : problems) out << p << "\n";
    if (options.staging && (tally.captions > 0 || tally.clips > 0)) {
        // How far the staging is, for authors; the problems above stay one a line on their own.
        err << "levelcheck: staging: " << tally.captionsShown << " of " << tally.captions
            << " captions show what they name, " << tally.clipsShown << " of " << tally.clips
            << " choice clips show their card's item\n";
    }
    if (!problems.empty()) return 1;
    out << "levelcheck: " << checked << (checked == 1 ? " level" : " levels") << ", no problems\n";
    return 0;
}

}  // namespace zedu
