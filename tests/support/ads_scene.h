#pragma once
// A headless engine with what ads and analytics need and nothing else: the update
// dispatcher, the panel manager, the records, the objects of BuildAds (ad manager, remote
// values, tracker, reward panel, ad overlay) and of BuildWidgets (the toast). Services are
// fakes unless asked otherwise; service settings go back to their defaults with the scene.
#include <memory>

#include "ads/ad_manager.h"
#include "ads/remote_config_control.h"
#include "screens/ui_reward_ad.h"
#include "analytics/tracker_controller.h"
#include "app/scene_parts.h"
#include "app/theme.h"
#include "core/game_data.h"
#include "core/game_update.h"
#include "platform/base/application.h"
#include "platform/gfx/render_settings.h"
#include "platform/services/services.h"
#include "platform/ui/label.h"
#include "platform/object/rect_transform.h"
#include "support/recording_analytics.h"
#include "support/scripted_ad_service.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"
#include "screens/ui_widget.h"

namespace zedu::test {

struct AdsSceneOptions {
    bool scriptedAds = true;        // false: the local ad network
    bool recordingAnalytics = true; // false: the file analytics client
    bool scriptedRemoteConfig = false;
};

class AdsScene {
public:
    explicit AdsScene(MemoryPrefStore* store = nullptr, AdsSceneOptions options = {}) : engine(store) {
        if (options.scriptedAds) {
            auto a = std::make_unique<ScriptedAdService>();
            ads = a.get();
            Services::InstallAds(std::move(a));
        }
        if (options.recordingAnalytics) {
            auto r = std::make_unique<RecordingAnalytics>();
            analytics = r.get();
            Services::InstallAnalytics(std::move(r));
        }
        // The game's own frame colours, as its start-up sets them.
        RenderSettings::SetBarColor(theme::kNightDeep);
        RenderSettings::SetClearColor(theme::kNight);
        Scene& s = engine.scene();
        s.BeginLoad();
        s.CreateGameObject("GameUpdate")->AddComponent<GameUpdate>();
        GameObject* canvas = s.CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        SceneContext ctx{s};
        ctx.canvas = canvas->transform();
        s.CreateGameObject("UIManager")->AddComponent<UIManager>();
        GameData::Init();
        BuildAds(ctx);
        BuildWidgets(ctx);  // the toast
        s.EndLoad();
        Settle();
    }

    // Runs frames until the start-up work that crosses threads is done: the analytics check,
    // and the remote fetch it starts with its activation.
    void Settle() {
        if (auto* file = dynamic_cast<FileAnalyticsService*>(Services::AnalyticsIfMade())) file->Flush();
        engine.Steps(2);
        if (auto* url = dynamic_cast<UrlRemoteConfigService*>(Services::RemoteConfigIfMade())) url->WaitForTransfer();
        engine.Steps(2);
    }
    ~AdsScene() {
        engine.Shutdown();
        Services::settings() = ServiceSettings{};
        Application::Reset();
        Application::SetPersistentDataPath("");
    }

    Scene& scene() { return engine.scene(); }
    AdManager* adManager() { return AdManager::instance().Get(); }
    RemoteConfigControl* remote() { return RemoteConfigControl::instance().Get(); }
    TrackerController* tracker() { return TrackerController::_instance().Get(); }
    UIRewardAd* rewardPanel() { return UIManager::Get<UIRewardAd>(); }
    UIWidget* toast() { return UIManager::Get<UIWidget>(); }

    TestEngine engine;
    ScriptedAdService* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;

};

}  // namespace zedu::test
