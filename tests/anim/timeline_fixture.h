/*
 * Builds a small scene in memory that timeline tests can play against and look into. Constructing
 * TimelineScene puts a TimelinePlayer on the level and hangs the other objects below it, because
 * tracks find their targets by path from there. Markers bound with Bind and sound cues append to
 * the same list, so a test can check their order against each other. Assets come from JSON text
 * through ParseTimeline.
 */
#pragma once
// A small scene for timeline tests: a level object with the player, an actor that records
// the animations it is asked for, a UI picture, a world sprite and a caption strip.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/animation_target.h"
#include "platform/anim/timeline_player.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "support/test_engine.h"

namespace zedu::test {

class FakeActor : public Component, public AnimationTarget {
public:
    std::vector<std::pair<std::string, bool>> played;
    // An unknown name is refused before anything is recorded, so played lists accepted requests
    // only, repeats included.
    bool PlayAnimation(std::string_view name, bool loop) override {
        if (!HasAnimation(name)) return false;
        played.emplace_back(std::string(name), loop);
        return true;
    }
    bool HasAnimation(std::string_view name) const override { return name == "idle" || name == "walk" || name == "wave"; }
};

// Loader errors fail the test without stopping it, and the asset is returned even when it is null.
inline TimelineAssetPtr ParseTimeline(const std::string& text) {
    std::vector<std::string> errors;
    auto asset = TimelineAsset::FromJson(nlohmann::ordered_json::parse(text), "test.json", "", errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    return asset;
}

struct TimelineScene {
    TestEngine t;
    GameObject* level = nullptr;
    TimelinePlayer* player = nullptr;
    FakeActor* actor = nullptr;
    Image* picture = nullptr;
    SpriteRenderer* sprite = nullptr;
    GameObject* strip = nullptr;
    Label* caption = nullptr;
    std::vector<std::string> fired;  // marker names and "sound:<id>", in firing order

    TimelineScene() {
        Scene& s = t.scene();
        level = s.CreateUIObject("Level");
        player = level->AddComponent<TimelinePlayer>();
        actor = s.CreateGameObject("Zedu", level->transform())->AddComponent<FakeActor>();
        picture = s.CreateUIObject("Picture", level->transform())->AddComponent<Image>();
        sprite = s.CreateGameObject("Tree", level->transform())->AddComponent<SpriteRenderer>();
        GameObject* bubble = s.CreateUIObject("Bubble", level->transform());
        bubble->SetActive(false);
        strip = s.CreateUIObject("Captions", level->transform());
        caption = s.CreateUIObject("Text", strip->transform())->AddComponent<Label>();
        strip->SetActive(false);
        player->captionLabel = caption;
        player->captionStrip = strip;
        // The prefix keeps a cue apart from a marker of the same name in the shared list.
        TimelinePlayer::SetSoundPlayer([this](const std::string& id) { fired.push_back("sound:" + id); });
        t.Step();  // everything has started
    }
    // The path is relative to the level and must exist, as the result of Find is used unchecked.
    GameObject* Object(const std::string& path) const { return level->transform()->Find(path)->gameObject(); }
    // The name is captured by value because the callback runs long after the argument is gone.
    void Bind(const std::string& marker) {
        player->BindMarker(marker, Callback<void()>([this, marker] { fired.push_back(marker); }));
    }
};

}  // namespace zedu::test
