// Templates from content documents: building, references by path, bound operations, and the
// messages a broken document gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/game_types.h"
#include "core/data_save.h"
#include "platform/anim/animation_clip.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/object/rect_transform.h"
#include "platform/res/component_registry.h"
#include "platform/res/prefab.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {

// One field of every kind content can hold.
struct ProbeChoice {
    std::string text;
    int score = 0;
    // The visitor receives each member with the key it has in the JSON. The same list serves
    // reading and writing, so a member left out here is neither filled from content nor written
    // back.
    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("score", score);
    }
};
struct ProbeStage {
    std::string name;
    // A list of records inside a record, so that reading, writing and error paths are tried
    // through more than one level.
    std::vector<ProbeChoice> choices;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("choices", choices);
    }
};

class ProbeComponent : public Component {
public:
    float speed = 0;
    std::int32_t count = 0;
    bool flag = false;
    std::string title;
    Vec2 offset{};
    Vec3 where{};
    Color tint{};
    Color soft{};
    SpritePtr picture;
    // The starting value differs from the BottomRight used in the probe document, so a field that
    // was never read would show up.
    TextAlign align = TextAlign::Center;
    AnimationCurve curve;
    std::vector<int> numbers;
    std::vector<ProbeStage> stages;
    AnimationClipPtr clip;
    // In a document these three are object paths. An empty path means the root object, and a path
    // to an object can also stand for a component on it, as with the Image here.
    Ref<GameObject> object;
    Ref<Image> image;
    Ref<RectTransform> rect;
    Event<void()> onDone;

    int pings = 0;
    // Records what speed was when Awake ran. The -1 means Awake has not run yet; it differs from
    // the default speed of 0, so waking with default fields can be told from not waking. Like
    // pings it is absent from Fields, so content cannot set it.
    float speedAtAwake = -1;

    template <class V>
    void Fields(V& v) {
        v("speed", speed);
        v("count", count);
        v("flag", flag);
        v("title", title);
        v("offset", offset);
        v("where", where);
        v("tint", tint);
        v("soft", soft);
        v("picture", picture);
        v("align", align);
        v("curve", curve);
        v("numbers", numbers);
        v("stages", stages);
        v("clip", clip);
        v("object", object);
        v("image", image);
        v("rect", rect);
        v("onDone", onDone);
    }
    // Pairs a name with a member function, so that a document or ComponentTypes::Invoke can call
    // it by that name.
    template <class O>
    static void Operations(O& o) {
        o("Ping", &ProbeComponent::Ping);
    }
    void Ping() { ++pings; }
    void Awake() override { speedAtAwake = speed; }
};

// Makes one more of its own template when it wakes, the first time only.
class Spawner : public Component {
public:
    // Shared by all instances and kept between tests, so a test has to reset both before it builds
    // a Spawner.
    static inline int woken = 0;
    static inline GameObject* spawned = nullptr;
    // The count goes up before Instantiate is called. The inner object wakes during that call,
    // finds 1 instead of 0 and stops; counting afterwards would let every new object make another
    // without end. The new object becomes a sibling, as it is given this one's parent.
    void Awake() override {
        if (woken++ == 0) spawned = Instantiate("T/Spawn", transform()->parent());
    }
};

// The test types join the registry before any test of this program runs, as the game's own
// do at start-up.
class ProbeTypes : public ::testing::Environment {
    void SetUp() override {
        RegisterComponent<ProbeComponent>("ProbeComponent");
        RegisterComponent<Spawner>("Spawner");
    }
};
// The variable exists so that the call runs during static initialisation, before the tests start.
// GoogleTest takes ownership of the environment, so it must not be deleted here.
const ::testing::Environment* const kProbeTypes = ::testing::AddGlobalTestEnvironment(new ProbeTypes);

// A component type that content cannot name.
class Unregistered : public Component {};

