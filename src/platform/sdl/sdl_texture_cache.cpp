/*
 * Keeps pictures in the forms the renderer draws from: SDL textures through Get, and top-down ARGB
 * pixels through Pixels, from which halved, scaled and nine-sliced copies are derived. Everything
 * made from one picture sits in one entry, and each form carries the picture version it was made
 * from, so a changed picture is converted again when next asked for. Each request stamps its entry
 * with the current frame before room is made, which keeps MakeRoom from evicting what is in use.
 * Discs and the placeholder are kept apart, outside the budget.
 */
#include "platform/sdl/sdl_texture_cache.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"

namespace zedu {
namespace {

// Each byte is widened before its shift: promoted only to int, an alpha of 128 or more shifted by
// 24 would not fit.
std::uint32_t Argb(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

// The rows must be packed, since the pitch is given as w * 4 bytes. Returns null when the texture
// cannot be created, and the caller then owns nothing.
SDL_Texture* MakeStatic(SDL_Renderer* r, int w, int h, const std::uint32_t* pixels) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
    for (auto& [k, e] : entries_) Free(e);
    for (auto& [k, t] : discs_) SDL_DestroyTexture(t);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

// Only the SDL textures need this; the pixel copies go with the entry itself. Call it before an
// entry is erased or overwritten, or its textures leak.
void SdlTextureCache::Free(Entry& e) {
    if (e.normal) SDL_DestroyTexture(e.normal);
    if (e.grey) SDL_DestroyTexture(e.grey);
    e.normal = e.grey = nullptr;
}

namespace {
// Sampling between pixels blends their colours as they are stored, so a clear pixel (whatever
// black it holds) darkens the edge of a picture drawn smaller or smoothed. Each clear pixel
// beside the picture takes the colour of its neighbours (still clear), and an edge blends
// with its own colour.
void BleedIntoClear(std::vector<std::uint32_t>& px, int w, int h) {
    const std::uint32_t none = 0;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = px.data() + static_cast<std::size_t>(y) * w;
        const std::uint32_t* up = y > 0 ? row - w : nullptr;
        const std::uint32_t* down = y + 1 < h ? row + w : nullptr;
        for (int x = 0; x < w; ++x) {
            // Any alpha above zero keeps the pixel's own colour.
            if (row[x] >> 24) continue;
            // The eight neighbours sampling may blend it with; a clear one (bled or not) counts
            // for nothing.
            const bool l = x > 0, r0 = x + 1 < w;
            const std::uint32_t n[8] = {l ? row[x - 1] : none,        r0 ? row[x + 1] : none,
                                        up ? up[x] : none,            down ? down[x] : none,
                                        up && l ? up[x - 1] : none,   up && r0 ? up[x + 1] : none,
                                        down && l ? down[x - 1] : none, down && r0 ? down[x + 1] : none};
            // The top byte of the combined words is zero only when all eight alphas are, so past
            // this line the weight is above zero and the divisions hold.
            if (((n[0] | n[1] | n[2] | n[3] | n[4] | n[5] | n[6] | n[7]) >> 24) == 0) continue;
            std::uint32_t r = 0, g = 0, b = 0, weight = 0;
            // Weighted by alpha: an opaque red and a blue of alpha 128 give red 65025 / 383 = 169
            // and blue 32640 / 383 = 85. Eight full neighbours sum to 520200, well inside 32 bits.
            for (std::uint32_t q : n) {
                const std::uint32_t a = q >> 24;
                r += ((q >> 16) & 0xFFu) * a;
                g += ((q >> 8) & 0xFFu) * a;
                b += (q & 0xFFu) * a;
                weight += a;
            }
            // Written in place with alpha 0, so a filled pixel adds nothing to the next one and
            // colour spreads by a single pixel only.
            row[x] = ((r / weight) << 16) | ((g / weight) << 8) | (b / weight);
        }
    }
}
}  // namespace

// Fills `out` with packed top-down ARGB and returns true when every pixel is fully opaque. Words
// that DecodeInto supplies are used in the order they come; otherwise the picture's own pixels are
// flipped and packed here.
bool SdlTextureCache::Convert(const Texture& tex, bool grey, std::vector<std::uint32_t>& out) {
    int w = tex.width(), h = tex.height();
    if (tex.DecodeInto(out)) {
        std::uint32_t minAlpha = 255;
        for (std::uint32_t& p : out) {
            if (grey) {
                const std::uint32_t r = (p >> 16) & 0xFFu, g = (p >> 8) & 0xFFu, b = p & 0xFFu;
                // The weights add up to 1, so white stays 255, while pure red becomes 76. Alpha is
                // left as it was.
                const auto l = static_cast<std::uint32_t>(std::lround(0.299f * r + 0.587f * g + 0.114f * b));
                p = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
            }
            minAlpha = std::min(minAlpha, p >> 24);
        }
        // The bleed can only change wholly clear pixels, so a picture without one skips the second
        // pass.
        if (minAlpha == 0) BleedIntoClear(out, w, h);
        if (!grey) tex.NoteOpaque(minAlpha == 255);
        return minAlpha == 255;
    }
    out.resize(static_cast<std::size_t>(w) * h);
    const auto& px = tex.pixels();
    std::uint8_t minAlpha = 255;
    for (int y = 0; y < h; ++y) {
        // CPU textures run bottom-up, SDL textures top-down.
        const Color32* src = &px[static_cast<std::size_t>(h - 1 - y) * w];
        std::uint32_t* dst = &out[static_cast<std::size_t>(y) * w];
        for (int x = 0; x < w; ++x) {
            Color32 c = src[x];
            if (grey) {
                auto l = static_cast<std::uint8_t>(std::lround(0.299f * c.r + 0.587f * c.g + 0.114f * c.b));
                c.r = c.g = c.b = l;
            }
            dst[x] = Argb(c.r, c.g, c.b, c.a);
            minAlpha = std::min(minAlpha, c.a);
        }
    }
    if (minAlpha == 0) BleedIntoClear(out, w, h);
    return minAlpha == 255;
}

// Takes over `reuse`: it is either refilled and returned, or destroyed and replaced, so the caller
// must store the result in its place, null included.
SDL_Texture* SdlTextureCache::Upload(const Texture& tex, bool grey, SDL_Texture* reuse, bool& opaque) {
    int w = tex.width(), h = tex.height();
    opaque = Convert(tex, grey, scratch_);
    ++uploads_;
    // The converted rows are only on their way to the texture: a large picture's room is not kept.
    struct Release {
        std::vector<std::uint32_t>& v;
        ~Release() {
            // Swapped with an empty vector because clear() would keep the memory. The limit is
            // 262144 words, or 1 MiB: a 512 x 512 picture's room is kept, a larger one's is freed
            // at every way out of the function.
            if (v.capacity() > (std::size_t(1) << 18)) std::vector<std::uint32_t>().swap(v);
        }
    } release{scratch_};
    if (reuse) {
        int rw = 0, rh = 0;
        // A texture's size is fixed when it is made, so only one of the same size can take the new
        // pixels.
        if (SDL_QueryTexture(reuse, nullptr, nullptr, &rw, &rh) == 0 && rw == w && rh == h) {
            SDL_UpdateTexture(reuse, nullptr, scratch_.data(), w * 4);
            return reuse;
        }
        SDL_DestroyTexture(reuse);
    }
    SDL_Texture* t = MakeStatic(renderer_, w, h, scratch_.data());
    if (!t) Log::Error("picture " + tex.name() + ": cannot be uploaded (" + std::to_string(w) + " x " +
                       std::to_string(h) + "): " + SDL_GetError());
    return t;
}

// Entries are keyed by address, and an address can be reused after its picture dies. The weak
// owner tells the two apart without keeping the picture alive.
SdlTextureCache::Entry& SdlTextureCache::EntryFor(const TexturePtr& tex) {
    Entry& e = entries_[tex.get()];
    if (e.owner.lock() != tex) {  // first sight, or the address now belongs to another texture
        // The old textures must go before the entry is reset, as the reset only forgets their
        // pointers.
        Free(e);
        e = Entry{};
        e.owner = tex;
    }
    // This stamp is what protects the entry, and references into it, from MakeRoom for the rest of
    // the frame.
    e.lastUsed = frame_;
    return e;
}

// Convert indexes the pixels by width and height, so a count that disagrees would read out of
// bounds. A deferred picture passes without that check.
static bool Usable(const TexturePtr& tex) {
    return tex && !tex->empty() &&
           (tex->deferred() || tex->pixels().size() == static_cast<std::size_t>(tex->width()) * tex->height());
}

// Counts capacity, not size, because that is the memory actually held. The vectors hold four-byte
// words; uploadedBytes is already in bytes.
std::size_t SdlTextureCache::BytesOf(const Entry& e) {
    // Pixels only: the rows' extents beside them are a word a row, too little to budget for.
    std::size_t words = e.cpu.capacity() + e.cpuGrey.capacity();
    for (const auto& byGrey : e.levels)
        for (const Entry::Level& l : byGrey) words += l.pixels.capacity();
    for (const Entry::ScaledCopy& c : e.scaled.copies) words += c.pixels.capacity();
    if (e.sliced)
        for (const Entry::ScaledCopy& c : e.sliced->copies) words += c.pixels.capacity();
    return words * 4 + e.uploadedBytes;
}

std::size_t SdlTextureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [k, e] : entries_) total += BytesOf(e);
    return total;
}

