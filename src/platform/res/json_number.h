#pragma once
// Numbers out of stored and fetched documents, read without a cast that could overflow.
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/base/checked_number.h"

namespace zedu {

// A JSON number as T within [lo, hi], or none (not a number, or out of range). Never casts a
// value that does not fit: every number of a stored or fetched document is read through here.
template <class T>
std::optional<T> JsonNumber(const nlohmann::ordered_json& j, T lo = std::numeric_limits<T>::lowest(),
                            T hi = std::numeric_limits<T>::max()) {
    if (j.is_number_unsigned()) {
        if constexpr (std::integral<T>) return CheckedNumber<T>(j.get<std::uint64_t>(), lo, hi);
        else return CheckedNumber<T>(static_cast<double>(j.get<std::uint64_t>()), lo, hi);
    }
    if (j.is_number_integer()) {
        if constexpr (std::integral<T>) return CheckedNumber<T>(j.get<std::int64_t>(), lo, hi);
        else return CheckedNumber<T>(static_cast<double>(j.get<std::int64_t>()), lo, hi);
    }
    if (j.is_number_float()) return CheckedNumber<T>(j.get<double>(), lo, hi);
    return std::nullopt;
}

}  // namespace zedu
