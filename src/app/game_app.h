#pragma once
// The executable: options, the prefs sub-command, headless and windowed runs.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zedu {

struct AppOptions {
    bool headless = false;
    std::string dataDir;
    std::string contentDir;  // another content folder (an author's changed copy); empty: the built-in one
    float dt = 1.0f / 60.0f;
    double seconds = -1;
    std::string script;
    std::optional<std::uint32_t> seed;
    bool dumpPrefs = false;
    bool demo = false;  // headless demo with screenshots (no display available)
    bool autoplay = false;  // the bot plays the campaign
    int autoplayLevels = -1;  // levels it wins; < 0: to the end
    double mistakes = 0;      // its chance of a wrong pick
    bool perf = false;        // the frame-time report, once a second
};

int RunApp(int argc, char** argv);

}  // namespace zedu
