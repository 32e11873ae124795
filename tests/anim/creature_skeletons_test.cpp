// The campaign's supporting characters (content/Skeletons/Creatures/): each document loads
// through the engine's skeleton loader, has the clips its kind promises the level builder,
// and stands on its origin, so that a creature placed on the ground line stands on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

enum Kind : unsigned { kWalker = 0, kFlyer = 1, kSwimmer = 2, kPerson = 4, kSky = 8 };

struct Creature {
    const char* name;
    unsigned kind;
};

const Creature kCreatures[] = {
    {"Owl", kFlyer},        {"Duck", kFlyer | kSwimmer}, {"Duckling", kFlyer | kSwimmer}, {"Beaver", kWalker},
    {"Frog", kWalker},      {"Magpie", kFlyer},          {"Baker", kPerson},              {"Crab", kWalker},
    {"Dolphin", kSwimmer},  {"Mole", kWalker},           {"Goat", kWalker},               {"Hedgehog", kWalker},
    {"Tortoise", kWalker},  {"Crow", kFlyer},            {"Sun", kSky},                   {"Moon", kSky},
    {"Bird", kFlyer},       {"Seagull", kFlyer},         {"Fish", kSwimmer},              {"Dog", kWalker},
    {"Bee", kFlyer},        {"Bat", kFlyer},             {"Butterfly", kFlyer},           {"Farmer", kPerson},
    {"Keeper", kPerson},
};

std::vector<std::string> ClipsOf(unsigned kind) {
    std::vector<std::string> clips{"idle", "hop", "nod", "shake", "happy", "surprised", "sleep"};
    if (kind & kFlyer) clips.insert(clips.end(), {"flap", "fly"});
    if (kind & kSwimmer) clips.insert(clips.end(), {"swim", "leap"});
    if (kind & kPerson) clips.insert(clips.end(), {"talk", "wave"});
    return clips;
}

// The lowest and highest inked points of the pictures the skeleton shows now (skeleton
// units), from a grid of samples of each picture: a turned picture's corners are mostly
// empty, so its box would say too much.
void Extent(const Skeleton& sk, float& low, float& high) {
    std::vector<SkeletonDraw> draws;
    sk.CollectDraws(draws, Affine{}, Color{1, 1, 1, 1}, false);
    low = 1e9f;
    high = -1e9f;
    for (const SkeletonDraw& d : draws) {
        const Texture& tex = *d.sprite->texture;
        const int step = std::max(1, std::max(tex.width(), tex.height()) / 48);
        for (int y = 0; y < tex.height(); y += step)
            for (int x = 0; x < tex.width(); x += step) {
                if (tex.GetPixel(x, y).a < 128) continue;
                Vec2 local{((x + 0.5f) / tex.width() - 0.5f) * d.width, ((y + 0.5f) / tex.height() - 0.5f) * d.height};
                float py = d.transform.Apply(local).y;
                low = std::min(low, py);
                high = std::max(high, py);
            }
    }
}

TEST(CreatureSkeletons, EachLoadsWithItsKindsClipsAndStandsOnItsOrigin) {
    test::TestEngine t;
    for (const Creature& c : kCreatures) {
        SCOPED_TRACE(c.name);
        SkeletonDataPtr data = SkeletonData::Load(std::string("Skeletons/Creatures/") + c.name);
        ASSERT_TRUE(data);
        for (const std::string& clip : ClipsOf(c.kind)) EXPECT_TRUE(data->FindAnimation(clip)) << clip;
        EXPECT_EQ(data->bones.front().name, "root");

        Skeleton sk(data);
        sk.UpdateWorldTransform();
        float low = 0, high = 0;
        Extent(sk, low, high);
        // The feet (or the bottom) on y = 0, outline and all.
        EXPECT_GE(low, -3.f);
        EXPECT_LE(low, 10.f);
        EXPECT_GT(high, 80.f);  // nothing is drawn as a speck

        // No clip sinks the creature into the ground it stands on.
        for (const std::string& clip : ClipsOf(c.kind)) {
            const SkeletonAnimationClip* anim = data->FindAnimation(clip);
            if (!anim) continue;
            for (int step = 0; step <= 12; ++step) {
                AnimationState state(data);
                state.defaultMix = 0;
                state.SetAnimation(0, clip, false);
                state.Update(anim->duration * step / 12);
                sk.SetToSetupPose();
                state.Apply(sk);
                sk.UpdateWorldTransform();
                float lowNow = 0, highNow = 0;
                Extent(sk, lowNow, highNow);
                EXPECT_GE(lowNow, -0.08f * high) << clip << " at " << anim->duration * step / 12;
            }
        }
    }
}

}  // namespace
}  // namespace zedu
