#include "core/game_data.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/store/pref_store.h"

namespace zedu {
namespace {
// With no run of the game there are no records to hand out.
CoreState* RunningCore() { return Engine::Current() ? &CurrentCore() : nullptr; }
}  // namespace

bool GameData::IsInitialized() {
    CoreState* core = RunningCore();
    return core && core->isInitialized;
}

void GameData::Init() {
    CoreState& core = CurrentCore();
    if (core.isInitialized) {
        Log::Warning("GameData.Init: already initialised; keeping the records in use");
        return;
    }
    std::vector<CoreState::Record> registry;
    for (const DataSaveType& type : DataSaveRegistry::Types()) registry.push_back({type, LoadOrCreate(type)});
    core.typeToData = std::move(registry);
    core.isInitialized = true;
}

std::unique_ptr<DataSave> GameData::LoadOrCreate(const DataSaveType& type) {
    if (!Prefs::HasKey(type.name)) {
        std::unique_ptr<DataSave> record = type.make();
        Prefs::SetString(type.name, type.write(*record));
        return record;
    }
    std::string text = Prefs::GetString(type.name);
    JsonDocument doc;
    std::string error;
    bool readable = ParseJsonObject(text, doc.get(), error);
    // Defaults first, so the constructor runs as for a new record; the document then overrides.
    std::unique_ptr<DataSave> record = type.make();
    if (readable) {
        if (type.read(*record, doc.get(), type.name) == 0) return record;
        // Something was dropped, clamped or changed: keep the text as it was read, so a
        // person can recover what the repair left out, and store the repaired record.
        std::string kept = type.name + ".repaired";
        Log::Warning("GameData: " + type.name + " was repaired (the lines above); kept the text as read under " +
                     kept);
        Prefs::SetStrings({{kept, text}, {type.name, type.write(*record)}});
        return record;
    }
    // Never overwrite what we could not read: keep it aside, then store the fresh defaults.
    std::string backup = type.name + ".unreadable";
    Log::Error("GameData: " + type.name + " is unreadable (" + error + "); kept the text under " + backup +
               " and started from the defaults");
    Prefs::SetStrings({{backup, text}, {type.name, type.write(*record)}});
    return record;
}

DataSave* GameData::Find(std::type_index type) {
    CoreState* core = RunningCore();
    if (!core || !core->isInitialized) return nullptr;
    for (CoreState::Record& e : core->typeToData)
        if (e.type.type == type) return e.data.get();
    return nullptr;
}

void GameData::Save(std::type_index type) {
    CoreState* core = RunningCore();
    if (!core || !core->isInitialized) return;
    for (CoreState::Record& e : core->typeToData)
        if (e.type.type == type) Prefs::SetString(e.type.name, e.type.write(*e.data));
}

void GameData::SaveAllDataToLocalDevice() {
    CoreState* core = RunningCore();
    if (!core || !core->isInitialized) return;
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(core->typeToData.size());
    for (CoreState::Record& e : core->typeToData) entries.emplace_back(e.type.name, e.type.write(*e.data));
    Prefs::SetStrings(entries);
}

}  // namespace zedu
