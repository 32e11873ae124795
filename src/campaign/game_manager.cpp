#include "campaign/game_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "ads/advertisement.h"
#include "ads/remote_config_control.h"
#include "analytics/data_analytics.h"
#include "analytics/tracking.h"
#include "audio/game_audio.h"
#include "campaign/level_controller.h"
#include "campaign/level_manager.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "core/game_launcher.h"
#include "core/game_update.h"
#include "outfits/skin_attachment.h"
#include "platform/app/input.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/gfx/camera.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"
#include "platform/time/time.h"

namespace zedu {

using LevelAction = Analytics::Feature_LEVEL_STATUS::ACTION_NAME;
using Property = Analytics::USER_PROPERTIES_TYPE;

StageEngine* GameManager::LoadedLevel() {
    if (LevelManager* level = levelManager().Get()) return level;
    return levelController().Get();
}

void GameManager::LevelInit(StageEngine& level) {
    if (!onLevelInit().Empty()) onLevelInit().Invoke(level);
}

void GameManager::LevelLost(Action revive) {
    if (onLevelLost().Empty()) {
        GameOver();
        return;
    }
    onLevelLost().Invoke(revive);
}

void GameManager::Init() {
    UICamera() = Camera::FindByTag(Camera::kUITag);
    if (!UICamera()) Log::Error("GameManager: the scene has no camera tagged UICamera");
    GameLauncher::onApplicationPause().Add(&GameManager::OnAppPause);
    GameUpdate::AddUpdate(&GameManager::CloseOnBack);
    dataGame() = GameData::Load<DataGame>();
    if (!dataGame()) return;
    // A damaged record must not send the campaign to a level that does not exist (the record
    // clamps levelHighest into the campaign as it is read; this holds whoever set it since).
    static_assert(levelMax == DataGame::kLevelCount, "the record's range is the campaign");
    const int stored = dataGame()->levelHighest;
    const int kept = std::clamp(stored, 1, static_cast<int>(levelMax));
    if (kept != stored) {
        Log::Warning("GameManager: stored levelHighest " + std::to_string(stored) + " is outside the campaign; using " +
                     std::to_string(kept));
        dataGame()->levelHighest = static_cast<std::uint8_t>(kept);
        GameData::Save<DataGame>();
    }
    currentData() = dataGame()->levelHighest;
    ApplyVolume();
    // The window as the player left it; F11 and Alt+Enter change it from any screen.
    Application::SetFullscreen(dataGame()->fullscreen);
    Application::SetFullscreenListener(&GameManager::FullscreenChanged);
    LoadSkinList();
}

void GameManager::LoadSkinList() {
    skinHeadList() = SkinList::Load(SkinList::kHeadPath);
    skinShirtList() = SkinList::Load(SkinList::kShirtPath);
    skinPantList() = SkinList::Load(SkinList::kPantPath);
}

void GameManager::UpdateDuzoziSkin() {
    StageEngine* level = LoadedLevel();
    if (!level) return;
    SkinAttachment* attachment = level->gameObject()->GetComponentInChildren<SkinAttachment>(true);
    if (!attachment) return;
    DataGame* data = GameData::Load<DataGame>();
    if (!data) return;
    attachment->WearOutfits(*data, skinHeadList().get(), skinShirtList().get(), skinPantList().get());
}

void GameManager::ApplyVolume() { AudioListener::SetVolume(dataGame() && dataGame()->audioEnable ? 1.0f : 0.0f); }

void GameManager::LoadLevel() {
    ResumeLevel();  // nothing is held once the level it held is gone
    if (StageEngine* old = LoadedLevel()) Destroy(old->gameObject());
    levelManager() = nullptr;
    levelController() = nullptr;
    pendingHide() = {};  // it went with the old level
    std::string path = GameHelper::CreateString("Campaign/Level{0}", {currentData()});
    if (GameObject* level = Instantiate(path, nullptr)) {
        // A level carries either engine: the campaign's, or the bare one.
        levelManager() = level->GetComponent<LevelManager>();
        if (!levelManager()) levelController() = level->GetComponent<LevelController>();
        if (!levelManager() && !levelController()) {
            // Nothing could play it or replace it later: it does not stay in the scene.
            Log::Error("GameManager: " + path + " has no LevelManager or LevelController on its root");
            Destroy(level);
        }
        UpdateDuzoziSkin();
    } else {
        // The home screen still opens: the player can pick another level or change settings.
        Log::Error("GameManager: no level template at " + path);
    }
    if (!onLevelLoaded().Empty()) onLevelLoaded().Invoke();
    if (dataGame() && dataGame()->firstOpen && dataGame()->levelHighest == 1)
        Tracking::Properties(Property::unlock_level, std::to_string(dataGame()->levelHighest));
    bool ignore = false;
    if (RemoteConfigControl* rc = RemoteConfigControl::instance().Get()) {
        const auto& list = rc->remote_ad_ignore;
        ignore = std::find(list.begin(), list.end(), currentData()) != list.end();
    }
    Advertisement::ignoreInterstitial() = ignore;
}

void GameManager::TapToStart() {
    StageEngine* level = LoadedLevel();
    if (!level) {
        // Nothing to start: say so rather than leave the button silent.
        Log::Warning("GameManager: level " + std::to_string(currentData()) + " could not be loaded; nothing to start");
        if (!onLevelNotLoaded().Empty()) onLevelNotLoaded().Invoke();
        return;
    }
    if (!onLevelStarted().Empty()) onLevelStarted().Invoke();
    // A lost attempt of this very level goes on from the stage it was lost at.
    CampaignState& c = CurrentCampaign();
    level->firstStage = c.retryLevel == currentData() ? c.retryStage : 0;
    c.retryLevel = 0;
    c.campaignEnded = false;
    // The campaign's engine tells of its own start; the bare one is told of here.
    if (!levelManager()) LevelInit(*level);
    level->Init();
    level->SetSpeed(FastStory() ? kFastSpeed : 1.0f);
    startTime() = Time::time();
    Tracking::Level(LevelAction::_start, currentData(), 0);
}

std::int32_t GameManager::PlayedSeconds() {
    return static_cast<std::int32_t>(std::trunc(Time::time() - startTime()));
}

void GameManager::WinLevel(MainCharacter mainCharacter) {
    Tracking::Level(LevelAction::_finish, currentData(), PlayedSeconds());
    if (currentData() > levelMax - 1) {
        CurrentCampaign().campaignEnded = true;  // its next button leads to the ending
        if (!onLevelWon().Empty()) onLevelWon().Invoke(mainCharacter, true);  // the last level: currentData stays
    } else {
        ++currentData();
        if (dataGame() && currentData() > dataGame()->levelHighest) {
            ++dataGame()->levelHighest;
            GameData::Save<DataGame>();
            if (DataAnalytics* stats = GameData::Load<DataAnalytics>()) stats->LevelUp(dataGame()->levelHighest);
            Tracking::Properties(Property::unlock_level, std::to_string(dataGame()->levelHighest));
        }
        if (!onLevelWon().Empty()) onLevelWon().Invoke(mainCharacter, false);
    }
    if (dataGame() && !dataGame()->rateUs && (currentData() - 1) % 10 == 0 && currentData() <= levelMax - 1)
        if (!onRatingAsked().Empty()) onRatingAsked().Invoke();
}

void GameManager::ReloadAfterLoss() {
    if (!onRetry().Empty()) onRetry().Invoke();
    LoadLevel();
}

void GameManager::GameOver() {
    Tracking::Level(LevelAction::_finish, currentData(), PlayedSeconds());
    // The next attempt starts at the lead-in of the stage lost, not at the level's beginning.
    if (StageEngine* level = LoadedLevel(); level && level->currentStage >= 0 && level->StageCount() > 0) {
        CurrentCampaign().retryLevel = currentData();
        CurrentCampaign().retryStage = std::min(level->currentStage, level->StageCount() - 1);
    }
    Advertisement::ShowInterstitial(&ReloadAfterLoss, "GameOver");
}

void GameManager::LevelCompleted(Action action) {
    Action afterCover = [action] { Advertisement::ShowInterstitial(action, "LevelCompleted"); };
    Vec3 at{};
    if (StageEngine* level = LoadedLevel()) {
        Transform* point = level->EndingPoint();
        at = point ? point->position() : level->transform()->position();
    }
    if (!onLeaveLevel().Empty()) onLeaveLevel().Invoke(at, afterCover);
    if (afterCover) afterCover();
}

void GameManager::ReloadAndUncover() {
    LoadLevel();
    if (!onUncover().Empty()) onUncover().Invoke();
}

void GameManager::ReloadAndOpenShop() {
    ReloadAndUncover();
    if (!onShopAsked().Empty()) onShopAsked().Invoke();
}

void GameManager::ReloadAndShowEnding() {
    LoadLevel();
    if (!onEndingAsked().Empty()) onEndingAsked().Invoke();
    if (!onUncover().Empty()) onUncover().Invoke();
}

void GameManager::NextLevel() {
    // After the last level the way leads to the ending, which stands over the home screen.
    const bool ended = std::exchange(CurrentCampaign().campaignEnded, false);
    LevelCompleted(ended && !onEndingAsked().Empty() ? &GameManager::ReloadAndShowEnding : &GameManager::ReloadAndUncover);
}

void GameManager::BackToHome() {
    CurrentCampaign().campaignEnded = false;
    LevelCompleted(&GameManager::ReloadAndUncover);
}

void GameManager::BackToShop() {
    CurrentCampaign().campaignEnded = false;
    LevelCompleted(&GameManager::ReloadAndOpenShop);
}

void GameManager::PlayAgain() {
    currentData() = 1;
    CurrentCampaign().retryLevel = 0;
    LoadLevel();
}

namespace {
// A level the player has started and not yet left.
StageEngine* StartedLevel() {
    StageEngine* level = GameManager::LoadedLevel();
    return level && level->currentStage >= 0 ? level : nullptr;
}
}  // namespace

void GameManager::HurryStory() {
    if (IsPaused()) return;
    if (StageEngine* level = StartedLevel()) level->Hurry();
}

void GameManager::FastChange() {
    CurrentCampaign().fastStory = !CurrentCampaign().fastStory;
    if (StageEngine* level = StartedLevel()) level->SetSpeed(FastStory() ? kFastSpeed : 1.0f);
}

void GameManager::PauseLevel() {
    CampaignState& c = CurrentCampaign();
    // An ad on screen holds the game already, and gives the time back when it closes.
    if (c.paused || !StartedLevel() || Time::timeScale() <= 0 || onLevelPaused().Empty()) return;
    c.paused = true;
    c.pausedTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
    onLevelPaused().Invoke();
}

void GameManager::ResumeLevel() {
    CampaignState& c = CurrentCampaign();
    if (!c.paused) return;
    c.paused = false;
    Time::SetTimeScale(c.pausedTimeScale);
}

void GameManager::LeaveLevel() {
    ResumeLevel();
    if (!StartedLevel()) return;
    // As a level lost for good: its play time reported, then the same level anew behind the
    // home screen; a later start begins at stage 1.
    Tracking::Level(LevelAction::_finish, currentData(), PlayedSeconds());
    CurrentCampaign().retryLevel = 0;
    ReloadAfterLoss();
}

void GameManager::SelectLevel(std::int32_t level) {
    if (!dataGame() || level > dataGame()->levelHighest || level < 1) return;  // locked
    if (level != currentData() || !LoadedLevel()) {
        CurrentCampaign().retryLevel = 0;  // another level: the replay of a lost stage is off
        currentData() = level;
        LoadLevel();
    }
    if (!LoadedLevel()) {
        // The list stays open for another pick; the progress is not touched.
        if (!onLevelNotLoaded().Empty()) onLevelNotLoaded().Invoke();
        return;
    }
    if (!onLevelPicked().Empty()) onLevelPicked().Invoke();
}

void GameManager::EnableLevel(bool value) {
    StageEngine* level = LoadedLevel();
    if (!level) return;
    if (value) {
        // A list closed within the delay must not leave the level hidden behind the home screen.
        if (pendingHide()) level->StopTask(pendingHide());
        pendingHide() = {};
        level->gameObject()->SetActive(true);
    } else {
        if (pendingHide()) level->StopTask(pendingHide());
        // The level that asked is the one hidden, even if another has been loaded meanwhile.
        Ref<StageEngine> self(level);
        pendingHide() = GameHelper::Schedule(level, kHideLevelDelay, [self] {
            if (StageEngine* l = self.Get()) {
                if (l == LoadedLevel()) pendingHide() = {};
                l->gameObject()->SetActive(false);
            }
        });
    }
}

void GameManager::CloseOnBack(float /*deltaTime*/) {
    if (Input::GetKeyDown(KeyCode::Back) && !onBackKey().Empty()) onBackKey().Invoke();
    // On a desktop the space bar does what a tap on the scene does.
    if (Input::GetKeyDown(KeyCode::Space) && !onHurryKey().Empty()) onHurryKey().Invoke();
}

void GameManager::SoundChange() {
    if (!dataGame()) return;
    dataGame()->audioEnable = !dataGame()->audioEnable;
    ApplyVolume();
    GameData::Save<DataGame>();
}

void GameManager::SetMusicVolume(std::int32_t percent) {
    if (!dataGame()) return;
    dataGame()->musicVolume = std::clamp(percent, 0, 100);
    GameAudio::SetMusicVolume(dataGame()->musicVolume / 100.0f);
    GameData::Save<DataGame>();
}

void GameManager::SetSoundVolume(std::int32_t percent) {
    if (!dataGame()) return;
    dataGame()->soundVolume = std::clamp(percent, 0, 100);
    GameAudio::SetSoundVolume(dataGame()->soundVolume / 100.0f);
    GameData::Save<DataGame>();
}

void GameManager::FullscreenChanged(bool fullscreen) {
    if (!dataGame() || dataGame()->fullscreen == fullscreen) return;
    dataGame()->fullscreen = fullscreen;
    GameData::Save<DataGame>();
}

void GameManager::VibrateChange() {
    if (!dataGame()) return;
    dataGame()->vibrateEnable = !dataGame()->vibrateEnable;
    GameData::Save<DataGame>();
}

void GameManager::Rated() {
    if (!dataGame()) return;
    dataGame()->rateUs = true;
    GameData::Save<DataGame>();
}

void GameManager::OnAppPause(bool pause) {
    if (!pause) return;
    // Rounded to the nearest whole second, halves to even.
    long seconds = std::lrint(Time::time());
    Tracking::Properties(Property::time_play, std::to_string(seconds));
}

}  // namespace zedu
