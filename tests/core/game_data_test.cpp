/*
 * Runs the saved-record layer against an in-memory preference store and compares three things: the
 * text left in the store, the record handed out in memory and the lines logged. A test that needs
 * existing documents puts them in the store first, then builds a TestEngine on it, then calls
 * GameData::Init, because Init is the step that reads, repairs or creates them. A later run is
 * played by a second TestEngine on the same store. The type registry, the probe counter and the
 * log are static, so tests compare counter differences and clear the log before the Init whose
 * lines they read.
 */
#include "core/game_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/data_game.h"
#include "platform/base/log.h"
#include "support/test_engine.h"

namespace zedu {
namespace {

using test::TestEngine;

// Compared character for character, so field order and the lack of spaces count. A new DataGame
// field or a changed default means editing this text, and the repaired and round-trip texts
// further down as well.
const char* const kGameDataFreshDataGame =
    R"({"rateUs":false,"firstOpen":true,"audioEnable":true,"vibrateEnable":true,"adCurrency":0,)"
    R"("levelHighest":1,"skinHead":"skin.head.01","skinShirt":"skin.shirt.01","skinPant":"skin.pant.01",)"
    R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01"],"listPuzzleData":[],)"
    R"("musicVolume":100,"soundVolume":100,"fullscreen":false})";

// Only ever grows while the program runs, so a test has to take its value before and after a step
// and compare the two.
int g_probesMade = 0;

// A record whose constructor does work, as a real one may: it must run on fresh defaults,
// before the stored document is applied.
class DataProbe : public DataSave {
public:
    std::string stamp;
    std::int32_t count = 3;
    // Left out of Fields, so it is neither written to the store nor overwritten by a loaded
    // document. It still holds what the constructor saw when a test reads it later.
    std::int32_t countSeenByConstructor = -1;

    DataProbe() {
        ++g_probesMade;
        if (stamp.empty()) stamp = "made";
        // Member initialisers run before this body, so the value taken here is 3 unless something
        // had already applied a document.
        countSeenByConstructor = count;
    }
    // The visitor gets each key with a reference to its member. The order of the calls is the
    // order of the keys in the stored text, here {"stamp":"made","count":3}.
    template <class V>
    void Fields(V& v) {
        v("stamp", stamp);
        v("count", count);
    }
};
// The probe joins the registry before any test of this program runs, as the game's own
// records do at start-up.
class ProbeRecords : public ::testing::Environment {
    // The name given here is also the key of the record in the store, which the tests below look
    // up as "DataProbe".
    void SetUp() override { RegisterRecord<DataProbe>("DataProbe"); }
};
// The constant exists so that the call runs during static initialisation, ahead of RUN_ALL_TESTS.
// GoogleTest takes ownership of the environment and deletes it, so nothing here may.
const ::testing::Environment* const kProbeRecords = ::testing::AddGlobalTestEnvironment(new ProbeRecords);

// Derived from DataSave but never registered.
class DataStray : public DataSave {
public:
    template <class V>
    void Fields(V&) {}
};

// Remembers how the store was written to.
class RecordingStore : public MemoryPrefStore {
public:
    std::vector<std::vector<std::string>> batches;  // keys of each SetStrings call
    // Stays 0 during a batch only as long as the base class does not route SetStrings through the
    // virtual SetString.
    int singleWrites = 0;
    bool SetString(const std::string& key, const std::string& value) override {
        ++singleWrites;
        return MemoryPrefStore::SetString(key, value);
    }
    // Notes the keys in the order given and then forwards, so reads from this store still return
    // what was written.
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& entries) override {
        std::vector<std::string> keys;
        for (const auto& e : entries) keys.push_back(e.first);
        batches.push_back(keys);
        return MemoryPrefStore::SetStrings(entries);
    }
};

// Keeps the registry's own order and does not sort, which lets one test check the sorting and
// another use the result as the expected write order.
std::vector<std::string> RegisteredNames() {
    std::vector<std::string> names;
    for (const auto& t : DataSaveRegistry::Types()) names.push_back(t.name);
    return names;
}

TEST(DataSaveRegistry, IsSortedByNameWhateverTheLinkOrder) {
    auto names = RegisteredNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "DataGame"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "DataProbe"), names.end());
}

TEST(GameData, FirstRunStoresEveryRecordAtOnce) {
    TestEngine t;
    GameData::Init();
    ASSERT_TRUE(GameData::IsInitialized());
    // No frame has run: the defaults are already in the store.
    for (const auto& name : RegisteredNames()) EXPECT_TRUE(t.store().HasKey(name)) << name;
    // GetString returns an optional, so a missing key makes this comparison fail instead of
    // passing as some empty text.
    EXPECT_EQ(t.store().GetString("DataGame"), kGameDataFreshDataGame);
    EXPECT_EQ(t.store().GetString("DataProbe"), R"({"stamp":"made","count":3})");
    ASSERT_NE(GameData::Load<DataGame>(), nullptr);
    EXPECT_EQ(GameData::Load<DataGame>()->levelHighest, 1);
}

