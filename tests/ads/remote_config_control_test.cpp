/*
 * Checks how RemoteConfigControl chooses its ad spacing and ignore list from scene defaults, the
 * stored copy and a fetched document. Documents are written to temporary files, and their paths
 * serve as the service's URL. Start shows the values in force while the fetch is under way, Finish
 * those after it. Passing the same preference store to two runs imitates a restart of the game.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "ads/remote_config_control.h"
#include "platform/base/log.h"
#include "platform/services/services.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

using List = std::vector<std::int32_t>;

// One run of the game as far as the remote values go: a control in the scene and the URL
// client pointed at a document of our own.
class RemoteRun {
public:
    RemoteRun(MemoryPrefStore& store, const std::string& url, int sceneSpacing = 30) : engine(&store) {
        RemoteConfigSettings settings;
        settings.url = url;
        auto s = std::make_unique<UrlRemoteConfigService>(settings);
        // The raw pointer is taken before ownership moves to Services, as the tests still need the
        // service to wait on it.
        service = s.get();
        Services::InstallRemoteConfig(std::move(s));
        control = engine.scene().CreateGameObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
        // Must be set before Start, because start-up hands this value to the service as its
        // default.
        control->remote_ad_spacing = sceneSpacing;
    }
    // Starts as the tracker does, then lets the fetch and its activation finish.
    void Start() { control->InitializeRemoteService(); }
    void Finish() {
        // Waiting comes first: frames stepped before the transfer ends could pass without seeing
        // its result.
        service->WaitForTransfer();
        engine.Steps(3);
    }

    test::TestEngine engine;
    UrlRemoteConfigService* service = nullptr;
    RemoteConfigControl* control = nullptr;
};

class RemoteConfigControlTest : public ::testing::Test {
protected:
    // The log outlives a single test, so it is emptied to keep Contains from matching lines of an
    // earlier one.
    RemoteConfigControlTest() { Log::Clear(); }
    std::string Doc(const std::string& text) {
        std::string path = dir / ("doc" + std::to_string(++docs) + ".json");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed out.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    MemoryPrefStore store;
    test::TempDir dir;
    int docs = 0;
};

TEST_F(RemoteConfigControlTest, FetchedValuesReplaceTheDefaultsAndAreKept) {
    RemoteRun run(store, Doc(R"({"remote_ad_spacing":45.9,"remote_ad_ignore":"3, 7 ,x,,9"})"));
    run.Start();
    // First run, fetch still on its way: the defaults.
    EXPECT_EQ(run.control->remote_ad_spacing, 30);
    EXPECT_EQ(run.control->remote_ad_ignore, (List{1}));
    EXPECT_FALSE(run.control->isDataFetched);
    int done = 0;
    // Attached after Start but before any frame is stepped, which is early enough to see the one
    // completion.
    run.control->OnFetchDone.Add([&] { ++done; });
    run.Finish();
    EXPECT_TRUE(run.control->isDataFetched);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(run.control->remote_ad_spacing, 45);  // truncated
    EXPECT_EQ(run.control->remote_ad_ignore, (List{3, 7, 9}));
    EXPECT_EQ(store.GetInt("remote_ad_spacing"), 45);
    // The copy is written from the parsed list, not from the fetched text, so the blanks, the "x"
    // and the empty entry are gone.
    EXPECT_EQ(store.GetString("remote_ad_ignore"), "3,7,9");
    EXPECT_TRUE(Log::Contains("Fetch completed successfully!"));
    EXPECT_TRUE(Log::Contains("Remote data loaded and ready (last fetch time "));
}

TEST_F(RemoteConfigControlTest, NextRunStartsFromTheStoredCopy) {
    {
        // The inner scope ends the first run before the second begins. The spacing is sent as text
        // here, and "12.7" is read as a number and cut to 12.
        RemoteRun run(store, Doc(R"({"remote_ad_spacing":"12.7","remote_ad_ignore":"2,4"})"));
        run.Start();
        run.Finish();
        EXPECT_EQ(run.control->remote_ad_spacing, 12);
    }
    RemoteRun next(store, Doc("this one will fail"));
    next.Start();
    EXPECT_EQ(next.control->remote_ad_spacing, 12);
    EXPECT_EQ(next.control->remote_ad_ignore, (List{2, 4}));
    next.Finish();  // a failed fetch changes nothing
    EXPECT_EQ(next.control->remote_ad_spacing, 12);
    EXPECT_EQ(next.control->remote_ad_ignore, (List{2, 4}));
    EXPECT_FALSE(next.control->isDataFetched);
    EXPECT_TRUE(Log::Contains("Fetch encountered an error."));
    EXPECT_TRUE(Log::Contains("Fetch failed for unknown reason"));
}

TEST_F(RemoteConfigControlTest, MissingKeysReadTheInServiceDefaultOrNothing) {
    // The stored 20 and the scene's 50 differ so that each check shows which source the value came
    // from.
    store.SetInt("remote_ad_spacing", 20);
    store.SetString("remote_ad_ignore", "5");
    RemoteRun run(store, Doc(R"({"other":1})"), 50);
    run.Start();
    EXPECT_EQ(run.control->remote_ad_spacing, 20);  // the local copy, until the fetch is in
    run.Finish();
    // No spacing key: the default handed to the service when start-up began, not the copy.
    EXPECT_EQ(run.control->remote_ad_spacing, 50);
    // No ignore key: the empty list, and the copy holds the empty text.
    EXPECT_TRUE(run.control->remote_ad_ignore.empty());
    EXPECT_EQ(store.GetString("remote_ad_ignore"), "");
}

TEST_F(RemoteConfigControlTest, ThrottledFetchLogsAndKeepsTheValues) {
    RemoteRun run(store, Doc(R"({"remote_ad_spacing":99})"));
    // This fetch bypasses the control, so its 99 is not applied. It makes the control's own fetch
    // come too soon, and the scene's 30 stays.
    run.service->FetchAsync(0, nullptr);  // someone fetched a moment ago
    run.Finish();
    run.Start();
    run.Finish();
    EXPECT_TRUE(Log::Contains("Fetch throttled until "));
    EXPECT_EQ(run.control->remote_ad_spacing, 30);
    EXPECT_FALSE(run.control->isDataFetched);
}

TEST_F(RemoteConfigControlTest, OutOfRangeAndGarbageNeverMakeAdsComeFaster) {
    struct Case { std::string doc; std::int32_t spacing; List ignore; };
    std::string many;
    // Every thousandth entry is a 12, which gives 300 valid levels and 299700 that are dropped.
    for (int i = 0; i < 300000; ++i) many += (i % 1000 == 0 ? "12," : "99,");
    // Spacing is held within 0..86400: -5 becomes 0, while 1e12 and 1e999 become 86400. Text that
    // is no number leaves the default of 30. Levels outside 1..43 are dropped while order and
    // duplicates are kept, so "0,44,-1,5,100000000000,43,1" gives 5, 43, 1.
    const Case cases[] = {
        {R"({"remote_ad_spacing":-5,"remote_ad_ignore":"0,44,-1,5,100000000000,43,1"})", 0, {5, 43, 1}},
        {R"({"remote_ad_spacing":1e12,"remote_ad_ignore":"garbage"})", 86400, {}},
        {R"({"remote_ad_spacing":"abc","remote_ad_ignore":"[1,2]"})", 30, {}},
        {R"({"remote_ad_spacing":"NaN","remote_ad_ignore":""})", 30, {}},
        {R"({"remote_ad_spacing":"1e999","remote_ad_ignore":" 7 "})", 86400, {7}},
        {R"({"remote_ad_spacing":[1,2],"remote_ad_ignore":{"a":1}})", 30, {}},
        {R"({"remote_ad_spacing":86400.9,"remote_ad_ignore":")" + many + R"("})", 86400, List(300, 12)},
    };
    for (const Case& c : cases) {
        // A new store for each case, so that a value saved by the one before cannot pass for a
        // result.
        MemoryPrefStore fresh;
        RemoteRun run(fresh, Doc(c.doc));
        run.Start();
        run.Finish();
        EXPECT_TRUE(run.control->isDataFetched) << c.doc.substr(0, 60);
        EXPECT_EQ(run.control->remote_ad_spacing, c.spacing) << c.doc.substr(0, 60);
        EXPECT_EQ(run.control->remote_ad_ignore, c.ignore) << c.doc.substr(0, 60);
    }
    EXPECT_TRUE(Log::Contains("is not a number; keeping 30"));
    EXPECT_TRUE(Log::Contains("dropped 299700 level number(s) outside 1..43"));
}

TEST_F(RemoteConfigControlTest, StoredCopyIsCheckedToo) {
    store.SetInt("remote_ad_spacing", -40);
    store.SetString("remote_ad_ignore", "1,,77,3");
    RemoteRun run(store, Doc("{}"));
    run.Start();
    // Read before the fetch is finished, so these values come from the store: -40 is raised to 0,
    // and 77 is dropped from the list.
    EXPECT_EQ(run.control->remote_ad_spacing, 0);
    EXPECT_EQ(run.control->remote_ad_ignore, (List{1, 3}));
}

TEST(RemoteConfigConverters, SplitAndJoin) {
    // Splitting checks the form and the 32-bit range but not the level range, so -2 and 2147483647
    // stay. 2147483648 is one too large and is dropped, not wrapped. An entry must be a whole
    // decimal number with at most one sign, which rules out "1.5", "0x3" and "+-5".
    struct Case { std::string text; List list; };
    const Case cases[] = {
        {"3, 7 ,x,,9", {3, 7, 9}},
        {"", {}},
        {"1,5,12", {1, 5, 12}},
        {"+4,-2,4", {4, -2, 4}},
        {"2147483647,2147483648,-2147483648", {2147483647, -2147483648}},
        {"1.5,2e1,0x3,--4,+-5, ,", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteConfigControl::StringToList(c.text), c.list) << c.text;
    EXPECT_EQ(RemoteConfigControl::ListToString({1, 5, 12}), "1,5,12");
    EXPECT_EQ(RemoteConfigControl::ListToString({}), "");
}

}  // namespace
}  // namespace zedu
