// The campaign character in a level, drawn by the offscreen renderer in the outfits the
// player wears (set ZEDU_KEEP_SHOTS to a folder to keep the picture).
#include <gtest/gtest.h>

#include <cstdlib>

#include "campaign/campaign_world.h"
#include "outfits/skin_attachment.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/sdl/sdl_renderer.h"

namespace zedu {
namespace {

constexpr int kW = 540, kH = 960;

// Counts the pixels whose red, green and blue each differ from the wanted colour by less than 10;
// alpha is not compared. The bound is strict: for a wanted red of 0xFF, 246 counts and 245 does
// not.
int CountNear(const Texture& t, Color32 want) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            Color32 c = t.GetPixel(x, y);
            n += std::abs(c.r - want.r) < 10 && std::abs(c.g - want.g) < 10 && std::abs(c.b - want.b) < 10;
        }
    return n;
}

TEST(DressedLevel, TheCharacterIsDrawnInTheWornOutfits) {
    MemoryPrefStore store;
    // The worn outfits are stored before the world is built on this store, so the level's first
    // dressing can already use them.
    test::StoreProgress(store, 1,
                        R"(,"skinHead":"skin.head.09","skinShirt":"skin.shirt.05","skinPant":"skin.pant.03",)"
                        R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.head.09","skin.shirt.05",)"
                        R"("skin.pant.03"])");
    test::CampaignWorld w(&store);
    std::string err;
    auto renderer = SdlRenderer::CreateOffscreen(kW, kH, err);
    ASSERT_TRUE(renderer) << err;
    w.engine.engine().SetRenderer(renderer.get());
    // The level's factory has to be registered before LoadLevel asks for the level.
    Templates::Register("Campaign/Level1", [](Scene& s, Transform* parent) -> GameObject* {
        auto* level = test::BuildLevel<LevelManager>(s, {{2, 0}}, true, parent);
        s.BeginLoad();
        GameObject* duzozi = s.CreateGameObject("Duzozi", level->transform());
        duzozi->transform()->SetLocalPosition({0, -2.5f, 0});
        auto* skeleton = duzozi->AddComponent<SkeletonAnimation>();
        skeleton->skeletonData = "Skeletons/Duzozi";
        skeleton->animationName = "idle";
        skeleton->scale = 0.02f;
        duzozi->AddComponent<SkinAttachment>();
        s.EndLoad();
        return level->gameObject();
    });
    GameManager::LoadLevel();
    w.RunFor(0.3f);

    Texture shot;
    ASSERT_TRUE(renderer->Capture(shot, err)) << err;
    if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS")) renderer->Screenshot(std::string(keep) + "/dressed-level.png", err);
    // This count is also the baseline for the second picture, so it has to be taken before the
    // outfits change.
    const int raincoat = CountNear(shot, {0xFF, 0xD2, 0x3F, 255});
    const int jeans = CountNear(shot, {0x3E, 0x63, 0xB8, 255});
    EXPECT_GT(raincoat, 300) << "the yellow raincoat is worn";
    EXPECT_GT(jeans, 150) << "the jeans are worn";

    // Back in the first outfits: the raincoat's yellow is gone from the picture.
    DataGame* d = test::CampaignWorld::Progress();
    d->skinShirt = "skin.shirt.01";
    d->skinPant = "skin.pant.01";
    // The fields were written straight into the progress, so the character is dressed again by
    // this call, and the step after it gives the renderer a new frame to capture.
    GameManager::UpdateDuzoziSkin();
    w.Step();
    ASSERT_TRUE(renderer->Capture(shot, err)) << err;
    // The limit is a share of the first count, so a few stray pixels of a similar yellow do not
    // fail the test. With 305 pixels before, integer division gives 30 and at most 29 may remain.
    EXPECT_LT(CountNear(shot, {0xFF, 0xD2, 0x3F, 255}), raincoat / 10);
    EXPECT_LT(CountNear(shot, {0x3E, 0x63, 0xB8, 255}), jeans / 10);
    // The renderer was created after the world and is destroyed before it, so the engine must drop
    // its pointer here or it would hold a dangling one while the world is torn down.
    w.engine.engine().SetRenderer(nullptr);
}

}  // namespace
}  // namespace zedu
