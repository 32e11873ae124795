// The 2D skeleton runtime: bone hierarchy, keyed animations and their curves, the animation
// state on track 0, document validation, and the shipped characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_view.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "support/skeleton_fixture.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

using test::ParseSkeleton;

// The tolerance is needed because a quarter turn worked out through sines and cosines lands near
// whole numbers, not on them. Both axes are checked without stopping, so a wrong pose reports x
// and y together.
void ExpectAt(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(Skeleton, WorldTransformsComposeThroughTheHierarchy) {
    auto data = ParseSkeleton(R"({"bones": [
        {"name": "root", "x": 10, "rotation": 90},
        {"name": "arm", "parent": "root", "x": 5, "rotation": 90, "scaleX": 2},
        {"name": "hand", "parent": "arm", "x": 1}]})");
    // Constructing the skeleton already computes the world transforms: the checks that follow read
    // world positions before any explicit update.
    Skeleton sk(data);
    ExpectAt(sk.FindBone("root")->worldPosition(), {10, 0});
    ExpectAt(sk.FindBone("arm")->worldPosition(), {10, 5});   // (5, 0) turned a quarter
    ExpectAt(sk.FindBone("hand")->worldPosition(), {8, 5});   // doubled by the arm's scale, turned twice
    sk.FindBone("root")->rotation = 0;  // local values change the pose only once recomputed
    ExpectAt(sk.FindBone("hand")->worldPosition(), {8, 5});
    sk.UpdateWorldTransform();
    // With the root unturned, the arm's 5 runs along x, giving 10 + 5 = 15. The hand's 1 is
    // doubled by the arm's scale and turned by the arm's own 90 degrees, so it adds (0, 2).
    ExpectAt(sk.FindBone("arm")->worldPosition(), {15, 0});
    ExpectAt(sk.FindBone("hand")->worldPosition(), {15, 2});
    // The skeleton's own scale applies on top of the whole hierarchy without touching any bone's
    // local values, so x turns from 15 to -15 and y stays 2. Like a bone change, it shows only
    // after the update.
    sk.scaleX = -1;  // mirrored as a whole
    sk.UpdateWorldTransform();
    ExpectAt(sk.FindBone("hand")->worldPosition(), {-15, 2});
    EXPECT_EQ(sk.FindBone("nose"), nullptr);
    EXPECT_EQ(sk.FindSlot("nose"), nullptr);
}

