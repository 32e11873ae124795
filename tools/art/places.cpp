#include "art/places.h"

#include <cmath>

#include "art/level_kit.h"

namespace zedu::art {

const char* PlaceLayerName(PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky: return "Sky";
        case PlaceLayer::Far: return "Far";
        case PlaceLayer::Near: return "Near";
        case PlaceLayer::Ground: return "Ground";
    }
    return "Sky";
}

namespace {

using namespace kit;

}  // namespace

const std::vector<PlaceArt>& CampaignPlaces() {
    static const std::vector<PlaceArt> places = {};
    return places;
}

}  // namespace zedu::art
