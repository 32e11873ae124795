#pragma once
// Diagnostic log. Lines go to stderr and to a small in-memory ring that tests can read.
#include <string>
#include <string_view>
#include <vector>

namespace zedu {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
    static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
    static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
    static void Write(LogLevel level, std::string_view msg);

    // Lines kept since the last Clear (at most a few thousand), for tests and the demo summary.
    static std::vector<std::string> Lines();
    static bool Contains(std::string_view fragment);
    static void Clear();
    // Info lines are not echoed to stderr while quiet (warnings and errors always are).
    static void SetQuiet(bool quiet);
    // Nothing at all is echoed while off (a fuzzer feeds millions of broken documents).
    static void SetEcho(bool echo);
    static bool echo();
};

}  // namespace zedu
