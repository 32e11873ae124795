/*
 * Checks CheckedNumber, which converts a number to the requested type or gives nullopt when the
 * value does not fit the type or the narrower limits passed with it. The tests go from doubles to
 * int, on to the edges of the wide integer types, and then to integer sources and float targets.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "platform/base/checked_number.h"

namespace zedu {
namespace {

TEST(CheckedNumberTest, DoublesBecomeIntegersOnlyInsideTheRange) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double in; std::optional<int> out; };
    // Fractions are cut towards zero, so -45.9 gives -45. The lowest int is written as -2147483647
    // - 1 because 2147483648 is not an int literal.
    const Case cases[] = {
        {45.9, 45}, {-45.9, -45}, {0, 0}, {2147483647.0, 2147483647}, {-2147483648.0, -2147483647 - 1},
        {2147483648.0, std::nullopt}, {1e40, std::nullopt}, {-1e20, std::nullopt},
        {inf, std::nullopt}, {-inf, std::nullopt}, {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckedNumber<int>(c.in), c.out) << c.in;
    EXPECT_EQ(CheckedNumber<int>(5.0, 0, 4), std::nullopt);
    // Both limits are inclusive: with 0 to 4, the 4 passes and the 5 above does not.
    EXPECT_EQ(CheckedNumber<int>(4.0, 0, 4), 4);
}

TEST(CheckedNumberTest, TheSixtyFourBitEdgesAreNotCastPast) {
    // 2^63 and 2^64 are exactly representable; the largest int64 / uint64 are not, and round up to them.
    EXPECT_EQ(CheckedNumber<std::int64_t>(9223372036854775808.0), std::nullopt);
    // The lower edge, -2^63, is itself an int64, so it converts although +2^63 does not.
    EXPECT_EQ(CheckedNumber<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CheckedNumber<std::uint64_t>(18446744073709551616.0), std::nullopt);
    EXPECT_EQ(CheckedNumber<std::uint64_t>(-1.0), std::nullopt);
    EXPECT_EQ(CheckedNumber<std::uint32_t>(4e301), std::nullopt);
    EXPECT_EQ(CheckedNumber<std::uint32_t>(4294967295.0), 4294967295u);
}

TEST(CheckedNumberTest, IntegersAndFloatsKeepToTheirRanges) {
    EXPECT_EQ(CheckedNumber<std::uint8_t>(std::int64_t{300}), std::nullopt);
    EXPECT_EQ(CheckedNumber<std::uint8_t>(std::int64_t{-1}), std::nullopt);
    EXPECT_EQ(CheckedNumber<std::uint8_t>(std::uint64_t{255}), 255);
    EXPECT_EQ(CheckedNumber<int>(std::uint64_t{1} << 63), std::nullopt);
    EXPECT_EQ(CheckedNumber<int>(std::int64_t{7}, 1, 6), std::nullopt);
    // The largest float is about 3.4e38, so 1e39 has no finite float.
    EXPECT_EQ(CheckedNumber<float>(1e39), std::nullopt);
    EXPECT_EQ(CheckedNumber<float>(std::nan("")), std::nullopt);
    EXPECT_EQ(CheckedNumber<float>(0.5, 0.0f, 1.0f), 0.5f);
    EXPECT_EQ(CheckedNumber<float>(1.5, 0.0f, 1.0f), std::nullopt);
}

}  // namespace
}  // namespace zedu
