#pragma once
// Game progress, settings, outfits, the ad currency and puzzle results.
#include <cstdint>
#include <string>
#include <vector>

#include "core/data_save.h"

namespace zedu {

class DataGame : public DataSave {
public:
    static constexpr std::int32_t kLevelCount = 43;  // campaign levels, numbered from 1

    bool rateUs = false;
    bool firstOpen = true;
    bool audioEnable = true;
    bool vibrateEnable = true;
    std::int32_t adCurrency = 0;
    std::uint8_t levelHighest = 1;
    std::string skinHead = "skin.head.01";
    std::string skinShirt = "skin.shirt.01";
    std::string skinPant = "skin.pant.01";
    std::vector<std::string> skinUnlocked{"skin.head.01", "skin.shirt.01", "skin.pant.01"};
    // Index = puzzle level - 1; -1 marks a level not yet unlocked.
    std::vector<std::int32_t> listPuzzleData;
    // The music's and the effects' volumes in percent, under the sound switch; a document
    // from before they existed plays both at full volume.
    std::int32_t musicVolume = 100;
    std::int32_t soundVolume = 100;
    // The desktop window covers the screen (F11, Alt+Enter).
    bool fullscreen = false;

    template <class V>
    void Fields(V& v) {
        v("rateUs", rateUs);
        v("firstOpen", firstOpen);
        v("audioEnable", audioEnable);
        v("vibrateEnable", vibrateEnable);
        v("adCurrency", adCurrency, StoredRange{.lo = 0});
        v("levelHighest", levelHighest, StoredRange{.lo = 1, .hi = kLevelCount});
        v("skinHead", skinHead);
        v("skinShirt", skinShirt);
        v("skinPant", skinPant);
        v("skinUnlocked", skinUnlocked);
        // A result that cannot be read becomes "no entry yet", so later levels keep theirs.
        v("listPuzzleData", listPuzzleData, StoredRange{.lo = -1, .standIn = -1});
        v("musicVolume", musicVolume, StoredRange{.lo = 0, .hi = 100});
        v("soundVolume", soundVolume, StoredRange{.lo = 0, .hi = 100});
        v("fullscreen", fullscreen);
    }

    // Once read: every owned id once, the default outfits owned, and a worn outfit that is not
    // owned replaced by the default of its kind.
    void Repair(RecordRepairs& repairs);
};

}  // namespace zedu