// One bone turned from 0 to 100 degrees over one second with the given curve.
SkeletonDataPtr Turning(const std::string& curve) {
    // The curve text is spliced into the JSON as it is, so a named curve must arrive with its
    // quotes and a bezier as a bare array. It sits on the first key and shapes the span up to the
    // second. The setup rotation of 10 is there to show that keys are offsets and not absolute
    // angles.
    return ParseSkeleton(R"({"bones": [{"name": "root"}, {"name": "b", "parent": "root", "rotation": 10}],
        "animations": {"turn": {"bones": {"b": {"rotate": [{"time": 0, "value": 0, "curve": )" + curve +
                         R"(}, {"time": 1, "value": 100}]}}}}})");
}

// A new skeleton and state for each call keep one sample from affecting the next. Update moves the
// clock and Apply writes the bone's local rotation, so no world transform is needed to read it.
float RotationAt(const SkeletonDataPtr& data, float time) {
    Skeleton sk(data);
    AnimationState state(data);
    state.SetAnimation(0, "turn", false);
    state.Update(time);
    state.Apply(sk);
    return sk.FindBone("b")->rotation - 10;  // keyed values add to the setup pose
}

TEST(Skeleton, CurvesShapeTheWayBetweenKeys) {
    struct Case {
        const char* curve;
        float at, want;
    };
    // The expected values follow from the curves. At half way easeIn gives 0.5 squared, or 25, and
    // easeOut mirrors it to 75. The smooth step 3t² - 2t³ at 0.25 gives 0.1875 - 0.03125, or
    // 15.625. For [0, 1, 0, 1], x is t³, so x = 0.1 means t is about 0.464, and y = 1 - (1 - t)³
    // is about 0.846.
    const Case cases[] = {
        {R"("linear")", 0.25f, 25},       {R"("stepped")", 0.99f, 0},   {R"("stepped")", 1.0f, 100},
        {R"("easeIn")", 0.5f, 25},        {R"("easeOut")", 0.5f, 75},   {R"("easeInOut")", 0.25f, 15.625f},
        {R"("easeInOut")", 0.75f, 84.375f},
        {"[0.3333333, 0, 0.6666667, 1]", 0.25f, 15.625f},  // this bezier is the smooth step
        {"[0, 1, 0, 1]", 0.1f, 84.6f},                     // jumps ahead, then settles
        {R"("linear")", -1, 0},           {R"("linear")", 5, 100},      // held outside the keys
    };
    // The curve and time are added to the message because all the cases share this one line. The
    // 0.3 degree margin also covers rounded figures such as 84.6.
    for (const Case& c : cases) EXPECT_NEAR(RotationAt(Turning(c.curve), c.at), c.want, 0.3f) << c.curve << " at " << c.at;
}

// Only Face is keyed by "blink", so Shirt shows what an animation leaves alone, and its half-clear
// alpha tells its setup colour from plain white. "still" has no timelines, only a length, so
// whatever changes when it plays comes from "blink" ending.
const char* kSlots = R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "Face", "bone": "root", "attachment": "calm"},
              {"name": "Shirt", "bone": "root", "attachment": "plain", "color": "FFFFFF80"}],
    "attachments": {"Face": {"calm": {"path": "white", "width": 10, "height": 10},
                             "smile": {"path": "green", "width": 10, "height": 10}},
                    "Shirt": {"plain": {"path": "blue", "width": 20, "height": 20}}},
    "animations": {
        "blink": {"slots": {"Face": {
            "attachment": [{"time": 0.25, "name": "smile"}, {"time": 0.5, "name": null}, {"time": 0.75, "name": "calm"}],
            "color": [{"time": 0, "color": "FF000000"}, {"time": 1, "color": "FF0000FF"}]}}},
        "still": {"duration": 1}}})";

TEST(Skeleton, AttachmentAndColourKeysFollowTheirTimelines) {
    auto data = ParseSkeleton(kSlots);
    Skeleton sk(data);
    AnimationState state(data);
    Slot* face = sk.FindSlot("Face");
    // This has to succeed before the loop, since without a current animation every later check
    // would read the setup pose.
    ASSERT_TRUE(state.SetAnimation(0, "blink", false));
    struct Case {
        float at;
        const char* attachment;  // none: nothing shown
        float alpha;
    };
    float now = 0;
    // The cases are absolute times while Update takes a step, so the loop passes the difference
    // from the last one. Alpha runs evenly from 0 to 1 over one second and therefore equals the
    // time. At 0.1 s no attachment key has been reached yet, so the setup's "calm" still shows.
    for (Case c : {Case{0.1f, "calm", 0.1f}, Case{0.3f, "smile", 0.3f}, Case{0.6f, nullptr, 0.6f}, Case{0.9f, "calm", 0.9f}}) {
        state.Update(c.at - now);
        now = c.at;
        state.Apply(sk);
        if (c.attachment) {
            ASSERT_NE(face->attachment(), nullptr) << c.at;
            EXPECT_EQ(face->attachment()->name, c.attachment) << c.at;
        } else {
            EXPECT_EQ(face->attachment(), nullptr) << c.at;
        }
        EXPECT_NEAR(face->color.a, c.alpha, 0.01f);
        EXPECT_EQ(face->color.r, 1);
        EXPECT_EQ(face->color.g, 0);
    }
    // A picture put into a slot at run time stays through animation changes that do not key
    // the slot; what the old animation keyed goes back to its setup.
    Slot* shirt = sk.FindSlot("Shirt");
    // The test keeps its own reference to the picture so that it can later compare pointers and
    // prove the very same object is still in the slot, not one that merely has the same name.
    auto red = RegionAttachment::Create("red", test::FixturePicture("red"), 20, 20);
    shirt->SetAttachment(red);
    // The step is -0.9 + 0.6 = -0.3 s.
    state.Update(-now + 0.6f);  // time never runs back: ignored
    state.SetAnimation(0, "still", true);
    state.Update(1.0f);
    state.Apply(sk);
    EXPECT_EQ(shirt->attachment(), red.get());
    // The setup colour FFFFFF80 has an alpha of hex 80, which is 128 of 255. Replacing the picture
    // must not reset it.
    EXPECT_NEAR(shirt->color.a, 128 / 255.0f, 1e-4f);
    ASSERT_NE(face->attachment(), nullptr);
    EXPECT_EQ(face->attachment()->name, "calm");
    EXPECT_EQ(face->color, (Color{1, 1, 1, 1}));
    // Setting by name looks only among the slot's own attachments and reports whether it found
    // one. A failed call leaves the current attachment in place, as the last check shows.
    EXPECT_TRUE(shirt->SetAttachment("plain"));
    EXPECT_FALSE(shirt->SetAttachment("smile"));  // another slot's
    EXPECT_EQ(shirt->attachment()->name, "plain");
}

// Collects the names of finished animations in the order their events arrive. It is bound by
// address, so it must outlive every Update that can raise the event.
struct Completions {
    std::vector<std::string> names;
    void On(TrackEntry* e) { names.push_back(e->name()); }
};

// "one" takes its length of 0.5 s from its last key. "two" has a single key at 0 and would have no
// length of its own, so it states a duration, and it holds 90 degrees all the way through.
const char* kTwo = R"({"bones": [{"name": "root"}, {"name": "b", "parent": "root"}],
    "animations": {
        "one": {"bones": {"b": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 50}]}}},
        "two": {"duration": 1, "bones": {"b": {"rotate": [{"time": 0, "value": 90}]}}}}})";

