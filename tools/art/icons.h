#pragma once
// The campaign's choice icons: one bold pictogram each, centred on a transparent 256-unit
// square with an ink outline, so that it reads on a cream button at 150 px.
#include <string>
#include <vector>

#include "art/canvas.h"

namespace zedu::art {

inline constexpr int kIconSize = 256;

struct IconArt {
    const char* id;
    void (*paint)(Canvas&);
};
const std::vector<IconArt>& CampaignIcons();

}  // namespace zedu::art
