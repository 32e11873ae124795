#pragma once
// Local wall-clock time, injectable so tests can play a run across days.
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace zedu {

// Seconds since the epoch; the local calendar is derived from it with the machine's time zone.
using WallTime = std::chrono::system_clock::time_point;

class WallClock {
public:
    static WallTime Now();
    // Replaces the clock (tests); an empty function restores the system clock.
    static void SetSource(std::function<WallTime()> source);

    // Local calendar helpers.
    static WallTime LocalMidnight(WallTime t);                 // t's local date at 00:00:00
    static WallTime AddDays(WallTime t, int days);             // calendar days, same local time
    static WallTime MakeLocal(int year, int month, int day, int hour = 0, int min = 0, int sec = 0);
    static std::tm ToLocal(WallTime t);

    // The latest year a parsed date may have: the clock counts nanoseconds and ends in 2262.
    static constexpr int kLatestYear = 2200;
    // Fixed text format "YYYY-MM-DD HH:MM:SS" (local time), and its strict parser (years 1970
    // to kLatestYear).
    static std::string Format(WallTime t);
    static std::optional<WallTime> Parse(const std::string& text);
    // ISO 8601 with the local offset, e.g. "2026-12-23T15:04:05+01:00".
    static std::string FormatIso8601(WallTime t);
};

}  // namespace zedu