namespace {

// Registered under its name when the program starts. The object is called "Built" and carries both
// an Image and a probe, which lets a test see whether a document's overrides replace the name and
// hold back the probe's Awake.
TemplateRegistrar g_builder("Test/Builder", [](Scene& s, Transform* parent) {
    GameObject* go = s.CreateUIObject("Built", parent);
    go->AddComponent<Image>();
    go->AddComponent<ProbeComponent>();
    return go;
});

class PrefabTest : public ::testing::Test {
protected:
    // Builds `text` as the document "Test/Doc" under a fresh canvas.
    GameObject* Build(const std::string& text, std::string* error = nullptr) {
        // Text that does not parse and a document that fails while being built both end as a null
        // result with the message in the same error string, so callers need not know which stage
        // refused it.
        std::string parseError;
        PrefabPtr p = Prefab::FromText("Test/Doc", text, parseError);
        if (!p) {
            if (error) *error = parseError;
            return nullptr;
        }
        return p->Instantiate(canvas->transform(), error);
    }

    // The engine must stay above canvas: members are initialised in the order they are declared,
    // and the canvas is created in this engine's scene.
    test::TestEngine engine;
    GameObject* canvas = [this] {
        GameObject* c = engine.scene().CreateUIObject("Canvas");
        c->rectTransform()->Stretch();
        return c;
    }();
};

const char* const kProbe = R"({"type":"ProbeComponent","speed":2.5,"count":-7,"flag":true,"title":"Zedu",)"
                           R"("offset":[1.5,-2.0],"where":[1.0,2.0,3.0],"tint":"#FFC94A","soft":[0.5,0.25,0.125,0.75],)"
                           R"("picture":"UI/Background","align":"BottomRight","curve":[[0.0,0.5],[1.0,2.0,"Linear"]],)"
                           R"("numbers":[3,1,2],"stages":[{"name":"One","choices":[{"text":"Yes","score":1},)"
                           R"({"text":"No","score":-1}]}],"clip":{"name":"Pop","length":0.5,"loop":true,)"
                           R"("tracks":[{"path":"Face","property":"Alpha","curve":[[0.0,0.0],[0.5,1.0,"Step"]]}]},)"
                           R"("object":"Face","image":"Face","rect":"","onDone":[]})";

TEST_F(PrefabTest, EveryFieldKindReadsAndWritesBackTheSame) {
    // The probe refers to Face, which is a child of the same document, so its references can be
    // settled only once that child and its Image exist.
    std::string doc = std::string(R"({"name":"Probe","components":[)") + kProbe +
                      R"(],"children":[{"name":"Face","components":[{"type":"Image"}]}]})";
    GameObject* root = Build(doc);
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<ProbeComponent>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->speedAtAwake, 2.5f);  // Awake came after the fields were set
    GameObject* face = root->transform()->Find("Face")->gameObject();
    EXPECT_EQ(probe->object.Get(), face);
    EXPECT_EQ(probe->image.Get(), face->GetComponent<Image>());
    EXPECT_EQ(probe->rect.Get(), root->rectTransform());
    ASSERT_TRUE(probe->picture);
    EXPECT_FALSE(probe->picture->texture->placeholder);
    // The keys are 0.5 at time 0 and 2.0 at time 1, and (0.5 + 2.0) / 2 = 1.25.
    EXPECT_FLOAT_EQ(probe->curve.Evaluate(0.5f), 1.25f);  // the first key is Smooth, halfway is halfway
    ASSERT_EQ(probe->stages.size(), 1u);
    EXPECT_EQ(probe->stages[0].choices[1].score, -1);

    Json written;
    ASSERT_TRUE(WriteComponentJson(*probe, root->transform(), written));
    // Whole objects are compared, so the empty path and the empty onDone list must be written out
    // too, and nothing extra may appear.
    EXPECT_EQ(written, Json::parse(kProbe)) << written.dump();
}

