// Taps and masks: what is hidden by a mask takes no taps; the cutout overlay takes the taps
// everywhere it covers the screen, and lets them through its hole.
#include <gtest/gtest.h>

#include "platform/app/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/object/rect_transform.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

TEST(MaskTaps, CutoutOverlayBlocksAroundTheHoleOnly) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* canvas = s.CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    int behind = 0;
    GameObject* button = s.CreateUIObject("Button", canvas->transform());
    button->rectTransform()->Stretch();
    button->AddComponent<Image>()->raycastTarget = true;
    button->AddComponent<Button>()->onClick.Add([&] { ++behind; });

    GameObject* hole = s.CreateUIObject("Hole", canvas->transform());
    hole->rectTransform()->Place({0, 0}, {540, 960}, {300, 300});
    hole->AddComponent<Mask>();
    GameObject* overlay = s.CreateUIObject("Overlay", hole->transform());
    overlay->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
    auto* img = overlay->AddComponent<Image>();
    img->raycastTarget = true;
    MaterialPtr outside = Material::Default()->Copy();
    outside->SetDrawsOutsideMask(true);
    img->SetMaterial(outside);

    const struct {
        Vec2 at;
        int behind;  // clicks reaching the button after this tap
    } taps[] = {{{540, 960}, 1}, {{100, 100}, 1}, {{540, 1300}, 1}, {{600, 1000}, 2}};
    for (const auto& tap : taps) {
        Input::QueueTap(tap.at);
        t.Step();
        EXPECT_EQ(behind, tap.behind) << tap.at.x << "," << tap.at.y;
    }
    hole->rectTransform()->SetSize({0, 0});  // closed: nothing gets through
    Input::QueueTap({540, 960});
    t.Step();
    EXPECT_EQ(behind, 2);
}

}  // namespace
}  // namespace zedu
