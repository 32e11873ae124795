#pragma once
// Label text through SDL_ttf. Each label keeps its last rasterised text; a label whose text,
// size, weight, wrap width, alignment and colour are unchanged is drawn from it without
// touching the font again. The colour is rasterised in (tinting while drawing is slow in
// software); only a fade of the whole label is applied when drawing.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gfx/soft_raster.h"
#include "platform/gfx/text_align.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace zedu {

class SdlTextCache {
public:
    struct Image {
        SDL_Texture* texture = nullptr;      // drawn by SDL (the window)
        std::vector<std::uint32_t> pixels;   // or top-down ARGB rows (offscreen)
        int width = 0, height = 0;           // pixels
        PixelSource source() const { return {pixels.data(), width, height}; }
    };
    // What a label's text is drawn as. The text is only looked at: a label that has not
    // changed is found again without copying its text.
    struct Key {
        std::string_view text;
        int pixelSize = 0;
        bool bold = false;
        int wrapWidth = 0;  // pixels; 0 breaks only at line ends
        TextAlign align = TextAlign::Center;
        std::uint32_t rgb = 0xFFFFFF;
    };

    // Fonts are read from `fontDir` (DejaVuSans.ttf, DejaVuSans-Bold.ttf). `keepPixels`
    // keeps each text as pixels instead of an SDL texture, for a renderer that draws into
    // its target itself.
    SdlTextCache(SDL_Renderer* renderer, std::string fontDir, bool keepPixels = false);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // The text of label `id`; none when the text is empty or cannot be drawn.
    const Image* Get(std::uint64_t id, const Key& key);
    // False when no font could be loaded for this weight (the failure is logged once).
    bool FontAvailable(bool bold);
    void SetFrame(std::uint64_t frame) { frame_ = frame; }
    void Sweep(std::uint64_t frame, std::uint64_t keepFrames);

    std::uint64_t rasterizations() const { return rasterizations_; }

private:
    struct Entry {
        std::string text;
        Key key;  // all but the text, which is `text`
        Image image;
        std::uint64_t lastUsed = 0;
        bool Matches(const Key& k) const {
            return text == k.text && key.pixelSize == k.pixelSize && key.bold == k.bold &&
                   key.wrapWidth == k.wrapWidth && key.align == k.align && key.rgb == k.rgb;
        }
        bool drawable() const { return image.texture || !image.pixels.empty(); }
    };
    static void Release(Entry& e);
    struct FontFile {
        bool tried = false;
        std::vector<unsigned char> bytes;
    };
    TTF_Font* Font(bool bold, int pixelSize);
    FontFile& File(bool bold);

    SDL_Renderer* renderer_;
    std::string fontDir_;
    bool ttfReady_ = false;
    bool keepPixels_ = false;
    FontFile regular_, boldFile_;
    std::unordered_map<int, TTF_Font*> fonts_;  // key: size * 2 + bold
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t rasterizations_ = 0;
};

}  // namespace zedu
