/*
 * Checks that SafeArea turns the screen's safe rectangle into the anchors of its panel, and that
 * UIGrayscale swaps an image's material and puts the old one back.
 */
#include <gtest/gtest.h>

#include "platform/base/application.h"
#include "platform/ui/image.h"
#include "support/test_engine.h"
#include "screens/safe_area.h"
#include "screens/ui_grayscale.h"

namespace zedu {
namespace {

TEST(SafeArea, AnchorsThePanelToTheScreensSafeArea) {
    struct Case {
        Rect safe;
        Vec2 min, max;
    };
    // Rectangles are x, y, width, height with y counted from the bottom, and each anchor is an
    // edge divided by the screen size. In the last case the bottom is 120 / 1920 = 0.0625 and the
    // top (120 + 1720) / 1920 = 0.9583333.
    const Case cases[] = {
        {{0, 0, 1080, 1920}, {0, 0}, {1, 1}},
        {{0, 0, 1080, 1840}, {0, 0}, {1, 0.9583333f}},       // 80 px off the top
        {{0, 120, 1080, 1720}, {0, 0.0625f}, {1, 0.9583333f}}, // and 120 off the bottom
    };
    for (const Case& c : cases) {
        test::TestEngine t;
        Screen::SetSize(1080, 1920);
        // Must come before AddComponent: no frame is stepped before the checks, so the component
        // has to find this value while it is being added.
        Screen::SetSafeArea(c.safe);
        GameObject* go = t.scene().CreateUIObject("SafeArea");
        go->rectTransform()->Stretch();
        auto* area = go->AddComponent<SafeArea>();
        EXPECT_EQ(area->panel.Get(), go->rectTransform());
        EXPECT_TRUE(area->lastSafeArea == c.safe);
        EXPECT_NEAR(go->rectTransform()->anchorMin.x, c.min.x, 1e-6);
        EXPECT_NEAR(go->rectTransform()->anchorMin.y, c.min.y, 1e-6);
        EXPECT_NEAR(go->rectTransform()->anchorMax.x, c.max.x, 1e-6);
        EXPECT_NEAR(go->rectTransform()->anchorMax.y, c.max.y, 1e-6);
        // The screen settings are static and would otherwise carry over into later tests.
        Screen::Reset();
    }
}

TEST(UIGrayscale, SwitchesTheImageBetweenGreyAndItsOwnMaterial) {
    test::TestEngine t;
    GameObject* go = t.scene().CreateUIObject("Picture");
    auto* image = go->AddComponent<Image>();
    auto own = Material::Create("UI/Default");
    // Set before UIGrayscale is added, which is how the component comes to hold it as
    // defaultMaterial.
    image->SetMaterial(own);
    auto* grey = go->AddComponent<UIGrayscale>();
    EXPECT_EQ(grey->defaultMaterial, own);
    grey->Enable(true);
    EXPECT_TRUE(image->material()->IsGrey());
    EXPECT_EQ(image->material(), grey->effectMaterial);
    grey->Enable(false);
    EXPECT_EQ(image->material(), own);
    EXPECT_FALSE(image->material()->IsGrey());

    // Without an image there is nothing to switch.
    auto* lone = t.scene().CreateUIObject("Empty")->AddComponent<UIGrayscale>();
    EXPECT_FALSE(lone->image);
    lone->Enable(true);
    lone->Enable(false);
}

}  // namespace
}  // namespace zedu
