// The --ads setting: accepted values lie in their ranges; a refusal says why.
#include <cmath>

#include "fuzz/fuzz_support.h"
#include "platform/services/ad_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    AdSettings s;
    std::string error;
    if (!ParseAdSettings(fuzz::Text(data, size), s, error)) {
        if (error.empty()) fuzz::Broken();
        // Unsigned, so UTF-8 bytes from 0x80 up pass; as signed chars they would be negative and
        // fall below 0x20.
        for (unsigned char c : error)
            if (c < 0x20 || c == 0x7f) fuzz::Broken();
        return 0;
    }
    // Each range is tested inside a negation, so NaN, for which both comparisons are false, counts
    // as a failure too.
    if (!(s.fillRate >= 0 && s.fillRate <= 1) || !(s.loadLatency >= 0 && s.loadLatency <= 3600) ||
        !(s.interstitialSeconds >= 0 && s.interstitialSeconds <= 600) ||
        !(s.rewardedSeconds >= 0 && s.rewardedSeconds <= 600))
        fuzz::Broken();
    if (s.revenue && !(*s.revenue >= 0 && *s.revenue <= 1000)) fuzz::Broken();
    return 0;
}