TEST(GameData, DoesNothingBeforeInit) {
    TestEngine t;
    EXPECT_FALSE(GameData::IsInitialized());
    EXPECT_EQ(GameData::Load<DataGame>(), nullptr);
    GameData::Save<DataGame>();
    GameData::SaveAllDataToLocalDevice();
    // The write counter proves that both save calls returned without touching the store, which
    // looking up a single key would not show.
    EXPECT_EQ(t.store().writes(), 0u);
}

TEST(GameData, IgnoresUnregisteredTypes) {
    TestEngine t;
    GameData::Init();
    // Init has already stored the defaults by now, so the baseline must be taken after it and not
    // assumed to be zero.
    std::size_t writes = t.store().writes();
    EXPECT_EQ(GameData::Load<DataStray>(), nullptr);
    GameData::Save<DataStray>();
    EXPECT_EQ(t.store().writes(), writes);
    EXPECT_FALSE(t.store().HasKey("DataStray"));
}

TEST(GameData, HandsOutOneSharedRecordSavedOnlyOnSave) {
    TestEngine t;
    GameData::Init();
    DataGame* a = GameData::Load<DataGame>();
    DataGame* b = GameData::Load<DataGame>();
    ASSERT_EQ(a, b);
    a->adCurrency = 150;
    EXPECT_EQ(b->adCurrency, 150);
    // The change is visible through both pointers, yet the store still has the old text: editing a
    // record writes nothing until Save.
    EXPECT_EQ(t.store().GetString("DataGame"), kGameDataFreshDataGame);

    GameData::Save<DataGame>();
    std::string saved = *t.store().GetString("DataGame");
    // The comma closes the number, so a value such as 1500 would not match.
    EXPECT_NE(saved.find(R"("adCurrency":150,)"), std::string::npos);
    GameData::Save<DataGame>();
    EXPECT_EQ(t.store().GetString("DataGame"), saved);

    // A second Init must not pull the records from under their holders.
    GameData::Init();
    EXPECT_EQ(GameData::Load<DataGame>(), a);
}

TEST(GameData, SaveAllWritesEveryRecordInOneTransactionInOrder) {
    RecordingStore store;
    // The store has to be in place before Init, which reads and writes through Prefs.
    Prefs::SetStore(&store);
    Engine engine;
    // Before Init there are no records to save, and not even an empty batch may reach the store.
    GameData::SaveAllDataToLocalDevice();
    EXPECT_TRUE(store.batches.empty());

    GameData::Init();
    // Drops what Init wrote for the first run, so that only the explicit save is counted.
    store.batches.clear();
    store.singleWrites = 0;
    GameData::Load<DataGame>()->levelHighest = 4;
    GameData::SaveAllDataToLocalDevice();
    ASSERT_EQ(store.batches.size(), 1u);
    // Only DataGame was changed, yet the batch has the key of each registered record once, in
    // registry order.
    EXPECT_EQ(store.batches[0], RegisteredNames());
    EXPECT_EQ(store.singleWrites, 0);
    EXPECT_NE(store.GetString("DataGame")->find(R"("levelHighest":4,)"), std::string::npos);
    // The engine is shut down while the store is still set. The pointer is cleared after that,
    // because the store is a local object and Prefs would otherwise keep its address beyond this
    // function.
    engine.Shutdown();
    Prefs::SetStore(nullptr);
}

TEST(GameData, LoadsStoredDocumentsWithoutRewritingThem) {
    MemoryPrefStore store;
    // Has an unknown key and lacks several known ones. Neither counts as damage: missing fields
    // take their defaults and no repaired copy is made.
    const std::string stored =
        R"({"levelHighest":12,"skinHead":"skin.head.03","extra":[1,2],)"
        R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.head.03"]})";
    store.SetString("DataGame", stored);
    TestEngine t(&store);
    GameData::Init();
    const DataGame* g = GameData::Load<DataGame>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->levelHighest, 12);
    EXPECT_EQ(g->skinHead, "skin.head.03");
    EXPECT_TRUE(g->listPuzzleData.empty());
    EXPECT_EQ(g->skinUnlocked.size(), 4u);
    // Reading clean text does not write it back, so the unknown "extra" key is still in the store
    // after Init.
    EXPECT_EQ(store.GetString("DataGame"), stored);
    EXPECT_FALSE(store.HasKey("DataGame.repaired"));
}

