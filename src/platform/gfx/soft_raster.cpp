#include "platform/gfx/soft_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zedu {
namespace {

// x / 255, rounded, for x up to 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Two 8-bit lanes at once (bits 0-7 and 16-23), each divided by 255 with rounding.
inline std::uint32_t Div255Lanes(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// a towards b by w/256, all four channels.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    std::uint32_t iw = 256 - w;
    std::uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    std::uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    return rb | (ag << 8);
}

// Source-over: colour by the source's alpha, the target's coverage grows likewise.
inline void Over(std::uint32_t& d, std::uint32_t s, std::uint32_t a) {
    if (a == 0) return;
    if (a == 255) {
        d = s | 0xFF000000u;
        return;
    }
    std::uint32_t ia = 255 - a;
    std::uint32_t rb = Div255Lanes((s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * ia);
    std::uint32_t g = Div255(((s >> 8) & 0xFFu) * a + ((d >> 8) & 0xFFu) * ia);
    std::uint32_t da = a + Div255((d >> 24) * ia);
    d = (da << 24) | rb | (g << 8);
}

#if defined(__SSE2__)
// Four pixels of `s` over four of `d`, each by its own alpha, exactly as Over blends them: per
// channel Div255(s * a + d * (255 - a)), the alpha lane's source taken as 255 so that it comes
// to a + Div255(d.a * (255 - a)).
inline __m128i Over4(__m128i d, __m128i s) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(0x80);
    auto blend = [&](__m128i sp, __m128i dp) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sp, 0xFF), 0xFF);
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(sp, alphaLanes), a),
                                  _mm_mullo_epi16(dp, _mm_sub_epi16(full, a)));
        v = _mm_add_epi16(v, half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    const __m128i lo = blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_packus_epi16(lo, hi);
}
#endif

// A row of source pixels over a row of the target. Flat art is mostly fully opaque or fully
// clear: four pixels at a time are copied or skipped, and the rest blended four at a time.
void OverRow(std::uint32_t* d, const std::uint32_t* s, int n) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= n; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        __m128i a = _mm_and_si128(p, alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), p);
        } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) != 0xFFFF) {
            __m128i* to = reinterpret_cast<__m128i*>(d + x);
            _mm_storeu_si128(to, Over4(_mm_loadu_si128(to), p));
        }
    }
#endif
    for (; x < n; ++x) Over(d[x], s[x], s[x] >> 24);
}

void FillRow(std::uint32_t* d, int n, std::uint32_t v) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i p = _mm_set1_epi32(static_cast<int>(v));
    for (; x + 4 <= n; x += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), p);
#endif
    for (; x < n; ++x) d[x] = v;
}

// One colour of alpha `a` (0 < a < 255) over a row, exactly as Over would blend each pixel:
// the source is weighed once, and the row is blended two pixels a register at a time.
void BlendRow(std::uint32_t* d, int n, std::uint32_t s, std::uint32_t a) {
    int x = 0;
#if defined(__SSE2__)
    const auto ia = static_cast<short>(255 - a);
    // The source premultiplied per lane, its alpha lane a * 255, so that Div255 of the sum
    // gives a + (d.a * ia) / 255 there, as Over does.
    const auto lane = [&](int shift) { return static_cast<short>(((s >> shift) & 0xFFu) * a); };
    const __m128i src = _mm_setr_epi16(lane(0), lane(8), lane(16), static_cast<short>(a * 255), lane(0), lane(8),
                                       lane(16), static_cast<short>(a * 255));
    const __m128i inv = _mm_set1_epi16(ia);
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i zero = _mm_setzero_si128();
    auto blend = [&](__m128i px) {
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(px, inv), src);
        v = _mm_add_epi16(v, half);
        return _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_epi16(v, 8)), 8);
    };
    for (; x + 4 <= n; x += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        __m128i lo = blend(_mm_unpacklo_epi8(p, zero)), hi = blend(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) Over(d[x], s, a);
}

