/*
 * Runs start-up in two steps and reacts to pause and quit. Awake prepares the engine and the
 * stored data, then Start gives the loading panel a callback that leads to OnLoaded, where the
 * music begins. Without a loading panel, Start logs an error and that callback is never handed
 * over.
 */
#include "core/game_launcher.h"

#include "audio/game_audio.h"
#include "audio/game_notification.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/ui_loading.h"
#include "platform/base/application.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/log.h"
#include "ui/ui_manager.h"

namespace zedu {
namespace {
ResetRegistrar g_reset([] {
    GameLauncher::onApplicationQuit.Clear();
    GameLauncher::onApplicationPause.Clear();
});

// Made once and reused.
const Action& StartupCallback() {
    // Static, so the reference given to the panel stays valid after Start has returned.
    static const Action callback(&GameLauncher::OnLoaded);
    return callback;
}
}  // namespace

void GameLauncher::Awake() {
    Application::SetTargetFrameRate(60);
    Application::SetSleepTimeout(Application::kNeverSleep);
    GameData::Init();
    // The stored sound setting holds from the first frame: a player who switched the sound
    // off hears no music on the next start either.
    if (const DataGame* data = GameData::Load<DataGame>()) AudioListener::SetVolume(data->audioEnable ? 1.0f : 0.0f);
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
}

void GameLauncher::OnApplicationPause(bool pause) {
    // Listeners run before the save, so what they change in the stored data is still written.
    if (!onApplicationPause.Empty()) onApplicationPause.Invoke(pause);
    // Only entering a pause saves: a mobile system may end a paused app without a quit call.
    if (pause) GameData::SaveAllDataToLocalDevice();
}

void GameLauncher::OnApplicationQuit() {
    if (!onApplicationQuit.Empty()) onApplicationQuit.Invoke();
    GameData::SaveAllDataToLocalDevice();
}

}  // namespace zedu