TEST(AnimationState, SetsAnimationsByNameAndRefusesUnknownOnes) {
    AnimationState state(ParseSkeleton(kTwo));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    TrackEntry* e = state.SetAnimation(0, "one", true);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->name(), "one");
    EXPECT_EQ(state.GetCurrent(0), e);
    // A refused request must not disturb what is playing: null comes back, and the entry set
    // before is still the current one, the same pointer.
    EXPECT_EQ(state.SetAnimation(0, "three", true), nullptr);
    EXPECT_EQ(state.SetAnimation(1, "two", true), nullptr);  // track 0 only
    EXPECT_EQ(state.GetCurrent(0), e);
    EXPECT_TRUE(state.HasAnimation("two"));
    EXPECT_FALSE(state.HasAnimation("Two"));
    // 0.7 s into a loop of 0.5 s is 0.2 s into the second pass.
    state.Update(0.7f);
    EXPECT_NEAR(e->animationTime(), 0.2f, 1e-5f);  // looping wraps
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    state.Update(1);  // nothing to do
}

TEST(AnimationState, CompletesOncePerPlayAndOncePerLoopPass) {
    AnimationState state(ParseSkeleton(kTwo));
    Completions c;
    state.Complete.Add(Bind(&c, &Completions::On));
    state.SetAnimation(0, "one", false);
    // The end is reached at about the 30th step, and the other 90 steps keep updating a finished
    // animation. A completion tested only as "time is past the end" would fire on each of them.
    for (int i = 0; i < 120; ++i) state.Update(1.0f / 60);  // two seconds of a 0.5 s animation
    EXPECT_EQ(c.names, (std::vector<std::string>{"one"}));
    EXPECT_NEAR(state.GetCurrent(0)->animationTime(), 0.5f, 1e-6f);  // holds its last pose

    c.names.clear();
    // Setting the same animation again starts a new play from time 0, so the passes are counted
    // afresh.
    state.SetAnimation(0, "one", true);
    // The ends fall at 0.5, 1.0 and 1.5 s. Stopping at 1.75 s, in the middle of a pass, keeps the
    // rounding of 105 small steps from deciding the count.
    for (int i = 0; i < 105; ++i) state.Update(1.0f / 60);  // 1.75 s: three passes
    EXPECT_EQ(c.names.size(), 3u);
    // This goes from 1.75 to 2.75 s and crosses the ends at 2.0 and 2.5. Each end crossed raises
    // its own event, even within one update.
    state.Update(1.0f);  // one long frame over two more ends
    EXPECT_EQ(c.names.size(), 5u);
    // With a time scale of 0 the second passed in adds no time, so no end is crossed.
    state.timeScale = 0;
    state.Update(1.0f);
    EXPECT_EQ(c.names.size(), 5u);
}

// Calls back into the state from inside its own event, replacing the entry that is being updated.
// The name check keeps later completions of "two" from starting it over, while every call is still
// counted.
struct Chain {
    AnimationState* state = nullptr;
    int calls = 0;
    void On(TrackEntry* e) {
        ++calls;
        if (e->name() == "one") state->SetAnimation(0, "two", true);
    }
};

TEST(AnimationState, AHandlerMaySetTheNextAnimation) {
    AnimationState state(ParseSkeleton(kTwo));
    Chain chain{&state};
    state.Complete.Add(Bind(&chain, &Chain::On));
    state.SetAnimation(0, "one", true);
    // 2.4 s holds four ends of a 0.5 s loop. Once the handler replaces the entry, the remaining
    // three belong to an animation that is no longer current and must not be reported.
    state.Update(2.4f);  // four passes in one frame, but the first handler moves on
    EXPECT_EQ(chain.calls, 1);
    EXPECT_EQ(state.GetCurrent(0)->name(), "two");
    // The time left over from the long frame is not passed on: the new animation starts at 0.
    EXPECT_EQ(state.GetCurrent(0)->trackTime(), 0);
}