// The bilinear mix of a 2 x 2 patch, exactly as Lerp(Lerp(p00, p01, wu), Lerp(p10, p11, wu), wv):
// each channel is (a * (256 - w) + b * w) >> 8, the pairs multiplied and summed at once.
inline std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10, std::uint32_t p11, std::uint32_t wu,
                              std::uint32_t wv) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i hw = _mm_set1_epi32(static_cast<int>((wu << 16) | (256 - wu)));
    // Channel by channel, the left texel beside the right one: (l, r) pairs in 16-bit lanes.
    const __m128i top = _mm_unpacklo_epi8(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p00)),
                                                            _mm_cvtsi32_si128(static_cast<int>(p01))), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(p10)),
                                                               _mm_cvtsi32_si128(static_cast<int>(p11))), zero);
    const __m128i t = _mm_srli_epi32(_mm_madd_epi16(top, hw), 8), b = _mm_srli_epi32(_mm_madd_epi16(bottom, hw), 8);
    // Top beside bottom, channel by channel, then the same mix across.
    const __m128i tb = _mm_or_si128(t, _mm_slli_epi32(b, 16));
    const __m128i vw = _mm_set1_epi32(static_cast<int>((wv << 16) | (256 - wv)));
    const __m128i v = _mm_srli_epi32(_mm_madd_epi16(tb, vw), 8);
    const __m128i packed = _mm_packs_epi32(v, zero);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(packed, zero)));
#else
    return Lerp(Lerp(p00, p01, wu), Lerp(p10, p11, wu), wv);
#endif
}

struct Tint {
    std::uint32_t r, g, b, a;
    // The source multiplied by the tint; its alpha comes back in `a`.
    std::uint32_t Apply(std::uint32_t s, std::uint32_t& a) const {
        a = Div255((s >> 24) * this->a);
        std::uint32_t rr = Div255(((s >> 16) & 0xFFu) * r);
        std::uint32_t gg = Div255(((s >> 8) & 0xFFu) * g);
        std::uint32_t bb = Div255((s & 0xFFu) * b);
        return (rr << 16) | (gg << 8) | bb;
    }
};

// Narrows [lo, hi) to where a * p + b lies in [0, 1).
void Within(double a, double b, double& lo, double& hi) {
    if (std::fabs(a) < 1e-12) {
        if (b < 0 || b >= 1) hi = lo - 1;
        return;
    }
    double p0 = -b / a, p1 = (1 - b) / a;
    if (a > 0) {
        lo = std::max(lo, p0);
        hi = std::min(hi, p1);
    } else {
        lo = std::max(lo, p1);
        hi = std::min(hi, p0);
    }
}

// One texel a pixel: the quad's corner rounded to a whole pixel, as a plain copy would
// place it, so that text and icons at their own size stay crisp and land where expected.
template <bool Tinted>
void ExactSpan(std::uint32_t* row, const std::uint32_t* src, const PixelRect& d, int dx, int sx, int sw, bool flipX,
               const Tint& tint);

template <bool Tinted>
void CopyExact(const PixelTarget& target, const PixelSource& source, const PixelRect& area, int dx, int dy, int sx, int sy,
           int sw, int sh, bool flipX, bool flipY, const Tint& tint, const RowCover& cover = {}) {
    const PixelRect all = PixelRect::Intersect(area, {dx, dy, sw, sh});
    for (int y = all.y; y < all.y + all.h; ++y) {
        int ty = flipY ? sy + sh - 1 - (y - dy) : sy + (y - dy);
        const std::uint32_t* src = source.pixels + static_cast<std::ptrdiff_t>(ty) * source.width;
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
        int from = all.x, to = all.x + all.w;
        if (source.rows && !flipX) {
            // Only where the row is not clear: target x = dx + (source x - sx).
            const std::uint32_t extent = source.rows[ty];
            from = std::max(from, dx + static_cast<int>(extent & 0xFFFFu) - sx);
            to = std::min(to, dx + static_cast<int>(extent >> 16) - sx);
            if (to <= from) continue;
        }
        // What a later opaque picture hides is left out: what is left is a span on either side.
        int hideFrom = to, hideTo = to;
        if (cover.spans && y >= cover.y0 && y < cover.y1) {
            const std::uint32_t span = cover.spans[y - cover.y0];
            hideFrom = std::max(from, static_cast<int>(span & 0xFFFFu));
            hideTo = std::min(to, static_cast<int>(span >> 16));
            if (hideTo <= hideFrom) hideFrom = hideTo = to;
        }
        if (hideFrom > from) ExactSpan<Tinted>(row, src, {from, y, hideFrom - from, 1}, dx, sx, sw, flipX, tint);
        if (to > hideTo) ExactSpan<Tinted>(row, src, {hideTo, y, to - hideTo, 1}, dx, sx, sw, flipX, tint);
    }
}

