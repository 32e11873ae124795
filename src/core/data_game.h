#pragma once
// Game progress, settings, outfits, the ad currency and puzzle results.
#include <cstdint>
#include <string>
#include <vector>

#include "core/data_save.h"

namespace zedu {

class DataGame : public DataSave {
public:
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

    template <class V>
    void Fields(V& v) {
        v("rateUs", rateUs);
        v("firstOpen", firstOpen);
        v("audioEnable", audioEnable);
        v("vibrateEnable", vibrateEnable);
        v("adCurrency", adCurrency);
        v("levelHighest", levelHighest);
        v("skinHead", skinHead);
        v("skinShirt", skinShirt);
        v("skinPant", skinPant);
        v("skinUnlocked", skinUnlocked);
        v("listPuzzleData", listPuzzleData);
    }
};

}  // namespace zedu