TEST(AnimationState, MixesFromThePreviousAnimation) {
    auto data = ParseSkeleton(kTwo);
    Skeleton sk(data);
    AnimationState state(data);
    // The mix length is taken when an animation is set, so this comes before the calls that rely
    // on it.
    state.defaultMix = 0.2f;
    state.SetAnimation(0, "one", true);
    EXPECT_EQ(state.GetCurrent(0)->mixDuration, 0);  // nothing to mix from
    state.Update(0.25f);
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("b")->rotation, 25, 1e-3f);
    state.SetAnimation(0, "two", true);
    // The old animation keeps running while it fades out, so the blend uses its pose at 0.25 + 0.1
    // s and not the one it had at the switch. Half way, the result is (35 + 90) / 2 = 62.5
    // degrees.
    state.Update(0.1f);  // half the mix: "one" is at 0.35 s (35 degrees), "two" holds 90
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("b")->rotation, (35 + 90) / 2.0f, 1e-2f);
    // The mix reaches its full 0.2 s here, so "one" has no weight left, although it is still in
    // the middle of its loop.
    state.Update(0.1f);
    state.Apply(sk);
    EXPECT_NEAR(sk.FindBone("b")->rotation, 90, 1e-3f);
}

// Messages are compared whole, so their wording is part of what is checked. Each is the file name,
// the JSON pointer to the faulty place and the problem, with array positions counted from 0:
// /bones/1/parent is the parent of the second bone.
TEST(SkeletonData, BrokenDocumentsNameTheFileThePointerAndTheProblem) {
    struct Case {
        const char* json;
        const char* error;
    };
    const std::string root = R"({"name": "root"})";
    // Each document has a single defect, so the expected message does not depend on the order in
    // which the parser makes its checks.
    const Case cases[] = {
        {"[1, 2]", "fixture.json: (document): not an object"},
        {"{}", "fixture.json: /bones: missing"},
        {R"({"bones": []})", "fixture.json: /bones: no bones"},
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hip"}]})", "fixture.json: /bones/1/parent: no bone \"hip\""},
        {R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})", "fixture.json: /bones/1/name: a second bone \"root\""},
        {R"({"bones": [{"name": "root"}, {"name": "arm"}]})", "fixture.json: /bones/1/parent: missing (only the first bone is a root)"},
        {R"({"bones": [{"name": "root", "x": "ten"}]})", "fixture.json: /bones/0/x: not a number"},
        {R"({"bones": [{"name": "root", "rotaton": 5}]})", "fixture.json: /bones/0/rotaton: unknown member"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "S", "bone": "arm"}]})", "fixture.json: /slots/0/bone: no bone \"arm\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "S", "bone": "root", "color": "red"}]})",
         "fixture.json: /slots/0/color: not a colour (\"RRGGBB\" or \"RRGGBBAA\")"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "S", "bone": "root", "attachment": "a"}]})",
         "fixture.json: /slots/0/attachment: no attachment \"a\" in slot \"S\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "S", "bone": "root"}],
             "attachments": {"S": {"a": {"path": "missing", "width": 1, "height": 1}}}})",
         "fixture.json: /attachments/S/a/path: no picture \"missing\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "S", "bone": "root"}],
             "attachments": {"S": {"a": {"path": "red", "width": 0, "height": 1}}}})",
         "fixture.json: /attachments/S/a/width: must be above 0"},
        {R"({"bones": [{"name": "root"}], "attachments": {"T": {}}})", "fixture.json: /attachments/T: no slot \"T\""},
        {R"({"bones": [{"name": "root"}], "animations": {"idle": {"bones": {"arm": {"rotate": [{"time": 0}]}}}}})",
         "fixture.json: /animations/idle/bones/arm: no bone \"arm\""},
        {R"({"bones": [{"name": "root"}], "animations": {"idle": {"bones": {"root": {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
         "fixture.json: /animations/idle/bones/root/rotate/1/time: before the key ahead of it"},
        {R"({"bones": [{"name": "root"}], "animations": {"idle": {"bones": {"root": {"rotate": []}}}}})",
         "fixture.json: /animations/idle/bones/root/rotate: no keys"},
        {R"({"bones": [{"name": "root"}], "animations": {"idle": {"bones": {"root": {"spin": [{"time": 0}]}}}}})",
         "fixture.json: /animations/idle/bones/root/spin: unknown member"},
        {R"({"bones": [{"name": "root"}], "animations": {"idle": {"bones": {"root": {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
         "fixture.json: /animations/idle/bones/root/rotate/0/curve: unknown curve \"bouncy\""},
        {R"({"bones": [{"name": "root"}], "animations": {"idle": {"bones": {"root": {"rotate": [{"time": 0, "curve": [2, 0, 0, 1]}]}}}}})",
         "fixture.json: /animations/idle/bones/root/rotate/0/curve: control x outside [0, 1]"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "S", "bone": "root"}],
             "animations": {"idle": {"slots": {"S": {"attachment": [{"time": 0, "name": "hat"}]}}}}})",
         "fixture.json: /animations/idle/slots/S/attachment/0/name: no attachment \"hat\" in slot \"S\""},
        {R"({"bones": [{"name": "root"}], "animations": {"idle": {"duration": -1}}})", "fixture.json: /animations/idle/duration: negative"},
    };
    for (const Case& c : cases) {
        std::string error;
        // Both halves matter: a refused document gives no data at all, not a partly filled one,
        // and the reason comes back through the error string.
        EXPECT_EQ(test::ParseSkeleton(c.json, &error), nullptr) << c.json;
        EXPECT_EQ(error, c.error);
    }
}