void SdlTextureCache::SetBudget(std::size_t bytes) {
    budget_ = bytes;
    Trim();
}

// Evicts whole entries, least recently used first, until `more` further bytes fit. With a budget
// of 100, 90 held and 30 wanted, entries go until at most 70 remain. Pointers into an evicted
// entry die with it, so only entries from earlier frames are candidates.
void SdlTextureCache::MakeRoom(std::size_t more) {
    std::size_t total = bytes();
    while (total + more > budget_) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed < frame_ && (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        // The budget gives way here: this frame's pictures are kept even when they exceed it.
        if (oldest == entries_.end()) return;  // all of it is this frame's
        total -= BytesOf(oldest->second);
        Free(oldest->second);
        entries_.erase(oldest);
        ++evictions_;
    }
}

// Returns a texture the cache goes on owning, or null when the picture is unusable or its upload
// failed. The plain and grey forms have separate versions, so each is converted only when asked
// for.
SDL_Texture* SdlTextureCache::Get(const TexturePtr& tex, bool grey, bool* opaque) {
    if (!Usable(tex)) return nullptr;
    Entry& e = EntryFor(tex);
    // A failed upload is not retried until the picture changes.
    std::uint64_t& version = grey ? e.greyVersion : e.version;
    SDL_Texture*& sdl = grey ? e.grey : e.normal;
    if (version != tex->version()) {
        const std::size_t size = static_cast<std::size_t>(tex->width()) * tex->height() * 4;
        // An existing texture is refilled or replaced and its bytes are already counted, so room
        // is made only for a new one.
        if (!sdl) MakeRoom(size);
        sdl = Upload(*tex, grey, sdl, e.opaque);
        version = tex->version();
        e.uploadedBytes = (e.normal ? size : 0) + (e.grey ? size : 0);
    }
    if (opaque) *opaque = e.opaque;
    return sdl;
}

