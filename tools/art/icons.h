#pragma once
// The campaign's choice icons: one bold pictogram each, centred on a transparent 256-unit
// square with an ink outline, so that it reads on a cream button at 150 px.
#include <string>
#include <vector>

#include "art/canvas.h"

namespace zedu::art {

inline constexpr int kIconSize = 256;

// A canvas of `pixels` square framing an icon's 256-unit design with a small margin round
// it, so that outlines near the design's edge stay inside the picture.
Canvas IconCanvas(int pixels);

struct IconArt {
    const char* id;
    void (*paint)(Canvas&);
};
const std::vector<IconArt>& CampaignIcons();

}  // namespace zedu::art
