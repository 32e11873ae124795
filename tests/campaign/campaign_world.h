#pragma once
// The whole game scene for tests of the campaign flow: start-up, home, levels, result panels,
// settings and rating, driven by taps at object paths. Ads are the scripted network (nothing
// is ready unless a test says so), analytics are recorded. Every level is a small built level
// of two stages (registered builders come before documents), so the flow is tested apart from
// the shipped story, which has tests of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/remote_config_control.h"
#include "app/scene_parts.h"
#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "campaign/test_level.h"
#include "screens/ui_game.h"
#include "screens/ui_home.h"
#include "screens/ui_level.h"
#include "screens/ui_lose.h"
#include "screens/ui_parental_gate.h"
#include "screens/ui_win.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "platform/app/input.h"
#include "platform/base/application.h"
#include "platform/headless/scenario_targets.h"
#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "platform/services/services.h"
#include "platform/services/url_remote_config_service.h"
#include "platform/time/time.h"
#include "support/recording_analytics.h"
#include "support/scripted_ad_service.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu::test {

// Two stages of two choices: the first choice is right at stage 1, the second at stage 2.
// Odd levels are about Zedu, even ones about Duzozi.
inline void RegisterBuiltLevels() {
    for (int n = 1; n <= GameManager::levelMax; ++n) {
        const std::string path = "Campaign/Level" + std::to_string(n);
        Templates::Register(path, [n](Scene& s, Transform* parent) -> GameObject* {
            auto* level = BuildLevel<LevelManager>(s, {{2, 0}, {2, 1}}, true, parent);
            level->mainCharacter = n % 2 ? MainCharacter::Zedu : MainCharacter::Duzozi;
            GameObject* end = s.CreateGameObject("EndingPoint", level->transform());
            end->transform()->SetLocalPosition({1.5f, -0.5f, 0});
            level->endingPoint = end->transform();
            return level->gameObject();
        });
    }
}

// The shipped level documents again, for whatever runs next in this process.
inline void UnregisterBuiltLevels() {
    for (int n = 1; n <= GameManager::levelMax; ++n) Templates::Unregister("Campaign/Level" + std::to_string(n));
}

// A DataGame record as a first run of the game would store it, with these changes.
inline void StoreProgress(MemoryPrefStore& store, int levelHighest, const std::string& more = "") {
    store.SetString("DataGame", "{\"levelHighest\":" + std::to_string(levelHighest) + more + "}");
}

