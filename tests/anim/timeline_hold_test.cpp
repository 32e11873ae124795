// Hold tracks: a picture in a skeleton's slot while a clip is under the play head.
#include <gtest/gtest.h>

#include "anim/timeline_fixture.h"
#include "platform/anim/skeleton_animation.h"
#include "support/skeleton_fixture.h"

namespace zedu {
namespace {

using TimelineHoldLines = std::vector<std::string>;

// A friend with an empty item slot behind its hand, and a hand slot that shows a picture in
// the setup pose.
constexpr const char* kFriend = R"({
    "bones": [{"name": "root"}, {"name": "hand_right", "parent": "root", "x": 40, "y": 100}],
    "slots": [{"name": "Item_Right", "bone": "hand_right"},
              {"name": "Hand_Right", "bone": "hand_right", "attachment": "hand"}],
    "attachments": {"Hand_Right": {"hand": {"path": "red", "width": 20, "height": 20}}},
    "animations": {"idle": {"bones": {"hand_right": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}}}}})";

// Adds an object with a real skeleton below the level, where the hold tracks look up their target
// "Duzozi". FakeActor has no slots, so it can't stand in here.
struct HoldScene : test::TimelineScene {
    SkeletonAnimation* friendSkeleton = nullptr;
    HoldScene() {
        GameObject* go = t.scene().CreateGameObject("Duzozi", level->transform());
        friendSkeleton = go->AddComponent<SkeletonAnimation>();
        friendSkeleton->SetSkeletonData(test::ParseSkeleton(kFriend));
        friendSkeleton->animationName = "idle";
        // The base constructor's step ran before this object existed, so it gets a step of its own
        // before a test looks at its slots.
        t.Step();
    }
    // Gives what the slot shows at this moment, null when it is empty. The slot name must be one
    // from kFriend, since the result of FindSlot is used unchecked.
    const RegionAttachment* Held(const char* slot = "Item_Right") {
        return friendSkeleton->skeleton()->FindSlot(slot)->attachment();
    }
    // Shows the state at an exact time without playing: SetTime moves the play head and Evaluate
    // applies the tracks. No frames run, so clip edges can be hit exactly. The test must set
    // playableAsset first.
    void At(double time) {
        player->SetTime(time);
        player->Evaluate();
    }
};

// The key from 1 to 2 s at its own size, the trumpet from 2.5 s to the end, smaller and turned.
constexpr const char* kAsset = R"({"duration": 3.0, "tracks": [
    {"type": "hold", "target": "Duzozi", "slot": "Item_Right", "clips": [
        {"start": 2.5, "end": 3.0, "picture": "Campaign/Icons/trumpet", "width": 150, "height": 120,
         "x": 5, "y": -30, "rotation": 90},
        {"start": 1.0, "end": 2.0, "picture": "Campaign/Icons/key"}]}]})";

// Plays through kAsset and samples the slot inside and outside both clips. The asset lists the
// trumpet before the key, so this also shows that the order of clips in the file doesn't matter.
TEST(TimelineHold, TheSlotShowsThePictureOnlyWhileAClipIsUnderThePlayHead) {
    HoldScene s;
    auto asset = test::ParseTimeline(kAsset);
    ASSERT_TRUE(asset);
    s.player->Play(asset);
    // The play head is at 0 and the first clip starts at 1.0.
    EXPECT_EQ(s.Held(), nullptr);
    s.t.RunFor(1.5f);
    ASSERT_NE(s.Held(), nullptr);
    EXPECT_EQ(s.Held()->name, "Campaign/Icons/key");
    EXPECT_FLOAT_EQ(s.Held()->width, 256);  // the picture's own size by default
    EXPECT_FLOAT_EQ(s.Held()->height, 256);
    // Drawn: behind the hand, on the hand's bone.
    auto draws = s.friendSkeleton->DrawItems();
    // One item for the held picture and one for the hand. Item_Right comes first in the skeleton's
    // slot list, so its picture is drawn first and ends up behind.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].sprite, s.Held()->sprite.get());
    EXPECT_FLOAT_EQ(draws[0].width, 256);
    s.t.RunFor(0.8f);  // 2.3 s: between the clips
    EXPECT_EQ(s.Held(), nullptr);
    // The neighbouring slot on the same bone must keep its setup picture when the item is taken
    // away.
    EXPECT_NE(s.Held("Hand_Right"), nullptr);
    s.t.RunFor(0.5f);  // 2.8 s
    ASSERT_NE(s.Held(), nullptr);
    EXPECT_EQ(s.Held()->name, "Campaign/Icons/trumpet");
    EXPECT_FLOAT_EQ(s.Held()->width, 150);
    EXPECT_FLOAT_EQ(s.Held()->height, 120);
    EXPECT_FLOAT_EQ(s.Held()->y, -30);
    EXPECT_FLOAT_EQ(s.Held()->rotation, 90);
    // 2.8 + 0.5 = 3.3 s is past the duration of 3.0. The trumpet's clip ends exactly at the
    // duration, so it is what the end state holds.
    s.t.RunFor(0.5f);  // past the end: the play stopped, the end state stays
    EXPECT_FALSE(s.player->isPlaying());
    ASSERT_NE(s.Held(), nullptr);
    EXPECT_EQ(s.Held()->name, "Campaign/Icons/trumpet");
}

