#pragma once
// PNG/JPEG reading and PNG writing, provided by a backend (SDL_image).
#include <functional>
#include <optional>
#include <string>

#include "platform/gfx/texture.h"

namespace zedu {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // Returns none (and sets `error`) when the file is missing or not a picture.
    virtual std::optional<Texture> Load(const std::string& path, std::string& error) = 0;
    virtual bool SavePng(const Texture& tex, const std::string& path, std::string& error) = 0;

    static void Install(ImageCodec* codec) { codec_ = codec; }
    static ImageCodec* Get() { return codec_; }

private:
    static inline ImageCodec* codec_ = nullptr;
};

}  // namespace zedu