// Lends a view of the entry's own vectors rather than a copy. It holds until the picture is
// converted again or its entry is evicted or swept.
bool SdlTextureCache::Pixels(const TexturePtr& tex, bool grey, PixelSource& out, bool* opaque) {
    if (!Usable(tex)) return false;
    Entry& e = EntryFor(tex);
    std::uint64_t& version = grey ? e.cpuGreyVersion : e.cpuVersion;
    std::vector<std::uint32_t>& px = grey ? e.cpuGrey : e.cpu;
    std::vector<std::uint32_t>& rows = grey ? e.cpuGreyRows : e.cpuRows;
    std::vector<std::uint32_t>& solid = grey ? e.cpuGreySolid : e.cpuSolid;
    if (version != tex->version()) {
        if (px.empty()) MakeRoom(static_cast<std::size_t>(tex->width()) * tex->height() * 4);
        e.opaque = Convert(*tex, grey, px);
        // Both tables describe exactly these pixels, so they are rebuilt with them, before the
        // version marks all three as current.
        SoftRaster::FindRows({px.data(), tex->width(), tex->height()}, rows);
        SoftRaster::FindSolid({px.data(), tex->width(), tex->height()}, solid);
        version = tex->version();
        ++uploads_;
    }
    out = {px.data(), tex->width(), tex->height(), rows.data(), solid.data()};
    if (opaque) *opaque = e.opaque;
    return true;
}