class CampaignWorld {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    explicit CampaignWorld(MemoryPrefStore* store = nullptr) : engine(store) {
        auto a = std::make_unique<ScriptedAdService>();
        ads = a.get();
        Services::InstallAds(std::move(a));
        auto r = std::make_unique<RecordingAnalytics>();
        analytics = r.get();
        Services::InstallAnalytics(std::move(r));
        RegisterBuiltLevels();
        BuildGameScene(engine.scene());
        // Through the loading screen to the home screen.
        engine.Step();
        if (auto* url = dynamic_cast<UrlRemoteConfigService*>(Services::RemoteConfigIfMade())) url->WaitForTransfer();
        RunUntil([] { return UIManager::Get<UIHome>() && UIManager::Get<UIHome>()->isOpen(); }, 10);
        // Interstitials may show whenever the test makes one ready.
        if (RemoteConfigControl* rc = RemoteConfigControl::instance().Get()) rc->remote_ad_spacing = 0;
        Application::SetUrlOpener([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
    }
    ~CampaignWorld() {
        engine.Shutdown();
        Services::settings() = ServiceSettings{};
        Application::SetUrlOpener(nullptr);
        Application::Reset();
        Time::SetTimeScale(1);
    }

    Scene& scene() { return engine.scene(); }
    void Step() { engine.Step(kDt); }
    void RunFor(float seconds) { engine.RunFor(seconds, kDt); }
    // Steps until `done` holds; false when `seconds` of game frames pass first.
    bool RunUntil(const std::function<bool()>& done, float seconds = 60) {
        for (int i = 0, n = static_cast<int>(seconds / kDt); i < n; ++i) {
            if (done()) return true;
            engine.Step(kDt);
        }
        return done();
    }

    GameObject* Find(const std::string& path) { return scene().FindPath(path); }
    // A player's tap at the centre of the object at `path`, handled in the next frame.
    bool Tap(const std::string& path) { return Tap(Find(path)); }
    bool Tap(GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        Input::QueueTap(go->rectTransform()->WorldRect().Center());
        Step();
        return true;
    }
    void Back() {
        Input::QueueKeyDown(KeyCode::Back);
        Step();
    }

    // Taps the right answer of the open parental gate, as a grown-up would.
    bool PassParentalGate() {
        UIParentalGate* gate = UIManager::Get<UIParentalGate>();
        if (!gate || !gate->isOpen() || gate->rightAnswer() < 0) return false;
        return Tap(gate->listButtonAnswer[static_cast<std::size_t>(gate->rightAnswer())]->gameObject());
    }

    template <class T>
    static bool IsOpen() {
        T* panel = UIManager::Get<T>();
        return panel && panel->isOpen();
    }
    static LevelManager* Level() { return GameManager::levelManager().Get(); }
    static DataGame* Progress() { return GameData::Load<DataGame>(); }

    // The HUD offers choices that can be picked now.
    static bool ChoicesOffered() {
        UIGame* hud = UIManager::Get<UIGame>();
        return hud && hud->isOpen() && hud->chooseBar && hud->chooseBar->activeInHierarchy() && hud->blockPanel &&
               !hud->blockPanel->activeInHierarchy();
    }
    // Waits for the offer and taps a choice that leads on (right) or loses the level (wrong).
    bool Choose(bool right) {
        if (!RunUntil(&ChoicesOffered)) return false;
        Step();  // the bar shows its cards a frame after it opens
        std::string problem;
        GameObject* card = ScenarioTargets::Find("choose", scene(), right ? "right" : "wrong", problem);
        return Tap(card) && RunUntil([] { return !ChoicesOffered(); }, 5);
    }
    // From the home screen: start, then right choices until the win panel shows.
    bool PlayToWin() {
        if (!Tap("Canvas/UIHome/Content/TapToStart")) return false;
        while (!IsOpen<UIWin>()) {
            if (!RunUntil([] { return ChoicesOffered() || IsOpen<UIWin>(); })) return false;
            if (IsOpen<UIWin>()) break;
            if (!Choose(true)) return false;
        }
        return true;
    }
    // From the home screen: start, right choices up to the given stage (the last one when
    // `lastStage`), then a wrong one; returns when the lose card shows.
    bool PlayToLoss(bool lastStage) {
        if (!Tap("Canvas/UIHome/Content/TapToStart")) return false;
        const int stages = static_cast<int>(Level()->listStageData.size());
        const int wrongAt = lastStage ? stages - 1 : 0;
        for (int stage = 0; stage < wrongAt; ++stage)
            if (!Choose(true)) return false;
        return Choose(false) && RunUntil(&IsOpen<UILose>, 5);
    }
    // Panels on the stack, bottom to top, by their object names.
    static std::vector<std::string> Stack() {
        std::vector<std::string> out;
        for (UIBehaviour* p : UIManager::listBehaviourEnable()) out.push_back(p->gameObject()->name());
        return out;
    }
    // Analytics lines of one event or property name, since the last call.
    std::vector<std::string> Take(const std::string& prefix) {
        std::vector<std::string> out;
        for (auto& l : analytics->Take())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

    TestEngine engine;
    ScriptedAdService* ads = nullptr;
    RecordingAnalytics* analytics = nullptr;
    std::vector<std::string> openedUrls;
};

}  // namespace zedu::test