TEST(GameData, OutOfRangeNumbersAreClampedAndIllTypedOnesKeepTheirDefaults) {
    MemoryPrefStore store;
    // A number out of range moves to the nearest limit, 300 to 43 in 1..43, while a value of the
    // wrong type is ignored and the default 0 stays. The valid skinPant beside them is still
    // applied.
    store.SetString("DataGame", R"({"levelHighest":300,"adCurrency":"lots","skinPant":"skin.pant.04",)"
                                R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.pant.04"]})");
    TestEngine t(&store);
    Log::Clear();
    GameData::Init();
    const DataGame* g = GameData::Load<DataGame>();
    EXPECT_EQ(g->levelHighest, 43);
    EXPECT_EQ(g->adCurrency, 0);
    EXPECT_EQ(g->skinPant, "skin.pant.04");
    EXPECT_TRUE(Log::Contains("DataGame.levelHighest: 300 is outside 1..43; kept 43"));
    EXPECT_TRUE(Log::Contains("DataGame.adCurrency: expected an integer"));
}

// The damaged record of the report: one bad element in each list, a worn outfit bought, a
// level past the campaign and a negative balance.
TEST(GameData, ADamagedRecordKeepsThePlayersProgressAndTheTextAsRead) {
    // Traced to the repaired text below: -5 becomes 0, 256 becomes 43 and the null id is dropped
    // from skinUnlocked. In listPuzzleData the "x" turns into -1 in its own place, so the list
    // keeps its five positions. Absent fields are filled with defaults.
    const std::string text =
        R"({"adCurrency":-5,"levelHighest":256,"skinHead":"skin.head.02",)"
        R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.head.02","skin.shirt.03",null],)"
        R"("listPuzzleData":[5,7,12,"x",-1]})";
    const std::string repaired =
        R"({"rateUs":false,"firstOpen":true,"audioEnable":true,"vibrateEnable":true,"adCurrency":0,)"
        R"("levelHighest":43,"skinHead":"skin.head.02","skinShirt":"skin.shirt.01","skinPant":"skin.pant.01",)"
        R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.head.02","skin.shirt.03"],)"
        R"("listPuzzleData":[5,7,12,-1,-1],"musicVolume":100,"soundVolume":100,"fullscreen":false})";
    MemoryPrefStore store;
    store.SetString("DataGame", text);
    {
        TestEngine t(&store);
        Log::Clear();
        GameData::Init();
        EXPECT_EQ(WriteRecordJson(*GameData::Load<DataGame>()), repaired);
        // Damage, unlike an unknown key, makes Init write the record back at once, with no call to
        // Save.
        EXPECT_EQ(store.GetString("DataGame"), repaired);
        EXPECT_EQ(store.GetString("DataGame.repaired"), text);
        EXPECT_TRUE(Log::Contains("kept the text as read under DataGame.repaired"));
        EXPECT_FALSE(store.HasKey("DataGame.unreadable"));
    }
    // The next run reads the repaired record as it is and leaves the kept text alone.
    TestEngine next(&store);
    Log::Clear();
    GameData::Init();
    // No line may name DataGame, which shows that the repaired text needs no further repair when
    // it is read again.
    EXPECT_FALSE(Log::Contains("DataGame"));
    EXPECT_EQ(store.GetString("DataGame"), repaired);
    EXPECT_EQ(store.GetString("DataGame.repaired"), text);
}

TEST(GameData, OwnedIdsAreKeptOnceHoweverOftenTheyWereStored) {
    std::string text = R"({"skinHead":"skin.head.02","skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01")";
    // Each piece starts with a comma because it extends the still open array. The id is stored
    // 5000 times; the first is kept and 4999 are reported as repeats.
    for (int i = 0; i < 5000; ++i) text += R"(,"skin.head.02")";
    text += "]}";
    MemoryPrefStore store;
    store.SetString("DataGame", text);
    TestEngine t(&store);
    Log::Clear();
    GameData::Init();
    const DataGame* g = GameData::Load<DataGame>();
    // The surviving ids stay in the order in which they first appeared.
    EXPECT_EQ(g->skinUnlocked, (std::vector<std::string>{"skin.head.01", "skin.shirt.01", "skin.pant.01", "skin.head.02"}));
    EXPECT_EQ(g->skinHead, "skin.head.02");
    EXPECT_TRUE(Log::Contains("DataGame.skinUnlocked: 4999 repeated ids; kept each id once"));
    EXPECT_EQ(store.GetString("DataGame.repaired"), text);
}

TEST(GameData, ConstructsWithDefaultsBeforeApplyingTheDocument) {
    MemoryPrefStore store;
    store.SetString("DataProbe", R"({"stamp":"stored","count":8})");
    TestEngine t(&store);
    int before = g_probesMade;
    GameData::Init();
    EXPECT_EQ(g_probesMade - before, 1);  // one record per run
    const DataProbe* p = GameData::Load<DataProbe>();
    ASSERT_NE(p, nullptr);
    // The constructor saw the default 3 and not the stored 8, so the document was applied after
    // construction. In the other order the constructor's own work could overwrite loaded values.
    EXPECT_EQ(p->countSeenByConstructor, 3);
    EXPECT_EQ(p->stamp, "stored");
    EXPECT_EQ(p->count, 8);
}

