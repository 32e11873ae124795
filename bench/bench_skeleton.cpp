// Posing a skeleton: advance the animation state, apply the animation (with a curve on every
// key) and compute the world transforms. A 30-bone tree, and the shipped Duzozi.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/res/resources.h"
#include "support/skeleton_fixture.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Thirty bones in five limbs of six, each limb keyed in rotation, translation and scale.
SkeletonDataPtr ThirtyBones() {
    nlohmann::ordered_json doc;
    doc["bones"] = nlohmann::ordered_json::array();
    doc["bones"].push_back({{"name", "b0"}});
    nlohmann::ordered_json bones = nlohmann::ordered_json::object();
    const char* curves[] = {"linear", "easeInOut", "easeOut", "stepped"};
    for (int i = 1; i < 30; ++i) {
        std::string name = "b" + std::to_string(i);
        std::string parent = (i - 1) % 6 == 0 ? "b0" : "b" + std::to_string(i - 1);
        doc["bones"].push_back({{"name", name}, {"parent", parent}, {"x", 10}, {"y", 20}, {"rotation", 5 * i}});
        nlohmann::ordered_json rotate = nlohmann::ordered_json::array(), translate = rotate, scale = rotate;
        for (int k = 0; k <= 4; ++k) {
            float t = 0.25f * k;
            const char* c = curves[(i + k) % 4];
            rotate.push_back({{"time", t}, {"value", (k % 2) * 30 - 15}, {"curve", c}});
            translate.push_back({{"time", t}, {"x", k * 2}, {"y", -k}, {"curve", c}});
            scale.push_back({{"time", t}, {"x", 1 + 0.05f * k}, {"y", 1}, {"curve", "easeIn"}});
        }
        bones[name] = {{"rotate", rotate}, {"translate", translate}, {"scale", scale}};
    }
    doc["animations"]["move"]["bones"] = bones;
    std::string error;
    auto data = SkeletonData::Parse(doc, "bench.json", &test::FixturePicture, error);
    return data;
}

void Pose(benchmark::State& state, const SkeletonDataPtr& data, const char* animation) {
    if (!data) {
        state.SkipWithError("no skeleton data");
        return;
    }
    Skeleton sk(data);
    AnimationState anim(data);
    anim.SetAnimation(0, animation, true);
    for (auto _ : state) {
        anim.Update(1.0f / 60);
        anim.Apply(sk);
        sk.UpdateWorldTransform();
        benchmark::DoNotOptimize(sk.bones()[sk.bones().size() - 1].world());
    }
    state.counters["bones"] = static_cast<double>(sk.bones().size());
}

void BM_PoseThirtyBones(benchmark::State& state) { Pose(state, ThirtyBones(), "move"); }
BENCHMARK(BM_PoseThirtyBones)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PoseDuzoziWalk(benchmark::State& state) {
    test::TestEngine t;  // pictures decoded as in the game
    Pose(state, Resources::LoadSkeleton("Skeletons/Duzozi"), "walk");
}
BENCHMARK(BM_PoseDuzoziWalk)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zedu
