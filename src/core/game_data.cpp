#include "core/game_data.h"

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/store/pref_store.h"

namespace zedu {

ResetRegistrar GameData::resetRegistrar([] {
    // Records may look at the store while they go; let them see it closed.
    isInitialized = false;
    std::vector<Entry> old = std::move(typeToData);
    typeToData.clear();
});

void GameData::Init() {
    if (isInitialized) {
        Log::Warning("GameData.Init: already initialised; keeping the records in use");
        return;
    }
    std::vector<Entry> registry;
    for (const DataSaveType& type : DataSaveRegistry::Types()) registry.push_back({type, LoadOrCreate(type)});
    typeToData = std::move(registry);
    isInitialized = true;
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
    if (!isInitialized) return nullptr;
    for (Entry& e : typeToData)
        if (e.type.type == type) return e.data.get();
    return nullptr;
}

void GameData::Save(std::type_index type) {
    if (!isInitialized) return;
    for (Entry& e : typeToData)
        if (e.type.type == type) Prefs::SetString(e.type.name, e.type.write(*e.data));
}

void GameData::SaveAllDataToLocalDevice() {
    if (!isInitialized) return;
    std::vector<std::pair<std::string, std::string>> entries;
    entries.reserve(typeToData.size());
    for (Entry& e : typeToData) entries.emplace_back(e.type.name, e.type.write(*e.data));
    Prefs::SetStrings(entries);
}

}  // namespace zedu
