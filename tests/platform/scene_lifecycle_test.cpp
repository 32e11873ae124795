/*
 * Runs scenes frame by frame in a test engine and checks which component callbacks run, and in
 * what order. Probe components append their id and the callback's name to one global log, which
 * the tests compare with the expected sequence. Because that log outlives each test, a test clears
 * it before the part it checks. Start and the end of a deferred destroy need a Step, while Awake,
 * OnEnable and OnDisable run inside the call that causes them, except during a load.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/base/log.h"
#include "platform/object/scene.h"
#include "platform/time/time.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

std::vector<std::string> g_log;

struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
    void OnApplicationPause(bool p) override { g_log.push_back(id + (p ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_log.push_back(id + ".Quit"); }
};

TEST(Scene, LifecycleOrderAndDeferredDestroy) {
    test::TestEngine t;
    g_log.clear();
    GameObject* go = t.scene().CreateGameObject("A");
    // The Ref turns null by itself once the component is destroyed, so it can be tested after the
    // object is gone.
    Ref<Probe> p = go->AddComponent<Probe>("a");
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    t.Step();
    EXPECT_EQ(g_log.back(), "a.Start");
    Destroy(go);
    EXPECT_TRUE(p);  // still there until the end of the frame
    t.Step();
    EXPECT_FALSE(p);
    EXPECT_TRUE(p == nullptr);
    EXPECT_EQ(g_log.back(), "a.OnDestroy");
}

TEST(Scene, LoadingDefersAwakeUntilFieldsAreSetAndInactiveObjectsWakeOnActivation) {
    test::TestEngine t;
    g_log.clear();
    Scene& s = t.scene();
    // Until EndLoad, adding a component to an active object runs neither Awake nor OnEnable. B is
    // still inactive at that point, so EndLoad passes it over and its callbacks wait for
    // SetActive(true).
    s.BeginLoad();
    GameObject* a = s.CreateGameObject("A");
    a->AddComponent<Probe>("a");
    GameObject* b = s.CreateGameObject("B");
    b->SetActive(false);
    b->AddComponent<Probe>("b");
    EXPECT_TRUE(g_log.empty());
    s.EndLoad();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    b->SetActive(true);
    EXPECT_EQ(g_log.back(), "b.OnEnable");
    b->SetActive(false);
    EXPECT_EQ(g_log.back(), "b.OnDisable");
}

// Switching objects on or off from inside OnEnable/OnDisable of a subtree being switched.
struct Switcher : Probe {
    GameObject* other = nullptr;
    using Probe::Probe;
    // The probe logs its own entry before it switches the other object, which is why "a.OnEnable"
    // comes before "o.OnEnable" in the expected lists.
    void OnEnable() override { Probe::OnEnable(); other->SetActive(true); }
    void OnDisable() override { Probe::OnDisable(); other->SetActive(false); }
};

TEST(Scene, ActivationInsideActivationReachesEveryObjectOfBothSubtrees) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* other = s.CreateGameObject("Other");
    other->SetActive(false);
    // The child gets its probe before the parent does, yet "o" is expected before "oc": the order
    // follows the hierarchy, not the order of adding.
    s.CreateGameObject("OtherChild", other->transform())->AddComponent<Probe>("oc");
    other->AddComponent<Probe>("o");
    GameObject* a = s.CreateGameObject("A");
    a->SetActive(false);
    // A must be inactive here. On an active object OnEnable would run inside AddComponent, while
    // the pointer to the other object is still null.
    a->AddComponent<Switcher>("a")->other = other;
    s.CreateGameObject("AChild", a->transform())->AddComponent<Probe>("ac");
    for (int round = 0; round < 2; ++round) {  // the second round runs on the kept lists
        g_log.clear();
        a->SetActive(true);
        a->SetActive(false);
        // The inner switch finishes its whole subtree before the outer one goes on: A, then Other
        // and OtherChild, and only then AChild. Awake runs once in a component's life, so just the
        // first round lists it.
        std::vector<std::string> expected = {"a.OnEnable", "o.OnEnable", "oc.OnEnable", "ac.OnEnable",
                                             "a.OnDisable", "o.OnDisable", "oc.OnDisable", "ac.OnDisable"};
        if (round == 0) expected = {"a.Awake", "a.OnEnable", "o.Awake", "o.OnEnable", "oc.Awake", "oc.OnEnable",
                                    "ac.Awake", "ac.OnEnable", "a.OnDisable", "o.OnDisable", "oc.OnDisable", "ac.OnDisable"};
        EXPECT_EQ(g_log, expected) << round;
    }
}

TEST(Scene, FindSeesActiveObjectsOnlyAndPathsSeeAll) {
    test::TestEngine t;
    Scene& s = t.scene();
    GameObject* root = s.CreateGameObject("Root");
    GameObject* child = s.CreateGameObject("Child", root->transform());
    child->AddComponent<Probe>("c");
    child->SetTag("Hero");
    EXPECT_NE(s.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(s.FindWithTag("Hero"), child);
    // Only the root is switched off. The child's own flag is untouched, but an inactive parent is
    // enough to hide it from both searches.
    root->SetActive(false);
    EXPECT_EQ(s.FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(s.FindWithTag("Hero"), nullptr);
    EXPECT_EQ(s.FindPath("Root/Child"), child);
    EXPECT_EQ(s.FindPath("Root/Nope"), nullptr);
    EXPECT_EQ(Scene::PathOf(child), "Root/Child");
}

TEST(Scene, PauseAndQuitReachEveryActiveComponent) {
    test::TestEngine t;
    t.scene().CreateGameObject("A")->AddComponent<Probe>("a");
    // This frame gets Start over with, so that after the clear the log holds nothing but the pause
    // and quit calls.
    t.Step();
    g_log.clear();
    t.engine().Pause(true);
    t.engine().Pause(false);
    t.engine().Quit();
    t.engine().Quit();  // once only
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Pause", "a.Resume", "a.Quit"}));
}

TEST(Engine, ErrorInAStepIsLoggedAndTheNextFrameRuns) {
    struct Thrower : Component {
        int n = 0;
        unsigned Ticks() const override { return kTickUpdate; }
        void Update() override {
            // The count goes up before the throw, so the failed frame is counted too. A total of 3
            // after three steps shows that the component still gets its Update after the error.
            if (++n == 1) throw std::runtime_error("boom");
        }
    };
    test::TestEngine t;
    auto* th = t.scene().CreateGameObject("T")->AddComponent<Thrower>();
    t.Step();
    t.Step();
    t.Step();
    EXPECT_EQ(th->n, 3);
    EXPECT_TRUE(Log::Contains("frame step update: boom"));
}

}  // namespace
}  // namespace zedu

namespace zedu {
namespace {

TEST(Scene, StartWaitsForAnObjectThatWentInactiveBeforeItsFirstFrame) {
    test::TestEngine t;
    g_log.clear();
    GameObject* go = t.scene().CreateGameObject("A");
    go->AddComponent<Probe>("a");
    // Switched off before any Step, so Start is still owed when the object goes inactive.
    go->SetActive(false);
    t.Steps(3);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a.Start"), 0);
    go->SetActive(true);
    // Several frames, to show that the late Start runs once and not again on each frame.
    t.Steps(3);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "a.Start"), 1);
}

}  // namespace
}  // namespace zedu
