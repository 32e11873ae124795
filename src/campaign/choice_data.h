#pragma once
// One choice of a stage: the icon on its button and the clip its pick plays. The clip
// carries the result marker (next stage or game over).
#include "platform/anim/timeline_asset.h"
#include "platform/gfx/sprite.h"

namespace zedu {

struct ChoiceData {
    SpritePtr iconChoice;
    TimelineAssetPtr choiceAsset;

    template <class V>
    void Fields(V& v) {
        v("iconChoice", iconChoice);
        v("choiceAsset", choiceAsset);
    }
};

}  // namespace zedu
