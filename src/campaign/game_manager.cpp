#include "campaign/game_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/advertisement.h"
#include "ads/remote_config_control.h"
#include "analytics/data_analytics.h"
#include "analytics/tracking.h"
#include "audio/ui_rating.h"
#include "campaign/level_manager.h"
#include "campaign/ui_game.h"
#include "campaign/ui_home.h"
#include "campaign/ui_level.h"
#include "campaign/ui_win.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "core/game_launcher.h"
#include "core/game_update.h"
#include "outfits/skin_attachment.h"
#include "outfits/ui_wardrobe.h"
#include "platform/app/input.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"
#include "platform/base/reset_hooks.h"
#include "platform/gfx/camera.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"
#include "platform/time/time.h"
#include "ui/ui_cutout.h"
#include "ui/ui_manager.h"

namespace zedu {

using LevelAction = Analytics::Feature_LEVEL_STATUS::ACTION_NAME;
using Property = Analytics::USER_PROPERTIES_TYPE;

ResetRegistrar GameManager::resetRegistrar([] {
    dataGame = nullptr;
    levelManager = nullptr;
    UICamera = nullptr;
    currentData = 1;
    startTime = 0;
    skinHeadList = nullptr;
    skinShirtList = nullptr;
    skinPantList = nullptr;
    pendingHide = {};
});

void GameManager::Init() {
    UICamera = Camera::FindByTag(Camera::kUITag);
    if (!UICamera) Log::Error("GameManager: the scene has no camera tagged UICamera");
    GameLauncher::onApplicationPause.Add(&GameManager::OnAppPause);
    GameUpdate::AddUpdate(&GameManager::CloseOnBack);
    dataGame = GameData::Load<DataGame>();
    if (!dataGame) return;
    // A damaged record must not send the campaign to a level that does not exist.
    const int stored = dataGame->levelHighest;
    const int kept = std::clamp(stored, 1, static_cast<int>(levelMax));
    if (kept != stored) {
        Log::Warning("GameManager: stored levelHighest " + std::to_string(stored) + " is outside the campaign; using " +
                     std::to_string(kept));
        dataGame->levelHighest = static_cast<std::uint8_t>(kept);
        GameData::Save<DataGame>();
    }
    currentData = dataGame->levelHighest;
    ApplyVolume();
    LoadSkinList();
}

void GameManager::LoadSkinList() {
    skinHeadList = SkinList::Load(SkinList::kHeadPath);
    skinShirtList = SkinList::Load(SkinList::kShirtPath);
    skinPantList = SkinList::Load(SkinList::kPantPath);
}

void GameManager::UpdateDuzoziSkin() {
    LevelManager* level = levelManager.Get();
    if (!level) return;
    SkinAttachment* attachment = level->gameObject()->GetComponentInChildren<SkinAttachment>(true);
    if (!attachment) return;
    DataGame* data = GameData::Load<DataGame>();
    if (!data) return;
    // A worn id that no catalogue holds dresses the kind's default; the record stays as it is.
    if (skinHeadList)
        if (const Skin* s = skinHeadList->Worn(data->skinHead)) attachment->SetAttachment(*s);
    if (skinShirtList)
        if (const Skin* s = skinShirtList->Worn(data->skinShirt)) attachment->SetAttachment(*s);
    if (skinPantList)
        if (const Skin* s = skinPantList->Worn(data->skinPant)) attachment->SetAttachment(*s);
}

void GameManager::ApplyVolume() { AudioListener::SetVolume(dataGame && dataGame->audioEnable ? 1.0f : 0.0f); }

void GameManager::LoadLevel() {
    if (LevelManager* old = levelManager.Get()) Destroy(old->gameObject());
    levelManager = nullptr;
    pendingHide = {};  // it went with the old level
    std::string path = GameHelper::CreateString("Campaign/Level{0}", {currentData});
    if (GameObject* level = Instantiate(path, nullptr)) {
        levelManager = level->GetComponent<LevelManager>();
        if (!levelManager) {
            // Nothing could play it or replace it later: it does not stay in the scene.
            Log::Error("GameManager: " + path + " has no LevelManager on its root");
            Destroy(level);
        }
        UpdateDuzoziSkin();
    } else {
        // The home screen still opens: the player can pick another level or change settings.
        Log::Error("GameManager: no level template at " + path);
    }
    if (UIHome* home = UIManager::Get<UIHome>()) home->Open();
    if (dataGame && dataGame->firstOpen && dataGame->levelHighest == 1)
        Tracking::Properties(Property::unlock_level, std::to_string(dataGame->levelHighest));
    bool ignore = false;
    if (RemoteConfigControl* rc = RemoteConfigControl::instance.Get()) {
        const auto& list = rc->remote_ad_ignore;
        ignore = std::find(list.begin(), list.end(), currentData) != list.end();
    }
    Advertisement::ignoreInterstitial = ignore;
}

void GameManager::TapToStart() {
    LevelManager* level = levelManager.Get();
    if (!level) return;
    if (UIHome* home = UIManager::Get<UIHome>()) home->Close();
    level->Init();
    startTime = Time::time();
    Tracking::Level(LevelAction::_start, currentData, 0);
}

std::int32_t GameManager::PlayedSeconds() {
    return static_cast<std::int32_t>(std::trunc(Time::time() - startTime));
}

void GameManager::WinLevel(MainCharacter mainCharacter) {
    Tracking::Level(LevelAction::_finish, currentData, PlayedSeconds());
    UIWin* win = UIManager::Get<UIWin>();
    if (currentData > levelMax - 1) {
        if (win) win->InitMaxLevel();  // the last level: currentData stays
    } else {
        ++currentData;
        if (dataGame && currentData > dataGame->levelHighest) {
            ++dataGame->levelHighest;
            GameData::Save<DataGame>();
            if (DataAnalytics* stats = GameData::Load<DataAnalytics>()) stats->LevelUp(dataGame->levelHighest);
            Tracking::Properties(Property::unlock_level, std::to_string(dataGame->levelHighest));
        }
        if (win) win->Init(mainCharacter);
    }
    if (dataGame && !dataGame->rateUs && (currentData - 1) % 10 == 0 && currentData <= levelMax - 1)
        if (UIRating* rating = UIManager::Get<UIRating>()) rating->Open();
}

void GameManager::ReloadAfterLoss() {
    if (UIGame* hud = UIManager::Get<UIGame>()) hud->Close();
    LoadLevel();
}

void GameManager::GameOver() {
    Tracking::Level(LevelAction::_finish, currentData, PlayedSeconds());
    Advertisement::ShowInterstitial(&ReloadAfterLoss, "GameOver");
}

void GameManager::LevelCompleted(Action action) {
    UIManager::CloseAll();
    Action afterCover = [action] { Advertisement::ShowInterstitial(action, "LevelCompleted"); };
    UICutout* cutout = UIManager::Get<UICutout>();
    if (!cutout) {
        afterCover();
        return;
    }
    Vec3 at{};
    if (LevelManager* level = levelManager.Get()) {
        Transform* point = level->endingPoint.Get();
        at = point ? point->position() : level->transform()->position();
    }
    cutout->InitExtension(at.x, at.y, std::move(afterCover));
    cutout->Open();
}

void GameManager::ReloadAndUncover() {
    LoadLevel();
    if (UICutout* cutout = UIManager::Get<UICutout>()) cutout->Close();
}

void GameManager::ReloadAndOpenShop() {
    ReloadAndUncover();
    if (UIWardrobe* wardrobe = UIManager::Get<UIWardrobe>()) wardrobe->Open();
}

void GameManager::NextLevel() { LevelCompleted(&GameManager::ReloadAndUncover); }

void GameManager::BackToHome() { LevelCompleted(&GameManager::ReloadAndUncover); }

void GameManager::BackToShop() { LevelCompleted(&GameManager::ReloadAndOpenShop); }

void GameManager::SelectLevel(std::int32_t level) {
    if (!dataGame || level > dataGame->levelHighest || level < 1) return;  // locked
    if (level != currentData) {
        currentData = level;
        LoadLevel();
    }
    if (UILevel* list = UIManager::Get<UILevel>()) list->Close();
}

void GameManager::EnableLevel(bool value) {
    LevelManager* level = levelManager.Get();
    if (!level) return;
    if (value) {
        // A list closed within the delay must not leave the level hidden behind the home screen.
        if (pendingHide) level->StopTask(pendingHide);
        pendingHide = {};
        level->gameObject()->SetActive(true);
    } else {
        if (pendingHide) level->StopTask(pendingHide);
        // The level that asked is the one hidden, even if another has been loaded meanwhile.
        Ref<LevelManager> self(level);
        pendingHide = GameHelper::Schedule(level, kHideLevelDelay, [self] {
            if (LevelManager* l = self.Get()) {
                if (l == levelManager.Get()) pendingHide = {};
                l->gameObject()->SetActive(false);
            }
        });
    }
}

void GameManager::CloseOnBack(float /*deltaTime*/) {
    if (Input::GetKeyDown(KeyCode::Back)) UIManager::CloseTop();
}

void GameManager::SoundChange() {
    if (!dataGame) return;
    dataGame->audioEnable = !dataGame->audioEnable;
    ApplyVolume();
    GameData::Save<DataGame>();
}

void GameManager::VibrateChange() {
    if (!dataGame) return;
    dataGame->vibrateEnable = !dataGame->vibrateEnable;
    GameData::Save<DataGame>();
}

void GameManager::Rated() {
    if (!dataGame) return;
    dataGame->rateUs = true;
    GameData::Save<DataGame>();
}

void GameManager::OnAppPause(bool pause) {
    if (!pause) return;
    // Rounded to the nearest whole second, halves to even.
    long seconds = std::lrint(Time::time());
    Tracking::Properties(Property::time_play, std::to_string(seconds));
}

}  // namespace zedu
