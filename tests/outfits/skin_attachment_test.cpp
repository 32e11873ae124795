// Dressing a skeleton's slots from outfits, on a small inline skeleton with every outfit
// slot (some authored empty), and the grey switch.
#include <gtest/gtest.h>

#include "outfits/head.h"
#include "outfits/pant.h"
#include "outfits/shirt.h"
#include "outfits/skeleton_grayscale.h"
#include "outfits/skin_attachment.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_view.h"
#include "platform/res/prefab.h"
#include "support/skeleton_fixture.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

using test::SolidPicture;

// All thirteen outfit slots but "Slot_Shoes_Right", plus the head.
SkeletonDataPtr FixtureSkeleton() {
    // Both strings grow in the same loop, so a slot and its attachment have the same name. Each
    // slot starts out showing "own", a 10 by 20 box at y 5, which the tests later use to tell
    // whether the authored placement survived.
    std::string slots, attachments;
    for (const char* name : SkinSlot::kAll) {
        // Leaving this slot out gives the pants one piece with nowhere to go, so dressing has to
        // cope with a slot the skeleton lacks.
        if (std::string(name) == SkinSlot::slot_Shoes_Right) continue;
        if (!slots.empty()) slots += ",", attachments += ",";
        slots += std::string("{\"name\":\"") + name + "\",\"bone\":\"root\",\"attachment\":\"own\"}";
        attachments += std::string("\"") + name + "\":{\"own\":{\"path\":\"white\",\"width\":10,\"height\":20,\"y\":5}}";
    }
    // The head has two attachments that differ only in width: "h", shown at first, is 30 wide and
    // "covered" is 31. That one unit is how a test tells which of them is showing.
    return test::ParseSkeleton(R"({"bones":[{"name":"root"}],"slots":[{"name":"Head","bone":"root","attachment":"h"},)" + slots +
                               R"(],"attachments":{"Head":{"h":{"path":"white","width":30,"height":30},"covered":{"path":"white","width":31,"height":30}},)" + attachments + "}}");
}

// Returns the sprite's address, so the tests compare identity and not looks. Null means either an
// empty slot or an attachment without a sprite. The slot has to exist, because the result of
// FindSlot is dereferenced unchecked.
const Sprite* Shown(Skeleton& sk, const char* slot) {
    const RegionAttachment* a = sk.FindSlot(slot)->attachment();
    return a ? a->sprite.get() : nullptr;
}

// One plain colour per outfit, with the same sprite in each of its pieces, so a single pointer
// shows which outfit dressed a slot. The hat and pantB share blue, but they go to different slots.
// The head called bare sets no hat.
struct Outfits {
    SpritePtr red = SolidPicture({255, 0, 0, 255}), green = SolidPicture({0, 255, 0, 255}), blue = SolidPicture({0, 0, 255, 255});
    Shirt shirt;
    Pant pantA, pantB;
    Head hat, bare;
    Outfits() {
        shirt.armLeftLower = shirt.armLeftUpper = shirt.armRightLower = shirt.armRightUpper = shirt.body = red;
        pantA.legLeftLower = pantA.legLeftUpper = pantA.legRightLower = pantA.legRightUpper = pantA.body = pantA.shoesLeft =
            pantA.shoesRight = green;
        pantB.legLeftLower = pantB.legLeftUpper = pantB.legRightLower = pantB.legRightUpper = pantB.body = pantB.shoesLeft =
            pantB.shoesRight = blue;
        hat.hat = blue;
    }
};

// Holds an engine and a character with the fixture skeleton and a SkinAttachment beside it. The
// two raw pointers refer to components of a scene object, so they are valid only while the engine
// member lives.
struct Dressed {
    test::TestEngine t;
    SkeletonAnimation* player = nullptr;
    SkinAttachment* attachment = nullptr;
    // Called without slots, the attachment still ends up with thirteen entries, which
    // EachSlotDrawsWithItsEntrysOwnMaterial asserts. A test passes its own list to disable an
    // entry or leave one out.
    explicit Dressed(std::vector<SkinSlot> slots = {}) {
        Scene& s = t.scene();
        s.BeginLoad();
        GameObject* go = s.CreateGameObject("Duzozi");
        player = go->AddComponent<SkeletonAnimation>();
        // The skeleton data is in place before the SkinAttachment is added and the load ends, so
        // there are slots to dress as soon as the constructor returns.
        player->SetSkeletonData(FixtureSkeleton());
        attachment = go->AddComponent<SkinAttachment>();
        attachment->SetSlots(std::move(slots));
        s.EndLoad();
    }
    Skeleton& sk() { return *player->skeleton(); }
};