TEST_F(PrefabTest, RecordsLeaveMembersOfTheWrongKindAtTheirDefaults) {
    ProbeStage stage;
    // A value other than the default shows that a member of the wrong kind is left untouched and
    // not reset.
    stage.name = "kept";
    Log::Clear();
    // The 2 stands for name and choices; the unknown member "extra" does not add to it. One bad
    // score rejects the entire choices list, even though the text beside it is good.
    EXPECT_EQ(ReadRecordJson(stage, Json::parse(R"({"name":5,"choices":[{"text":"a","score":"x"}],"extra":1})"), "Stage"), 2);
    EXPECT_EQ(stage.name, "kept");
    EXPECT_TRUE(stage.choices.empty());
    EXPECT_TRUE(Log::Contains("Stage.choices: at /0/score: expected an integer"));
}

TEST_F(PrefabTest, AnOperationIsCalledByNameAndAnUnknownNameIsRefused) {
    // The empty target is the root, which holds both the probe and the button.
    GameObject* root = Build(R"({"components":[{"type":"ProbeComponent"},
        {"type":"Button","onClick":[{"target":"","component":"ProbeComponent","operation":"Ping"}]}]})");
    ASSERT_NE(root, nullptr);
    auto* probe = root->GetComponent<ProbeComponent>();
    EXPECT_TRUE(ComponentTypes::Invoke(*probe, "Ping"));
    // Names are matched with regard to case, and a refused name calls nothing, so the count below
    // is still 1.
    EXPECT_FALSE(ComponentTypes::Invoke(*probe, "ping"));
    EXPECT_FALSE(ComponentTypes::Invoke(*probe, "Close"));
    EXPECT_EQ(probe->pings, 1);
    Unregistered* other = root->AddComponent<Unregistered>();
    // A type outside the registry has no operations to find, so the call is refused in the same
    // way as an unknown name.
    EXPECT_FALSE(ComponentTypes::Invoke(*other, "Ping"));

    EXPECT_TRUE(root->GetComponent<Button>()->Click());  // the click bound in the document
    EXPECT_EQ(probe->pings, 2);
    // A panel's own operations come from its base.
    EXPECT_TRUE(ComponentTypes::Invoke(*root->GetComponent<Button>(), "Click"));
    // Calling Click by name sets off the handler bound in the document just as a direct click
    // does, which takes pings from 2 to 3.
    EXPECT_EQ(probe->pings, 3);
}

TEST_F(PrefabTest, ATemplateInsideADocumentTakesItsOverridesAndCanBeReferenced) {
    GameObject* root = Build(R"({"name":"Panel","components":[{"type":"ProgressBar","fill":"Slot"}],
        "children":[{"template":"Test/Builder","name":"Slot","active":false,
                     "rect":{"anchoredPosition":[10,20]},"scale":[2,2]}]})");
    ASSERT_NE(root, nullptr);
    // The builder named its object "Built". Finding it as "Slot" shows that the override took
    // hold, and the fill reference depends on that name too.
    Transform* slot = root->transform()->Find("Slot");
    ASSERT_NE(slot, nullptr);
    // The inactive state has to be in place before the object would wake. Otherwise the probe
    // would run Awake and record its default speed of 0.
    EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(slot->gameObject()->rectTransform()->anchoredPosition, Vec2(10, 20));
    EXPECT_EQ(slot->gameObject()->rectTransform()->sizeDelta, Vec2(100, 100));  // the builder's, not overridden
    // The document gives two numbers for the scale; z stays at 1.
    EXPECT_EQ(slot->localScale(), Vec3(2, 2, 1));
    EXPECT_EQ(root->GetComponent<ProgressBar>()->fill.Get(), slot->gameObject()->GetComponent<Image>());
    // Made inactive by the document: its probe has not woken.
    EXPECT_EQ(slot->gameObject()->GetComponent<ProbeComponent>()->speedAtAwake, -1);
}

struct BrokenCase {
    const char* doc;
    // Only the start of the expected message. The rest may hold the JSON parser's own wording or a
    // longer list of choices.
    const char* message;
};

