#pragma once
// One stage of a level: the lead-in clip (whose marker offers the choices) and the choices
// in authoring order.
#include <vector>

#include "campaign/choice_data.h"
#include "platform/anim/timeline_asset.h"

namespace zedu {

struct StageData {
    TimelineAssetPtr prepareAsset;
    std::vector<ChoiceData> listChoiceData;

    template <class V>
    void Fields(V& v) {
        v("prepareAsset", prepareAsset);
        v("listChoiceData", listChoiceData);
    }
};

}  // namespace zedu
