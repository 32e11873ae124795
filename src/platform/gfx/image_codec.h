#pragma once
// PNG/JPEG reading and PNG writing, provided by a backend (SDL_image).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/texture.h"

namespace zedu {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Returns none (and sets `error`) when the file is missing or not a picture.
    virtual std::optional<Texture> Load(const std::string& path, std::string& error) = 0;
    // The picture straight into the layout renderers draw from: ARGB words, rows top-down,
    // `out` resized to width x height. False (and `error`) as for Load.
    virtual bool LoadArgb(const std::string& path, std::vector<std::uint32_t>& out, int& width, int& height,
                          std::string& error);
    virtual bool SavePng(const Texture& tex, const std::string& path, std::string& error) = 0;

    static void Install(ImageCodec* codec) { codec_ = codec; }
    static ImageCodec* Get() { return codec_; }

private:
    static inline ImageCodec* codec_ = nullptr;
};

}  // namespace zedu
