#include "campaign/game_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/advertisement.h"
#include "ads/remote_config_control.h"
#include "analytics/data_analytics.h"
#include "analytics/tracking.h"
#include "campaign/level_manager.h"
#include "campaign/ui_game.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "platform/base/log.h"
#include "platform/base/reset_hooks.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"
#include "platform/time/time.h"
#include "ui/ui_manager.h"

namespace zedu {

using LevelAction = Analytics::Feature_LEVEL_STATUS::ACTION_NAME;

ResetRegistrar GameManager::resetRegistrar([] {
    dataGame = nullptr;
    levelManager = nullptr;
    currentData = 1;
    startTime = 0;
});

void GameManager::Init() {
    dataGame = GameData::Load<DataGame>();
    if (!dataGame) return;
    // A stored value out of range must not send the campaign past its ends.
    dataGame->levelHighest = static_cast<std::uint8_t>(std::clamp<int>(dataGame->levelHighest, 1, levelMax));
    currentData = dataGame->levelHighest;
}

void GameManager::LoadLevel() {
    if (LevelManager* old = levelManager.Get()) Destroy(old->gameObject());
    levelManager = nullptr;
    std::string path = GameHelper::CreateString("Campaign/Level{0}", {currentData});
    GameObject* level = Instantiate(path, nullptr);
    if (!level) {
        Log::Error("GameManager: no level template at " + path);
        return;
    }
    levelManager = level->GetComponent<LevelManager>();
    if (!levelManager) Log::Error("GameManager: " + path + " has no LevelManager on its root");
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
    level->Init();
    startTime = Time::time();
    Tracking::Level(LevelAction::_start, currentData, 0);
}

std::int32_t GameManager::PlayedSeconds() {
    return static_cast<std::int32_t>(std::trunc(Time::time() - startTime));
}

void GameManager::WinLevel(MainCharacter /*mainCharacter*/) {
    Tracking::Level(LevelAction::_finish, currentData, PlayedSeconds());
    if (currentData > levelMax - 1) return;  // the last level: currentData stays
    ++currentData;
    if (dataGame && currentData > dataGame->levelHighest) {
        ++dataGame->levelHighest;
        GameData::Save<DataGame>();
        if (DataAnalytics* stats = GameData::Load<DataAnalytics>()) stats->LevelUp(dataGame->levelHighest);
        Tracking::Properties(Analytics::USER_PROPERTIES_TYPE::unlock_level, std::to_string(dataGame->levelHighest));
    }
}

void GameManager::ReloadAfterLoss() {
    if (UIGame* hud = UIManager::Get<UIGame>()) hud->Close();
    LoadLevel();
}

void GameManager::GameOver() {
    Tracking::Level(LevelAction::_finish, currentData, PlayedSeconds());
    Advertisement::ShowInterstitial(&ReloadAfterLoss, "GameOver");
}

}  // namespace zedu
