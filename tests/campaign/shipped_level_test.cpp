// The shipped level documents in the whole game scene: a level loads from its document, its
// lead-in tells the story on the HUD's caption strip, the choices come up with their icons,
// and the right picks win it, as a player would play it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/scene_parts.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "screens/ui_game.h"
#include "platform/app/input.h"
#include "platform/gfx/camera.h"
#include "platform/object/rect_transform.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_image_codec.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

constexpr int kShippedLevelW = 540, kShippedLevelH = 960;  // half the canvas

class ShippedLevelTest : public ::testing::Test {
protected:
    ShippedLevelTest() {
        BuildGameScene(t.scene());
        t.RunFor(4.0f);  // past the loading screen
    }
    ~ShippedLevelTest() override { t.engine().SetRenderer(nullptr); }

    LevelManager* Load(int n) {
        GameManager::currentData() = n;
        GameManager::LoadLevel();
        t.Step();
        return GameManager::levelManager().Get();
    }
    HeadlessResult Play(const std::string& script, std::vector<std::string>* printed = nullptr) {
        HeadlessOptions o;
        o.script = ParseScript(script, "s.txt").actions;
        o.print = [printed](const std::string& line) {
            if (printed) printed->push_back(line);
        };
        return HeadlessRunner(t.engine(), std::move(o)).Run();
    }
    void UseRenderer() {
        renderer = CreateOffscreenRenderer(kShippedLevelW, kShippedLevelH);
        t.engine().SetRenderer(renderer.get());
    }
    std::optional<Texture> Shot(const std::string& name) {
        t.Step();
        std::string path = dir / name, err;
        EXPECT_TRUE(renderer->Screenshot(path, err)) << err;
        if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS")) renderer->Screenshot(std::string(keep) + "/" + name, err);
        SdlImageCodec codec;
        return codec.Load(path, err);
    }
    static Color32 At(const std::optional<Texture>& shot, Vec2 canvas) {
        return shot->GetPixel(static_cast<int>(canvas.x * kShippedLevelW / 1080), static_cast<int>(canvas.y * kShippedLevelH / 1920));
    }

    test::TestEngine t;
    std::unique_ptr<IRenderer> renderer;
    test::TempDir dir;
};

TEST_F(ShippedLevelTest, LeadInCaptionsChoicesAndResultAsDrawn) {
    UseRenderer();
    LevelManager* level = Load(1);
    ASSERT_NE(level, nullptr);
    GameManager::TapToStart();
    const std::string lead = dir / "lead-in.png", offer = dir / "choices.png", result = dir / "result.png";
    HeadlessResult r = Play("wait 3\nscreenshot " + lead + "\nawait Canvas/UIGame/Content/ChooseBar 20\nwait 0.5\nscreenshot " +
                            offer + "\nchoose right\nwait 5.3\nscreenshot " + result + "\n");
    ASSERT_EQ(r.exitCode, 0) << r.error;
    if (const char* keep = std::getenv("ZEDU_KEEP_SHOTS"))
        for (const std::string& f : {lead, offer, result})
            std::filesystem::copy_file(f, std::string(keep) + "/" + std::filesystem::path(f).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    SdlImageCodec codec;
    std::string err;
    auto leadShot = codec.Load(lead, err), offerShot = codec.Load(offer, err), resultShot = codec.Load(result, err);
    ASSERT_TRUE(leadShot && offerShot && resultShot) << err;
    // The caption's dark band under the progress bar, the level's bright sky beside it.
    Color32 band = At(leadShot, {60, 1495}), sky = At(leadShot, {20, 1300});
    EXPECT_LT(std::max({band.r, band.g, band.b}), 90) << int(band.r) << "," << int(band.g) << "," << int(band.b);
    EXPECT_GT(sky.b, 180);
    // The cards come up over the ground, and stay up with the result on them.
    Color32 ground = At(leadShot, {540, 330}), card = At(offerShot, {540, 330});
    EXPECT_GT(std::abs(int(ground.r) - int(card.r)) + std::abs(int(ground.g) - int(card.g)) +
                  std::abs(int(ground.b) - int(card.b)), 60);
    Color32 still = At(resultShot, {540, 330});
    EXPECT_LT(std::abs(int(still.g) - int(card.g)), 40);
}


// A level looks through its own camera (the one its shake moves); the scene's comes back
// when no level is left, and a level replacing another keeps the view its own.
TEST_F(ShippedLevelTest, TheLevelsCameraIsTheMainCameraWhileItIsThere) {
    // The scene's own camera (the start-up has already put a level in front of it).
    GameObject* sceneCamera = t.scene().FindPath("Main Camera");
    ASSERT_NE(sceneCamera, nullptr);
    Ref<LevelManager> first = Load(1);
    ASSERT_TRUE(first);
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->transform()->parent(), first->transform()->Find("CameraRig"));  // the rig's first child
    LevelManager* second = Load(2);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first);  // gone
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_EQ(Camera::main()->transform()->parent(), second->transform()->Find("CameraRig"));
    EXPECT_FALSE(sceneCamera->activeSelf());
    second->gameObject()->SetActive(false);  // hidden behind a full-screen panel
    EXPECT_EQ(Camera::main()->gameObject(), sceneCamera);
    second->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main()->transform()->parent(), second->transform()->Find("CameraRig"));
    Destroy(second->gameObject());
    t.Step();
    EXPECT_EQ(Camera::main()->gameObject(), sceneCamera);
}

// Each offer, in stage order: the icons the story gives that stage's choices.
TEST_F(ShippedLevelTest, LevelThreePlaysThroughItsDocumentToAWin) {
    LevelManager* level = Load(3);
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->listStageData.size(), 3u);
    GameManager::TapToStart();
    UIGame* hud = UIManager::Get<UIGame>();
    const std::vector<std::vector<std::string>> icons = {
        {"Campaign/Icons/lemon", "Campaign/Icons/wateringCan"},
        {"Campaign/Icons/key"},  // one key, one choice
        {"Campaign/Icons/apple", "Campaign/Icons/carrot", "Campaign/Icons/drum"}};
    bool captioned = false;
    for (std::size_t stage = 0; stage < icons.size(); ++stage) {
        for (int i = 0; i < 60 * 20 && !hud->chooseBar->activeInHierarchy(); ++i) {
            t.Step();
            captioned = captioned || (hud->captionStrip->activeInHierarchy() && !hud->captionLabel->text().empty());
        }
        ASSERT_TRUE(hud->chooseBar->activeInHierarchy()) << "stage " << stage;
        std::vector<std::string> shown;
        GameObject* right = nullptr;
        for (std::size_t b = 0; b < hud->listButton.size(); ++b) {
            UIButtonChoice* button = hud->listButton[b].Get();
            if (!button->gameObject()->activeInHierarchy()) continue;
            shown.push_back(button->iconChoice->sprite()->name);
            if (level->IsRightChoice(level->ShownChoice(static_cast<int>(b)))) right = button->gameObject();
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, icons[stage]);
        ASSERT_NE(right, nullptr);
        t.Step();
        Input::QueueTap(right->rectTransform()->WorldRect().Center());
        t.RunFor(0.1f);
        EXPECT_EQ(level->currentStage, static_cast<int>(stage));
        // The clip plays to its result marker; one second later the stage is passed.
        for (int i = 0; i < 60 * 12 && level->currentStage == static_cast<int>(stage) && GameManager::currentData() == 3; ++i)
            t.Step();
    }
    EXPECT_TRUE(captioned);
    EXPECT_EQ(GameManager::currentData(), 4);  // won: the next level is current
}

}  // namespace
}  // namespace zedu
