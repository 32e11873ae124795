#pragma once
// The one way a number from outside (a stored document, a fetched one, a command line) becomes
// a value of a narrower type: checked against the range the value may take, never cast blindly.
// A cast of an out-of-range double to an integer, or of NaN, is undefined behaviour; so is a
// signed integer that overflows later because nobody bounded it on the way in.
//
//   CheckedNumber<int>(1e40, 0, 4)          -> none
//   CheckedNumber<int>(45.9, 0, 100)        -> 45 (a fraction is cut toward zero, like a cast)
//   CheckedNumber<std::uint32_t>(-1, 0, 9)  -> none
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace zedu {

// An integer of any width to an integer type, within [lo, hi].
template <std::integral T, std::integral U>
    requires(!std::same_as<T, bool> && !std::same_as<U, bool>)
std::optional<T> CheckedNumber(U value, T lo = std::numeric_limits<T>::lowest(),
                                         T hi = std::numeric_limits<T>::max()) {
    if (!std::in_range<T>(value)) return std::nullopt;
    const T v = static_cast<T>(value);
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

// A double to an integer type, within [lo, hi]; NaN and the infinities are out of every range.
template <std::integral T>
    requires(!std::same_as<T, bool>)
std::optional<T> CheckedNumber(double value, T lo = std::numeric_limits<T>::lowest(),
                                         T hi = std::numeric_limits<T>::max()) {
    if (!std::isfinite(value)) return std::nullopt;
    const double whole = std::trunc(value);
    // Compared in the 64-bit integers, whose limits a double can hold exactly as powers of two:
    // [-2^63, 2^63) and [0, 2^64). Only inside them is the cast defined.
    constexpr double kTwo63 = 9223372036854775808.0;
    if constexpr (std::is_signed_v<T>) {
        if (!(whole >= -kTwo63 && whole < kTwo63)) return std::nullopt;
        return CheckedNumber<T>(static_cast<std::int64_t>(whole), lo, hi);
    } else {
        if (!(whole >= 0 && whole < 2 * kTwo63)) return std::nullopt;
        return CheckedNumber<T>(static_cast<std::uint64_t>(whole), lo, hi);
    }
}

// A double to a floating-point type, within [lo, hi]; NaN is out of every range.
template <std::floating_point T>
std::optional<T> CheckedNumber(double value, T lo = std::numeric_limits<T>::lowest(),
                                         T hi = std::numeric_limits<T>::max()) {
    if (std::isnan(value)) return std::nullopt;
    if (!(value >= static_cast<double>(lo) && value <= static_cast<double>(hi))) return std::nullopt;
    return static_cast<T>(value);
}

}  // namespace zedu
