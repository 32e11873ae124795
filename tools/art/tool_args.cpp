/*
 * Wraps CLI11 parsing so a tool's main gets either nothing or an exit status.
 */
#include "art/tool_args.h"

#include <cstdio>
#include <utility>

namespace zedu::art {

// `app` is declared before `name_`, so it copies `name` before the move.
ToolArgs::ToolArgs(std::string name, const std::string& about, std::string usage, bool takesContent)
    : app(about, name), name_(std::move(name)), usage_(std::move(usage)) {
    if (takesContent)
        app.add_option("--content-dir", content, "The content folder (default: the project's content/)");
}

std::optional<int> ToolArgs::Parse(int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so catching it second would report --help as a
        // mistake.
        std::fputs(app.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        return Refuse(e.what());
    }
    return std::nullopt;
}

int ToolArgs::Refuse(const std::string& why) const {
    std::fprintf(stderr, "%s: %s\nusage: %s %s\n", name_.c_str(), why.c_str(), name_.c_str(), usage_.c_str());
    return 2;
}

}  // namespace zedu::art
