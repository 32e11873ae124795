#pragma once
// Small levels built in code: stage s has `choices` choices; the lead-in lasts 1.0 s with its
// choices offered at 0.5 s; each choice clip lasts 0.6 s with its result marker at 0.4 s.
// Choice `right` of a stage leads on, the others lose. Icons are named "s<stage>c<choice>".
#include <memory>
#include <string>
#include <vector>

#include "campaign/camera_controller.h"
#include "campaign/stage_data.h"
#include "platform/anim/timeline_asset.h"
#include "platform/anim/timeline_player.h"
#include "platform/gfx/texture.h"
#include "platform/object/scene.h"

namespace zedu::test {

constexpr double kLeadIn = 1.0, kOfferAt = 0.5, kChoiceClip = 0.6, kResultAt = 0.4;

inline TimelineAssetPtr Clip(double duration, std::vector<TimelineMarker> markers) {
    auto a = std::make_shared<TimelineAsset>();
    a->duration = duration;
    a->markers = std::move(markers);
    a->Finish();
    return a;
}

inline SpritePtr NamedIcon(const std::string& name) {
    return Sprite::FromTexture(std::make_shared<Texture>(200, 200, Color32{90, 160, 220, 255}), name);
}

struct StagePlan {
    int choices = 2;
    int right = 0;
    bool shake = false;  // the lead-in shakes the camera at its start
};

inline StageData MakeStage(int index, const StagePlan& p) {
    StageData s;
    std::vector<TimelineMarker> leadIn{{kOfferAt, "SignalEnableUI"}};
    if (p.shake) leadIn.push_back({0.1, "SignalCamShake"});
    s.prepareAsset = Clip(kLeadIn, leadIn);
    for (int k = 0; k < p.choices; ++k) {
        const char* marker = k == p.right ? "SignalNextStage" : "SignalGameOver";
        s.listChoiceData.push_back({NamedIcon("s" + std::to_string(index) + "c" + std::to_string(k)),
                                    Clip(kChoiceClip, {{kResultAt, marker}})});
    }
    return s;
}

inline std::vector<StageData> MakeStages(const std::vector<StagePlan>& plan) {
    std::vector<StageData> out;
    for (std::size_t i = 0; i < plan.size(); ++i) out.push_back(MakeStage(static_cast<int>(i), plan[i]));
    return out;
}

// A level root with its timeline player and stage controller `T`, and a camera rig
// ("CameraRig" with its camera "Camera") when `withCamera`.
template <class T>
T* BuildLevel(Scene& s, const std::vector<StagePlan>& plan, bool withCamera = true, Transform* parent = nullptr) {
    s.BeginLoad();
    GameObject* root = s.CreateGameObject("Level", parent);
    root->AddComponent<TimelinePlayer>();
    T* level = root->AddComponent<T>();
    level->listStageData = MakeStages(plan);
    if (withCamera) {
        GameObject* rig = s.CreateGameObject("CameraRig", root->transform());
        rig->AddComponent<CameraController>();
        s.CreateGameObject("Camera", rig->transform());
    }
    s.EndLoad();
    return level;
}

}  // namespace zedu::test