TEST(SkinAttachment, AnOutfitDressesExactlyTheSlotsOfItsKind) {
    Dressed d;
    Outfits o;
    // The blue pants go on first so that a piece the green ones fail to replace would show up as
    // blue. The hat and shirt in between must survive the last call, which shows that an outfit
    // leaves the slots of other kinds alone.
    d.attachment->SetAttachment(o.pantB);
    d.attachment->SetAttachment(o.hat);
    d.attachment->SetAttachment(o.shirt);
    d.attachment->SetAttachment(o.pantA);  // the default pant after another
    for (const char* slot : {SkinSlot::slot_Pant_Body, SkinSlot::slot_Pant_Leg_Left_Lower, SkinSlot::slot_Pant_Leg_Left_Upper,
                             SkinSlot::slot_Pant_Leg_Right_Lower, SkinSlot::slot_Pant_Leg_Right_Upper, SkinSlot::slot_Shoes_Left})
        EXPECT_EQ(Shown(d.sk(), slot), o.green.get()) << slot;
    EXPECT_EQ(Shown(d.sk(), SkinSlot::slot_Hat), o.blue.get());
    for (const char* slot : {SkinSlot::slot_Shirt_Body, SkinSlot::slot_Shirt_Arm_Left_Lower, SkinSlot::slot_Shirt_Arm_Right_Upper})
        EXPECT_EQ(Shown(d.sk(), slot), o.red.get()) << slot;
    EXPECT_NE(Shown(d.sk(), "Head"), nullptr) << "the head is no outfit slot";
    EXPECT_NE(Shown(d.sk(), "Head"), o.red.get());
    // The missing right shoe was skipped without harm; the piece sits where the authored one did.
    const RegionAttachment* body = d.sk().FindSlot(SkinSlot::slot_Pant_Body)->attachment();
    // The 5 and 20 come from the "own" box in FixtureSkeleton. Dressing swaps the picture and has
    // to keep the offset and size of the part it replaces.
    EXPECT_FLOAT_EQ(body->y, 5);
    EXPECT_FLOAT_EQ(body->height, 20);
}

TEST(SkinAttachment, EachSlotDrawsWithItsEntrysOwnMaterial) {
    Dressed d;
    Outfits o;
    d.attachment->SetAttachment(o.shirt);
    const auto& slots = d.attachment->slots();
    ASSERT_EQ(slots.size(), 13u);
    // Finds an entry's material by slot name. An unlisted name gives a null pointer, which the
    // assertion below catches before the comparisons.
    auto material = [&](const char* name) {
        for (const SkinSlot& e : slots)
            if (e.name == name) return e.material;
        return MaterialPtr{};
    };
    MaterialPtr body = material(SkinSlot::slot_Shirt_Body), arm = material(SkinSlot::slot_Shirt_Arm_Left_Lower);
    ASSERT_TRUE(body && arm);
    // Two pieces of the same shirt, sharing one sprite, still need different materials, so one
    // material per outfit would not pass.
    EXPECT_NE(body, arm);
    EXPECT_EQ(d.sk().FindSlot(SkinSlot::slot_Shirt_Body)->attachment()->material, body);
    EXPECT_EQ(d.sk().FindSlot(SkinSlot::slot_Shirt_Arm_Left_Lower)->attachment()->material, arm);
}

TEST(SkinAttachment, TheSameOutfitTwiceShowsTheSamePictures) {
    Dressed d;
    Outfits o;
    d.attachment->SetAttachment(o.shirt);
    // The pictures are recorded in the order nameToSprite yields them, and the second loop walks
    // the same outfit with a running index, so the test depends on that order staying the same
    // between the calls.
    std::vector<const Sprite*> first;
    for (const auto& [slot, sprite] : o.shirt.nameToSprite()) first.push_back(Shown(d.sk(), std::string(slot).c_str()));
    d.attachment->SetAttachment(o.shirt);
    std::size_t i = 0;
    for (const auto& [slot, sprite] : o.shirt.nameToSprite()) EXPECT_EQ(Shown(d.sk(), std::string(slot).c_str()), first[i++]);
}

