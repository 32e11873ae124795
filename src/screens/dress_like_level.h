#pragma once
// A panel's picture of a character wears what the loaded level showed that character in:
// the outfits the level put on (and the head under a hat), not the skeleton's defaults.
namespace zedu {

class SkeletonPlayer;

// Dresses `view` like the level's skeleton of the same data (the dressed one first); a
// character the level does not show, or no level, leaves it as it is.
void DressLikeLevel(SkeletonPlayer* view);

}  // namespace zedu
