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
    int width, height;  // the design, in screen pixels at scale 1
    void (*paint)(Canvas&);
};
// Room round a prop's design at the sides and the top, so outlines and glows near its
// edge stay in the picture; the bottom edge is the design's own, where it stands.
inline constexpr int kPropMargin = 24;
// The canvas for a prop's picture: (width + 2 margins) x (height + 1 margin) design units.
Canvas PropCanvas(const PropArt& prop, float scale = 1);
const std::vector<PropArt>& CampaignProps();

}  // namespace zedu::art
