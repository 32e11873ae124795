// The win panel's character wears what the level showed, and a hat that covers the sprout
// hides it, there as in the level.
#include <gtest/gtest.h>

#include "campaign/campaign_world.h"
#include "outfits/skin_attachment.h"
#include "platform/anim/skeleton_animation.h"

namespace zedu {
namespace {

using test::CampaignWorld;

// A one-stage level about Duzozi with both friends in it; the campaign dresses Duzozi.
void WinPanelOutfitsRegisterDressedLevel() {
    // The lambda is only stored at this point. It builds the level when the template is asked for,
    // so the registration has to come before GameManager::LoadLevel().
    Templates::Register("Campaign/Level1", [](Scene& s, Transform* parent) -> GameObject* {
        auto* level = test::BuildLevel<LevelManager>(s, {{2, 0}}, true, parent);
        level->mainCharacter = MainCharacter::Duzozi;
        // The skeleton fields are filled in after AddComponent, so this pair brackets the creation
        // together with the assignments.
        s.BeginLoad();
        for (const char* who : {"Zedu", "Duzozi"}) {
            auto* skeleton = s.CreateGameObject(who, level->transform())->AddComponent<SkeletonAnimation>();
            skeleton->skeletonData = std::string("Skeletons/") + who;
            skeleton->animationName = "idle";
            // Zedu gets no SkinAttachment, which leaves Duzozi as the one friend here that can
            // wear the saved skins.
            if (std::string(who) == "Duzozi") skeleton->gameObject()->AddComponent<SkinAttachment>();
        }
        s.EndLoad();
        return level->gameObject();
    });
}

// Gives null for a null player, a player without a skeleton, an unknown slot and an empty slot
// alike, so a misspelt slot name looks like one with nothing attached.
const RegionAttachment* WinPanelOutfitsShown(SkeletonPlayer* p, const char* slot) {
    const Slot* s = p && p->skeleton() ? p->skeleton()->FindSlot(slot) : nullptr;
    return s ? s->attachment() : nullptr;
}

// "-" stands for nothing shown, so a missing head fails the comparison with a readable value
// instead of a null dereference.
std::string ShownPath(SkeletonPlayer* p, const char* slot) {
    const RegionAttachment* a = WinPanelOutfitsShown(p, slot);
    return a ? a->path : "-";
}

// Looks the player up afresh on each call and checks nothing for null: a level with a Duzozi in it
// must be loaded.
SkeletonPlayer* LevelDuzozi() {
    return CampaignWorld::Level()->transform()->Find("Duzozi")->gameObject()->GetComponent<SkeletonPlayer>();
}

struct Case {
    const char* head;
    const char* headShown;  // the head picture under it
};

TEST(WinPanelOutfits, TheWinPanelWearsWhatTheLevelShowedAndHatsHideWhatTheyCover) {
    for (Case c : {Case{"skin.head.03", "Skeletons/Duzozi/HeadCovered"},  // the beanie covers the sprout
                   Case{"skin.head.04", "Skeletons/Duzozi/Head"},         // the bow leaves it
                   Case{"skin.head.01", "Skeletons/Duzozi/Head"}}) {
        SCOPED_TRACE(c.head);
        MemoryPrefStore store;
        // The text starts with a comma because it continues a JSON object. All three heads are
        // unlocked, so only the chosen one differs between the rounds.
        test::StoreProgress(store, 1,
                            std::string(R"(,"skinHead":")") + c.head + R"(","skinShirt":"skin.shirt.05",)" +
                                R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.head.03",)" +
                                R"("skin.head.04","skin.shirt.05"])");
        // The world is given the store's address, so the store is declared first and destroyed
        // last.
        CampaignWorld w(&store);
        WinPanelOutfitsRegisterDressedLevel();
        GameManager::LoadLevel();
        w.Step();
        EXPECT_EQ(ShownPath(LevelDuzozi(), "Head"), c.headShown) << "in the level";
        ASSERT_TRUE(w.PlayToWin());
        UIWin* win = UIManager::Get<UIWin>();
        SkeletonPlayer* shown = win->duzozi.Get();
        ASSERT_TRUE(shown->gameObject()->activeInHierarchy());
        EXPECT_EQ(ShownPath(shown, "Head"), c.headShown) << "on the win panel";
        // These compare attachment pointers, not paths. Two empty slots would also be equal, hence
        // the separate check below that a shirt is there at all.
        for (const char* slot : {"Slot_Hat", "Slot_Shirt_Body", "Slot_Shirt_Arm_Left_Upper", "Slot_Pant_Body"})
            EXPECT_EQ(WinPanelOutfitsShown(shown, slot), WinPanelOutfitsShown(LevelDuzozi(), slot)) << slot;
        EXPECT_NE(WinPanelOutfitsShown(shown, "Slot_Shirt_Body"), nullptr);
        // Heads 03 and 04 must fill the hat slot, while 01 must leave it empty.
        EXPECT_EQ(WinPanelOutfitsShown(shown, "Slot_Hat") != nullptr, std::string(c.head) != "skin.head.01");
        // Held things are the level's business, not the panel's.
        EXPECT_EQ(WinPanelOutfitsShown(shown, "Item_Right"), nullptr);
        test::UnregisterBuiltLevels();
    }
}

}  // namespace
}  // namespace zedu