// Damaged copies of a shipped document: each either loads (and then plays every animation)
// or is refused with a message; none throws or crashes.
TEST(SkeletonData, DamagedDocumentsAreRefusedOrPlaySafely) {
    // A fixed seed makes every run damage the document in the same 300 ways, so a failure can be
    // repeated and the counts at the end stay steady.
    Random::InitState(7);
    auto text = Resources::LoadText("Skeletons/Duzozi", ".json");
    ASSERT_TRUE(text);
    const auto original = nlohmann::ordered_json::parse(*text);
    // The mix covers wrong types, a negative, a huge number, empty values and a string that is
    // also a real bone name, so that some replacements pass a type check and must be caught later
    // or played.
    const nlohmann::ordered_json junk[] = {nullptr, -1, 1e30, "", "root", nlohmann::ordered_json::array(),
                                           nlohmann::ordered_json::object(), true};
    int loaded = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        // Each round starts from a clean copy; otherwise the damage would pile up and soon nothing
        // would load.
        nlohmann::ordered_json doc = original;
        // Walk down to a random member or element and replace it with junk.
        nlohmann::ordered_json* at = &doc;
        // The upper bound of Range is exclusive, so this walks one to six levels down and stops
        // early at a plain value or an empty container. At least one step is taken from the
        // document's top object, so the whole document is never what gets replaced.
        for (int depth = Random::Range(1, 7); depth > 0 && (at->is_object() || at->is_array()) && !at->empty(); --depth) {
            int pick = Random::Range(0, static_cast<int>(at->size()));
            // Object iterators can only be moved step by step, hence std::advance instead of
            // adding the index.
            auto it = at->begin();
            std::advance(it, pick);
            at = &*it;
        }
        *at = junk[Random::Range(0, 8)];
        std::string error;
        // Pictures come from the fixture, so the outcome depends on the document alone and not on
        // image files.
        auto data = SkeletonData::Parse(doc, "x.json", &test::FixturePicture, error);
        if (!data) {
            ++refused;
            // rfind with a start of 0 matches only at the very beginning, which makes this a
            // "starts with" test.
            EXPECT_EQ(error.rfind("x.json: ", 0), 0u) << error;
            continue;
        }
        ++loaded;
        Skeleton sk(data);
        AnimationState state(data);
        // One state serves all the animations, so each is set while the one before is still
        // current, and the change between damaged animations is exercised too.
        for (const auto& name : data->AnimationNames()) {
            state.SetAnimation(0, name, true);
            state.Update(0.37f);
            state.Apply(sk);
            sk.UpdateWorldTransform();
        }
    }
    // Without these floors the test could pass with every copy refused, or every copy loaded, and
    // one of the two paths never tried.
    EXPECT_GT(refused, 100);
    EXPECT_GT(loaded, 10);  // junk in a value that may be left out, for instance
}

TEST(SkeletonData, ABrokenFileLoadsNothingOnceAndNeverThrows) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Skeletons");
    // The unnamed stream is closed at the end of its statement, so the text is on disk before
    // anything tries to load it.
    std::ofstream(dir.path() / "Skeletons" / "Bad.json") << "{\"bones\": [";
    std::ofstream(dir.path() / "Skeletons" / "Hip.json") << R"({"bones": [{"name": "root"}, {"name": "leg", "parent": "hip"}]})";
    Application::SetContentPath(dir.path().string());
    // The cache could still answer from earlier tests, and old log lines would spoil the count
    // below, so both are emptied before the first load.
    Resources::ClearCache();
    Log::Clear();
    EXPECT_EQ(Resources::LoadSkeleton("Skeletons/Bad"), nullptr);
    // The second request must be answered from the remembered failure. Reading the file again
    // would log the error twice, and the count below allows exactly one line.
    EXPECT_EQ(Resources::LoadSkeleton("Skeletons/Bad"), nullptr);
    EXPECT_EQ(SkeletonData::Load("Skeletons/Hip"), nullptr);
    EXPECT_EQ(Resources::LoadSkeleton("Skeletons/None"), nullptr);
    EXPECT_EQ(Resources::LoadSkeleton("../Skeletons/Hip"), nullptr);
    auto lines = Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("content/Skeletons/Bad.json: not valid JSON") != std::string::npos; }), 1);
    EXPECT_TRUE(Log::Contains("content/Skeletons/Hip.json: /bones/1/parent: no bone \"hip\""));
    // The content path and the cache are shared by the whole process, so they are reset for the
    // tests that follow. The checks above do not stop at a failure, which means this is still
    // reached when one of them fails.
    Application::SetContentPath("");
    Resources::ClearCache();
}

