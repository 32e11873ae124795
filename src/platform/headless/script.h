#pragma once
// Scenario scripts for headless runs: one action a line, '#' starts a comment.
//   wait 2.5 | frames 10 | tap Canvas/UIHome/Content/Start | key back | key tab | pause | resume
//   screenshot out.png | quit | choose right | choose wrong | await Canvas/UIWin/Content 30 | buttons
//   puzzle solve | shown | shown Props/ | scroll Canvas/UILevel/Content/List/Levels/ButtonLevel40
#include <optional>
#include <string>
#include <vector>

#include "platform/app/input.h"

namespace zedu {

// What `await PATH` waits at most when the line gives no time-out (simulated seconds).
inline constexpr double kDefaultAwaitSeconds = 60;

struct ScriptAction {
    enum class Kind { Wait, Frames, Tap, Key, Pause, Resume, Screenshot, Quit, Choose, Await, Buttons, Steps, Shown, Scroll };
    Kind kind;
    double number = 0;   // seconds for wait and await, count for frames
    std::string text;    // object path for tap, scroll and await, file for screenshot, right/wrong for choose,
                         // the argument of a series of taps, the filter of shown
    std::string verb;    // the game's name for a series of taps ("puzzle")
    int line = 0;
    std::string source;  // the line as written
    KeyCode key = KeyCode::Back;  // key
};

struct ScriptParseResult {
    std::vector<ScriptAction> actions;
    std::string error;  // "file:line: text: problem", empty when the script is good
    bool ok() const { return error.empty(); }
};

ScriptParseResult ParseScript(const std::string& text, const std::string& fileName);
ScriptParseResult LoadScript(const std::string& path);

}  // namespace zedu
