/*
 * Turns comma-separated KEY=VALUE text into changes to an AdSettings. ParseAdSettings walks the
 * items from left to right, and the helpers above it trim each piece and check numbers and
 * booleans before a field is set. The first bad item stops the walk with a message in `error`, and
 * the caller's settings change only when the whole text has passed.
 */
#include "platform/services/ad_settings.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include "platform/base/ascii_case.h"
#include "platform/base/message_text.h"

namespace zedu {
namespace {

// The result is a view into the caller's text, so it must not outlive it. The casts matter:
// std::isspace is undefined for a negative char.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The bounds are inclusive and the whole text must be a number, so "5s" and "" fail. `out` is
// written only on success.
bool ParseNumber(std::string_view text, double lo, double hi, double& out) {
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also reads "nan" and "inf"; NaN would pass both range comparisons, hence the
    // isfinite test.
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    std::string t = AsciiLower(text);
    if (t == "1" || t == "true" || t == "yes" || t == "on") { out = true; return true; }
    if (t == "0" || t == "false" || t == "no" || t == "off") { out = false; return true; }
    return false;
}

}  // namespace

bool ParseAdSettings(const std::string& text, AdSettings& settings, std::string& error) {
    // Starting from the current values keeps every key not named as it was. With
    // "fill=0.5,latency=x" the copy takes 0.5, then the error drops it. A repeated key takes its
    // last value.
    AdSettings s = settings;
    std::string_view rest = text;
    while (!rest.empty()) {
        std::size_t comma = rest.find(',');
        std::string_view item = Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        // Doubled or trailing commas are harmless: "fill=1,,seed=2," sets two keys.
        if (item.empty()) continue;
        std::size_t eq = item.find('=');
        if (eq == std::string_view::npos) {
            error = "--ads: " + Quoted(item) + " is not KEY=VALUE";
            return false;
        }
        std::string key = AsciiLower(Trim(item.substr(0, eq)));
        std::string_view value = Trim(item.substr(eq + 1));
        // Returns false so that a branch can fill in `error` and leave in one statement.
        auto bad = [&](const char* expected) {
            error = "--ads: " + Quoted(key, 40) + "=" + Quoted(value) + ": expected " + expected;
            return false;
        };
        double number = 0;
        if (key == "fill") {
            if (!ParseNumber(value, 0, 1, s.fillRate)) return bad("a number from 0 to 1");
        } else if (key == "latency") {
            if (!ParseNumber(value, 0, 3600, s.loadLatency)) return bad("seconds from 0 to 3600");
        } else if (key == "interstitial_seconds") {
            if (!ParseNumber(value, 0, 600, s.interstitialSeconds)) return bad("seconds from 0 to 600");
        } else if (key == "rewarded_seconds") {
            if (!ParseNumber(value, 0, 600, s.rewardedSeconds)) return bad("seconds from 0 to 600");
        } else if (key == "rewarded_retry") {
            if (!ParseNumber(value, 0, 3600, s.rewardedRetrySeconds)) return bad("seconds from 0 to 3600");
        } else if (key == "close_early") {
            if (!ParseBool(value, s.closeEarly)) return bad("true or false");
        } else if (key == "show_failure") {
            std::string v = AsciiLower(value);
            bool on = false;
            // The words are tried before the booleans, so "yes" means Silent and "no" means None.
            if (v == "none") s.showFailure = AdShowFailure::None;
            else if (v == "silent") s.showFailure = AdShowFailure::Silent;
            else if (v == "report") s.showFailure = AdShowFailure::Report;
            else if (ParseBool(value, on)) s.showFailure = on ? AdShowFailure::Silent : AdShowFailure::None;
            else return bad("none, silent or report");
        } else if (key == "seed") {
            // The upper bound is the largest 32-bit unsigned value, which keeps the cast below in
            // range. "1e3" is accepted as 1000; 1.5 is refused.
            if (!ParseNumber(value, 0, 4294967295.0, number) || number != std::floor(number))
                return bad("a whole number from 0 to 4294967295");
            s.seed = static_cast<std::uint32_t>(number);
        } else if (key == "revenue") {
            // "none" differs from 0, which is stored as a known revenue of zero.
            if (AsciiLower(value) == "none") {
                s.revenueKnown = false;
                s.revenue.reset();
            } else if (ParseNumber(value, 0, 1000, number)) {
                s.revenueKnown = true;
                s.revenue = number;
            } else {
                return bad("USD from 0 to 1000, or none");
            }
        } else if (key == "app_key_android" || key == "app_key_ios") {
            // The length test also refuses an empty value, which the loop alone would let through.
            bool hex = value.size() == 8;
            for (char c : value) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
            if (!hex) return bad("8 hexadecimal characters");
            (key == "app_key_android" ? s.androidAppKey : s.iosAppKey) = std::string(value);
        } else {
            error = "--ads: unknown key " + Quoted(key, 40) +
                    " (known: fill, latency, show_failure, close_early, interstitial_seconds, rewarded_seconds, "
                    "rewarded_retry, seed, revenue, app_key_android, app_key_ios)";
            return false;
        }
    }
    settings = s;
    return true;
}

}  // namespace zedu
