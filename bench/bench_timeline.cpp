// Cost of timelines: one frame of a playing timeline with a dozen tracks of every kind (the
// player's own step, and a whole engine frame around it), and loading a level-sized asset.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/anim/animation_target.h"
#include "platform/anim/timeline_player.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Plays the part of an animated character for the animation tracks: it accepts whatever name it is
// given and poses nothing, so the timings hold the timeline's own work and no skeleton's.
class Actor : public Component, public AnimationTarget {
public:
    int starts = 0;
    // The count rises before the comparison, so the very first call already gives 1 > 0 and
    // reports success.
    bool PlayAnimation(std::string_view, bool) override { return ++starts > 0; }
    bool HasAnimation(std::string_view) const override { return true; }
};

struct Receiver {
    int signals = 0;
    void Signal() { ++signals; }
};

// Twelve tracks over 6 s: two actors walking in and acting, pictures fading, a bubble and a
// prop switched on and off, captions and sounds, with the markers a lead-in carries.
const char* kLeadIn = R"({"duration": 6.0,
  "markers": [{"time": 0, "name": "SignalCamShake"}, {"time": 4.5, "name": "SignalEnableUI"}],
  "tracks": [
    {"type": "caption", "clips": [{"start": 0.2, "end": 2.0, "text": "Zedu wakes up and the alarm clock is already ringing."},
                                  {"start": 2.2, "end": 4.0, "text": "Duzozi is waiting at the door with two bicycles."}]},
    {"type": "caption", "clips": [{"start": 4.2, "end": 6.0, "text": "What should Zedu do first?"}]},
    {"type": "animation", "target": "Zedu", "clips": [{"start": 0, "animation": "walk", "loop": true},
                                                      {"start": 2, "animation": "yawn"}, {"start": 3, "animation": "idle", "loop": true}]},
    {"type": "animation", "target": "Duzozi", "clips": [{"start": 0, "animation": "idle", "loop": true},
                                                        {"start": 2.5, "animation": "wave"}]},
    {"type": "movement", "target": "Zedu", "keys": [{"time": 0, "position": [-400, 0], "scale": 1, "ease": "easeOut"},
                                                    {"time": 2, "position": [-100, 0], "rotation": 0},
                                                    {"time": 3, "rotation": 5, "scale": 1.1, "ease": "easeInOut"},
                                                    {"time": 4, "rotation": 0, "scale": 1}]},
    {"type": "movement", "target": "Duzozi", "keys": [{"time": 0, "position": [400, 0], "ease": "easeInOut"},
                                                      {"time": 2.5, "position": [150, 0]}]},
    {"type": "movement", "target": "Sky", "keys": [{"time": 0, "alpha": 0.3, "ease": "easeIn"}, {"time": 6, "alpha": 1}]},
    {"type": "movement", "target": "Sun", "keys": [{"time": 0, "position": [0, -200], "rotation": 0},
                                                   {"time": 6, "position": [0, 300], "rotation": 90}]},
    {"type": "activation", "target": "Bubble", "clips": [{"start": 1, "end": 1.8}, {"start": 3.2, "end": 4}]},
    {"type": "activation", "target": "Clock", "clips": [{"start": 0, "end": 2.5}]},
    {"type": "sound", "clips": [{"time": 0.1, "id": "Alarm"}, {"time": 2.5, "id": "Bell"}]},
    {"type": "sound", "clips": [{"time": 4.5, "id": "Pop"}]}]})";

// A playing copy of kLeadIn with the objects its tracks name. The marker bindings and the sound
// callback keep addresses inside this object, so it must stay where it was built and not be copied
// or moved.
struct LeadInScene {
    // Declared first: the constructor body builds everything in this engine's scene, and members
    // are destroyed in reverse order, so the engine goes last.
    test::TestEngine t;
    TimelinePlayer* player = nullptr;
    Receiver receiver;
    int sounds = 0;
    LeadInScene() {
        Scene& s = t.scene();
        GameObject* level = s.CreateUIObject("Level");
        player = level->AddComponent<TimelinePlayer>();
        // The names here and below must equal the "target" strings in kLeadIn, and all the objects
        // hang under Level, which carries the player.
        for (const char* name : {"Zedu", "Duzozi"}) s.CreateGameObject(name, level->transform())->AddComponent<Actor>();
        s.CreateUIObject("Sky", level->transform())->AddComponent<Image>();
        s.CreateGameObject("Sun", level->transform())->AddComponent<SpriteRenderer>();
        s.CreateUIObject("Bubble", level->transform())->AddComponent<Image>();
        s.CreateUIObject("Clock", level->transform())->AddComponent<Image>();
        GameObject* strip = s.CreateUIObject("Captions", level->transform());
        player->captionLabel = s.CreateUIObject("Text", strip->transform())->AddComponent<Label>();
        player->captionStrip = strip;
        player->BindMarker("SignalCamShake", Bind(&receiver, &Receiver::Signal));
        player->BindMarker("SignalEnableUI", Bind(&receiver, &Receiver::Signal));
        TimelinePlayer::SetSoundPlayer([this](const std::string&) { ++sounds; });
        std::vector<std::string> errors;
        player->playableAsset = TimelineAsset::FromJson(nlohmann::ordered_json::parse(kLeadIn), "bench.json", "", errors);
        // The document lasts 6 s, or 360 frames at 1/60 s. A benchmark runs far more iterations
        // than that, so without the loop most of them would measure a timeline that has already
        // ended.
        player->extrapolationMode = WrapMode::Loop;
        t.Step();
        player->Play();
        // 400 frames are about 6.67 s, which leaves the play head some 0.67 s into the second lap
        // with each clip and marker passed once.
        t.Steps(400);  // more than a lap: every list has its size
    }
};

void BM_TimelineStep(benchmark::State& state) {
    // The scene is built before this loop, so neither parsing nor the warm-up frames are timed.
    // The player is stepped directly, without the rest of the engine's frame.
    LeadInScene s;
    // The clock keeps the last frame's 1/60 s, so each step moves the play head on a frame.
    for (auto _ : state) s.player->TimelineUpdate();
    // Counted from the parsed asset and not from the text: kLeadIn lists twelve tracks, so a lower
    // figure in the report means that loading dropped some.
    state.counters["tracks"] = static_cast<double>(s.player->playableAsset->tracks.size());
}
BENCHMARK(BM_TimelineStep);

void BM_EngineFrameWithTimeline(benchmark::State& state) {
    LeadInScene s;
    // The same scene stepped through the engine; the difference from BM_TimelineStep is what the
    // rest of the frame costs.
    for (auto _ : state) s.t.Step();
}
BENCHMARK(BM_EngineFrameWithTimeline);

void BM_TimelineLoad(benchmark::State& state) {
    // Parsed once outside the loop, so the figure covers turning the JSON tree into an asset and
    // not reading the text.
    const auto doc = nlohmann::ordered_json::parse(kLeadIn);
    std::vector<std::string> errors;
    for (auto _ : state) {
        // The asset is local to the iteration, so letting go of it is timed along with building
        // it. The error list is shared by all iterations and would grow with each one if the
        // document had problems.
        auto asset = TimelineAsset::FromJson(doc, "bench.json", "/stages/0/prepareAsset", errors);
        benchmark::DoNotOptimize(asset);
    }
}
BENCHMARK(BM_TimelineLoad);

}  // namespace
}  // namespace zedu