// Finds the copy of this size, or chooses a slot for it, but only once the size has been asked for
// in an earlier frame; a size that passes by once is not worth a copy. Asked in frame 10 it gives
// null, however often, and in frame 11 a slot. When a slot comes back with `ready` false, the
// caller must fill it, because it is already stamped as valid.
template <int N>
SdlTextureCache::Entry::ScaledCopy* SdlTextureCache::CopyFor(Entry::Pool<N>& pool, const TexturePtr& tex,
                                                              const Entry::Size& size, std::size_t room, bool shareRoom,
                                                              bool& ready) {
    ready = false;
    for (Entry::ScaledCopy& c : pool.copies)
        if (c.size == size && c.version == tex->version() && !c.pixels.empty()) {
            c.lastUsed = frame_;
            ready = true;
            return &c;
        }
    bool seen = false;
    // A frame of 0 marks an unused place in the list of requests.
    for (int i = 0; i < N; ++i)
        if (pool.asked[i] == size && pool.askedFrame[i] != 0 && pool.askedFrame[i] < frame_) seen = true;
    if (!seen) {
        bool already = false;
        // A size drawn several times in one frame is noted once; otherwise it would push other
        // sizes out of the ring of N requests.
        for (int i = 0; i < N; ++i) already = already || (pool.asked[i] == size && pool.askedFrame[i] == frame_);
        if (!already) {
            pool.asked[pool.nextAsked] = size;
            pool.askedFrame[pool.nextAsked] = frame_;
            pool.nextAsked = (pool.nextAsked + 1) % N;
        }
        return nullptr;
    }
    // Kept in place of the copy used least lately.
    Entry::ScaledCopy* slot = &pool.copies[0];
    for (Entry::ScaledCopy& c : pool.copies)
        if (c.pixels.empty() || c.lastUsed < slot->lastUsed) slot = &c;
    // The shared room only grows, so a slot reused for a smaller size still reserves enough for
    // the largest.
    if (shareRoom) room = pool.room = std::max(pool.room, room);
    if (slot->pixels.capacity() < room) {
        // Only the growth is asked for: going from 10000 to 15000 words needs 20000 bytes. The
        // slot survives the eviction because its entry was stamped this frame.
        MakeRoom((room - slot->pixels.capacity()) * 4);
        slot->pixels.reserve(room);
    }
    slot->size = size;
    slot->version = tex->version();
    slot->lastUsed = frame_;
    return slot;
}

// Much smaller than the picture (`ratio` source pixels a drawn pixel): the halved copy
// nearest its size, and the factor from the picture's pixels to that copy's.
PixelSource SdlTextureCache::SourceFor(const TexturePtr& tex, bool grey, const PixelSource& full, float ratio, float& kx,
                                       float& ky) {
    kx = ky = 1;
    // Each level halves the picture, and the steps fall at ratios 1.6, 3.2, 6.4 and so on. A ratio
    // of 3 takes level 1 and leaves 1.5 for the resampling; a ratio of 4 takes level 2 and leaves
    // 1.
    int level = 0;
    while (level < kLevels && ratio >= 1.6f * float(1 << level)) ++level;
    PixelSource reduced;
    if (level > 0 && Reduced(tex, grey, level, reduced)) {
        // Taken from the real sizes, since halving rounds up: a picture 101 wide becomes 51, a
        // factor of 0.505 and not 0.5.
        kx = float(reduced.width) / full.width;
        ky = float(reduced.height) / full.height;
        return reduced;
    }
    return full;
}

