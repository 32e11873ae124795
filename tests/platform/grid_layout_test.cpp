/*
 * Checks how a GridLayout places its children and sizes itself, here with two columns of 100 by 50
 * cells. The one test adds five children and steps a frame so the layout runs, then hides a child
 * and steps again before it reads the new places.
 */
#include <gtest/gtest.h>

#include "platform/object/rect_transform.h"
#include "platform/ui/grid_layout.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

TEST(GridLayout, FillsRowsFromTheTopSkipsHiddenChildrenAndGrowsToFit) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* grid = s.CreateUIObject("Grid");
    grid->rectTransform()->Place({0.5f, 1}, {0, 0}, {1000, 10}, {0.5f, 1});
    auto* layout = grid->AddComponent<GridLayout>();
    layout->columns = 2;
    layout->cellSize = {100, 50};
    layout->spacing = {20, 10};
    layout->paddingTop = 5;
    layout->paddingBottom = 7;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 5; ++i) {
        GameObject* k = s.CreateUIObject("K", grid->transform());
        k->rectTransform()->Place({0, 0}, {0, 0}, {100, 50});
        kids.push_back(k->rectTransform());
    }
    t.Step();
    // A row is 100 + 20 + 100 = 220 wide, centred: cells' centres at -60 and 60.
    EXPECT_EQ(kids[0]->anchoredPosition, (Vec2{-60, -30}));
    // Centres start 5 + 25 below the top edge and drop by 50 + 10 a row: -30, -90, -150.
    EXPECT_EQ(kids[1]->anchoredPosition, (Vec2{60, -30}));
    EXPECT_EQ(kids[2]->anchoredPosition, (Vec2{-60, -90}));
    EXPECT_EQ(kids[4]->anchoredPosition, (Vec2{-60, -150}));
    EXPECT_EQ(kids[0]->anchorMin, (Vec2{0.5f, 1}));
    EXPECT_FLOAT_EQ(grid->rectTransform()->sizeDelta.y, 5 + 3 * 50 + 2 * 10 + 7);

    kids[1]->gameObject()->SetActive(false);
    t.Step();
    // With four children shown, kids[2] moves up into the cell kids[1] left, and two rows need 5 +
    // 100 + 10 + 7 = 122.
    EXPECT_EQ(kids[2]->anchoredPosition, (Vec2{60, -30}));
    EXPECT_FLOAT_EQ(grid->rectTransform()->sizeDelta.y, 5 + 2 * 50 + 10 + 7);
}

}  // namespace
}  // namespace zedu
