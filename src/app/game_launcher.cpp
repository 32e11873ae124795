// The start-up order knows every part of the game, so the launcher's body sits with the app;
// its header stays in core, where every rule hears the pause and quit it fans out.
#include "core/game_launcher.h"

#include "audio/game_audio.h"
#include "audio/game_notification.h"
#include "campaign/game_manager.h"
#include "core/game_data.h"
#include "screens/ui_loading.h"
#include "platform/base/application.h"
#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {
// Made once and reused.
const Action& StartupCallback() {
    static const Action callback(&GameLauncher::OnLoaded);
    return callback;
}
}  // namespace

void GameLauncher::Awake() {
    Application::SetTargetFrameRate(60);
    Application::SetSleepTimeout(Application::kNeverSleep);
    GameData::Init();
    GameManager::Init();  // reads the progress GameData has just loaded
    GameNotification::Init();
}

void GameLauncher::Start() {
    UILoading* loading = UIManager::Get<UILoading>();
    if (!loading) {
        Log::Error("start-up: the scene has no loading panel");
        return;
    }
    loading->Init(StartupCallback());
}

void GameLauncher::OnLoaded() {
    Log::Info("start-up: loading finished");
    GameAudio::PlayMusic("Music");
    GameManager::LoadLevel();
}

void GameLauncher::OnApplicationPause(bool pause) {
    if (!onApplicationPause().Empty()) onApplicationPause().Invoke(pause);
    if (pause) GameData::SaveAllDataToLocalDevice();
}

void GameLauncher::OnApplicationQuit() {
    if (!onApplicationQuit().Empty()) onApplicationQuit().Invoke();
    GameData::SaveAllDataToLocalDevice();
}

}  // namespace zedu
