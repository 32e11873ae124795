#pragma once
// GPU (or software) copies of CPU textures, uploaded once per texture version and dropped
// when the texture is gone or unused for a while. A picture read from a file and not read
// by the game is decoded straight into its copy here, so this copy is the only one. The
// copies share a byte budget: past it, the pictures drawn least lately go first (never one
// the frame being drawn uses) and are made again when next drawn. Also the renderer's own
// small pictures: the placeholder checks and the anti-aliased disc that rounded corners are
// cut from.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/gfx/soft_raster.h"
#include "platform/gfx/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zedu {

class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The uploaded texture (grey when `grey`), or none for an empty texture or a failed upload.
    // `opaque` tells whether every pixel is fully opaque (such a picture needs no blending).
    SDL_Texture* Get(const TexturePtr& tex, bool grey, bool* opaque = nullptr);
    // The picture as top-down ARGB rows, for a renderer that draws into its target itself;
    // converted once per texture version, never uploaded. False for an empty texture.
    bool Pixels(const TexturePtr& tex, bool grey, PixelSource& out, bool* opaque = nullptr);
    // The picture halved `level` times (1..3), each pixel the mean of the four below it: a
    // picture drawn much smaller than it is is sampled from the level nearest its size,
    // which is both smoother and faster. Made once per texture version.
    bool Reduced(const TexturePtr& tex, bool grey, int level, PixelSource& out);
    static constexpr int kLevels = 3;
    // What a phone can spare for pictures.
    static constexpr std::size_t kDefaultBudget = std::size_t(96) << 20;
    // The part `part` (top-down pixels) of the picture scaled to w x h, for a picture drawn
    // at one size frame after frame (most of the UI): resampled once, then copied. The size
    // before rounding (exactW x exactH) must repeat exactly: none the first time a size is
    // asked for, so that a picture whose size is animated is never resampled into the cache
    // (it is drawn straight instead).
    const PixelSource* Scaled(const TexturePtr& tex, bool grey, const PixelRect& part, int w, int h, float exactW,
                              float exactH);
    // Widths of a nine-sliced picture's borders in whole pixels (top-down: `top` is the first rows).
    struct SliceBorder {
        int left = 0, bottom = 0, right = 0, top = 0;
        friend bool operator==(const SliceBorder&, const SliceBorder&) = default;
    };
    // The part nine-sliced into w x h: its borders `from` drawn as `to`, the edges and the
    // middle (unless not `center`) stretched between them. Kept like a scaled copy (the size
    // before rounding must repeat), with its rows' clear ends and opaque runs.
    const PixelSource* Sliced(const TexturePtr& tex, bool grey, const PixelRect& part, const SliceBorder& from, int w,
                              int h, float exactW, float exactH, const SliceBorder& to, bool center);
    // Magenta and black checks, for a picture that is missing.
    SDL_Texture* Placeholder();
    PixelSource PlaceholderPixels();
    // A disc of the given radius in pixels and colour, its edge anti-aliased (alpha coverage).
    // Coloured ahead rather than tinted when drawn: tinting is slow in software.
    SDL_Texture* Disc(int radius, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // The same disc as pixels, for a renderer that draws into its target itself (blended the
    // same way as its own fills, so a translucent rounded panel shows no seam at its corners).
    PixelSource DiscPixels(int radius, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    // Forgets textures that died or were not drawn since `frame - keepFrames`.
    void Sweep(std::uint64_t frame, std::uint64_t keepFrames);
    void SetFrame(std::uint64_t frame) { frame_ = frame; }
    // Bytes the copies may take. What the current frame draws stays even past it.
    void SetBudget(std::size_t bytes);
    std::size_t budget() const { return budget_; }
    // Drops the copies drawn least lately until the rest fit the budget.
    void Trim() { MakeRoom(0); }
    // Bytes the copies take now: pixels here and textures uploaded.
    std::size_t bytes() const;
    std::uint64_t evictions() const { return evictions_; }

    std::uint64_t uploads() const { return uploads_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> owner;
        std::uint64_t version = 0, greyVersion = 0;
        SDL_Texture* normal = nullptr;
        SDL_Texture* grey = nullptr;
        std::uint64_t lastUsed = 0;
        std::size_t uploadedBytes = 0;  // in `normal` and `grey`
        bool opaque = false;
        std::uint64_t cpuVersion = 0, cpuGreyVersion = 0;
        std::vector<std::uint32_t> cpu, cpuGrey;
        std::vector<std::uint32_t> cpuRows, cpuGreyRows;  // where each row is not clear (PixelSource::rows)
        std::vector<std::uint32_t> cpuSolid, cpuGreySolid;  // where each row is opaque (PixelSource::solid)
        struct Size {
            PixelRect part;
            int w = 0, h = 0;
            float exactW = 0, exactH = 0;
            bool grey = false;
            bool sliced = false, center = true;
            SliceBorder from, to;
            bool operator==(const Size&) const = default;
        };
        struct ScaledCopy {
            Size size;
            std::uint64_t version = 0, lastUsed = 0;
            std::vector<std::uint32_t> pixels;
            std::vector<std::uint32_t> rows, solid;  // a sliced copy's (PixelSource::rows and ::solid)
            PixelSource source;
        };
        struct Level {
            std::uint64_t version = 0;
            int w = 0, h = 0;
            std::vector<std::uint32_t> pixels;
            std::vector<std::uint32_t> rows;
        };
        Level levels[2][kLevels];  // [grey][level - 1]
        template <int N>
        struct Pool {
            static constexpr int kCopies = N;
            ScaledCopy copies[N];
            std::size_t room = 0;  // pixels of the largest copy made yet
            Size asked[N];  // sizes asked for lately, not yet kept
            std::uint64_t askedFrame[N] = {};
            int nextAsked = 0;
        };
        // Scaled pictures: each copy made gets room for the largest made yet (a picture that
        // breathes stops allocating once it has been through its sizes). Nine-sliced ones: a
        // copy for each panel and button drawn with the same shape, each given its own room.
        Pool<4> scaled;
        std::unique_ptr<Pool<32>> sliced;  // made when the picture is first drawn sliced
    };
    Entry& EntryFor(const TexturePtr& tex);
    // The copy kept for `size` (`ready`), else a slot to make it in with room for `room`
    // pixels, or none the first time the size is asked for.
    template <int N>
    Entry::ScaledCopy* CopyFor(Entry::Pool<N>& pool, const TexturePtr& tex, const Entry::Size& size, std::size_t room,
                               bool shareRoom, bool& ready);
    // Evicts entries not drawn this frame, least lately drawn first, until `more` bytes fit.
    void MakeRoom(std::size_t more);
    static std::size_t BytesOf(const Entry& e);
    PixelSource SourceFor(const TexturePtr& tex, bool grey, const PixelSource& full, float ratio, float& kx, float& ky);
    // Top-down ARGB rows of `tex` (grey when asked); returns whether every pixel is opaque.
    // A picture not decoded yet is decoded straight into `out`.
    static bool Convert(const Texture& tex, bool grey, std::vector<std::uint32_t>& out);
    SDL_Texture* Upload(const Texture& tex, bool grey, SDL_Texture* reuse, bool& opaque);
    static void Free(Entry& e);

    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
    std::unordered_map<std::uint64_t, SDL_Texture*> discs_;  // radius << 24 | rgb
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> discPixels_;
    SDL_Texture* placeholder_ = nullptr;
    std::vector<std::uint32_t> placeholderPixels_;
    std::vector<std::uint32_t> scratch_;
    std::uint64_t frame_ = 0;
    std::uint64_t uploads_ = 0;
    std::uint64_t evictions_ = 0;
    std::size_t budget_ = kDefaultBudget;
};

}  // namespace zedu
