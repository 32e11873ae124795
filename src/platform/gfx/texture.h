#pragma once
// CPU texture: RGBA8 pixels, row 0 at the bottom (y grows upwards, like the canvas).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/color.h"

namespace zedu {

class Texture {
public:
    Texture() = default;
    Texture(int width, int height, Color32 fill = {});
    // Takes `pixels` (row by row from the bottom) as they are; a short or long list is
    // padded with transparent pixels or cut to width x height.
    Texture(int width, int height, std::vector<Color32> pixels);

    // Fills the pixels of a texture made with its size only, the first time they are needed.
    // It may set `placeholder` when what it read was not a picture after all.
    using PixelSource = std::function<void(std::vector<Color32>& pixels, bool& placeholder)>;
    // A picture that costs only its size until it is drawn or read: a run that never draws
    // (headless) never decodes it.
    // Decodes the picture straight into `argb`: width x height ARGB words, rows top-down, the
    // layout renderers draw from. False when it cannot (the pixels are read the usual way then).
    using DirectSource = std::function<bool(std::vector<std::uint32_t>& argb)>;
    static std::shared_ptr<Texture> Deferred(int width, int height, PixelSource source, DirectSource direct = {});
    bool deferred() const { return static_cast<bool>(source_); }
    // A renderer's own copy of a picture not decoded yet, made without keeping the pixels here
    // (a renderer that drops its copy decodes again). False once the pixels are here, or when
    // the file cannot be decoded this way.
    bool DecodeInto(std::vector<std::uint32_t>& argb) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    Color32 GetPixel(int x, int y) const;   // clamped to the edges
    void SetPixel(int x, int y, Color32 c); // ignored outside
    // Block of w x h pixels starting at (x, y), row by row from the bottom. Out-of-range
    // requests are clipped to the texture (pixels outside read as transparent).
    std::vector<Color32> GetPixels(int x, int y, int w, int h) const;
    void SetPixels(int x, int y, int w, int h, const std::vector<Color32>& pixels);
    const std::vector<Color32>& pixels() const { Realize(); return pixels_; }
    std::vector<Color32>& mutablePixels() { Realize(); ++version_; return pixels_; }

    // Grows with every change, so a renderer knows when to upload again.
    std::uint64_t version() const { return version_; }
    void Apply() { ++version_; }
    // Every pixel fully opaque: such a picture hides what lies under it. Found once per version.
    bool opaque() const;
    // The same without decoding: false while a picture not decoded yet has not been seen.
    bool opaqueIfKnown() const;
    // What a renderer found in a picture it decoded for itself.
    void NoteOpaque(bool opaque) const;
    // True for a stand-in made because the file could not be read.
    mutable bool placeholder = false;

private:
    void Realize() const {
        if (source_) RealizeNow();
    }
    void RealizeNow() const;

    int width_ = 0, height_ = 0;
    mutable std::vector<Color32> pixels_;
    mutable PixelSource source_;
    DirectSource direct_;
    std::string name_;
    std::uint64_t version_ = 1;
    mutable std::uint64_t opaqueVersion_ = 0;
    mutable bool opaque_ = false;
    mutable bool opaqueNoted_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace zedu