class BrokenDocument : public PrefabTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenDocument, BuildsNothingAndSaysWhere) {
    const BrokenCase& c = GetParam();
    // Counted after the fixture has made its canvas, so the canvas is part of the number to return
    // to.
    std::size_t before = engine.scene().objectCount();
    Log::Clear();
    std::string error;
    EXPECT_EQ(Build(c.doc, &error), nullptr);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    engine.Step();  // whatever was made before the mistake goes at the end of the frame
    EXPECT_EQ(engine.scene().objectCount(), before);
    EXPECT_TRUE(canvas->transform()->children().empty());
}

// Each message gives the path to the mistake, with list positions counted from 0. Empty objects
// are put in front in some rows so that the index is not simply 0. For the curve [[1,0],[0,1]] the
// second key is blamed, hence /curve/1, because time 0 follows time 1. The font size 3000000000 is
// beyond the largest signed 32-bit value, 2147483647.
const BrokenCase kBroken[] = {
    {R"({"name": )", "content/Test/Doc.json: not valid JSON: "},
    {R"([])", "content/Test/Doc.json: /: expected an object, found []"},
    {R"({"nmae":"x"})", "content/Test/Doc.json: /nmae: unknown field of an object"},
    {R"({"active":1})", "content/Test/Doc.json: /active: expected true or false, found 1"},
    {R"({"components":{}})", "content/Test/Doc.json: /components: expected a list, found {}"},
    {R"({"components":[{}]})", "content/Test/Doc.json: /components/0: a component needs a \"type\""},
    {R"({"components":[{"type":"Imag"}]})", "content/Test/Doc.json: /components/0/type: unknown component type \"Imag\""},
    {R"({"children":[{},{"components":[{"type":"Label","colour":"#FFFFFF"}]}]})",
     "content/Test/Doc.json: /children/1/components/0/colour: unknown field of Label"},
    {R"({"children":[{},{},{"components":[{"type":"Image","sprite":"UI/logo_eye"}]}]})",
     "content/Test/Doc.json: /children/2/components/0/sprite: no picture \"UI/logo_eye\""},
    {R"({"components":[{"type":"Image","sprite":"../secret"}]})",
     "content/Test/Doc.json: /components/0/sprite: no picture \"../secret\""},
    {R"({"components":[{"type":"Image","color":"#12345"}]})",
     "content/Test/Doc.json: /components/0/color: expected a colour"},
    {R"({"components":[{"type":"Image","color":[1,2,0]}]})",
     "content/Test/Doc.json: /components/0/color: colour channels go from 0 to 1"},
    {R"({"components":[{"type":"Label","alignment":"Middle"}]})",
     "content/Test/Doc.json: /components/0/alignment: \"Middle\" is not one of TopLeft, Top,"},
    {R"({"components":[{"type":"Label","fontSize":3000000000}]})",
     "content/Test/Doc.json: /components/0/fontSize: 3000000000 is out of range"},
    {R"({"components":[{"type":"ProbeComponent","curve":[[1,0],[0,1]]}]})",
     "content/Test/Doc.json: /components/0/curve/1: keys must come in time order"},
    {R"({"components":[{"type":"ProbeComponent","stages":[{"name":"a","choices":[{"txt":"b"}]}]}]})",
     "content/Test/Doc.json: /components/0/stages/0/choices/0/txt: unknown field"},
    {R"({"components":[{"type":"ProgressBar","fill":"Content/Slider"}]})",
     "content/Test/Doc.json: /components/0/fill: no object \"Content/Slider\""},
    {R"({"components":[{"type":"ProgressBar","fill":""}]})",
     "content/Test/Doc.json: /components/0/fill: \"\" has no Image"},
    {R"({"components":[{"type":"ProgressBar","fill":3}]})",
     "content/Test/Doc.json: /components/0/fill: expected an object path, found 3"},
    {R"({"components":[{"type":"Button","onClick":[{"target":"","component":"Button","operation":"Nope"}]}]})",
     "content/Test/Doc.json: /components/0/onClick/0: Button has no operation \"Nope\""},
    {R"({"components":[{"type":"Button","onClick":[{"target":"X","component":"Button","operation":"Click"}]}]})",
     "content/Test/Doc.json: /components/0/onClick/0: no object \"X\""},
    {R"({"components":[{"type":"Button","onClick":[{"target":"","component":"Button","operaton":"Click"}]}]})",
     "content/Test/Doc.json: /components/0/onClick/0/operaton: unknown field"},
    {R"({"ui":false,"rect":{}})", "content/Test/Doc.json: /rect: a rect needs a UI object"},
    {R"({"rect":{"anchor":[0,0]}})", "content/Test/Doc.json: /rect/anchor: unknown field of rect"},
    {R"({"rect":{"pivot":[0]}})", "content/Test/Doc.json: /rect/pivot: expected a list of 2 numbers"},
    {R"({"children":[{"template":"Test/Nowhere"}]})",
     "content/Test/Doc.json: /children/0/template: template \"Test/Nowhere\": no such template"},
    {R"({"children":[{"template":"Test/Builder","components":[]}]})",
     "content/Test/Doc.json: /children/0/components: unknown field of a template"},
};
INSTANTIATE_TEST_SUITE_P(Cases, BrokenDocument, ::testing::ValuesIn(kBroken));

