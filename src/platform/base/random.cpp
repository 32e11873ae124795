/*
 * Draws integers and floats from one Mersenne Twister shared by the process, so reseeding affects
 * later draws of both kinds.
 */
#include "platform/base/random.h"

#include <random>

namespace zedu {
namespace {
std::mt19937& Gen() {
    static std::mt19937 gen{5489u};
    return gen;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Gen().seed(seed); }

void Random::Randomize() {
    std::random_device rd;
    Gen().seed(rd());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire-free simple rejection so results do not depend on the standard library's distributions.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The largest multiple of span within 2^32. Draws at or above it are repeated, since the
    // remainder would favour low results: span 10 gives 4294967290 and rejects the top six values.
    std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t r;
    do r = Gen()(); while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::value() { return static_cast<float>(Gen()() / 4294967295.0); }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace zedu