// One row's columns d.x .. d.x + d.w of a copy one texel a pixel.
template <bool Tinted>
void ExactSpan(std::uint32_t* row, const std::uint32_t* src, const PixelRect& d, int dx, int sx, int sw, bool flipX,
               const Tint& tint) {
    if (!Tinted && !flipX) {
        OverRow(row + d.x, src + sx + (d.x - dx), d.w);
        return;
    }
    if (Tinted && !flipX && d.w > 0) {
        // A tinted shape is mostly runs of one source colour: each run is tinted once, and
        // an opaque one is a plain fill.
        const std::uint32_t* s = src + sx + (d.x - dx);
        std::uint32_t* to = row + d.x;
        for (int x = 0; x < d.w;) {
            std::uint32_t a = 0;
            const std::uint32_t out = tint.Apply(s[x], a);
            int run = x + 1;
#if defined(__SSE2__)
            const __m128i same = _mm_set1_epi32(static_cast<int>(s[x]));
            while (run + 4 <= d.w &&
                   _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + run)), same)) == 0xFFFF)
                run += 4;
#endif
            while (run < d.w && s[run] == s[x]) ++run;
            if (a == 255) FillRow(to + x, run - x, out | 0xFF000000u);
            else if (a > 0) BlendRow(to + x, run - x, out, a);
            x = run;
        }
        return;
    }
    for (int x = d.x; x < d.x + d.w; ++x) {
        std::uint32_t s = src[flipX ? sx + sw - 1 - (x - dx) : sx + (x - dx)];
        std::uint32_t a;
        if constexpr (Tinted) {
            s = tint.Apply(s, a);
        } else {
            a = s >> 24;
        }
        Over(row[x], s, a);
    }
}

// `n` bilinear samples along a row into `out`, the first at (uu, vv) in 16.16 texels, stepping
// (du, dv); every sample's 2 x 2 texels lie inside the picture. The same values as Bilinear
// gives (a patch of one colour mixes to that colour; a clear one may come out as clear black),
// four at a time: two pixels' channels a
// register in 16-bit lanes, where no sum of weighed texels passes 255 * 256 (for a picture
// less than 32768 texels each way). With `over`, the samples are blended over the pixels there
// as OverRow blends them, instead of written into `out`.
void SampleRun(const std::uint32_t* pixels, int w, int h, std::int64_t uu, std::int64_t vv, std::int64_t du,
               std::int64_t dv, int n, std::uint32_t* out, std::uint32_t* over = nullptr) {
    auto at = [&](std::int64_t u, std::int64_t v) { return pixels + static_cast<std::ptrdiff_t>(v >> 16) * w + (u >> 16); };
    auto weight = [](std::int64_t c) { return static_cast<std::uint32_t>((c >> 8) & 0xFF); };
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    const __m128i byte = _mm_set1_epi32(0xFF);
    auto texels = [&](const std::uint32_t* a, const std::uint32_t* b) {  // a's two beside b's two
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
    };
    // Left and right texels of two pixels, channel by channel in 16-bit lanes.
    auto split = [&](__m128i ab, __m128i& left, __m128i& right) {
        const __m128i lr = _mm_shuffle_epi32(ab, _MM_SHUFFLE(3, 1, 2, 0));  // la lb ra rb
        left = _mm_unpacklo_epi8(lr, zero);
        right = _mm_unpackhi_epi8(lr, zero);
    };
    auto mix = [&](__m128i p, __m128i q, __m128i wq) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, _mm_sub_epi16(whole, wq)), _mm_mullo_epi16(q, wq)), 8);
    };
    // Two pixels' patches (top and bottom texels), their weights in 16-bit lanes (four a pixel).
    auto two = [&](__m128i top, __m128i bottom, __m128i wu, __m128i wv) {
        __m128i tl, tr, bl, br;
        split(top, tl, tr);
        split(bottom, bl, br);
        return mix(mix(tl, tr, wu), mix(bl, br, wu), wv);
    };
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    // Four weights in 32-bit lanes as two registers of two pixels' four lanes each.
    auto spread = [](__m128i w4, __m128i& lo, __m128i& hi) {
        const __m128i w16 = _mm_packs_epi32(w4, w4);
        const __m128i twice = _mm_unpacklo_epi16(w16, w16);  // a a b b c c d d
        lo = _mm_unpacklo_epi32(twice, twice);
        hi = _mm_unpackhi_epi32(twice, twice);
    };
    // Four samples' 16.16 coordinates in 32-bit lanes: inside the picture they fit, and they
    // step as their 64-bit values do. A texel's index is v * w + u, two 16-bit products summed.
    auto truncated = [](std::int64_t c) { return static_cast<int>(static_cast<std::uint32_t>(c)); };
    __m128i us = _mm_setr_epi32(truncated(uu), truncated(uu + du), truncated(uu + 2 * du), truncated(uu + 3 * du));
    __m128i vs = _mm_setr_epi32(truncated(vv), truncated(vv + dv), truncated(vv + 2 * dv), truncated(vv + 3 * dv));
    const __m128i du4 = _mm_set1_epi32(truncated(4 * du)), dv4 = _mm_set1_epi32(truncated(4 * dv));
    const __m128i rowStep = _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(w) << 16) | 1u));
    const __m128i high = _mm_set1_epi32(static_cast<int>(0xFFFF0000u));
    for (; w < 32768 && h < 32768 && i + 4 <= n; i += 4) {
        const __m128i index = _mm_madd_epi16(_mm_or_si128(_mm_and_si128(vs, high), _mm_srli_epi32(us, 16)), rowStep);
        const std::uint32_t* a0 = pixels + _mm_cvtsi128_si32(index);
        const std::uint32_t* a1 = pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(index, _MM_SHUFFLE(1, 1, 1, 1)));
        const std::uint32_t* a2 = pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(index, _MM_SHUFFLE(2, 2, 2, 2)));
        const std::uint32_t* a3 = pixels + _mm_cvtsi128_si32(_mm_shuffle_epi32(index, _MM_SHUFFLE(3, 3, 3, 3)));
        // The texel row below these is read from the next target rows on: asked for now, it
        // comes from memory while this row is drawn (a turned picture's rows run across the
        // picture's, which no hardware prefetch follows). A hint only: any address will do.
        _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(a0) + 8u * static_cast<unsigned>(w)),
                     _MM_HINT_T0);
        _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(a3) + 8u * static_cast<unsigned>(w)),
                     _MM_HINT_T0);
        const __m128i top01 = texels(a0, a1), bottom01 = texels(a0 + w, a1 + w);
        const __m128i top23 = texels(a2, a3), bottom23 = texels(a2 + w, a3 + w);
        // Where all sixteen texels are clear, so are the samples: whatever their colour, they
        // blend to nothing.
        const __m128i any = _mm_and_si128(_mm_or_si128(_mm_or_si128(top01, bottom01), _mm_or_si128(top23, bottom23)), alpha);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xFFFF) {
            if (!over) _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), zero);
        } else {
            __m128i wu01, wu23, wv01, wv23;
            spread(_mm_and_si128(_mm_srli_epi32(us, 8), byte), wu01, wu23);
            spread(_mm_and_si128(_mm_srli_epi32(vs, 8), byte), wv01, wv23);
            const __m128i p01 = two(top01, bottom01, wu01, wv01);
            const __m128i p23 = two(top23, bottom23, wu23, wv23);
            const __m128i p = _mm_packus_epi16(p01, p23);
            if (!over) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), p);
            } else {
                const __m128i a = _mm_and_si128(p, alpha);
                __m128i* to = reinterpret_cast<__m128i*>(over + i);
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF) _mm_storeu_si128(to, p);
                else if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) != 0xFFFF) _mm_storeu_si128(to, Over4(_mm_loadu_si128(to), p));
            }
        }
        us = _mm_add_epi32(us, du4);
        vs = _mm_add_epi32(vs, dv4);
    }
    uu += i * du;
    vv += i * dv;
