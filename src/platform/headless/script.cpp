/*
 * Turns script text into a list of actions, checking each line's argument while its line number is
 * still at hand. LoadScript reads a file whole and passes it to ParseScript, which cuts each line
 * into a verb and the trimmed rest and fills one action from them. The first bad line ends parsing
 * and empties the list, so a caller gets either the complete script or an error, not a part of it.
 */
#include "platform/headless/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/base/message_text.h"

namespace zedu {
namespace {

// The carriage return is in the set because getline splits at the newline only, which leaves one
// at the end of each line of a file with Windows line ends.
std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The number must use up the whole string, so "2.5s" is refused. from_chars ignores the locale but
// does accept "inf" and "nan", which is why the result is tested for being finite.
bool ParseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

}  // namespace

ScriptParseResult ParseScript(const std::string& text, const std::string& fileName) {
    ScriptParseResult result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& line, const std::string& why) {
        result.error = Printable(fileName) + ":" + std::to_string(lineNo) + ": " + Quoted(line) + ": " + why;
        result.actions.clear();
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = Trim(raw);
        // A '#' counts only as the first character after trimming; later in a line it stays part
        // of the argument.
        if (line.empty() || line[0] == '#') continue;
        auto space = line.find_first_of(" \t");
        std::string verb = line.substr(0, space);
        std::string arg = space == std::string::npos ? std::string() : Trim(line.substr(space + 1));
        // The Quit kind only fills the field for now: each verb's branch sets its own kind before
        // the action is stored.
        ScriptAction a{ScriptAction::Kind::Quit, 0, {}, {}, lineNo, line};
        if (verb == "wait") {
            a.kind = ScriptAction::Kind::Wait;
            if (!ParseNumber(arg, a.number) || a.number < 0 || a.number > 86400) {
                fail(line, "expected seconds between 0 and 86400");
                return result;
            }
        } else if (verb == "frames") {
            a.kind = ScriptAction::Kind::Frames;
            // The floor comparison refuses fractions such as 2.5, and the upper bound keeps the
            // runner's cast to long exact.
            if (!ParseNumber(arg, a.number) || a.number < 0 || a.number > 10000000 || a.number != std::floor(a.number)) {
                fail(line, "expected a whole number of frames");
                return result;
            }
        } else if (verb == "tap" || verb == "scroll") {
            a.kind = verb == "tap" ? ScriptAction::Kind::Tap : ScriptAction::Kind::Scroll;
            if (arg.empty()) {
                fail(line, "expected an object path");
                return result;
            }
            a.text = arg;
        } else if (verb == "key") {
            std::optional<KeyCode> key = KeyCodeFromName(arg);
            if (!key) {
                fail(line, "expected a key: back, space, enter, up, down, left, right, tab, shift+tab, f11 or alt+enter");
                return result;
            }
            a.kind = ScriptAction::Kind::Key;
            a.key = *key;
        } else if (verb == "pause" || verb == "resume" || verb == "quit") {
            if (!arg.empty()) {
                fail(line, verb + " takes no argument");
                return result;
            }
            a.kind = verb == "pause" ? ScriptAction::Kind::Pause
                     : verb == "resume" ? ScriptAction::Kind::Resume : ScriptAction::Kind::Quit;
        } else if (verb == "choose") {
            a.kind = ScriptAction::Kind::Choose;
            if (arg != "right" && arg != "wrong") {
                fail(line, "expected \"right\" or \"wrong\"");
                return result;
            }
            a.text = arg;
        } else if (verb == "puzzle") {
            // Taps of a shortest solution of the board on screen, one after another.
            a.kind = ScriptAction::Kind::Steps;
            if (arg != "solve") {
                fail(line, "expected \"solve\"");
                return result;
            }
            // The verb is kept because the runner uses it to look up the stepper registered under
            // that name.
            a.verb = verb;
            a.text = arg;
        } else if (verb == "await") {
            // A trailing number is the time-out; the rest is the path.
            a.kind = ScriptAction::Kind::Await;
            a.number = kDefaultAwaitSeconds;
            // Only the last word can be the time-out: "Canvas/UIWin/Content 30" gives the path and
            // 30. In "Canvas/My Panel" the last word is no number, so the whole text is the path.
            // A lone "30" has no blank before it and is taken as a path too.
            auto cut = arg.find_last_of(" \t");
            double seconds = 0;
            if (cut != std::string::npos && ParseNumber(arg.substr(cut + 1), seconds)) {
                // Zero is refused here, although `wait` accepts it.
                if (seconds <= 0 || seconds > 86400) {
                    fail(line, "expected a time-out between 0 and 86400 seconds");
                    return result;
                }
                a.number = seconds;
                arg = Trim(arg.substr(0, cut));
            }
            if (arg.empty()) {
                fail(line, "expected an object path");
                return result;
            }
            a.text = arg;
        } else if (verb == "buttons") {
            if (!arg.empty()) {
                fail(line, "buttons takes no argument");
                return result;
            }
            a.kind = ScriptAction::Kind::Buttons;
        } else if (verb == "shown") {
            // What the frame shows; the rest of the line, if any, keeps only the lines with it.
            a.kind = ScriptAction::Kind::Shown;
            a.text = arg;
        } else if (verb == "screenshot") {
            a.kind = ScriptAction::Kind::Screenshot;
            if (arg.empty()) {
                fail(line, "expected a file name");
                return result;
            }
            a.text = arg;
        } else {
            fail(line, "unknown action " + Quoted(verb, 40));
            return result;
        }
        result.actions.push_back(std::move(a));
    }
    return result;
}

ScriptParseResult LoadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptParseResult r;
        r.error = Quoted(path) + ": cannot read the script";
        return r;
    }
    std::ostringstream ss;
    // For an empty file this sets the stream's fail bit, but str() still returns empty text, which
    // parses as a script with no actions.
    ss << in.rdbuf();
    return ParseScript(ss.str(), path);
}

}  // namespace zedu