const char* kOutfitSlots[] = {"Slot_Hat", "Slot_Shirt_Arm_Left_Lower", "Slot_Shirt_Arm_Left_Upper",
                              "Slot_Shirt_Arm_Right_Lower", "Slot_Shirt_Arm_Right_Upper", "Slot_Shirt_Body",
                              "Slot_Pant_Leg_Left_Lower", "Slot_Pant_Leg_Left_Upper", "Slot_Pant_Leg_Right_Lower",
                              "Slot_Pant_Leg_Right_Upper", "Slot_Pant_Body", "Slot_Shoes_Left", "Slot_Shoes_Right"};
// The order matters here: the list is compared with the start of each character's animation names,
// position by position.
const std::vector<std::string> kExpressions = {"idle", "walk", "talk", "happy", "sad", "surprised", "think", "jump", "fail", "cheer"};

TEST(SkeletonData, TheShippedCharactersLoadWithTheirSlotsAndAnimations) {
    test::TestEngine t;  // pictures decoded as in the game
    Resources::ClearCache();
    SkeletonDataPtr zedu = Resources::LoadSkeleton("Skeletons/Zedu");
    SkeletonDataPtr duzozi = Resources::LoadSkeleton("Skeletons/Duzozi");
    ASSERT_TRUE(zedu);
    ASSERT_TRUE(duzozi);
    // The expressions come first, in this order; the action clips follow them.
    auto starts = [](const std::vector<std::string>& names, const std::vector<std::string>& with) {
        return names.size() >= with.size() && std::equal(with.begin(), with.end(), names.begin());
    };
    EXPECT_TRUE(starts(zedu->AnimationNames(), kExpressions));
    std::vector<std::string> withWave = kExpressions;
    withWave.insert(withWave.begin(), "Comming_Soon");  // first: the win panel never picks it at random
    EXPECT_TRUE(starts(duzozi->AnimationNames(), withWave));
    // On the shared data FindBone gives an index, negative when there is none, unlike the
    // skeleton's own FindBone, which gives a pointer.
    for (const char* part : {"head", "body", "arm_left_upper", "arm_left_lower", "leg_right_upper", "leg_right_lower", "foot_left"}) {
        EXPECT_GE(zedu->FindBone(part), 0) << part;
        EXPECT_GE(duzozi->FindBone(part), 0) << part;
    }

    // Duzozi is the one the wardrobe dresses: every outfit slot, the hat one empty at first,
    // and no animation ever swaps an outfit slot's picture (it would undress the character).
    Skeleton sk(duzozi);
    for (const char* name : kOutfitSlots) {
        Slot* slot = sk.FindSlot(name);
        ASSERT_NE(slot, nullptr) << name;
        // Comparing the two conditions checks both directions at once: the hat slot must be empty,
        // and every other outfit slot must have something on.
        EXPECT_EQ(slot->attachment() == nullptr, std::string(name) == "Slot_Hat") << name;
    }
    for (const auto& clip : duzozi->animations)
        for (const SlotTimeline& tl : clip.slots) {
            // A timeline that keys only the colour leaves the picture alone, so it is allowed on
            // an outfit slot.
            if (tl.attachmentKeys.empty()) continue;
            for (const char* name : kOutfitSlots) EXPECT_NE(duzozi->slots[tl.slot].name, name) << clip.name;
        }
    // Eyes and mouth change with the mood.
    EXPECT_GE(duzozi->attachments[duzozi->FindSlot("Eyes")].size(), 4u);
    EXPECT_GE(zedu->attachments[zedu->FindSlot("Mouth")].size(), 4u);

    SkeletonDataPtr logo = Resources::LoadSkeleton("Skeletons/Logo");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->AnimationNames(), (std::vector<std::string>{"Start", "Idle"}));
    EXPECT_FLOAT_EQ(logo->FindAnimation("Start")->duration, 1.2f);
}