// Each pair holds the stored text and a fragment of the reason expected in the log.
class GameDataUnreadable : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(GameDataUnreadable, KeepsTheTextAsideAndStartsFromDefaults) {
    const auto [text, problem] = GetParam();
    MemoryPrefStore store;
    store.SetString("DataGame", text);
    {
        TestEngine t(&store);
        Log::Clear();
        GameData::Init();
        ASSERT_NE(GameData::Load<DataGame>(), nullptr);
        // Nothing is salvaged from such a text: the first case holds levelHighest 5 before it
        // breaks off, yet the record starts at 1.
        EXPECT_EQ(WriteRecordJson(*GameData::Load<DataGame>()), kGameDataFreshDataGame);
        EXPECT_EQ(store.GetString("DataGame.unreadable"), text);
        EXPECT_EQ(store.GetString("DataGame"), kGameDataFreshDataGame);
        bool logged = false;
        // The key and the reason must stand in the same line; two lines holding one each would not
        // set the flag.
        for (const auto& line : Log::Lines())
            logged |= line.find("DataGame.unreadable") != std::string::npos && line.find(problem) != std::string::npos;
        EXPECT_TRUE(logged) << text;
    }
    // The next run reads the fresh record and leaves the kept text alone.
    TestEngine next(&store);
    Log::Clear();
    GameData::Init();
    EXPECT_FALSE(Log::Contains("unreadable"));
    EXPECT_EQ(store.GetString("DataGame.unreadable"), text);
}

// The last two texts are valid JSON whose top level is not an object, so they get a different
// reason from those that fail to parse.
INSTANTIATE_TEST_SUITE_P(Texts, GameDataUnreadable,
                         ::testing::Values(std::make_pair(R"({"levelHighest":5,)", "parse error"),
                                           std::make_pair("not json at all", "parse error"),
                                           std::make_pair("", "parse error"),
                                           std::make_pair("[1,2]", "not a JSON object"),
                                           std::make_pair("null", "not a JSON object")));

TEST(GameData, EveryMemberSurvivesALoadSaveRoundTrip) {
    MemoryPrefStore store;
    // Written in the writer's own field order so that the texts can be compared whole. It covers
    // the largest 32-bit integer, the upper level limit and ids with escaped quotes. The two -1
    // entries also show that repeats in listPuzzleData are kept, unlike repeated ids in
    // skinUnlocked.
    const std::string text =
        R"({"rateUs":true,"firstOpen":false,"audioEnable":false,"vibrateEnable":true,"adCurrency":2147483647,)"
        R"("levelHighest":43,"skinHead":"skin.head.05","skinShirt":"skin.shirt.\"2\"","skinPant":"skin.pant.09",)"
        R"("skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.head.05","skin.shirt.\"2\"",)"
        R"("skin.pant.09"],)"
        R"("listPuzzleData":[14,9,-1,-1],"musicVolume":35,"soundVolume":0,"fullscreen":true})";
    store.SetString("DataGame", text);
    TestEngine t(&store);
    GameData::Init();
    // Without this save the test would compare the text with itself, since Init leaves a clean
    // document unwritten.
    GameData::SaveAllDataToLocalDevice();
    EXPECT_EQ(store.GetString("DataGame"), text);
    EXPECT_FALSE(store.HasKey("DataGame.repaired"));
}

TEST(GameData, ASecondRunOnTheSameStoreSeesWhatWasSaved) {
    MemoryPrefStore store;
    {
        TestEngine first(&store);
        GameData::Init();
        DataGame* g = GameData::Load<DataGame>();
        g->levelHighest = 9;
        g->skinUnlocked.push_back("skin.head.02");
        GameData::SaveAllDataToLocalDevice();
        g->adCurrency = 500;  // changed after the last save: lost with the run
        first.Shutdown();
        EXPECT_FALSE(GameData::IsInitialized());
        // After shutdown Load answers null just as it does before Init, so a new run has to fetch
        // its record pointers again.
        EXPECT_EQ(GameData::Load<DataGame>(), nullptr);
    }
    TestEngine second(&store);
    EXPECT_FALSE(GameData::IsInitialized());
    GameData::Init();
    const DataGame* g = GameData::Load<DataGame>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->levelHighest, 9);
    EXPECT_EQ(g->skinUnlocked.back(), "skin.head.02");
    // The 500 never reached the store, which shows that Shutdown by itself saves nothing.
    EXPECT_EQ(g->adCurrency, 0);
}

}  // namespace
}  // namespace zedu
