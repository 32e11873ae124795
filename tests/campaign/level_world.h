#pragma once
// The scene a level plays in, for tests: the ads and analytics objects (scripted ad network,
// recording analytics), the toast and audio, and the level panels (HUD, lose, revive).
#include <string>
#include <vector>

#include "app/scene_parts.h"
#include "screens/ui_game.h"
#include "platform/app/input.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/object/rect_transform.h"
#include "platform/time/time.h"
#include "support/ads_scene.h"

namespace zedu::test {

class LevelWorld {
public:
    explicit LevelWorld(MemoryPrefStore* store = nullptr) : ads(store) {
        Scene& s = ads.scene();
        s.BeginLoad();
        SceneContext ctx{s};
        ctx.canvas = s.FindPath("Canvas")->transform();
        BuildLevelPanels(ctx);
        s.EndLoad();
        Step();
        ads.analytics->Take();
        Recording().ClearRecords();
    }
    ~LevelWorld() { Time::SetTimeScale(1); }

    static RecordingAudioBackend& Recording() {
        auto* r = dynamic_cast<RecordingAudioBackend*>(&AudioBackend::Get());
        if (!r) throw std::runtime_error("tests expect the recording backend");
        return *r;
    }
    // The sounds started since the last call, by clip path.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> out;
        for (const AudioRecord& r : Recording().records())
            if (r.kind == AudioRecord::Kind::Play) out.push_back(r.clip);
        Recording().ClearRecords();
        return out;
    }
    // Analytics lines of one event name, since the last call of any Take.
    std::vector<std::string> TakeEvents(const std::string& name) {
        std::vector<std::string> out;
        for (auto& l : ads.analytics->Take())
            if (l.rfind(name + "(", 0) == 0) out.push_back(l);
        return out;
    }

    Scene& scene() { return ads.scene(); }
    UIGame* hud() { return UIManager::Get<UIGame>(); }
    void Step(float dt = 1.0f / 60.0f) { ads.engine.Step(dt); }
    void Steps(int n, float dt = 1.0f / 60.0f) { ads.engine.Steps(n, dt); }
    void RunFor(float seconds, float dt = 1.0f / 60.0f) { ads.engine.RunFor(seconds, dt); }
    // A player's tap at the centre of an object, handled in the next frame.
    void Tap(GameObject* go) {
        Input::QueueTap(go->rectTransform()->WorldRect().Center());
        Step();
    }

    AdsScene ads;
};

}  // namespace zedu::test