TEST(TimelineHold, AJumpShowsWhatIsHeldAtTheTimeJumpedTo) {
    HoldScene s;
    auto asset = test::ParseTimeline(kAsset);
    ASSERT_TRUE(asset);
    s.player->playableAsset = asset;
    const struct {
        double time;
        const char* picture;  // null: nothing held
    } cases[] = {{1.5, "Campaign/Icons/key"}, {0.2, nullptr}, {2.7, "Campaign/Icons/trumpet"},
                 {1.0, "Campaign/Icons/key"}, {2.0, nullptr}, {3.0, "Campaign/Icons/trumpet"}, {0, nullptr}};
    for (const auto& c : cases) {
        s.At(c.time);
        if (!c.picture) {
            EXPECT_EQ(s.Held(), nullptr) << c.time;
        } else {
            // ASSERT, not EXPECT, because the next line reads through the pointer.
            ASSERT_NE(s.Held(), nullptr) << c.time;
            EXPECT_EQ(s.Held()->name, c.picture) << c.time;
        }
        EXPECT_NE(s.Held("Hand_Right"), nullptr) << "the hand is never touched";
    }
}

// Giving a slot back means restoring what the setup pose had there, not emptying it. For
// Item_Right the two look the same, so this test uses the hand's slot.
TEST(TimelineHold, ASlotWithASetupPictureGetsItBackOutsideTheClips) {
    HoldScene s;
    const RegionAttachment* hand = s.Held("Hand_Right");
    // Without this check the last comparison could pass with null on both sides.
    ASSERT_NE(hand, nullptr);
    auto asset = test::ParseTimeline(R"({"duration": 2.0, "tracks": [
        {"type": "hold", "target": "Duzozi", "slot": "Hand_Right", "clips": [
            {"start": 0.5, "end": 1.0, "picture": "Campaign/Icons/key", "width": 30, "height": 30}]}]})");
    s.player->playableAsset = asset;
    s.At(0.7);
    EXPECT_EQ(s.Held("Hand_Right")->name, "Campaign/Icons/key");
    s.At(1.5);
    // Compares pointers: the very attachment from before must be back, not one that merely looks
    // like it.
    EXPECT_EQ(s.Held("Hand_Right"), hand);
}

// The other asset has no tracks, so nothing in it could clear the slot: the change of asset itself
// has to do it.
TEST(TimelineHold, PlayingAnotherAssetGivesBackTheSlotAndAReviveShowsTheEnd) {
    HoldScene s;
    auto asset = test::ParseTimeline(kAsset);
    auto other = test::ParseTimeline(R"({"duration": 1.0, "tracks": []})");
    ASSERT_TRUE(asset && other);
    s.player->Play(asset);
    s.t.RunFor(1.5f);
    ASSERT_NE(s.Held(), nullptr);
    s.player->Play(other);
    // No step has run since Play, so the slot must be given back inside that call.
    EXPECT_EQ(s.Held(), nullptr);
    // A revive: the end of the clip, then play.
    s.player->SetTime(asset->duration);
    s.player->Play(asset);
    ASSERT_NE(s.Held(), nullptr);
    EXPECT_EQ(s.Held()->name, "Campaign/Icons/trumpet");
}

