#pragma once
// The campaign's places as parallax layers for the portrait screen. Every layer is designed
// at 1080 x 1920 (the canvas) and its width repeats seamlessly, so a scrolling background can move it
// sideways and jump back. The friends stand on the ground line; the top tenth and the
// bottom quarter stay calm for the stage nodes, the choice bar and the captions.
#include <vector>

#include "art/canvas.h"

namespace zedu::art {

inline constexpr int kPlaceWidth = 1080;
inline constexpr int kPlaceHeight = 1920;
inline constexpr float kGroundLine = 1190;  // where the friends' feet are, from the top
// The layers are written at the size the 540 x 960 view draws them, half the design's, and
// say so beside them (50 pixels to a unit), so they cost a quarter and look the same.
inline constexpr float kPlaceScale = 0.5f;
inline constexpr int kPlacePixelsPerUnit = 50;

enum class PlaceLayer { Sky, Far, Near, Ground };
inline constexpr int kPlaceLayerCount = 4;
// The layer's file name without ".png": Sky, Far, Near, Ground.
const char* PlaceLayerName(PlaceLayer layer);

struct PlaceArt {
    const char* id;
    void (*paint)(Canvas&, PlaceLayer);
};
const std::vector<PlaceArt>& CampaignPlaces();

}  // namespace zedu::art
