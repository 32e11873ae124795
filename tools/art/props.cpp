#include "art/props.h"

#include <cmath>

#include "art/level_kit.h"

namespace zedu::art {
namespace {

using namespace kit;

}  // namespace

const std::vector<PropArt>& CampaignProps() {
    static const std::vector<PropArt> props = {};
    return props;
}

}  // namespace zedu::art
