#pragma once
// Scenario scripts for headless runs: one action a line, '#' starts a comment.
//   wait 2.5 | frames 10 | tap Canvas/UIHome/Content/Start | key back | pause | resume
//   screenshot out.png | quit
#include <optional>
#include <string>
#include <vector>

namespace zedu {

struct ScriptAction {
    enum class Kind { Wait, Frames, Tap, KeyBack, Pause, Resume, Screenshot, Quit };
    Kind kind;
    double number = 0;   // seconds for wait, count for frames
    std::string text;    // object path for tap, file for screenshot
    int line = 0;
    std::string source;  // the line as written
};

struct ScriptParseResult {
    std::vector<ScriptAction> actions;
    std::string error;  // "file:line: text: problem", empty when the script is good
    bool ok() const { return error.empty(); }
};

ScriptParseResult ParseScript(const std::string& text, const std::string& fileName);
ScriptParseResult LoadScript(const std::string& path);

}  // namespace zedu
