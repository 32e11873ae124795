// A timeline player in a content document: its clip written in place, its wrap mode by name,
// and a broken clip named by the document's file and the pointer inside it.
#include <gtest/gtest.h>

#include "platform/anim/timeline_player.h"
#include "platform/res/prefab.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Parses the text as a prefab and builds it without a parent. Either step can fail; the result is
// then null and the reason is in error.
GameObject* Build(const std::string& text, std::string& error) {
    PrefabPtr p = Prefab::FromText("Test/Timeline", text, error);
    return p ? p->Build(nullptr, error) : nullptr;
}

TEST(TimelineField, AClipAndItsWrapModeComeFromTheDocument) {
    test::TestEngine t;
    std::string error;
    GameObject* root = Build(R"({"name":"Show","components":[{"type":"TimelinePlayer","extrapolationMode":"Loop",)"
                             R"("playableAsset":{"duration":2,"markers":[{"time":1,"name":"Ping"}]}}]})",
                             error);
    ASSERT_NE(root, nullptr) << error;
    auto* player = root->GetComponent<TimelinePlayer>();
    EXPECT_EQ(player->extrapolationMode, WrapMode::Loop);
    ASSERT_TRUE(player->playableAsset);
    EXPECT_EQ(player->playableAsset->duration, 2);
    // The clip remembers where in the document it was written, 0 being the player's place in the
    // component list.
    EXPECT_EQ(player->playableAsset->pointer, "/components/0/playableAsset");
    int pings = 0;
    player->BindMarker("Ping", [&] { ++pings; });
    player->Play();
    // The clip lasts 2 s with its marker at 1 s, so the marker is passed at 1 s and 3 s. At 4.5 s
    // the third round has only reached 0.5 s.
    t.RunFor(4.5f);
    EXPECT_EQ(pings, 2);  // looped twice past the marker
}

// Each component is broken in one way: an unknown wrap mode, a marker at 2 s in a clip of 1 s, and
// a clip that is a list. The build must return null and give exactly one complete line.
TEST(TimelineField, ProblemsNameTheFileAndThePointer) {
    test::TestEngine t;
    struct Case {
        const char* component;
        const char* line;
    } cases[] = {
        {R"({"type":"TimelinePlayer","extrapolationMode":"Forever"})",
         "content/Test/Timeline.json: /components/0/extrapolationMode: \"Forever\" is not one of None, Hold, Loop"},
        {R"({"type":"TimelinePlayer","playableAsset":{"duration":1,"markers":[{"time":2,"name":"Late"}]}})",
         "content/Test/Timeline.json: /components/0/playableAsset/markers/0/time: 2 is past the end of the timeline (1)"},
        {R"({"type":"TimelinePlayer","playableAsset":[]})",
         "content/Test/Timeline.json: /components/0/playableAsset: must be an object with a \"duration\""},
    };
    for (const Case& c : cases) {
        std::string error;
        // The component is the only one in its list, hence the 0 in every pointer. The file in the
        // message comes from the name Build passes, Test/Timeline.
        EXPECT_EQ(Build(std::string(R"({"name":"Show","components":[)") + c.component + "]}", error), nullptr);
        EXPECT_EQ(error, c.line);
    }
}

}  // namespace
}  // namespace zedu
