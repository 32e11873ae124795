// Skeleton data: a document is refused with a message, or every animation it names can be
// played and posed.
#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "platform/gfx/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    auto doc = nlohmann::ordered_json::parse(fuzz::Text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    static SpritePtr picture = Sprite::FromTexture(std::make_shared<Texture>(4, 4));
    std::string error;
    auto skeletonData = SkeletonData::Parse(doc, "fuzz.json", [](const std::string&) { return picture; }, error);
    if (!skeletonData) {
        if (error.empty()) fuzz::Broken();
        return 0;
    }
    Skeleton skeleton(skeletonData);
    AnimationState state(skeletonData);
    for (const std::string& name : skeletonData->AnimationNames()) {
        if (!state.SetAnimation(0, name, true)) fuzz::Broken();  // a listed animation that cannot play
        for (int i = 0; i < 3; ++i) {
            state.Update(0.4f);
            state.Apply(skeleton);
            skeleton.UpdateWorldTransform();
        }
    }
    return 0;
}
