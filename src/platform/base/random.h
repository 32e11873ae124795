#pragma once
// The shared random generator. The game never seeds it; tests and --seed do.
#include <cstdint>

namespace zedu {

class Random {
public:
    static void InitState(std::uint32_t seed);
    static void Randomize();                 // seed from the system's entropy
    static int Range(int minInclusive, int maxExclusive);   // [min, max); min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();                    // [0, 1]
};

}  // namespace zedu