#endif
    for (; i < n; ++i, uu += du, vv += dv) {
        const std::uint32_t* p = at(uu, vv);
        const std::uint32_t sample = Bilinear(p[0], p[1], p[w], p[w + 1], weight(uu), weight(vv));
        if (over) Over(over[i], sample, sample >> 24);
        else out[i] = sample;
    }
}

// The part of a row that something drawn later hides, [from, to) in target columns; empty
// (from == to) when nothing is hidden there.
inline void HiddenSpan(const RowCover& cover, int y, int& from, int& to) {
    from = to = 0;
    if (!cover.spans || y < cover.y0 || y >= cover.y1) return;
    const std::uint32_t span = cover.spans[y - cover.y0];
    from = static_cast<int>(span & 0xFFFFu);
    to = static_cast<int>(span >> 16);
    if (to <= from) from = to = 0;
}

template <bool Smooth, bool Tinted>
void Rows(const PixelTarget& target, const PixelSource& source, const PixelRect& area, const double map[6],
          const double fu[3], const double fv[3], int lox, int hix, int loy, int hiy, const Tint& tint, int s0, int s1,
          const RowCover& cover) {
    // Only the columns [s0, s1) are drawn, less what drawing in front hides; each pixel is
    // worked out as for the whole row. A stretch of a row is sampled into `samples` and then
    // blended over the target as a copied row is.
    constexpr double kOne = 65536.0;
    constexpr int kChunk = 128;
    const double half = Smooth ? 0.5 : 0.0;  // bilinear samples around texel centres
    std::uint32_t samples[kChunk];
    for (int y = area.y; y < area.y + area.h; ++y) {
        double py = y + 0.5;
        double lo = area.x + 0.5, hi = area.x + area.w + 0.5;
        Within(fu[0], fu[1] * py + fu[2], lo, hi);
        Within(fv[0], fv[1] * py + fv[2], lo, hi);
        if (!(hi > lo)) continue;
        int x0 = std::max(area.x, static_cast<int>(std::ceil(lo - 0.5)));
        int x1 = std::min(area.x + area.w, static_cast<int>(std::ceil(hi - 0.5)));
        if (x1 <= x0 || std::min(x1, s1) <= std::max(x0, s0)) continue;
        double px = x0 + 0.5;
        std::int64_t u = std::llround((map[0] * px + map[1] * py + map[2] - half) * kOne);
        std::int64_t v = std::llround((map[3] * px + map[4] * py + map[5] - half) * kOne);
        const std::int64_t du = std::llround(map[0] * kOne), dv = std::llround(map[3] * kOne);
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
        // A sample where its texels may lie outside the part: clamped to its edges.
        auto clampedSample = [&](int x) {
            const std::int64_t uu = u + (x - x0) * du, vv = v + (x - x0) * dv;
            const int iu = static_cast<int>(uu >> 16), iv = static_cast<int>(vv >> 16);
            if constexpr (Smooth) {
                const int ax = std::clamp(iu, lox, hix), bx = std::clamp(iu + 1, lox, hix);
                const int ay = std::clamp(iv, loy, hiy), by = std::clamp(iv + 1, loy, hiy);
                const std::uint32_t* r0 = source.pixels + static_cast<std::ptrdiff_t>(ay) * source.width;
                const std::uint32_t* r1 = source.pixels + static_cast<std::ptrdiff_t>(by) * source.width;
                return Bilinear(r0[ax], r0[bx], r1[ax], r1[bx], static_cast<std::uint32_t>((uu >> 8) & 0xFF),
                                static_cast<std::uint32_t>((vv >> 8) & 0xFF));
            } else {
                return source.pixels[static_cast<std::ptrdiff_t>(std::clamp(iv, loy, hiy)) * source.width +
                                     std::clamp(iu, lox, hix)];
            }
        };
        // Where the 2 x 2 texels of every pixel lie inside the part, no clamping is needed.
        // Each bound is linear along the row, so that stretch is one run: found from both
        // ends, and checked at both ends.
        int k0 = x1, k1 = x1;
        if constexpr (Smooth) {
            auto inside = [&](int x) {
                std::int64_t uu = u + (x - x0) * du, vv = v + (x - x0) * dv;
                int iu = static_cast<int>(uu >> 16), iv = static_cast<int>(vv >> 16);
                return iu >= lox && iu < hix && iv >= loy && iv < hiy;
            };
            k0 = x0;
            while (k0 < k1 && !inside(k0)) ++k0;
            while (k1 > k0 && !inside(k1 - 1)) --k1;
        }
        auto draw = [&](int from, int to) {
            for (int c = from; c < to; c += kChunk) {
                const int e = std::min(to, c + kChunk);
                int x = c;
                for (; x < std::min(e, k0); ++x) samples[x - c] = clampedSample(x);
                if constexpr (!Tinted) {
                    // Untinted, the run inside is blended as it is sampled; the clamped ends
                    // on either side as copied rows are.
                    OverRow(row + c, samples, x - c);
                    if (x < e && x < k1) {
                        const int n = std::min(e, k1) - x;
                        SampleRun(source.pixels, source.width, source.height, u + (x - x0) * du, v + (x - x0) * dv, du, dv,
                                  n, nullptr, row + x);
                        x += n;
                    }
                    const int tail = x;
                    for (; x < e; ++x) samples[x - tail] = clampedSample(x);
                    OverRow(row + tail, samples, e - tail);
                    continue;
                }
                if (x < e && x < k1) {
                    const int n = std::min(e, k1) - x;
                    SampleRun(source.pixels, source.width, source.height, u + (x - x0) * du, v + (x - x0) * dv, du, dv, n, samples + (x - c));
                    x += n;
                }
                for (; x < e; ++x) samples[x - c] = clampedSample(x);
                if constexpr (Tinted) {
                    for (int i = 0; i < e - c; ++i) {
                        std::uint32_t a = 0;
                        const std::uint32_t rgb = tint.Apply(samples[i], a);
                        samples[i] = rgb | (a << 24);
                    }
                }
                OverRow(row + c, samples, e - c);
            }
        };
        const int from = std::max(x0, s0), to = std::min(x1, s1);
        int hideFrom = 0, hideTo = 0;
        HiddenSpan(cover, y, hideFrom, hideTo);
        if (hideTo <= from || hideFrom >= to || hideTo <= hideFrom) {
            draw(from, to);
        } else {
            draw(from, std::max(from, hideFrom));
            draw(std::min(to, hideTo), to);
        }
    }
}

}  // namespace

