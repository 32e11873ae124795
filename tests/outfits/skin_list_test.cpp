// The shipped outfit catalogues and the catalogue reader's messages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "outfits/head.h"
#include "outfits/skin_list.h"
#include "platform/anim/skeleton_data.h"
#include "platform/base/log.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

// Checks each shipped outfit against the rules the game relies on, above all that a piece has the
// size of the skeleton part it replaces. The log is cleared first, so the last check sees only
// what this test's loading reports.
TEST(SkinList, TheShippedCataloguesAreWholeAndFitDuzozi) {
    test::TestEngine t;
    Log::Clear();
    SkeletonDataPtr duzozi = SkeletonData::Load("Skeletons/Duzozi");
    ASSERT_TRUE(duzozi);
    bool hatless = false;
    int dearest = 0;
    for (const char* path : {SkinList::kHeadPath, SkinList::kShirtPath, SkinList::kPantPath}) {
        SkinListPtr list = SkinList::Load(path);
        ASSERT_GE(list->listSkin.size(), 8u) << path;
        // The default outfit has to come first and cost nothing; the loop below requires a price
        // above 0 from the others.
        EXPECT_EQ(list->listSkin.front()->id, list->DefaultId()) << path;
        EXPECT_EQ(list->listSkin.front()->price, 0) << path;
        for (const SkinPtr& skin : list->listSkin) {
            EXPECT_TRUE(skin->icon) << skin->id;
            EXPECT_GT(skin->description.size(), 20u) << skin->id;
            if (skin.get() != list->listSkin.front().get()) {
                EXPECT_GT(skin->price, 0) << skin->id;
            }
            dearest = std::max(dearest, skin->price);
            for (const auto& [slotName, sprite] : skin->nameToSprite()) {
                // A piece without a picture is allowed and has no size to check. Seeing one for
                // the hat slot sets the flag that is tested after the loops.
                if (!sprite) {
                    hatless |= slotName == SkinSlot::slot_Hat;
                    continue;
                }
                // A piece is drawn in the box of the part it replaces.
                int slot = duzozi->FindSlot(slotName);
                ASSERT_GE(slot, 0) << slotName;
                // Index 0 is the slot's first attachment, whose box the piece takes over. The
                // sizes are compared exactly, so a picture that is one unit off fails.
                RegionAttachmentPtr part = duzozi->Attachment(slot, 0);
                ASSERT_TRUE(part) << slotName;
                EXPECT_EQ(sprite->rect.width, part->width) << skin->id << " " << slotName;
                EXPECT_EQ(sprite->rect.height, part->height) << skin->id << " " << slotName;
            }
        }
    }
    EXPECT_TRUE(hatless) << "some head outfit leaves the hat out";
    // Earned after some dozens of ads (50 an interstitial, 150 a rewarded video).
    EXPECT_GE(dearest, 50 * 24);
    EXPECT_LE(dearest, 50 * 80);
    EXPECT_FALSE(Log::Contains("outfit catalogue")) << "the shipped catalogues load without a problem";
}

// One row of the table below: a catalogue document that is valid JSON but breaks a rule, and what
// the reader has to make of it.
struct BrokenCase {
    const char* doc;
    const char* problem;  // the first line reported
    std::size_t kept;     // outfits still loaded
};

class SkinListProblems : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(SkinListProblems, NameTheFileThePointerAndTheProblem) {
    test::TestEngine t;
    const BrokenCase& c = GetParam();
    Json doc = Json::parse(c.doc);
    std::vector<std::string> problems;
    auto list = SkinList::Parse(doc, "List_Head.json", problems);
    ASSERT_FALSE(problems.empty());
    // Only the first message is compared, so a row may cause further ones. The list is
    // dereferenced next without a check, because Parse has to return one even for a document it
    // can't use.
    EXPECT_EQ(problems.front(), c.problem);
    EXPECT_EQ(list->listSkin.size(), c.kept);
}

