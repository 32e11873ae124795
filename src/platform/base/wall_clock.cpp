/*
 * Reads the current time from a replaceable source and converts between time points, local
 * calendar fields and text. Conversions go through ToLocal and MakeLocal, so they follow the
 * system's time zone, and date arithmetic relies on mktime to normalise fields that are out of
 * range.
 */
#include "platform/base/wall_clock.h"

#include <cstdio>
#include <mutex>

namespace zedu {
namespace {
std::function<WallTime()>& Source() {
    static std::function<WallTime()> source;
    return source;
}
}  // namespace

WallTime WallClock::Now() {
    auto& s = Source();
    return s ? s() : std::chrono::system_clock::now();
}

void WallClock::SetSource(std::function<WallTime()> source) { Source() = std::move(source); }

std::tm WallClock::ToLocal(WallTime t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return tm;
}

WallTime WallClock::MakeLocal(int year, int month, int day, int hour, int min, int sec) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = min;
    tm.tm_sec = sec;
    // Lets mktime work out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

WallTime WallClock::LocalMidnight(WallTime t) {
    std::tm tm = ToLocal(t);
    return MakeLocal(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

WallTime WallClock::AddDays(WallTime t, int days) {
    std::tm tm = ToLocal(t);
    // Day 31 January plus 1 becomes 32 January, which mktime turns into 1 February. The clock time
    // is kept, so across a daylight saving change the step is not 24 hours.
    return MakeLocal(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday + days, tm.tm_hour, tm.tm_min, tm.tm_sec);
}

std::string WallClock::Format(WallTime t) {
    std::tm tm = ToLocal(t);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

std::optional<WallTime> WallClock::Parse(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // %n stores the characters consumed and is not counted among the six results.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6)
        return std::nullopt;
    // Refuses trailing text: a 19-character time followed by "x" has used 19 but size 20.
    if (used != static_cast<int>(text.size())) return std::nullopt;
    // Second 60 is accepted and carried into the next minute, except that 23:59:60 lands on
    // another day and fails the check below.
    if (y < 1970 || y > kLatestYear || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 ||
        h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    WallTime t = MakeLocal(y, mo, d, h, mi, s);
    std::tm back = ToLocal(t);
    if (back.tm_mday != d || back.tm_mon + 1 != mo) return std::nullopt;  // 31 February and the like
    return t;
}

std::string WallClock::FormatIso8601(WallTime t) {
    std::tm tm = ToLocal(t);
    long off = tm.tm_gmtoff / 60;
    char sign = off < 0 ? '-' : '+';
    // The sign is taken first, so division works on a positive number: -210 minutes prints as
    // -03:30.
    if (off < 0) off = -off;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, sign, off / 60, off % 60);
    return buf;
}

}  // namespace zedu
