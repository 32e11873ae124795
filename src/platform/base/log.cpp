/*
 * Turns a message into one prefixed, escaped line, echoes it to stderr if the switches allow and
 * keeps it in a bounded deque. One mutex guards the lines and both switches, so threads can log at
 * the same time.
 */
#include "platform/base/log.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "platform/base/message_text.h"
namespace zedu {
namespace {
std::mutex g_mutex;
std::deque<std::string> g_lines;
bool g_quiet = false;
bool g_echo = true;
constexpr std::size_t kMaxLines = 4096;
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
    const char* prefix = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
    // One line each, and nothing in it that a terminal would act on.
    std::string line = std::string(prefix) + ": " + Printable(msg);
    std::lock_guard lock(g_mutex);
    // Echo off silences errors too, while quiet holds back just Info; the line is stored either
    // way.
    if (g_echo && (!g_quiet || level != LogLevel::Info)) std::fprintf(stderr, "%s\n", line.c_str());
    g_lines.push_back(std::move(line));
    if (g_lines.size() > kMaxLines) g_lines.pop_front();
}

std::vector<std::string> Log::Lines() {
    std::lock_guard lock(g_mutex);
    return {g_lines.begin(), g_lines.end()};
}

bool Log::Contains(std::string_view fragment) {
    std::lock_guard lock(g_mutex);
    for (const auto& l : g_lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    std::lock_guard lock(g_mutex);
    g_lines.clear();
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(g_mutex);
    g_echo = echo;
}

bool Log::echo() {
    std::lock_guard lock(g_mutex);
    return g_echo;
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(g_mutex);
    g_quiet = quiet;
}

}  // namespace zedu
