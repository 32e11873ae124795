// What the frame shows, object by object (`shown [FILTER]`): paths, pictures, rectangles in
// pixels of the 1080 x 1920 output, and the share the canvas drawn in front covers; a picture
// put into a skeleton slot at run time stands as a line of its own.
#include <gtest/gtest.h>

#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/script.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/image.h"
#include "platform/ui/stage_report.h"
#include "support/skeleton_fixture.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

SpritePtr StageReportPicture(const std::string& name, int size) {
    return Sprite::FromTexture(std::make_shared<Texture>(size, size), name);
}

// No camera: the default view, 100 pixels a world unit, the origin at the centre (540, 960).
class StageReportTest : public ::testing::Test {
protected:
    StageReportTest() {
        Scene& s = t.scene();
        GameObject* ball = s.CreateGameObject("Ball");
        ball->AddComponent<SpriteRenderer>()->SetSprite(StageReportPicture("Test/ball", 200));  // 440,860 200x200

        GameObject* friendObject = s.CreateGameObject("Friend");
        friendObject->transform()->SetLocalPosition({-3, 0, 0});
        auto* sk = friendObject->AddComponent<SkeletonAnimation>();
        sk->SetSkeletonData(test::ParseSkeleton(R"({"bones": [{"name": "root"}],
            "slots": [{"name": "Body", "bone": "root", "attachment": "body"}, {"name": "Item", "bone": "root"}],
            "attachments": {"Body": {"body": {"path": "white", "width": 100, "height": 100}}}})"));

        GameObject* canvas = s.CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        // Over the ball's top half, then its left half: three quarters of it covered.
        MakeImage("Bar", {540, 1010}, {200, 100}, canvas);
        MakeImage("Post", {490, 960}, {100, 200}, canvas);
        t.Step();
        skeleton = sk;
    }
    void MakeImage(const std::string& name, Vec2 at, Vec2 size, GameObject* canvas) {
        GameObject* go = t.scene().CreateUIObject(name, canvas->transform());
        go->rectTransform()->Place({0, 0}, at, size);
        go->AddComponent<Image>();
    }
    std::vector<std::string> Shown(const std::string& line) {
        ScriptParseResult p = ParseScript(line, "s.txt");
        EXPECT_TRUE(p.ok()) << p.error;
        std::vector<std::string> printed;
        HeadlessOptions o;
        o.script = p.actions;
        o.print = [&printed](const std::string& l) { printed.push_back(l); };
        HeadlessRunner runner(t.engine(), std::move(o));
        HeadlessResult r = runner.Run();
        EXPECT_EQ(r.exitCode, 0) << r.error;
        return printed;
    }

    test::TestEngine t;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(StageReportTest, ListsEveryObjectDrawnWithItsPictureRectangleAndCover) {
    EXPECT_EQ(Shown("shown"), (std::vector<std::string>{
                                  "Ball Test/ball 440,860 200x200 75%",
                                  "Friend fixture 190,910 100x100 0%",
                                  "Canvas/Bar - 440,860 200x100 50%",  // the post is drawn over its left half
                                  "Canvas/Post - 440,860 100x200 0%",
                              }));
}

TEST_F(StageReportTest, APictureHeldInASlotIsALineOfItsOwnAndTheFilterKeepsMatchingLines) {
    Slot* item = skeleton->skeleton()->FindSlot("Item");
    ASSERT_NE(item, nullptr);
    item->SetAttachment(RegionAttachment::Create("Test/trumpet", StageReportPicture("Test/trumpet", 8), 50, 50, 100, 0));
    // One run: a run ends by quitting.
    EXPECT_EQ(Shown("shown Friend\nshown trumpet\nshown Nobody"), (std::vector<std::string>{
                                                                     "Friend fixture 190,910 100x100 0%",
                                                                     "Friend/Item Test/trumpet 315,935 50x50 0%",
                                                                     "Friend/Item Test/trumpet 315,935 50x50 0%",
                                                                 }));
}

TEST(StageReport, UnionAreaCountsOverlapsOnceAndOnlyInside) {
    const PixelRect within{0, 0, 100, 100};
    const PixelRect rects[] = {{0, 0, 50, 100}, {0, 0, 100, 50}, {25, 25, 50, 50}, {90, 90, 40, 40}};
    // Left half + top half + the middle (inside both) + a corner piece of 10 x 10 inside.
    EXPECT_EQ(StageReport::UnionArea(within, rects), 50 * 100 + 50 * 50 + 25 * 25 + 10 * 10);
    EXPECT_EQ(StageReport::UnionArea(within, {}), 0);
}

}  // namespace
}  // namespace zedu
