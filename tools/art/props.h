#pragma once
// The campaign's scene props: objects and side characters standing in a level's scene.
// Each is a transparent picture sized to its object on the 1080 x 1920 screen (the two
// friends stand about 420 px tall), drawn standing on its bottom edge: the pivot is the
// bottom centre.
#include <vector>

#include "art/canvas.h"

namespace zedu::art {

struct PropArt {
    const char* id;
    int width, height;
    void (*paint)(Canvas&);
};
const std::vector<PropArt>& CampaignProps();

}  // namespace zedu::art