namespace {

// Everything Picture works out before it draws: the target area, the map from pixel centres
// to texels, the part's texel bounds and whether the copy is one texel a pixel.
struct Setup {
    PixelRect area;
    double fu[3], fv[3], map[6];
    int lox = 0, hix = 0, loy = 0, hiy = 0;
    bool exact = false;
    ExactPlacement place;
};

bool Prepare(const PixelTarget& target, const PixelRect& clip, const PixelSource& source, Rect src, const Affine& m,
             Rect local, Setup& s) {
    if (!target.pixels || !source.pixels || source.width <= 0 || source.height <= 0) return false;
    if (!(local.width > 0 && local.height > 0 && src.width > 0 && src.height > 0)) return false;
    double det = double(m.a) * m.d - double(m.b) * m.c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
    PixelRect area = PixelRect::Intersect(clip, {0, 0, target.width, target.height});
    area = PixelRect::Intersect(area, [&] {
        Extent e = m.Bounds(local);
        constexpr float kFar = 1.0e6f;
        int ix0 = static_cast<int>(std::floor(Clamp(e.lo.x, -kFar, kFar))), iy0 = static_cast<int>(std::floor(Clamp(e.lo.y, -kFar, kFar)));
        int ix1 = static_cast<int>(std::ceil(Clamp(e.hi.x, -kFar, kFar))), iy1 = static_cast<int>(std::ceil(Clamp(e.hi.y, -kFar, kFar)));
        return PixelRect{ix0, iy0, ix1 - ix0, iy1 - iy0};
    }());
    if (area.empty()) return false;
    s.area = area;

    // Pixel centre -> local point -> fractions of the quad (u right, v up) -> texel.
    double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
    double itx = (double(m.c) * m.ty - double(m.d) * m.tx) / det, ity = (double(m.b) * m.tx - double(m.a) * m.ty) / det;
    const double fu[3] = {ia / local.width, ic / local.width, (itx - local.x) / local.width};
    const double fv[3] = {ib / local.height, id / local.height, (ity - local.y) / local.height};
    const double map[6] = {src.width * fu[0], src.width * fu[1], src.x + src.width * fu[2],
                           -src.height * fv[0], -src.height * fv[1], src.y + src.height * (1 - fv[2])};
    std::copy(fu, fu + 3, s.fu);
    std::copy(fv, fv + 3, s.fv);
    std::copy(map, map + 6, s.map);
    s.lox = std::max(0, static_cast<int>(std::floor(src.x)));
    s.hix = std::min(source.width - 1, static_cast<int>(std::ceil(src.x + src.width)) - 1);
    s.loy = std::max(0, static_cast<int>(std::floor(src.y)));
    s.hiy = std::min(source.height - 1, static_cast<int>(std::ceil(src.y + src.height)) - 1);
    if (s.hix < s.lox || s.hiy < s.loy) return false;

    // One texel a pixel, unturned: an exact copy, whatever `smooth` says.
    s.exact = std::fabs(std::fabs(map[0]) - 1) < 1e-4 && std::fabs(std::fabs(map[4]) - 1) < 1e-4 &&
              std::fabs(map[1]) < 1e-4 && std::fabs(map[3]) < 1e-4;
    if (!s.exact) return true;
    ExactPlacement& p = s.place;
    p.sx = static_cast<int>(std::lround(src.x));
    p.sy = static_cast<int>(std::lround(src.y));
    p.sw = static_cast<int>(std::lround(src.width));
    p.sh = static_cast<int>(std::lround(src.height));
    p.sx = std::clamp(p.sx, 0, source.width - 1);
    p.sy = std::clamp(p.sy, 0, source.height - 1);
    p.sw = std::min(p.sw, source.width - p.sx);
    p.sh = std::min(p.sh, source.height - p.sy);
    if (p.sw <= 0 || p.sh <= 0) return false;
    float xa = m.a * local.x + m.c * local.y + m.tx, xb = m.a * (local.x + local.width) + m.c * local.y + m.tx;
    float ya = m.b * local.x + m.d * local.y + m.ty, yb = m.b * local.x + m.d * (local.y + local.height) + m.ty;
    constexpr float kFar = 1.0e6f;
    p.dx = static_cast<int>(std::lround(Clamp(std::min(xa, xb), -kFar, kFar)));
    p.dy = static_cast<int>(std::lround(Clamp(std::min(ya, yb), -kFar, kFar)));
    p.flipX = map[0] < 0;
    p.flipY = map[4] < 0;
    return true;
}

}  // namespace