TEST_F(PrefabTest, ADeeplyNestedDocumentIsRefusedNotFollowedToTheEndOfTheStack) {
    std::string doc;
    // Each round opens an object and a list, so 5000 rounds nest 10000 levels of JSON. The closing
    // loop must match it, or the text would be refused as invalid JSON instead of as too deep.
    for (int i = 0; i < 5000; ++i) doc += R"({"children":[)";
    doc += "{}";
    for (int i = 0; i < 5000; ++i) doc += "]}";
    std::string error;
    EXPECT_EQ(Build(doc, &error), nullptr);
    // The message is looked for anywhere in the error, and only the first 200 characters are
    // printed on failure, to keep the output short.
    EXPECT_NE(error.find("objects nested too deep"), std::string::npos) << error.substr(0, 200);
    engine.Step();
    EXPECT_TRUE(canvas->transform()->children().empty());
}

// Documents on disk: found by path, cached once parsed, and kept from including themselves.
class ContentFolderTest : public PrefabTest {
protected:
    // The base fixture is complete by now, so the engine and canvas already exist. The old content
    // path is saved before it is replaced, and the folder T is made first because opening a file
    // for writing does not create its directory.
    ContentFolderTest() {
        previous_ = Application::contentPath();
        Application::SetContentPath(dir.str());
        std::filesystem::create_directories(dir.path() / "T");
        Write("T/Panel", R"({"name":"Panel","children":[{"template":"T/Part","name":"Left"}]})");
        Write("T/Part", R"({"name":"Part","components":[{"type":"Label","text":"part"}]})");
        Write("T/Loop", R"({"children":[{"children":[{"template":"T/Loop"}]}]})");
        Write("T/Broken", R"({"children":[{"template":"T/Bad"}]})");
        Write("T/Bad", R"({"components":[{"type":"Label","text":7}]})");
        Write("T/Spawn", R"({"name":"Spawn","components":[{"type":"Spawner"}]})");
    }
    ~ContentFolderTest() override {
        // Documents parsed from this folder would otherwise stay cached for later tests, under
        // paths that no longer have a file.
        Resources::ClearCache();
        Application::SetContentPath(previous_);
    }
    void Write(const std::string& path, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // following load. Writing to an existing path replaces its contents.
        std::ofstream(dir / (path + ".json")) << text;
    }

    test::TempDir dir;
    std::string previous_;
};

