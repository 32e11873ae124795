#include "app/prefs_command.h"

#include <filesystem>
#include <system_error>

#include "platform/store/sqlite_pref_store.h"

namespace zedu {

namespace {
constexpr const char* kUsage = "usage: zedu prefs list | get KEY | set KEY VALUE | delete KEY";
}

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                    std::ostream& err) {
    static const std::vector<std::pair<std::string, std::size_t>> kArity = {
        {"list", 1}, {"get", 2}, {"set", 3}, {"delete", 2}};
    bool known = false;
    for (const auto& [name, n] : kArity)
        if (!args.empty() && args[0] == name) known = args.size() == n;
    if (!known) {
        err << kUsage << "\n";
        return 2;
    }

    // Unlike the game, this must not carry on over a store that keeps nothing.
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    auto store = SqlitePrefStore::Open(dataDir);
    if (!store) {
        err << "zedu prefs: cannot open the preference store in " << dataDir << "\n";
        return 1;
    }

    const std::string& cmd = args[0];
    if (cmd == "list") {
        for (const auto& [key, value] : store->List()) out << key << '\t' << value << '\n';
        return 0;
    }
    const std::string& key = args[1];
    if (cmd == "get") {
        auto value = store->GetString(key);
        if (!value) {
            err << "zedu prefs: no entry '" << key << "'\n";
            return 1;
        }
        out << *value << '\n';
        return 0;
    }
    if (cmd == "set") {
        if (!store->SetString(key, args[2])) {
            err << "zedu prefs: cannot store '" << key << "'\n";
            return 1;
        }
        return 0;
    }
    if (!store->HasKey(key)) {
        err << "zedu prefs: no entry '" << key << "'\n";
        return 1;
    }
    if (!store->DeleteKey(key)) {
        err << "zedu prefs: cannot delete '" << key << "'\n";
        return 1;
    }
    return 0;
}

}  // namespace zedu
