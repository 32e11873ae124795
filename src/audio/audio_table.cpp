/*
 * Turns the audio table's JSON into a list of AudioData and gathers a message for each problem
 * found. Load fetches the document through Resources, passes it to Parse and logs the messages;
 * Parse writes no log of its own, so a caller can inspect the problems instead. Entries keep the
 * order of the document, which lookups by first match depend on.
 */
#include "audio/audio_table.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/res/resources.h"

namespace zedu {

std::vector<AudioData> AudioTable::Parse(const Json& doc, const std::string& file,
                                         std::vector<std::string>& problems) {
    std::vector<AudioData> out;
    auto problem = [&](const std::string& field, const std::string& what) { problems.push_back(file + ": " + field + ": " + what); };
    if (!doc.is_object()) {
        problem("(document)", "must be an object with \"entries\"");
        return out;
    }
    auto entries = doc.find("entries");
    if (entries == doc.end()) {
        problem("entries", "missing");
        return out;
    }
    if (!entries->is_array()) {
        problem("entries", "must be an array");
        return out;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const auto& e = (*entries)[i];
        const std::string at = "entries[" + std::to_string(i) + "]";
        if (!e.is_object()) {
            problem(at, "must be an object");
            continue;
        }
        AudioData d;
        // Cleared instead of leaving the loop at once, so one pass reports the problems of all the
        // entry's fields.
        bool ok = true;
        auto id = e.find("id");
        if (id == e.end() || !id->is_string() || id->get_ref<const std::string&>().empty()) {
            problem(at + ".id", id == e.end() ? "missing" : "must be a non-empty text");
            ok = false;
        } else {
            d.id = id->get<std::string>();
        }
        if (auto v = e.find("volume"); v != e.end()) {
            // The -1 stands in for a value that is not a number, because converting such a value
            // would throw.
            double vol = v->is_number() ? v->get<double>() : -1;
            // The range test is negated as a whole so that a NaN, which fails every comparison, is
            // rejected too.
            if (!v->is_number() || !(vol >= 0 && vol <= 1)) {
                problem(at + ".volume", "must be a number from 0 to 1");
                ok = false;
            } else {
                d.volume = static_cast<float>(vol);
            }
        }
        std::string clipPath;
        // A missing clip is treated like null: the path stays empty and the entry is kept.
        if (auto c = e.find("clip"); c != e.end() && !c->is_null()) {
            if (!c->is_string() || c->get_ref<const std::string&>().empty()) {
                problem(at + ".clip", "must be a sound's resource path or null");
                ok = false;
            } else {
                clipPath = c->get<std::string>();
            }
        }
        // An unknown field is reported but leaves `ok` alone, so it does not cost the entry its
        // place.
        for (auto it = e.begin(); it != e.end(); ++it)
            if (it.key() != "id" && it.key() != "volume" && it.key() != "clip")
                problem(at + "." + it.key(), "unknown field");
        // Comes before the duplicate check and the clip loading, so a rejected entry neither
        // claims its id nor loads a sound.
        if (!ok) continue;
        // A repeated id is reported once, then still appended; it loses because a search from the
        // front meets the earlier entry first.
        for (std::size_t j = 0; j < out.size(); ++j)
            if (out[j].id == d.id) {
                problem(at + ".id", "\"" + d.id + "\" is already taken by an earlier entry, which wins");
                break;
            }
        // A missing or broken sound file is reported by the clip loader; the id stays, silent.
        if (!clipPath.empty()) d.clip = AudioClip::Load(clipPath);
        out.push_back(std::move(d));
    }
    return out;
}

std::vector<AudioData> AudioTable::Load(const std::string& path) {
    JsonDocument doc;
    if (!Resources::LoadJson(path, doc.get())) return {};  // a missing or malformed file is logged there
    std::vector<std::string> problems;
    auto table = Parse(doc.get(), Resources::FilePath(path, ".json"), problems);
    for (const auto& p : problems) Log::Error("audio table " + p);
    return table;
}

}  // namespace zedu