TEST(SkinAttachment, AHeadWithoutAHatClearsTheHatSlot) {
    Dressed d;
    Outfits o;
    d.attachment->SetAttachment(o.hat);
    // Asserting the hat first makes the empty slot below a real change and not just the state the
    // skeleton began in.
    ASSERT_EQ(Shown(d.sk(), SkinSlot::slot_Hat), o.blue.get());
    d.attachment->SetAttachment(o.bare);
    // This looks at the attachment itself, because Shown would also return null for an attachment
    // that is still there without a sprite.
    EXPECT_EQ(d.sk().FindSlot(SkinSlot::slot_Hat)->attachment(), nullptr);
}

// A hat that covers what grows on the head shows the head's other picture under it; taking
// it off, or a hat that covers nothing, gives the head back. A head the layout keeps bare
// keeps its own.
TEST(SkinAttachment, AHatThatCoversTheHeadShowsTheHeadNamedUnderIt) {
    // The width stands for the head's picture: 30 is "h" and 31 is "covered", as set up in
    // FixtureSkeleton.
    auto headWidth = [](Skeleton& sk) { return sk.FindSlot("Head")->attachment()->width; };
    Dressed d;
    Outfits o;
    // A copy, so that o.hat keeps no underHat and can serve below as the hat that covers nothing.
    Head covering = o.hat;
    covering.underHat = "covered";
    d.attachment->SetAttachment(covering);
    EXPECT_FLOAT_EQ(headWidth(d.sk()), 31);
    d.attachment->SetAttachment(o.bare);
    EXPECT_FLOAT_EQ(headWidth(d.sk()), 30);
    // The head must also come back when one hat directly replaces another, without a hatless head
    // in between.
    d.attachment->SetAttachment(covering);
    d.attachment->SetAttachment(o.hat);
    EXPECT_FLOAT_EQ(headWidth(d.sk()), 30);
    Head unknown = o.hat;
    unknown.underHat = "nothing such";
    d.attachment->SetAttachment(unknown);
    EXPECT_FLOAT_EQ(headWidth(d.sk()), 30) << "an attachment the head lacks changes nothing";

    std::vector<SkinSlot> slots;
    // One entry per outfit slot in the order of SkinSlot::kAll, each given a null material.
    // Disabling index 0 below reaches the hat only while the hat is the first name there.
    for (const char* name : SkinSlot::kAll) slots.emplace_back(name, nullptr);
    slots[0].enabled = false;  // the hat
    Dressed bare(slots);
    // With its entry disabled the covering hat is not put on, so the head must not switch to the
    // picture meant to go under it. The width stays 30 and does not become 31.
    bare.attachment->SetAttachment(covering);
    EXPECT_FLOAT_EQ(headWidth(bare.sk()), 30);
}

TEST(SkinAttachment, ADisabledOrUnlistedSlotNeverChanges) {
    std::vector<SkinSlot> slots;
    // The hips are left out of the list altogether, while the hat is listed but disabled below.
    // The test holds both cases to the same result.
    for (const char* name : SkinSlot::kAll)
        if (std::string(name) != SkinSlot::slot_Pant_Body) slots.emplace_back(name, nullptr);
    slots[0].enabled = false;  // the hat
    Dressed d(slots);
    Outfits o;
    // The pictures from before dressing are kept as the reference, since the slots start with
    // authored pictures and an unchanged slot is not an empty one.
    const Sprite* hat = Shown(d.sk(), SkinSlot::slot_Hat);
    const Sprite* hips = Shown(d.sk(), SkinSlot::slot_Pant_Body);
    d.attachment->SetAttachment(o.hat);
    // A head without a hat clears an enabled hat slot, so this call checks that a disabled one is
    // protected from clearing as well as from dressing.
    d.attachment->SetAttachment(o.bare);
    d.attachment->SetAttachment(o.pantA);
    EXPECT_EQ(Shown(d.sk(), SkinSlot::slot_Hat), hat);
    EXPECT_EQ(Shown(d.sk(), SkinSlot::slot_Pant_Body), hips);
    EXPECT_EQ(Shown(d.sk(), SkinSlot::slot_Pant_Leg_Left_Upper), o.green.get()) << "the rest is still dressed";
}

