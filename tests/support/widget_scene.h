#pragma once
// The shared widgets (cutout, toast, audio) as the game builds them, on a bare canvas with
// the update dispatcher and the panel manager.
#include "app/scene_parts.h"
#include "core/game_update.h"
#include "platform/object/rect_transform.h"
#include "support/test_engine.h"
#include "screens/ui_cutout.h"
#include "screens/ui_manager.h"
#include "screens/ui_widget.h"

namespace zedu::test {

struct WidgetScene {
    TestEngine t;
    UICutout* cutout = nullptr;
    UIWidget* toast = nullptr;

    explicit WidgetScene(float firstFrame = 1.0f / 60.0f) {
        Scene& s = t.scene();
        s.BeginLoad();
        s.CreateGameObject("GameUpdate")->AddComponent<GameUpdate>();
        s.CreateGameObject("UIManager")->AddComponent<UIManager>();
        GameObject* canvas = s.CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        SceneContext ctx{s, canvas->transform()};
        BuildWidgets(ctx);
        s.EndLoad();
        t.Step(firstFrame);
        cutout = UIManager::Get<UICutout>();
        toast = UIManager::Get<UIWidget>();
    }
};

}  // namespace zedu::test
