#pragma once
#include "platform/gfx/image_codec.h"

namespace zedu {

// Pictures through SDL_image: PNG/JPEG in, PNG out. Works without a display.
class SdlImageCodec : public ImageCodec {
public:
    SdlImageCodec();
    ~SdlImageCodec() override;
    std::optional<Texture> Load(const std::string& path, std::string& error) override;
    bool LoadArgb(const std::string& path, std::vector<std::uint32_t>& out, int& width, int& height,
                  std::string& error) override;
    bool SavePng(const Texture& tex, const std::string& path, std::string& error) override;
};

}  // namespace zedu