// Here the skeleton belongs to a SkeletonView on a UI object and not to a SkeletonAnimation. The
// same component has to find it and dress it in the same way.
TEST(SkinAttachment, DressesAUiSkeletonViewToo) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* go = s.CreateUIObject("Preview");
    auto* view = go->AddComponent<SkeletonView>();
    view->SetSkeletonData(FixtureSkeleton());
    auto* attachment = go->AddComponent<SkinAttachment>();
    Outfits o;
    attachment->SetAttachment(o.hat);
    EXPECT_EQ(Shown(*view->skeleton(), SkinSlot::slot_Hat), o.blue.get());
}

TEST(SkeletonGrayscale, GreysWhileEnabledAndLeavesTheStandardShaderAfterwards) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* go = s.CreateGameObject("Duzozi");
    auto* player = go->AddComponent<SkeletonAnimation>();
    player->SetSkeletonData(FixtureSkeleton());
    auto* grey = go->AddComponent<SkeletonGrayscale>();
    // No step runs between adding the component and this check, so the shader has to change as
    // soon as the component is added. Comparing addresses proves that it is the shared grey shader
    // itself.
    EXPECT_EQ(&player->shader(), &SkeletonShader::Grayscale());
    // The flag is read from the draw items too, so the switch is seen to reach what is drawn and
    // not just the shader field.
    EXPECT_TRUE(player->DrawItems().front().grey);
    grey->SetEnabled(false);
    EXPECT_EQ(player->shader().name(), SkeletonShader::kStandardName);
    EXPECT_FALSE(player->DrawItems().front().grey);
    // Grey is switched on again first, so that the standard shader found after deactivation has to
    // come from the deactivation.
    grey->SetEnabled(true);
    go->SetActive(false);  // the object going away counts as disabling
    EXPECT_EQ(&player->shader(), &SkeletonShader::Standard());
    // An unknown shader name gives null and not a fallback, so a caller has to check the result.
    EXPECT_EQ(SkeletonShader::Find("Skeleton/Unknown"), nullptr);
}

TEST(SkinAttachment, ADocumentDressesTheCharacterItPutsItOn) {
    test::TestEngine t;
    std::string error;
    // The second entry leaves out "enabled" and its shirt body is still dressed below, so an entry
    // counts as enabled unless the document says otherwise.
    PrefabPtr doc = Prefab::FromText("Test/Duzozi", R"({"name": "Duzozi", "components": [
        {"type": "SkeletonAnimation", "skeletonData": "Skeletons/Duzozi"},
        {"type": "SkinAttachment", "listSkinSlot": [{"name": "Slot_Hat", "enabled": false}, {"name": "Slot_Shirt_Body"}]}]})",
                                     error);
    ASSERT_TRUE(doc) << error;
    GameObject* go = doc->Instantiate(nullptr, &error);
    ASSERT_TRUE(go) << error;
    auto* attachment = go->GetComponent<SkinAttachment>();
    ASSERT_TRUE(attachment);
    // The listed entries replace the default thirteen and are not added to them. That is why the
    // arm, which is not listed, keeps its own picture further down.
    ASSERT_EQ(attachment->slots().size(), 2u);
    EXPECT_FALSE(attachment->slots()[0].enabled);
    Outfits o;
    attachment->SetAttachment(o.hat);
    attachment->SetAttachment(o.shirt);
    EXPECT_EQ(attachment->skeleton()->FindSlot(SkinSlot::slot_Hat)->attachment(), nullptr) << "disabled: stays empty";
    EXPECT_EQ(Shown(*attachment->skeleton(), SkinSlot::slot_Shirt_Body), o.red.get());
    EXPECT_NE(Shown(*attachment->skeleton(), SkinSlot::slot_Shirt_Arm_Left_Lower), o.red.get()) << "not listed";

    // The key is spelled "enable" where the reader knows "enabled". An unknown key has to be an
    // error, or the entry would silently stay enabled.
    PrefabPtr broken = Prefab::FromText("Test/Broken", R"({"components": [{"type": "SkinAttachment",
        "listSkinSlot": [{"name": "Slot_Hat", "enable": false}]}]})", error);
    // The document may be refused while it is read or while it is instantiated. Both ways leave a
    // null object, and the error must give the path down to the wrong key.
    GameObject* none = broken ? broken->Instantiate(nullptr, &error) : nullptr;
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(error.find("/components/0/listSkinSlot/0/enable"), std::string::npos) << error;
}

}  // namespace
}  // namespace zedu