TEST(TimelineHold, LoopsPutThePictureInAndTakeItOutEveryLap) {
    HoldScene s;
    auto asset = test::ParseTimeline(R"({"duration": 1.0, "tracks": [
        {"type": "hold", "target": "Duzozi", "slot": "Item_Right", "clips": [
            {"start": 0.25, "end": 0.75, "picture": "Campaign/Icons/key"}]}]})");
    s.player->Play(asset, WrapMode::Loop);
    // 180 steps over three laps of 1 s are 60 steps a lap. The clip covers 0.25 to 0.75, half of
    // each, so 30 a lap and 90 in all; the tolerance of 3 leaves room for one frame a lap at the
    // clip's edges.
    int shown = 0, empty = 0;
    for (int i = 0; i < 180; ++i) {  // three laps
        s.t.Step();
        (s.Held() ? shown : empty)++;
    }
    EXPECT_NEAR(shown, 90, 3);
    EXPECT_NEAR(empty, 90, 3);
}

// Each case is a single track, wrapped below in a 6 s timeline, so its pointer starts with
// /tracks/0. The lists are compared whole and in order: the loader must go on after the first
// problem, report the track's own members before its clips, and return no asset.
TEST(TimelineHold, TheLoaderNamesFilePointerAndProblem) {
    const std::string f = "Campaign/Level12.json: /tracks/0";
    const struct {
        const char* json;
        TimelineHoldLines errors;
    } cases[] = {
        {R"({"type": "hold", "target": "Duzozi", "slot": "Item_Right", "clips": [
              {"start": 0, "end": 1, "picture": "Campaign/Icons/noSuchThing"}]})",
         {f + "/clips/0/picture: no picture \"Campaign/Icons/noSuchThing\""}},
        {R"({"type": "hold", "target": "Duzozi", "slot": "Item_Right", "hand": "left", "clips": [
              {"start": 0, "end": 1, "picture": "Campaign/Icons/key", "size": 3}]})",
         {f + "/hand: unknown member", f + "/clips/0/size: unknown member"}},
        {R"({"type": "hold", "target": "Duzozi", "clips": [
              {"start": 1, "end": 0.5, "picture": "Campaign/Icons/key", "width": 0, "x": "left"}]})",
         {f + "/slot: missing", f + "/clips/0/end: must be after the start (1)", f + "/clips/0/width: must be more than 0",
          f + "/clips/0/x: must be a number"}},
        {R"({"type": "hold", "target": "Duzozi", "slot": "Item_Right", "clips": [{"start": 0, "end": 9}]})",
         {f + "/clips/0/end: 9 is past the end of the timeline (6)", f + "/clips/0/picture: missing"}},
    };
    for (const auto& c : cases) {
        // ParseTimeline would turn these expected errors into test failures, so the loader is
        // called directly.
        TimelineHoldLines errors;
        auto doc = nlohmann::ordered_json::parse(std::string(R"({"duration": 6, "tracks": [)") + c.json + "]}");
        EXPECT_EQ(TimelineAsset::FromJson(doc, "Campaign/Level12.json", "", errors), nullptr) << c.json;
        EXPECT_EQ(errors, c.errors) << c.json;
    }
}

// Whether a target or slot exists depends on the level, so such an asset loads without errors and
// the problems appear once Check is given the level's transform. "Zedu" exists but carries a
// FakeActor, the second track names a slot kFriend lacks, and the third is right and must add no
// message.
TEST(TimelineHold, CheckNamesATargetWithoutASkeletonAndAnUnknownSlot) {
    HoldScene s;
    auto asset = test::ParseTimeline(R"({"duration": 2.0, "tracks": [
        {"type": "hold", "target": "Zedu", "slot": "Item_Right", "clips": [{"start": 0, "end": 1, "picture": "Campaign/Icons/key"}]},
        {"type": "hold", "target": "Duzozi", "slot": "Item_Left", "clips": [{"start": 0, "end": 1, "picture": "Campaign/Icons/key"}]},
        {"type": "hold", "target": "Duzozi", "slot": "Item_Right", "clips": [{"start": 0, "end": 1, "picture": "Campaign/Icons/key"}]}]})");
    ASSERT_TRUE(asset);
    TimelineHoldLines problems;
    asset->Check(s.level->transform(), problems);
    EXPECT_EQ(problems, (TimelineHoldLines{"test.json: /tracks/0/target: \"Zedu\" has no skeleton to hold a picture",
                               "test.json: /tracks/1/slot: the skeleton of \"Duzozi\" (fixture) has no slot \"Item_Left\""}));
    // Three clips use the same picture, but it is collected once.
    EXPECT_EQ(asset->Collect().pictures, TimelineHoldLines{"Campaign/Icons/key"});
}

}  // namespace
}  // namespace zedu