TEST_F(ContentFolderTest, ADocumentIsFoundByPathAndParsedOnce) {
    PrefabPtr first = Resources::Load("T/Panel");
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isDocument());
    // The same pointer comes back, so the second load was served from the cache.
    EXPECT_EQ(Resources::Load("T/Panel"), first);
    EXPECT_FALSE(Resources::Load("Test/Builder")->isDocument());  // a builder comes first

    GameObject* root = Instantiate("T/Panel", canvas->transform());
    ASSERT_NE(root, nullptr);
    Transform* left = root->transform()->Find("Left");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->gameObject()->GetComponent<Label>()->text(), "part");

    // Changing the file alone has no effect on what is built; the new text is read once the cache
    // has been cleared.
    Write("T/Panel", R"({"name":"Changed"})");
    EXPECT_EQ(Instantiate("T/Panel", canvas->transform())->name(), "Panel");  // still the cached one
    Resources::ClearCache();
    EXPECT_EQ(Instantiate("T/Panel", canvas->transform())->name(), "Changed");
}

TEST_F(ContentFolderTest, ADocumentThatIncludesItselfOrABrokenOneBuildsNothing) {
    Log::Clear();
    EXPECT_EQ(Instantiate("T/Loop", canvas->transform()), nullptr);
    // Two levels of children stand between the document and its own name, so the check must
    // remember the documents being built further up and not just the direct parent.
    EXPECT_TRUE(Log::Contains("content/T/Loop.json: /children/0/children/0/template: content/T/Loop.json: includes itself"));
    EXPECT_EQ(Instantiate("T/Broken", canvas->transform()), nullptr);
    // Messages chain: the outer document and the place of the inclusion come first, then the inner
    // document with its own path to the mistake.
    EXPECT_TRUE(Log::Contains("content/T/Broken.json: /children/0/template: content/T/Bad.json: /components/0/text: "
                              "expected a string, found 7"));
    EXPECT_EQ(Instantiate("T/Missing", canvas->transform()), nullptr);
    EXPECT_TRUE(Log::Contains("template \"T/Missing\": no such template"));
    // Objects made before a failure was met are removed at the end of the frame, so the canvas is
    // checked after a step.
    engine.Step();
    EXPECT_TRUE(canvas->transform()->children().empty());
}

TEST_F(ContentFolderTest, AnAwakeMayMakeAnotherOfItsOwnTemplate) {
    Spawner::woken = 0;
    Spawner::spawned = nullptr;
    GameObject* first = Instantiate("T/Spawn", canvas->transform());
    ASSERT_NE(first, nullptr);
    // The first object wakes and makes the second, which wakes too: two in all. The check for
    // documents that include themselves must not take this for an inclusion, although the first
    // Instantiate has not yet returned.
    EXPECT_EQ(Spawner::woken, 2);
    ASSERT_NE(Spawner::spawned, nullptr);
    EXPECT_NE(Spawner::spawned, first);
}

TEST(ComponentTypes, AreSortedByNameWhereverTheyAreLinkedFrom) {
    const auto& all = ComponentTypes::All();
    // Sorting by name keeps the list independent of the order in which separately linked sources
    // registered their types.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const ComponentType& a, const ComponentType& b) { return a.name < b.name; }));
    for (const char* name : {"Button", "Image", "Label", "ProgressBar", "UILoading", "UIRewardAd", "ProbeComponent"})
        EXPECT_NE(ComponentTypes::Find(name), nullptr) << name;
    EXPECT_EQ(ComponentTypes::Of<Image>()->name, "Image");
    EXPECT_EQ(ComponentTypes::Of<Unregistered>(), nullptr);
}

TEST(ComponentTypes, RegisteringTheGameAgainChangesNothing) {
    const std::size_t before = ComponentTypes::All().size();
    const std::size_t records = DataSaveRegistry::Types().size();
    // The sizes were taken beforehand, so a repeated registration that added a second entry for a
    // type or a record would show as growth.
    RegisterGameTypes();
    EXPECT_EQ(ComponentTypes::All().size(), before);
    EXPECT_EQ(DataSaveRegistry::Types().size(), records);
}

}  // namespace
}  // namespace zedu