// Gives the part resampled to w x h, or null when there is no copy: bad sizes, an unusable
// picture, or a size seen for the first time. The pointer leads into a slot of the pool, which a
// later request for another size may overwrite.
const PixelSource* SdlTextureCache::Scaled(const TexturePtr& tex, bool grey, const PixelRect& part, int w, int h,
                                           float exactW, float exactH) {
    // The product is taken in 64 bits so that it cannot overflow before the test; the limit equals
    // 4096 x 4096 pixels.
    if (w <= 0 || h <= 0 || part.empty() || static_cast<std::int64_t>(w) * h > (std::int64_t(1) << 24)) return nullptr;
    PixelSource full;
    if (!Pixels(tex, grey, full)) return nullptr;
    Entry& e = entries_[tex.get()];
    // The exact sizes are part of the key, so two requests that round to the same w x h still get
    // separate copies.
    const Entry::Size size{part, w, h, exactW, exactH, grey};
    const std::size_t room = static_cast<std::size_t>(w) * h;
    bool ready = false;
    // A picture that breathes is scaled again at each size it comes back to: each copy gets
    // room for the largest yet, so once it has been through its sizes those frames never allocate.
    Entry::ScaledCopy* slot = CopyFor(e.scaled, tex, size, room, true, ready);
    if (!slot || ready) return slot ? &slot->source : nullptr;
    float kx = 1, ky = 1;
    // The smaller of the two ratios decides, so the side that shrinks least is not taken from too
    // coarse a copy.
    PixelSource src = SourceFor(tex, grey, full, std::min(float(part.w) / w, float(part.h) / h), kx, ky);
    PixelRect from = part;
    if (kx != 1 || ky != 1)
        from = {static_cast<int>(std::floor(part.x * kx)), static_cast<int>(std::floor(part.y * ky)),
                std::max(1, static_cast<int>(std::lround(part.w * kx))), std::max(1, static_cast<int>(std::lround(part.h * ky)))};
    // Fills the slot that CopyFor has already stamped; the view is set afterwards, when the pixels
    // have their final address.
    SoftRaster::Resample(src, from.x, from.y, from.w, from.h, w, h, slot->pixels);
    slot->source = {slot->pixels.data(), w, h};
    return &slot->source;
}

// Composes the nine pieces into one w x h copy: corners go from the `from` borders to the `to`
// borders, and edges and middle stretch between them. As with Scaled, a size is composed only from
// the second frame that asks for it.
const PixelSource* SdlTextureCache::Sliced(const TexturePtr& tex, bool grey, const PixelRect& part, const SliceBorder& from,
                                           int w, int h, float exactW, float exactH, const SliceBorder& to, bool center) {
    if (w <= 0 || h <= 0 || part.empty() || static_cast<std::int64_t>(w) * h > (std::int64_t(1) << 24)) return nullptr;
    // Borders that overlap would give pieces of negative size, so null is returned before anything
    // is converted.
    if (from.left + from.right > part.w || from.top + from.bottom > part.h || to.left + to.right > w || to.top + to.bottom > h)
        return nullptr;
    PixelSource full;
    if (!Pixels(tex, grey, full)) return nullptr;
    Entry& e = entries_[tex.get()];
    const Entry::Size size{part, w, h, exactW, exactH, grey, true, center, from, to};
    bool ready = false;
    // Made at first need, so pictures that are not sliced do not carry 32 slots.
    if (!e.sliced) e.sliced = std::make_unique<Entry::Pool<32>>();
    Entry::ScaledCopy* slot = CopyFor(*e.sliced, tex, size, static_cast<std::size_t>(w) * h, false, ready);
    if (!slot || ready) return slot ? &slot->source : nullptr;
    // The corners set how much smaller it is drawn, and so which halved copy it is cut from.
    const int fromSides = from.left + from.right + from.top + from.bottom, toSides = to.left + to.right + to.top + to.bottom;
    // Borders adding up to 128 and drawn as 32 give a ratio of 4, whatever the stretch of the
    // middle. Without borders on both sides the whole part's smaller ratio is used.
    const float ratio = fromSides > 0 && toSides > 0 ? float(fromSides) / toSides
                                                     : std::min(float(part.w) / w, float(part.h) / h);
    float kx = 1, ky = 1;
    PixelSource src = SourceFor(tex, grey, full, ratio, kx, ky);
    auto sx = [&](int x) { return static_cast<int>(std::lround(x * kx)); };
    auto sy = [&](int y) { return static_cast<int>(std::lround(y * ky)); };
    // The cuts between pieces are kept as edges, not widths: each inner edge is scaled and rounded
    // once, so neighbouring pieces meet without a gap or an overlap in the source.
    const int xs[4] = {part.x, part.x + from.left, part.x + part.w - from.right, part.x + part.w};
    const int ys[4] = {part.y, part.y + from.top, part.y + part.h - from.bottom, part.y + part.h};  // top-down
    const int dx[4] = {0, to.left, w - to.right, w};
    const int dy[4] = {0, to.top, h - to.bottom, h};
    slot->pixels.assign(static_cast<std::size_t>(w) * h, 0);  // a middle left out stays clear
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !center) continue;
            const int x0 = sx(xs[col]), y0 = sy(ys[row]);
            const int pw = sx(xs[col + 1]) - x0, ph = sy(ys[row + 1]) - y0;
            const int dw = dx[col + 1] - dx[col], dh = dy[row + 1] - dy[row];
            // A zero border leaves nothing to draw, and a thin one can round to nothing in a
            // halved copy.
            if (pw <= 0 || ph <= 0 || dw <= 0 || dh <= 0) continue;
            SoftRaster::ResampleInto(src, x0, y0, pw, ph, slot->pixels.data() + static_cast<std::size_t>(dy[row]) * w + dx[col],
                                     w, dw, dh);
        }
    slot->source = {slot->pixels.data(), w, h};
    // The tables can only be made once all pieces are in place. Their pointers are attached last,
    // because filling the vectors may move them.
    SoftRaster::FindRows(slot->source, slot->rows);
    SoftRaster::FindSolid(slot->source, slot->solid);
    slot->source.rows = slot->rows.data();
    slot->source.solid = slot->solid.data();
    return &slot->source;
}

