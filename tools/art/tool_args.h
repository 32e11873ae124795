#pragma once
// The command line the content tools share: `--content-dir DIR` (default: the project's
// content/) and `--help`, with whatever options a tool adds to `app`. A mistake (an unknown
// argument, a missing or malformed value) is one line on the error stream with the tool's
// usage, and status 2, so a typo never writes pictures somewhere unexpected.
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

namespace zedu::art {

class ToolArgs {
public:
    // `usage` is the synopsis after the tool's name ("[--content-dir DIR]").
    ToolArgs(std::string name, const std::string& about, std::string usage, bool takesContent = true);

    CLI::App app;
    std::filesystem::path content = ZEDU_CONTENT_DIR;

    // None to go on; otherwise the status the tool exits with now (0 after --help).
    std::optional<int> Parse(int argc, char** argv);
    // Reports a mistake found after parsing, as Parse does its own; returns 2.
    int Refuse(const std::string& why) const;

private:
    std::string name_, usage_;
};

}  // namespace zedu::art
