/*
 * Checks that a HorizontalLayout lines up its shown children side by side, either centred as a
 * group in a row of fixed width or with the row's width fitted to them. Both tests step a frame
 * after building the row and again after hiding children, since the new places and widths are read
 * after the layout has run.
 */
#include <gtest/gtest.h>

#include "platform/object/rect_transform.h"
#include "platform/ui/horizontal_layout.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

TEST(HorizontalLayout, CentresTheShownChildrenAsAGroupWithoutGaps) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* row = s.CreateUIObject("Row");
    row->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {1000, 200});
    auto* layout = row->AddComponent<HorizontalLayout>();
    layout->spacing = 20;
    std::vector<RectTransform*> kids;
    for (float w : {100.0f, 200.0f, 300.0f}) {
        GameObject* k = s.CreateUIObject("K", row->transform());
        k->rectTransform()->Place({0, 0}, {0, 0}, {w, 50});
        kids.push_back(k->rectTransform());
    }
    t.Step();
    // 100 + 20 + 200 + 20 + 300 = 640 wide, from -320 to 320.
    EXPECT_FLOAT_EQ(kids[0]->anchoredPosition.x, -270);
    // Each centre is the left edge plus what comes before it plus half its own width: -320 + 100 +
    // 20 + 100 = -100.
    EXPECT_FLOAT_EQ(kids[1]->anchoredPosition.x, -100);
    EXPECT_FLOAT_EQ(kids[2]->anchoredPosition.x, 170);
    EXPECT_FLOAT_EQ(kids[0]->anchorMin.x, 0.5f);

    kids[1]->gameObject()->SetActive(false);
    t.Step();
    // The group now starts at -210, so the hidden child leaves neither its width nor a second
    // spacing behind.
    EXPECT_FLOAT_EQ(kids[0]->anchoredPosition.x, -160);  // 100 + 20 + 300 = 420
    EXPECT_FLOAT_EQ(kids[2]->anchoredPosition.x, 60);
    EXPECT_EQ(kids[0]->anchoredPosition.y, 0) << "only x is laid out";
}

TEST(HorizontalLayout, AFittingRowTakesTheWidthOfItsShownChildren) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* row = s.CreateUIObject("Row");
    row->rectTransform()->Place({0, 0.5f}, {0, 0}, {50, 200}, {0, 0.5f});
    auto* layout = row->AddComponent<HorizontalLayout>();
    layout->spacing = 10;
    layout->padding = 30;
    layout->fitWidth = true;
    std::vector<GameObject*> kids;
    for (int i = 0; i < 3; ++i) {
        kids.push_back(s.CreateUIObject("K", row->transform()));
        kids.back()->rectTransform()->Place({0, 0}, {0, 0}, {100, 50});
    }
    t.Step();
    EXPECT_FLOAT_EQ(row->rectTransform()->rect().width, 30 + 100 * 3 + 10 * 2 + 30);
    kids[2]->SetActive(false);
    kids[1]->SetActive(false);
    t.Step();
    // One shown child has no spacing beside it: 30 + 100 + 30 = 160, and its centre comes out at
    // -80 + 30 + 50 = 0, counted from the row's middle although the row's pivot is at its left
    // edge.
    EXPECT_FLOAT_EQ(row->rectTransform()->rect().width, 30 + 100 + 30);
    // The first child sits right after the padding.
    EXPECT_FLOAT_EQ(kids[0]->rectTransform()->anchoredPosition.x, -(100 + 60) * 0.5f + 30 + 50);
}

}  // namespace
}  // namespace zedu