bool SoftRaster::Exact(const PixelTarget& target, const PixelRect& clip, const PixelSource& source, Rect src,
                       const Affine& m, Rect local, ExactPlacement& out, PixelRect& area) {
    Setup s;
    if (!Prepare(target, clip, source, src, m, local, s) || !s.exact) return false;
    out = s.place;
    area = s.area;
    return true;
}

void SoftRaster::Picture(const PixelTarget& target, const PixelRect& clip, const PixelSource& source, Rect src,
                         const Affine& m, Rect local, Color32 tint, bool smooth, const RowCover& cover) {
    if (tint.a == 0) return;
    Setup su;
    if (!Prepare(target, clip, source, src, m, local, su)) return;
    const PixelRect& area = su.area;
    const double* map = su.map;
    const double* fu = su.fu;
    const double* fv = su.fv;
    const int lox = su.lox, hix = su.hix, loy = su.loy, hiy = su.hiy;
    bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    Tint t{tint.r, tint.g, tint.b, tint.a};
    if (su.exact) {
        const ExactPlacement& p = su.place;
        if (tinted) CopyExact<true>(target, source, area, p.dx, p.dy, p.sx, p.sy, p.sw, p.sh, p.flipX, p.flipY, t, cover);
        else CopyExact<false>(target, source, area, p.dx, p.dy, p.sx, p.sy, p.sw, p.sh, p.flipX, p.flipY, t, cover);
        return;
    }
    // A turned picture is read across its rows. When the cache lines one row of it reads (two
    // texel rows for each source row it crosses, a line for every 16 texels along) would not
    // stay in the cache until the next row (a quarter of a megabyte), it is drawn a band of
    // columns at a time; otherwise whole rows, each set up once (a frame's rays turning at any
    // angle draw a third faster so).
    const bool turned = std::fabs(map[1]) > 1e-4 || std::fabs(map[3]) > 1e-4;
    const double linesPerPixel = 2 * (std::fabs(map[3]) + (std::fabs(map[0]) + 1) / 16);
    constexpr double kCacheLines = 256 * 1024 / 64;
    const int band = turned && area.w * linesPerPixel > kCacheLines ? 64 : area.w;
    for (int s0 = area.x; s0 < area.x + area.w; s0 += band) {
        const int s1 = std::min(area.x + area.w, s0 + band);
        if (smooth) {
            if (tinted) Rows<true, true>(target, source, area, map, fu, fv, lox, hix, loy, hiy, t, s0, s1, cover);
            else Rows<true, false>(target, source, area, map, fu, fv, lox, hix, loy, hiy, t, s0, s1, cover);
        } else {
            if (tinted) Rows<false, true>(target, source, area, map, fu, fv, lox, hix, loy, hiy, t, s0, s1, cover);
            else Rows<false, false>(target, source, area, map, fu, fv, lox, hix, loy, hiy, t, s0, s1, cover);
        }
    }
}