TEST(SkeletonView, LoadsByPathStartsItsAnimationAndDressesSlots) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* go = s.CreateUIObject("Preview");
    auto* view = go->AddComponent<SkeletonView>();
    view->skeletonData = "Skeletons/Duzozi";
    view->animationName = "walk";
    // The checks go through the interface that callers use. They come before the first step, so
    // asking for an animation has to be enough to get the data loaded.
    AnimationTarget* target = view;
    EXPECT_TRUE(target->HasAnimation("cheer"));
    EXPECT_FALSE(target->HasAnimation("dance"));
    // The named animation is set on the track during a step, so the current entry is read only
    // after one.
    t.Step();
    ASSERT_NE(view->state()->GetCurrent(0), nullptr);
    EXPECT_EQ(view->state()->GetCurrent(0)->name(), "walk");
    EXPECT_TRUE(view->state()->GetCurrent(0)->loop);
    std::size_t shown = view->DrawItems().size();
    EXPECT_EQ(shown, view->skeleton()->slots().size() - 3);  // all but the empty hat and hands

    // Dressing the hat slot from a picture, placed like its authored hat.
    Slot* hat = view->skeleton()->FindSlot("Slot_Hat");
    // The hat slot shows nothing, but the data still lists the attachments authored for it. The
    // first one supplies the size and offset for the new picture.
    const RegionAttachment& like = *view->skeleton()->data().attachments[view->skeleton()->data().FindSlot("Slot_Hat")][0];
    hat->SetAttachment(RegionAttachment::Create("cap", test::FixturePicture("red"), like.width, like.height, like.x, like.y));
    // The refused "dance" that follows must leave this one playing, which is checked after 30
    // frames.
    EXPECT_TRUE(target->PlayAnimation("jump", false));
    EXPECT_FALSE(target->PlayAnimation("dance", true));
    t.Steps(30);
    EXPECT_EQ(view->state()->GetCurrent(0)->name(), "jump");
    // The count rises by exactly one because the hat slot now has something to draw, and neither
    // the change of animation nor the frames since have taken it off.
    EXPECT_EQ(view->DrawItems().size(), shown + 1);
    EXPECT_EQ(hat->attachment()->name, "cap");

    // A picture put in by itself takes the authored placement, or its own size on a bare slot.
    Slot* shirt = view->skeleton()->FindSlot("Slot_Shirt_Body");
    // Kept to compare with after the slot has moved on to another attachment: the new one must be
    // a different object with the same placement.
    const RegionAttachment* before = shirt->attachment();
    shirt->SetPicture(test::FixturePicture("blue"));
    ASSERT_NE(shirt->attachment(), before);
    EXPECT_EQ(shirt->attachment()->width, before->width);
    EXPECT_EQ(shirt->attachment()->y, before->y);
    EXPECT_EQ(shirt->attachment()->sprite->texture->GetPixel(0, 0), (Color32{0, 0, 255, 255}));
    shirt->SetPicture(nullptr);
    EXPECT_EQ(shirt->attachment(), nullptr);
    Skeleton bare(ParseSkeleton(R"({"bones": [{"name": "root"}], "slots": [{"name": "S", "bone": "root"}]})"));
    // This slot has no authored attachment to copy a placement from, so the width comes from the
    // picture's own 8 pixels.
    bare.FindSlot("S")->SetPicture(test::SolidPicture({1, 2, 3, 255}, 8));
    EXPECT_EQ(bare.FindSlot("S")->attachment()->width, 8);

    // A path that loads nothing leaves a view that draws nothing and never fails.
    view->skeletonData = "Skeletons/NoSuchOne";
    t.Steps(3);
    EXPECT_EQ(view->skeleton(), nullptr);
    EXPECT_TRUE(view->DrawItems().empty());
    EXPECT_FALSE(target->PlayAnimation("walk", true));
}

// A skeleton is posed only when it is drawn or looked at; one looked at every frame and one
// looked at only now stand the same, and an animation set after the step shows from the next.
TEST(SkeletonView, PosedWhenLookedAtAsIfPosedEveryFrame) {
    test::TestEngine t;
    auto make = [&](const char* name) {
        auto* view = t.scene().CreateUIObject(name)->AddComponent<SkeletonView>();
        view->skeletonData = "Skeletons/Duzozi";
        view->animationName = "walk";
        return view;
    };
    SkeletonView* watched = make("Watched");
    SkeletonView* unseen = make("Unseen");
    // Flattens the draw list into plain numbers so that two poses can be compared in one go.
    // Asking for the draw items is also what makes a view pose itself, so calling this has an
    // effect even when the result is dropped.
    auto pose = [](SkeletonView* v) {
        std::vector<float> out;
        for (const SkeletonDraw& d : v->DrawItems())
            out.insert(out.end(), {d.transform.a, d.transform.b, d.transform.c, d.transform.d, d.transform.tx,
                                   d.transform.ty, d.color.a, static_cast<float>(d.slot)});
        return out;
    };
    // Only one view is looked at during these frames. The other collects 37 steps without being
    // posed once.
    for (int i = 0; i < 37; ++i) {
        t.Step();
        pose(watched);
    }
    const std::vector<float> walking = pose(watched);
    // Not looked at since its last step, then told to jump: this frame it still walks.
    for (SkeletonView* v : {watched, unseen}) EXPECT_TRUE(static_cast<AnimationTarget*>(v)->PlayAnimation("jump", false));
    // The first look at this view comes after the jump was requested, so the pose owed from the
    // last step must be worked out with the animation that was current then. The comparison is
    // exact, with no tolerance.
    EXPECT_EQ(pose(unseen), walking);
    EXPECT_EQ(pose(watched), walking);
    // The unseen view again goes ten frames without a look, this time across the change from one
    // animation to the other.
    t.Steps(10);
    EXPECT_NE(pose(unseen), walking);
    EXPECT_EQ(pose(unseen), pose(watched));
}

