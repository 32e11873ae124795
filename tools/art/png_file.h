#pragma once
// The content tools' PNG writer: the same pixels in the smallest file this writer can make.
// It takes the smallest pixel format that holds the picture exactly (a palette of at most 256
// colours with their alphas, grey, grey with alpha, RGB, RGBA), tries every row filter and
// the usual choice of filter per row with two deflate strategies, and keeps the smallest
// result. Nothing in the file depends on the time or the machine: the same picture gives the
// same bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/texture.h"

namespace zedu::art {

// The PNG file's bytes. An empty picture gives none.
std::vector<std::uint8_t> EncodePng(const Texture& picture);

// Writes EncodePng(picture) to `file` (the folder must exist). False and `error` when the
// picture is empty or the file cannot be written.
bool SavePng(const Texture& picture, const std::string& file, std::string& error);

}  // namespace zedu::art