void SoftRaster::Blit(const PixelTarget& target, const PixelRect& clip, const PixelSource& source, int x, int y,
                      bool flipX, bool flipY, Color32 tint, const RowCover& cover) {
    if (!target.pixels || !source.pixels || source.width <= 0 || source.height <= 0 || tint.a == 0) return;
    PixelRect area = PixelRect::Intersect(clip, {0, 0, target.width, target.height});
    Tint t{tint.r, tint.g, tint.b, tint.a};
    if (tint == Color32{255, 255, 255, 255})
        CopyExact<false>(target, source, area, x, y, 0, 0, source.width, source.height, flipX, flipY, t, cover);
    else
        CopyExact<true>(target, source, area, x, y, 0, 0, source.width, source.height, flipX, flipY, t, cover);
}

void SoftRaster::Resample(const PixelSource& source, int sx, int sy, int sw, int sh, int dw, int dh,
                          std::vector<std::uint32_t>& out) {
    out.resize(static_cast<std::size_t>(std::max(0, dw)) * static_cast<std::size_t>(std::max(0, dh)));
    ResampleInto(source, sx, sy, sw, sh, out.data(), dw, dw, dh);
}

void SoftRaster::ResampleInto(const PixelSource& source, int sx, int sy, int sw, int sh, std::uint32_t* out, int stride,
                              int dw, int dh) {
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || !source.pixels || !out) return;
    int lox = std::clamp(sx, 0, source.width - 1), hix = std::clamp(sx + sw - 1, 0, source.width - 1);
    int loy = std::clamp(sy, 0, source.height - 1), hiy = std::clamp(sy + sh - 1, 0, source.height - 1);
    const double kx = double(sw) / dw, ky = double(sh) / dh;
    for (int y = 0; y < dh; ++y) {
        std::int64_t v = std::llround((sy + (y + 0.5) * ky - 0.5) * 65536.0);
        int ay = std::clamp(static_cast<int>(v >> 16), loy, hiy), by = std::clamp(static_cast<int>(v >> 16) + 1, loy, hiy);
        auto wv = static_cast<std::uint32_t>((v >> 8) & 0xFF);
        const std::uint32_t* r0 = source.pixels + static_cast<std::ptrdiff_t>(ay) * source.width;
        const std::uint32_t* r1 = source.pixels + static_cast<std::ptrdiff_t>(by) * source.width;
        std::uint32_t* dst = out + static_cast<std::size_t>(y) * stride;
        std::int64_t u = std::llround((sx + 0.5 * kx - 0.5) * 65536.0);
        const std::int64_t du = std::llround(kx * 65536.0);
        for (int x = 0; x < dw; ++x, u += du) {
            int iu = static_cast<int>(u >> 16);
            int ax = std::clamp(iu, lox, hix), bx = std::clamp(iu + 1, lox, hix);
            auto wu = static_cast<std::uint32_t>((u >> 8) & 0xFF);
            dst[x] = Lerp(Lerp(r0[ax], r0[bx], wu), Lerp(r1[ax], r1[bx], wu), wv);
        }
    }
}