// A hold in a timeline looks only at what the slots show, every frame: the bones then wait
// until something looks at them, and come out as if the whole skeleton had been posed then.
TEST(SkeletonView, SlotsPosedAloneLeaveTheSamePoseAsPosingItAll) {
    test::TestEngine t;
    // The two animations key different bone values and different slots, so each switch must both
    // bring in new values and return the others to their setup. The arm carries Face, which means
    // a bone left unposed would show up in that slot's transform.
    auto data = ParseSkeleton(R"({
        "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "length": 10}],
        "slots": [{"name": "Face", "bone": "arm", "attachment": "calm"},
                  {"name": "Shirt", "bone": "root", "attachment": "plain"}],
        "attachments": {"Face": {"calm": {"path": "white", "width": 10, "height": 10},
                                 "smile": {"path": "green", "width": 10, "height": 10}},
                        "Shirt": {"plain": {"path": "blue", "width": 20, "height": 20}}},
        "animations": {
            "blink": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 60}]}},
                      "slots": {"Face": {"attachment": [{"time": 0.2, "name": "smile"}, {"time": 0.4, "name": "calm"}],
                                         "color": [{"time": 0, "color": "FF000040"}, {"time": 0.5, "color": "00FF00FF"}]}}},
            "wave": {"bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.3, "x": 8, "y": -4}]}},
                     "slots": {"Shirt": {"color": [{"time": 0, "color": "0000FFFF"}, {"time": 0.3, "color": "FFFFFF80"}]}}}}})");
    // Both views get the same data object directly, with no path and no file involved.
    auto make = [&](const char* name) {
        auto* view = t.scene().CreateUIObject(name)->AddComponent<SkeletonView>();
        view->SetSkeletonData(data);
        view->animationName = "blink";
        return view;
    };
    SkeletonView* whole = make("Whole");
    SkeletonView* slots = make("Slots");
    auto pose = [](SkeletonView* v) {
        std::vector<float> out;
        for (const SkeletonDraw& d : v->DrawItems())
            out.insert(out.end(), {d.transform.a, d.transform.b, d.transform.tx, d.transform.ty, d.color.r, d.color.g,
                                   d.color.a, static_cast<float>(d.slot), d.width});
        return out;
    };
    for (int i = 0; i < 60; ++i) {
        // The switches come at frames 17 and 41, so the fades also run through frames in which
        // only the slots of the second view are posed.
        if (i == 17 || i == 41)  // another animation, faded into
            for (SkeletonView* v : {whole, slots}) v->PlayAnimation(i == 17 ? "wave" : "blink", true);
        t.Step();
        pose(whole);
        // Poses the slots alone and leaves the bones waiting. It is called every frame, so by the
        // time of a full look the slots have moved on several times without them.
        ASSERT_NE(slots->slotsPosed(), nullptr);
        // True at frames 3, 10, 17 and so on, so the bones lag up to six frames behind before they
        // are needed. Frame 17 is also the frame of a switch.
        if (i % 7 == 3) {
            ASSERT_EQ(pose(slots), pose(whole)) << "frame " << i;
        }
    }
    // The last frame, 59, was already compared inside the loop, so this also shows that looking
    // again without a step changes nothing.
    EXPECT_EQ(pose(slots), pose(whole));
}

// A panel that draws one of a few animations at random keeps only those, in its own order; a
// name the data lacks is left out.
TEST(SkeletonView, KeepsOnlyTheAnimationsItLists) {
    test::TestEngine t;
    auto* view = t.scene().CreateUIObject("Win")->AddComponent<SkeletonView>();
    view->skeletonData = "Skeletons/Duzozi";
    // The order differs from the data's, where "Comming_Soon" comes first, so the result shows
    // whose order is kept. "dance" is the name that the data lacks.
    view->animations = {"jump", "Comming_Soon", "dance", "cheer"};
    EXPECT_EQ(view->AnimationNames(), (std::vector<std::string>{"jump", "Comming_Soon", "cheer"}));
    // "walk" exists in the data but is not listed, so the view answers as if it did not have it.
    EXPECT_FALSE(view->HasAnimation("walk"));
    EXPECT_TRUE(view->PlayAnimation("cheer", true));
    // The list narrows this view only. The loaded data is shared with other users of the same
    // path, so removing animations from it would take them away there too.
    EXPECT_GT(Resources::LoadSkeleton("Skeletons/Duzozi")->AnimationNames().size(), 3u) << "the shared data keeps them all";
}

}  // namespace
}  // namespace zedu
