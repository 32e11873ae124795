/*
 * Reads outfit catalogues from JSON and answers which outfit an id stands for. Load returns the
 * run's cached list for a path, or has Parse build one and logs the problems it collected. Parse
 * keeps each entry that passes its checks and reports the others, so one bad outfit does not cost
 * the whole catalogue. Find looks up an exact id, while Worn adds fallbacks for ids the list
 * lacks.
 */
#include "outfits/skin_list.h"

#include <cctype>
#include <map>

#include <nlohmann/json.hpp>

#include "outfits/head.h"
#include "outfits/outfit_catalogues.h"
#include "outfits/pant.h"
#include "outfits/shirt.h"
#include "platform/base/log.h"
#include "platform/res/content_fields.h"
#include "platform/res/resources.h"

namespace zedu {
namespace {

std::map<std::string, SkinListPtr>& Cache() { return CurrentOutfitCatalogues().byPath; }

// Returns none when a field cannot be read; the reason and its place are then left in r for the
// caller to report.
template <class T>
std::shared_ptr<Skin> ReadOutfit(const Json& entry, JsonRead& r, const char* owner) {
    auto skin = std::make_shared<T>();
    if (!ReadObjectFields(entry, *skin, r, owner)) return nullptr;
    return skin;
}

// "skin.<kind>.NN": two digits, nothing else.
bool WellFormedId(const std::string& id, const std::string& kind) {
    // For kind "head" the prefix "skin.head." has 10 characters, so an id must have 12:
    // "skin.head.01" passes, "skin.head.1" is too short.
    const std::string prefix = "skin." + kind + ".";
    if (id.size() != prefix.size() + 2 || id.compare(0, prefix.size(), prefix) != 0) return false;
    // The cast matters: isdigit is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    return std::isdigit(static_cast<unsigned char>(id[prefix.size()])) &&
           std::isdigit(static_cast<unsigned char>(id[prefix.size() + 1]));
}

}  // namespace

// Never returns none. Faults go into problems as file, place and reason, and the list holds
// whatever was accepted up to then.
std::shared_ptr<SkinList> SkinList::Parse(const Json& doc, const std::string& file, std::vector<std::string>& problems) {
    auto list = std::make_shared<SkinList>();
    auto problem = [&](const std::string& pointer, const std::string& what) {
        problems.push_back(file + ": " + (pointer.empty() ? "(document)" : pointer) + ": " + what);
    };
    if (!doc.is_object()) {
        problem("", "must be an object with \"kind\" and \"listSkin\"");
        return list;
    }
    // An unknown field is reported but does not stop the reading.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "kind" && it.key() != "listSkin") problem("/" + it.key(), "unknown field");
    auto kind = doc.find("kind");
    // The kind decides which class reads the entries, so without a valid one none can be read and
    // the list stays empty.
    if (kind == doc.end() || !kind->is_string() ||
        (*kind != "head" && *kind != "shirt" && *kind != "pant")) {
        problem("/kind", kind == doc.end() ? "missing" : "must be \"head\", \"shirt\" or \"pant\"");
        return list;
    }
    list->kind = kind->get<std::string>();
    auto entries = doc.find("listSkin");
    if (entries == doc.end() || !entries->is_array()) {
        problem("/listSkin", entries == doc.end() ? "missing" : "must be a list of outfits");
        return list;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const Json& e = (*entries)[i];
        // Entries count from 0, so a fault in the second outfit is reported under "/listSkin/1".
        const std::string at = "/listSkin/" + std::to_string(i);
        JsonRead r;
        r.strict = true;
        r.pointer = at;
        std::shared_ptr<Skin> skin;
        if (list->kind == "head") skin = ReadOutfit<Head>(e, r, "Head");
        else if (list->kind == "shirt") skin = ReadOutfit<Shirt>(e, r, "Shirt");
        else skin = ReadOutfit<Pant>(e, r, "Pant");
        if (!skin) {
            problem(r.problemAt.empty() ? at : r.problemAt, r.problem);
            continue;
        }
        // Checked apart from the form, so that an absent id is reported as missing rather than as
        // a malformed empty one.
        if (!e.contains("id")) {
            problem(at + "/id", "missing");
            continue;
        }
        if (!WellFormedId(skin->id, list->kind)) {
            problem(at + "/id", "\"" + skin->id + "\" is not of the form skin." + list->kind + ".NN");
            continue;
        }
        // Only accepted outfits are searched: an entry rejected for its price or icon does not
        // take the id from a later one.
        if (list->Find(skin->id)) {
            problem(at + "/id", "\"" + skin->id + "\" is already taken by an earlier outfit, which wins");
            continue;
        }
        if (skin->price < 0) {
            problem(at + "/price", "must be 0 or more");
            continue;
        }
        if (!skin->icon) {
            problem(at + "/icon", "every outfit needs an icon");
            continue;
        }
        list->listSkin.push_back(std::move(skin));
    }
    // Comes after the loop, so a default outfit that was itself rejected also counts as absent.
    // The list is still returned, and Worn copes without a default.
    if (!list->Find(list->DefaultId())) problem("/listSkin", "has no default outfit \"" + list->DefaultId() + "\"");
    return list;
}

SkinListPtr SkinList::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<SkinList> list;
    JsonDocument doc;
    if (Resources::LoadJson(path, doc.get())) {  // a missing or malformed file is logged there
        std::vector<std::string> problems;
        list = Parse(doc.get(), Resources::FilePath(path, ".json"), problems);
        for (const auto& p : problems) Log::Error("outfit catalogue " + p);
    } else {
        list = std::make_shared<SkinList>();
    }
    // Failures are cached too: a file that cannot be loaded leaves an empty list, and later calls
    // neither read nor report it again.
    cache[path] = list;
    return list;
}

// The list keeps ownership; the pointer is good for as long as the list, or another holder, keeps
// the outfit alive.
const Skin* SkinList::Find(std::string_view id) const {
    for (const SkinPtr& s : listSkin)
        if (s->id == id) return s.get();
    return nullptr;
}

// Tries the id, then the default, then the first outfit in the list, and gives none only for an
// empty list.
const Skin* SkinList::Worn(std::string_view id) const {
    if (const Skin* s = Find(id)) return s;
    const Skin* fallback = Find(DefaultId());
    if (!fallback && !listSkin.empty()) fallback = listSkin.front().get();
    // The insert succeeds once per id, so an unknown id asked for many times is logged a single
    // time for this list.
    if (reported_.insert(std::string(id)).second)
        Log::Warning("outfits: the worn id \"" + std::string(id) + "\" is in no " + (kind.empty() ? std::string("outfit") : kind) +
                     " catalogue; showing " + (fallback ? fallback->id : std::string("nothing")) + " instead");
    return fallback;
}

}  // namespace zedu