void SoftRaster::FindSolid(const PixelSource& source, std::vector<std::uint32_t>& out) {
    out.assign(static_cast<std::size_t>(std::max(0, source.height)), 0);
    if (!source.pixels || source.width <= 0 || source.width > 0xFFFF) return;
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.width;
        int best = 0, bestEnd = 0;
        for (int x = 0; x < source.width;) {
            if ((row[x] >> 24) != 0xFFu) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < source.width && (row[end] >> 24) == 0xFFu) ++end;
            if (end - x > bestEnd - best) {
                best = x;
                bestEnd = end;
            }
            x = end;
        }
        out[static_cast<std::size_t>(y)] = bestEnd > best ? static_cast<std::uint32_t>(best) | static_cast<std::uint32_t>(bestEnd) << 16 : 0;
    }
}

void SoftRaster::FindRows(const PixelSource& source, std::vector<std::uint32_t>& out) {
    out.assign(static_cast<std::size_t>(std::max(0, source.height)), 0);
    if (!source.pixels || source.width <= 0 || source.width > 0xFFFF) return;
    for (int y = 0; y < source.height; ++y) {
        const std::uint32_t* row = source.pixels + static_cast<std::ptrdiff_t>(y) * source.width;
        int first = 0, end = source.width;
        while (first < end && (row[first] >> 24) == 0) ++first;
        while (end > first && (row[end - 1] >> 24) == 0) --end;
        out[static_cast<std::size_t>(y)] = first < end ? static_cast<std::uint32_t>(first) | static_cast<std::uint32_t>(end) << 16 : 0;
    }
}

void SoftRaster::Fill(const PixelTarget& target, const PixelRect& rect, Color32 c, const RowCover& cover) {
    PixelRect d = PixelRect::Intersect(rect, {0, 0, target.width, target.height});
    if (d.empty() || c.a == 0 || !target.pixels) return;
    std::uint32_t s = (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    auto fill = [&](std::uint32_t* row, int from, int to) {
        if (to <= from) return;
        if (c.a == 255) FillRow(row + from, to - from, s | 0xFF000000u);
        else BlendRow(row + from, to - from, s, c.a);
    };
    for (int y = d.y; y < d.y + d.h; ++y) {
        std::uint32_t* row = target.pixels + static_cast<std::ptrdiff_t>(y) * target.stride;
        int hideFrom = 0, hideTo = 0;
        HiddenSpan(cover, y, hideFrom, hideTo);
        if (hideTo <= d.x || hideFrom >= d.x + d.w || hideTo <= hideFrom) {
            fill(row, d.x, d.x + d.w);
        } else {
            fill(row, d.x, std::max(d.x, hideFrom));
            fill(row, std::min(d.x + d.w, hideTo), d.x + d.w);
        }
    }
}

}  // namespace zedu