// Yields one valid outfit with no price or hat, to stand beside the faulty one. The argument has
// to be a string literal, since the text is joined with the raw strings around it at compile time.
#define OK_HEAD(n) "{\"id\":\"skin.head." n "\"," "\"icon\":\"Skin/Head/01/Icon\"}"

// A fault in the document's frame keeps 0 outfits, while a fault in one outfit drops that one and
// keeps its neighbour. In the last row the default is missing, and the outfit that is there still
// stays loaded. Pointers count from 0, so /listSkin/1 is the second outfit.
INSTANTIATE_TEST_SUITE_P(
    Table, SkinListProblems,
    ::testing::Values(
        BrokenCase{"[]", "List_Head.json: (document): must be an object with \"kind\" and \"listSkin\"", 0},
        BrokenCase{R"({"kind":"hat","listSkin":[]})", "List_Head.json: /kind: must be \"head\", \"shirt\" or \"pant\"", 0},
        BrokenCase{R"({"kind":"head"})", "List_Head.json: /listSkin: missing", 0},
        BrokenCase{R"({"kind":"head","listSkin":[)" OK_HEAD("01") R"(,{"id":"skin.head.02","icon":"Skin/Head/01/Icon","hatt":null}]})",
                   "List_Head.json: /listSkin/1/hatt: unknown field of Head", 1},
        BrokenCase{R"({"kind":"head","listSkin":[)" OK_HEAD("01") R"(,{"id":"skin.head.02","icon":"Skin/Head/01/Icon","hat":"Skin/Nope"}]})",
                   "List_Head.json: /listSkin/1/hat: no picture \"Skin/Nope\"", 1},
        BrokenCase{R"({"kind":"head","listSkin":[)" OK_HEAD("01") R"(,{"id":"skin.shirt.02","icon":"Skin/Head/01/Icon"}]})",
                   "List_Head.json: /listSkin/1/id: \"skin.shirt.02\" is not of the form skin.head.NN", 1},
        BrokenCase{R"({"kind":"head","listSkin":[)" OK_HEAD("01") "," OK_HEAD("01") "]}",
                   "List_Head.json: /listSkin/1/id: \"skin.head.01\" is already taken by an earlier outfit, which wins", 1},
        BrokenCase{R"({"kind":"head","listSkin":[)" OK_HEAD("01") R"(,{"id":"skin.head.02","icon":"Skin/Head/01/Icon","price":-5}]})",
                   "List_Head.json: /listSkin/1/price: must be 0 or more", 1},
        BrokenCase{R"({"kind":"head","listSkin":[)" OK_HEAD("01") R"(,{"id":"skin.head.02"}]})",
                   "List_Head.json: /listSkin/1/icon: every outfit needs an icon", 1},
        BrokenCase{R"({"kind":"head","listSkin":[)" OK_HEAD("02") "]}",
                   "List_Head.json: /listSkin: has no default outfit \"skin.head.01\"", 1}));

TEST(SkinList, AWornIdInNoCatalogueShowsTheDefaultAndIsReportedOnce) {
    test::TestEngine t;
    Log::Clear();
    SkinListPtr heads = SkinList::Load(SkinList::kHeadPath);
    const Skin* worn = heads->Worn("skin.head.77");
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->id, "skin.head.01");
    // The second request for the same unknown id must not add another line. The character and the
    // preview may both ask for the worn outfit, and the log should not fill up with repeats.
    heads->Worn("skin.head.77");
    int lines = 0;
    for (const std::string& l : Log::Lines()) lines += l.find("skin.head.77") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(heads->Worn("skin.head.02")->id, "skin.head.02");
}

TEST(SkinList, AMissingCatalogueIsEmptyNotAbsent) {
    test::TestEngine t;
    SkinListPtr none = SkinList::Load("Skin/ListSkin/List_Nothing");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->listSkin.empty());
    // An empty catalogue has no default to fall back on, so Worn returns null here, unlike for an
    // unknown id in a filled one. Callers have to allow for that.
    EXPECT_EQ(none->Worn("skin.head.01"), nullptr);
}

}  // namespace
}  // namespace zedu