// Builds level n from level n - 1, down to the full pixels, so a changed picture renews the whole
// chain in order. False when the level is out of range or the one below is under 2 pixels on a
// side.
bool SdlTextureCache::Reduced(const TexturePtr& tex, bool grey, int level, PixelSource& out) {
    if (level < 1 || level > kLevels) return false;
    PixelSource below;
    if (level == 1 ? !Pixels(tex, grey, below) : !Reduced(tex, grey, level - 1, below)) return false;
    if (below.width < 2 || below.height < 2) return false;
    // Looked up after the recursion, whose call to Pixels has made sure the entry belongs to this
    // picture.
    Entry::Level& l = entries_[tex.get()].levels[grey ? 1 : 0][level - 1];
    if (l.version != tex->version()) {
        // Rounded up so an odd last row or column is not lost: 5 pixels become 3, and the clamps
        // below make the third average pixel 4 with itself.
        l.w = (below.width + 1) / 2;
        l.h = (below.height + 1) / 2;
        if (l.pixels.empty()) MakeRoom(static_cast<std::size_t>(l.w) * l.h * 4);
        l.pixels.resize(static_cast<std::size_t>(l.w) * l.h);
        for (int y = 0; y < l.h; ++y) {
            const std::uint32_t* r0 = below.pixels + static_cast<std::size_t>(std::min(2 * y, below.height - 1)) * below.width;
            const std::uint32_t* r1 = below.pixels + static_cast<std::size_t>(std::min(2 * y + 1, below.height - 1)) * below.width;
            for (int x = 0; x < l.w; ++x) {
                int x0 = std::min(2 * x, below.width - 1), x1 = std::min(2 * x + 1, below.width - 1);
                std::uint32_t p[4] = {r0[x0], r0[x1], r1[x0], r1[x1]};
                std::uint32_t v = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    // Starting at 2 rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11. Four
                    // values of 255 give 1022 / 4 = 255, so no channel carries into the next.
                    std::uint32_t sum = 2;
                    for (std::uint32_t q : p) sum += (q >> shift) & 0xFFu;
                    v |= (sum / 4) << shift;
                }
                l.pixels[static_cast<std::size_t>(y) * l.w + x] = v;
            }
        }
        SoftRaster::FindRows({l.pixels.data(), l.w, l.h}, l.rows);
        l.version = tex->version();
    }
    out = {l.pixels.data(), l.w, l.h, l.rows.data()};
    return true;
}

