// The action clips the level stories play on Zedu and Duzozi, and the hand slots they hold
// things in, as the shipped skeletons have them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/res/resources.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

const char* kCharacters[] = {"Skeletons/Zedu", "Skeletons/Duzozi"};
const char* kLooping[] = {"idle", "climb", "carry", "push", "pull", "dig", "paddle", "blow",
                          "pour", "eat", "sleep", "wave", "ride"};

struct Pose {
    std::vector<Affine> bones;
    std::vector<const RegionAttachment*> shown;
};

Pose PoseAt(Skeleton& sk, const std::string& clip, float t) {
    AnimationState state(sk.dataPtr());
    EXPECT_TRUE(state.SetAnimation(0, clip, false)) << clip;
    state.Update(t);
    sk.SetToSetupPose();
    state.Apply(sk);
    sk.UpdateWorldTransform();
    Pose p;
    for (const Bone& b : sk.bones()) p.bones.push_back(b.world());
    for (const Slot& s : sk.slots()) p.shown.push_back(s.attachment());
    return p;
}

TEST(CharacterClips, ItemSlotsSitJustBehindTheHandsAndStartEmpty) {
    test::TestEngine t;
    for (const char* path : kCharacters) {
        SkeletonDataPtr data = Resources::LoadSkeleton(path);
        ASSERT_TRUE(data) << path;
        for (auto [item, hand, bone] : {std::tuple{"Item_Right", "Hand_Right", "hand_right"},
                                        std::tuple{"Item_Left", "Hand_Left", "hand_left"}}) {
            int slot = data->FindSlot(item), handSlot = data->FindSlot(hand);
            ASSERT_GE(slot, 0) << path << " " << item;
            EXPECT_EQ(slot, handSlot - 1) << path << " " << item;
            EXPECT_EQ(data->slots[slot].bone, data->FindBone(bone)) << path << " " << item;
            EXPECT_TRUE(data->slots[slot].attachment.empty()) << path << " " << item;
        }
    }
}

// A loop that ends where it starts plays on without a jump: every bone and every slot
// picture the same at the end of a pass as at its start.
TEST(CharacterClips, EveryLoopEndsInTheWayItStarts) {
    test::TestEngine t;
    for (const char* path : kCharacters) {
        SkeletonDataPtr data = Resources::LoadSkeleton(path);
        ASSERT_TRUE(data) << path;
        Skeleton sk(data);
        for (const char* clip : kLooping) {
            const SkeletonAnimationClip* anim = data->FindAnimation(clip);
            ASSERT_NE(anim, nullptr) << path << " " << clip;
            EXPECT_GT(anim->duration, 0.3f) << path << " " << clip;
            Pose start = PoseAt(sk, clip, 0), end = PoseAt(sk, clip, anim->duration);
            for (std::size_t b = 0; b < start.bones.size(); ++b) {
                const Affine &s = start.bones[b], &e = end.bones[b];
                float d = std::abs(s.a - e.a) + std::abs(s.b - e.b) + std::abs(s.c - e.c) + std::abs(s.d - e.d);
                EXPECT_LT(d, 1e-3f) << path << " " << clip << ": bone " << data->bones[b].name << " turns";
                EXPECT_LT(std::abs(s.tx - e.tx) + std::abs(s.ty - e.ty), 0.05f)
                    << path << " " << clip << ": bone " << data->bones[b].name << " moves";
            }
            for (std::size_t s = 0; s < start.shown.size(); ++s)
                EXPECT_EQ(start.shown[s], end.shown[s]) << path << " " << clip << ": slot " << data->slots[s].name;
            // It is a motion, not a still.
            Pose middle = PoseAt(sk, clip, anim->duration * 0.37f);
            float moved = 0;
            for (std::size_t b = 0; b < start.bones.size(); ++b)
                moved += std::abs(start.bones[b].tx - middle.bones[b].tx) + std::abs(start.bones[b].ty - middle.bones[b].ty);
            EXPECT_GT(moved, 5.0f) << path << " " << clip;
        }
    }
}

// The one-shot clips end in a held pose with the right hand where the gesture puts it,
// measured from the right shoulder in the skeleton's own space (facing +x).
TEST(CharacterClips, OneShotGesturesEndWithTheRightHandInPlace) {
    test::TestEngine t;
    struct Case {
        const char* clip;
        float minForward, minUp, maxUp;  // hand - shoulder
    };
    const Case cases[] = {
        {"holdOut", 60, -20, 20},  // straight forward at shoulder height
        {"point", 60, -20, 25},    // straight out, a little up
        {"throw", 30, 25, 80},     // flung forward and up
    };
    for (const char* path : kCharacters) {
        SkeletonDataPtr data = Resources::LoadSkeleton(path);
        ASSERT_TRUE(data) << path;
        Skeleton sk(data);
        for (const Case& c : cases) {
            const SkeletonAnimationClip* anim = data->FindAnimation(c.clip);
            ASSERT_NE(anim, nullptr) << path << " " << c.clip;
            PoseAt(sk, c.clip, anim->duration + 1);  // long after: held
            Vec2 shoulder = sk.FindBone("arm_right_upper")->worldPosition(), hand = sk.FindBone("hand_right")->worldPosition();
            EXPECT_GT(hand.x - shoulder.x, c.minForward) << path << " " << c.clip;
            EXPECT_GT(hand.y - shoulder.y, c.minUp) << path << " " << c.clip;
            EXPECT_LT(hand.y - shoulder.y, c.maxUp) << path << " " << c.clip;
            Vec2 rest = (PoseAt(sk, c.clip, 0), sk.FindBone("hand_right")->worldPosition());
            EXPECT_LT(rest.y, shoulder.y - 50) << path << " " << c.clip << " starts from the arm hanging down";
        }
    }
}

}  // namespace
}  // namespace zedu
