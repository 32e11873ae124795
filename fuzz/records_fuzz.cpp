// The stored records (DataGame, DataAnalytics) as the store may hold them after any crash or
// edit: loading never fails, and what the game then saves loads back unchanged.
#include "analytics/data_analytics.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_launcher.h"
#include "fuzz/fuzz_support.h"
#include "platform/app/engine.h"

namespace {

std::vector<std::pair<std::string, std::string>> Records(zedu::MemoryPrefStore& store) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const char* key : {"DataAnalytics", "DataGame"}) out.emplace_back(key, store.GetString(key).value_or(""));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    const std::string text = fuzz::Text(data, size);
    MemoryPrefStore& store = fuzz::Store();
    for (const auto& [key, value] : store.List()) store.DeleteKey(key);
    store.SetString("DataGame", text);
    store.SetString("DataAnalytics", text);

    // Two runs of the game on the same store; each run's records go with its engine.
    std::vector<std::pair<std::string, std::string>> saved;
    {
        Engine run;
        GameData::Init();
        if (!GameData::Load<DataGame>() || !GameData::Load<DataAnalytics>()) fuzz::Broken();
        GameData::SaveAllDataToLocalDevice();
        saved = Records(store);
        GameLauncher::onApplicationPause().Invoke(false);  // coming back reads the stored dates
    }
    {
        Engine run;
        GameData::Init();
        GameData::SaveAllDataToLocalDevice();
        if (Records(store) != saved) fuzz::Broken();
    }
    return 0;
}