// A 32 x 32 board of 8-pixel magenta and black squares, black at the top left, made once and lent
// out from then on.
PixelSource SdlTextureCache::PlaceholderPixels() {
    constexpr int n = 32;
    if (placeholderPixels_.empty()) {
        placeholderPixels_.resize(n * n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                placeholderPixels_[y * n + x] = ((x / 8 + y / 8) % 2) ? Argb(255, 0, 255, 255) : Argb(0, 0, 0, 255);
    }
    return {placeholderPixels_.data(), n, n};
}

SDL_Texture* SdlTextureCache::Placeholder() {
    if (placeholder_) return placeholder_;
    PixelSource px = PlaceholderPixels();
    placeholder_ = MakeStatic(renderer_, px.width, px.height, px.pixels);
    // Replaces the smooth sampling MakeStatic sets, so the squares keep hard edges at any size.
    if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    return placeholder_;
}

namespace {
// A disc of the radius in the colour, its edge's coverage in alpha (4 x 4 samples a pixel
// give a smooth edge at any size).
std::vector<std::uint32_t> DiscOf(int radius, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    int n = radius * 2;
    std::vector<std::uint32_t> px(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at eighths of a pixel (1/8, 3/8, 5/8, 7/8), measured from the
                    // disc's centre. With radius 1 each of the four pixels has 13 of 16 samples
                    // inside.
                    float fx = x + (sx + 0.5f) / 4 - radius, fy = y + (sy + 0.5f) / 4 - radius;
                    if (fx * fx + fy * fy <= float(radius) * radius) ++inside;
                }
            // All 16 samples give 255, and 13 give 207. Pixels outside keep the colour with alpha
            // 0, so no black mixes in at the edge.
            px[static_cast<std::size_t>(y) * n + x] = Argb(r, g, b, static_cast<std::uint8_t>(inside * 255 / 16));
        }
    return px;
}
}  // namespace

// The texture stays the cache's own and may be destroyed by a later call that empties the table,
// so it should be fetched again for each use.
SDL_Texture* SdlTextureCache::Disc(int radius, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    radius = std::clamp(radius, 1, 2048);
    // The radius sits above the three colour bytes, so no two discs share a key. Clamping first
    // makes radius 0 and 1 the same disc.
    std::uint64_t key = (std::uint64_t(radius) << 24) | (std::uint64_t(r) << 16) | (std::uint64_t(g) << 8) | b;
    if (auto it = discs_.find(key); it != discs_.end()) return it->second;
    if (discs_.size() >= 256) {  // many sizes or colours (a window being resized)
        for (auto& [k, t] : discs_) SDL_DestroyTexture(t);
        discs_.clear();
    }
    const std::vector<std::uint32_t> px = DiscOf(radius, r, g, b);
    SDL_Texture* t = MakeStatic(renderer_, radius * 2, radius * 2, px.data());
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    // A failed disc is stored as null and not tried again until the table is emptied.
    discs_[key] = t;
    return t;
}

// The same discs as plain pixels, in a table of their own. The view is good until a call for a new
// disc finds 64 held and clears them.
PixelSource SdlTextureCache::DiscPixels(int radius, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    radius = std::clamp(radius, 1, 2048);
    std::uint64_t key = (std::uint64_t(radius) << 24) | (std::uint64_t(r) << 16) | (std::uint64_t(g) << 8) | b;
    auto it = discPixels_.find(key);
    if (it == discPixels_.end()) {
        if (discPixels_.size() >= 64) discPixels_.clear();  // many sizes or colours
        it = discPixels_.emplace(key, DiscOf(radius, r, g, b)).first;
    }
    return {it->second.data(), radius * 2, radius * 2};
}

// Drops pictures whose owner is gone at once, and others after more than `keepFrames` frames
// without use. Discs and the placeholder are not touched.
void SdlTextureCache::Sweep(std::uint64_t frame, std::uint64_t keepFrames) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.owner.expired() || e.lastUsed + keepFrames < frame) {
            Free(e);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zedu
