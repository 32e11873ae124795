/*
 * Reads a JSON table of things and the words that name them, then finds those things in free text.
 * Parse turns each word into lower-case tokens and stores them as phrases that point back by index
 * to their thing and word; Names cuts the text the same way and matches the phrases against it.
 * Load feeds Parse from the resources. Either the whole document is accepted or no lexicon is
 * returned.
 */
#include "campaign/lexicon.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/base/json_pointer.h"
#include "platform/res/resources.h"

namespace zedu {
namespace {

using Json = nlohmann::ordered_json;

// Runs of ASCII letters and digits, lower case; anything else (spaces, apostrophes, hyphens,
// punctuation) parts words.
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> out;
    std::string word;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (letter) {
            word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (!word.empty()) {
            // A moved-from string has unspecified content, so it is cleared before the next word.
            // "Don't" gives "don" and "t".
            out.push_back(std::move(word));
            word.clear();
        }
    }
    if (!word.empty()) out.push_back(std::move(word));
    return out;
}

std::string Kind(const Json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    return "an object";
}

}  // namespace

std::optional<Lexicon> Lexicon::Parse(const std::string& text, const std::string& file,
                                      std::vector<std::string>& problems) {
    // The list may already hold the caller's problems; only growth past this count fails the
    // document.
    const std::size_t before = problems.size();
    auto problem = [&](const std::string& at, const std::string& what) {
        problems.push_back(file + ": " + (at.empty() ? "/" : at) + ": " + what);
    };
    // With exceptions off, malformed text comes back as a discarded value.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        problem("", "not valid JSON");
        return std::nullopt;
    }
    if (!doc.is_object()) {
        problem("", "expected an object, found " + Kind(doc));
        return std::nullopt;
    }
    // An unknown member is reported without stopping, so the things are still checked in the same
    // pass.
    for (const auto& [key, value] : doc.items())
        if (key != "things") problem("/" + PointerToken(key), "unknown member");
    auto it = doc.find("things");
    if (it == doc.end()) {
        problem("/things", "missing");
        return std::nullopt;
    }
    if (!it->is_object()) {
        problem("/things", "expected an object, found " + Kind(*it));
        return std::nullopt;
    }
    Lexicon lex;
    // Keyed by tokens, not spelling, so "Ice-Cream" and "ice cream" clash, even within one thing.
    std::map<std::vector<std::string>, std::string> owners;  // a word's tokens -> the thing it names
    for (const auto& [name, words] : it->items()) {
        const std::string at = "/things/" + PointerToken(name);
        if (Tokens(name).empty()) problem(at, "a thing needs a name");
        if (!words.is_array()) {
            problem(at, "expected an array of words, found " + Kind(words));
            continue;
        }
        Thing thing{name, {}};
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string wat = at + "/" + std::to_string(i);
            if (!words[i].is_string()) {
                problem(wat, "expected a word (a string), found " + Kind(words[i]));
                continue;
            }
            const std::string& word = words[i].get_ref<const std::string&>();
            std::vector<std::string> tokens = Tokens(word);
            if (tokens.empty()) {
                problem(wat, "\"" + word + "\" has no letters");
                continue;
            }
            auto [slot, fresh] = owners.emplace(tokens, name);
            if (!fresh) {
                problem(wat, "\"" + word + "\" already names \"" + slot->second + "\"");
                continue;
            }
            // Both indexes are the sizes before the pushes below, so they point at the entries
            // about to be added. `tokens` can be moved because `owners` took a copy.
            lex.phrases_.push_back({std::move(tokens), static_cast<int>(lex.things_.size()),
                                    static_cast<int>(thing.words.size())});
            thing.words.push_back(word);
        }
        lex.things_.push_back(std::move(thing));
    }
    if (problems.size() != before) return std::nullopt;
    // Longest first, so that Names can stop at its first match.
    std::stable_sort(lex.phrases_.begin(), lex.phrases_.end(),
                     [](const Phrase& a, const Phrase& b) { return a.tokens.size() > b.tokens.size(); });
    return lex;
}

std::optional<Lexicon> Lexicon::Load(std::vector<std::string>& problems) {
    const std::string file = std::string("content/") + kPath + ".json";
    auto text = Resources::Exists(kPath, ".json") ? Resources::LoadText(kPath, ".json") : std::nullopt;
    if (!text) {
        problems.push_back(file + ": /: cannot be read");
        return std::nullopt;
    }
    return Parse(*text, file, problems);
}

// Scans left to right and takes the longest phrase at each position. With "hot dog" and "dog"
// naming two things, "a hot dog" yields only the first, as the scan resumes after both tokens.
std::vector<Lexicon::Named> Lexicon::Names(std::string_view text) const {
    std::vector<Named> out;
    const std::vector<std::string> tokens = Tokens(text);
    for (std::size_t i = 0; i < tokens.size();) {
        const Phrase* hit = nullptr;
        for (const Phrase& p : phrases_) {
            // Keeps std::equal from reading past the end of the text's tokens.
            if (p.tokens.size() > tokens.size() - i) continue;
            if (std::equal(p.tokens.begin(), p.tokens.end(), tokens.begin() + static_cast<std::ptrdiff_t>(i))) {
                hit = &p;  // the longest, as they are sorted so
                break;
            }
        }
        if (!hit) {
            ++i;
            continue;
        }
        // Parse rejects words without tokens, so this moves forward by at least one.
        i += hit->tokens.size();
        // A thing is listed once, in order of first mention, with the lexicon's spelling of the
        // word that matched first.
        bool seen = std::any_of(out.begin(), out.end(), [&](const Named& n) { return n.thing == hit->thing; });
        if (!seen) out.push_back({hit->thing, things_[static_cast<std::size_t>(hit->thing)].words[static_cast<std::size_t>(hit->word)]});
    }
    return out;
}

}  // namespace zedu
