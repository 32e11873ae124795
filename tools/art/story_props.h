#pragma once
// More of the campaign's scene props: the snow, camp, hedgerow and night-sky things the later
// levels stage. Drawn like the rest (props.h), each standing on its bottom edge.
#include <vector>

#include "art/props.h"

namespace zedu::art {

// Appends these props to `list` (CampaignProps() gathers them with its own).
void AddStoryProps(std::vector<PropArt>& list);

}  // namespace zedu::art
