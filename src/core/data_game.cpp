#include "core/data_game.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

namespace zedu {

void DataGame::Repair(RecordRepairs& repairs) {
    const DataGame fresh;

    // Each id once, first place kept: a bought outfit is owned, not owned twice.
    std::unordered_set<std::string> seen;
    std::vector<std::string> owned;
    owned.reserve(skinUnlocked.size());
    for (std::string& id : skinUnlocked)
        if (seen.insert(id).second) owned.push_back(std::move(id));
    if (owned.size() != skinUnlocked.size())
        repairs.Note("skinUnlocked", "",
                     std::to_string(skinUnlocked.size() - owned.size()) + " repeated ids; kept each id once");
    skinUnlocked = std::move(owned);

    // The default outfits are owned from the start; one that went missing comes back first.
    std::vector<std::string> missing;
    for (const std::string& id : fresh.skinUnlocked)
        if (!seen.contains(id)) missing.push_back(id);
    if (!missing.empty()) {
        std::string names;
        for (const std::string& id : missing) names += (names.empty() ? "" : ", ") + id;
        repairs.Note("skinUnlocked", "", "lacked the default outfits " + names + "; owned again");
        skinUnlocked.insert(skinUnlocked.begin(), missing.begin(), missing.end());
        for (std::string& id : missing) seen.insert(std::move(id));
    }

    // Wearing what was never bought would be a free outfit.
    struct Worn {
        const char* name;
        std::string& id;
        const std::string& fallback;
    };
    for (const Worn& w : {Worn{"skinHead", skinHead, fresh.skinHead}, Worn{"skinShirt", skinShirt, fresh.skinShirt},
                          Worn{"skinPant", skinPant, fresh.skinPant}}) {
        if (seen.contains(w.id)) continue;
        std::string shown = w.id.substr(0, 40);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20) c = '?';  // one log line
        repairs.Note(w.name, "", "\"" + shown + "\" is not owned; wearing " + w.fallback);
        w.id = w.fallback;
    }
}

}  // namespace zedu
