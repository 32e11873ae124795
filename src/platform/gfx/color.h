/*
 * Colour values as float channels, where 1 is full, and as 8-bit channels for CPU pixels; both
 * compare channel by channel.
 */
#pragma once
#include <cstdint>

namespace zedu {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr Color RGBA8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // 0xFF8000 gives r = 1, g = 128/255, b = 0; bits above the low 24 are ignored.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// One pixel of a CPU texture.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace zedu
