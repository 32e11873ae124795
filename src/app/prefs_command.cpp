/*
 * Runs one store command from its words to its exit status. The words are checked first and the
 * value for `set` is read next, so wrong use ends before the disk is touched. Then the store file
 * is looked for, and only after that is the store opened and the command carried out.
 */
#include "app/prefs_command.h"

#include <filesystem>
#include <iterator>
#include <system_error>

#include "platform/base/message_text.h"
#include "platform/store/sqlite_pref_store.h"

namespace zedu {

const char* const kPrefsUsage =
    "usage: zedu prefs list | get KEY | set KEY VALUE | set KEY - | delete KEY [--data-dir DIR]";

namespace {
// A value read from standard input may be large, not endless.
constexpr std::size_t kMaxInputBytes = 64u << 20;
}  // namespace

// Escaping both halves keeps an entry on one line and leaves the tab between them as the
// separator.
std::string PrefsEntryLine(const std::string& key, const std::string& value) {
    return Printable(key) + '\t' + Printable(value);
}

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                    std::ostream& err, std::istream& in) {
    // The counts include the command itself: `get KEY` is 2 words, so a bare `get` has 1 and is
    // answered with the usage line.
    static const std::vector<std::pair<std::string, std::size_t>> kArity = {
        {"list", 1}, {"get", 2}, {"set", 3}, {"delete", 2}};
    bool known = false;
    for (const auto& [name, n] : kArity)
        if (!args.empty() && args[0] == name) known = args.size() == n;
    // An empty key is refused even when the count is right; `known` is then true, which adds the
    // reason to the usage line.
    if (!known || (args.size() > 1 && args[1].empty())) {
        err << kPrefsUsage << (known ? " (KEY may not be empty)" : "") << "\n";
        return 2;
    }
    const std::string& cmd = args[0];

    std::string value;
    if (cmd == "set") {
        value = args[2];
        if (value == "-") {
            value.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // The size is taken before the final newline is dropped, so that newline counts
            // towards the limit.
            if (value.size() > kMaxInputBytes) {
                err << "zedu prefs: the value on standard input is larger than " << kMaxInputBytes << " bytes\n";
                return 2;
            }
            // Input of "abc" and a newline is stored as 3 bytes; of two final newlines, one stays
            // in the value.
            if (!value.empty() && value.back() == '\n') value.pop_back();
        }
    }

    // Reading never makes a store: a folder without one simply holds no entries.
    std::error_code ec;
    // With `ec` a failed lookup gives false instead of throwing, so it is treated as no store.
    const bool exists = std::filesystem::exists(std::filesystem::path(dataDir) / SqlitePrefStore::kFileName, ec);
    if (cmd != "set" && !exists) {
        // Listing nothing is a success, while `get` and `delete` named an entry that is not there.
        if (cmd == "list") return 0;
        err << "zedu prefs: no entry " << Quoted(args[1]) << "\n";
        return 1;
    }
    // Unlike the game, this must not carry on over a store that keeps nothing.
    std::filesystem::create_directories(dataDir, ec);
    auto store = SqlitePrefStore::Open(dataDir);
    if (!store) {
        err << "zedu prefs: cannot open the preference store in " << Quoted(dataDir) << "\n";
        return 1;
    }

    if (cmd == "list") {
        for (const auto& [key, v] : store->List()) out << PrefsEntryLine(key, v) << '\n';
        return 0;
    }
    const std::string& key = args[1];
    if (cmd == "get") {
        auto v = store->GetString(key);
        if (!v) {
            err << "zedu prefs: no entry " << Quoted(key) << "\n";
            return 1;
        }
        // The value goes out as stored, without the escapes `list` uses. The newline added here is
        // the one `set KEY -` drops again.
        out << *v << '\n';
        return 0;
    }
    if (cmd == "set") {
        if (!store->SetString(key, value)) {
            err << "zedu prefs: cannot store " << Quoted(key) << "\n";
            return 1;
        }
        return 0;
    }
    // Asked before deleting, so a missing entry and a failed delete get different messages.
    if (!store->HasKey(key)) {
        err << "zedu prefs: no entry " << Quoted(key) << "\n";
        return 1;
    }
    if (!store->DeleteKey(key)) {
        err << "zedu prefs: cannot delete " << Quoted(key) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace zedu
