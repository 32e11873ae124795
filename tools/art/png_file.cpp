/*
 * Finds the smallest PNG for a picture by building the candidates and measuring them, then frames
 * the winner as a file. Forms turns the texture into one or two exact byte layouts, Filtered
 * rewrites each with a filter byte before every row, and Deflate packs the result; EncodePng runs
 * the three in that order, keeps the cheapest and wraps it in chunks. An empty vector means
 * failure on the way up, and SavePng turns it into an error text before it opens the file.
 */
#include "art/png_file.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace zedu::art {
namespace {

// PNG colour types.
constexpr int kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6;

// The picture's rows top-down in one pixel format, without the filter bytes.
struct Raw {
    // colorType and bytesPerPixel have to agree, as samples are 8 bits throughout: 1 byte for
    // palette or grey, 2 for grey with alpha, 3 for RGB, 4 for RGBA.
    int colorType = kRgba;
    int bytesPerPixel = 4;
    std::vector<std::uint8_t> palette;  // R, G, B per entry
    std::vector<std::uint8_t> alphas;   // tRNS: the first entries' alphas, the rest opaque
    std::vector<std::uint8_t> rows;     // width * bytesPerPixel bytes a row
};

std::uint32_t Key(Color32 c) {
    // The casts come before the shifts because a promoted int of 128 or more shifted left by 24
    // would overflow. Alpha is part of the key, so two colours that differ only in alpha take two
    // palette entries.
    return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
           static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// The picture top-down, each pixel handed to `put` with its index in reading order.
template <class F>
void EachPixel(const Texture& t, F put) {
    const auto& px = t.pixels();
    const int w = t.width(), h = t.height();
    std::size_t i = 0;
    // The texture keeps its bottom row first and PNG wants the top row first: with h = 2 the row y
    // = 1 gets the indices 0 to w - 1.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) put(px[static_cast<std::size_t>(y) * w + x], i++);
}

// Every exact form the picture has: a palette (when at most 256 colours), then the smallest
// direct format (grey or colour, with alpha only when some pixel needs it).
std::vector<Raw> Forms(const Texture& t) {
    const std::size_t n = static_cast<std::size_t>(t.width()) * t.height();
    bool opaque = true, grey = true;
    std::unordered_map<std::uint32_t, int> index;
    std::vector<Color32> colors;  // in order of first appearance
    bool paletteFits = true;
    EachPixel(t, [&](Color32 c, std::size_t) {
        opaque = opaque && c.a == 255;
        grey = grey && c.r == c.g && c.g == c.b;
        if (paletteFits && index.find(Key(c)) == index.end()) {
            // A palette index is one byte, so the 256th colour still fits and the 257th ends the
            // search for good.
            if (colors.size() == 256) {
                paletteFits = false;
            } else {
                index.emplace(Key(c), 0);
                colors.push_back(c);
            }
        }
    });
    std::vector<Raw> forms;
    if (paletteFits) {
        // Translucent entries first, so the alpha chunk stops at the last of them.
        std::stable_partition(colors.begin(), colors.end(), [](Color32 c) { return c.a != 255; });
        Raw p;
        p.colorType = kPalette;
        p.bytesPerPixel = 1;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            // Indices are given only now, since the partition has just moved the entries: an
            // opaque A seen before a translucent B ends up as B = 0, A = 1.
            index[Key(colors[i])] = static_cast<int>(i);
            p.palette.insert(p.palette.end(), {colors[i].r, colors[i].g, colors[i].b});
            if (colors[i].a != 255) p.alphas.push_back(colors[i].a);
        }
        p.rows.resize(n);
        EachPixel(t, [&](Color32 c, std::size_t i) { p.rows[i] = static_cast<std::uint8_t>(index[Key(c)]); });
        forms.push_back(std::move(p));
    }
    Raw d;
    d.colorType = grey ? (opaque ? kGrey : kGreyAlpha) : (opaque ? kRgb : kRgba);
    d.bytesPerPixel = (grey ? 1 : 3) + (opaque ? 0 : 1);
    d.rows.resize(n * d.bytesPerPixel);
    EachPixel(t, [&](Color32 c, std::size_t i) {
        std::uint8_t* o = d.rows.data() + i * d.bytesPerPixel;
        if (grey) {
            *o++ = c.r;
        } else {
            *o++ = c.r;
            *o++ = c.g;
            *o++ = c.b;
        }
        if (!opaque) *o = c.a;
    });
    forms.push_back(std::move(d));
    return forms;
}

int Paeth(int a, int b, int c) {
    // The PNG predictor: whichever neighbour lies closest to a + b - c, ties going to a, then b.
    // With a = 10, b = 20, c = 10 the estimate is 20, so b wins. Decoders repeat this choice, so
    // the tie order cannot change.
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// One row filtered with `filter` (0..4) into `out` (filter byte first).
void FilterRow(const std::uint8_t* row, const std::uint8_t* prev, std::size_t len, int bpp, int filter,
               std::uint8_t* out) {
    out[0] = static_cast<std::uint8_t>(filter);
    for (std::size_t i = 0; i < len; ++i) {
        // a is the same channel of the pixel to the left, b the byte above, c the one above a;
        // outside the picture they count as 0.
        const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
        const int b = prev ? prev[i] : 0;
        const int c = prev && i >= static_cast<std::size_t>(bpp) ? prev[i - bpp] : 0;
        int v = row[i];
        switch (filter) {
            case 1: v -= a; break;
            case 2: v -= b; break;
            case 3: v -= (a + b) / 2; break;
            case 4: v -= Paeth(a, b, c); break;
            default: break;
        }
        // The cast wraps modulo 256 and the decoder's addition wraps back: 3 - 5 is stored as 254.
        out[i + 1] = static_cast<std::uint8_t>(v);
    }
}

// The filtered picture: `filter` 0..4 for every row alike, 5 for each row the filter whose
// bytes, read as signed, sum smallest.
std::vector<std::uint8_t> Filtered(const Raw& raw, int width, int height, int filter) {
    const std::size_t len = static_cast<std::size_t>(width) * raw.bytesPerPixel;
    std::vector<std::uint8_t> out((len + 1) * height);
    std::vector<std::uint8_t> trial(len + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = raw.rows.data() + y * len;
        const std::uint8_t* prev = y > 0 ? row - len : nullptr;
        std::uint8_t* o = out.data() + y * (len + 1);
        if (filter < 5) {
            FilterRow(row, prev, len, raw.bytesPerPixel, filter, o);
            continue;
        }
        long best = -1;
        for (int f = 0; f < 5; ++f) {
            FilterRow(row, prev, len, raw.bytesPerPixel, f, trial.data());
            long sum = 0;
            // Read as signed, 254 counts as 2, so small steps down cost as little as small steps
            // up. Index 0 is skipped because it holds the filter number.
            for (std::size_t i = 1; i <= len; ++i) sum += std::abs(static_cast<int>(static_cast<std::int8_t>(trial[i])));
            if (best < 0 || sum < best) {
                best = sum;
                std::copy(trial.begin(), trial.end(), o);
            }
        }
    }
    return out;
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& data, int strategy) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, 15, 9, strategy) != Z_OK) return {};
    // deflateBound gives room for the worst case, so one Z_FINISH call can take the whole input; a
    // result other than Z_STREAM_END is reported as an empty vector.
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) return {};
    return out;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the CRC covers type and data, hence start is taken
    // after the length is written.
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, static_cast<std::uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Texture& picture) {
    if (picture.empty()) return {};
    const int w = picture.width(), h = picture.height();
    const Raw* bestForm = nullptr;
    std::vector<std::uint8_t> bestData;
    std::size_t bestSize = 0;
    const std::vector<Raw> forms = Forms(picture);
    for (const Raw& form : forms) {
        // Only what differs between the forms is added: the palette and alpha bytes plus 12 per
        // extra chunk for length, type and CRC. Three opaque colours cost 9 + 12 = 21.
        const std::size_t extra = form.palette.size() + form.alphas.size() + (form.alphas.empty() ? 0 : 12) +
                                  (form.palette.empty() ? 0 : 12);
        for (int filter = 0; filter <= 5; ++filter) {
            const std::vector<std::uint8_t> filtered = Filtered(form, w, h, filter);
            for (int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
                std::vector<std::uint8_t> data = Deflate(filtered, strategy);
                if (data.empty()) continue;
                // Strictly smaller, so a tie keeps the earlier candidate and the output stays
                // repeatable.
                if (!bestForm || data.size() + extra < bestSize) {
                    bestForm = &form;
                    bestSize = data.size() + extra;
                    bestData = std::move(data);
                }
            }
        }
    }
    if (!bestForm) return {};
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(w));
    Put32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, static_cast<std::uint8_t>(bestForm->colorType), 0, 0, 0});
    Chunk(out, "IHDR", header);
    // PNG requires PLTE before tRNS and both before IDAT.
    if (!bestForm->palette.empty()) Chunk(out, "PLTE", bestForm->palette);
    if (!bestForm->alphas.empty()) Chunk(out, "tRNS", bestForm->alphas);
    Chunk(out, "IDAT", bestData);
    Chunk(out, "IEND", {});
    return out;
}

bool SavePng(const Texture& picture, const std::string& file, std::string& error) {
    if (picture.empty()) {
        error = "empty picture";
        return false;
    }
    const std::vector<std::uint8_t> bytes = EncodePng(picture);
    if (bytes.empty()) {
        error = "the picture could not be compressed";
        return false;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out.get()) != bytes.size()) {
        error = "cannot be written";
        return false;
    }
    // Closing flushes buffered bytes and can fail too, so its result is checked; release comes
    // first, or the deleter would close the file a second time.
    if (std::fclose(out.release()) != 0) {
        error = "cannot be written";
        return false;
    }
    return true;
}

}  // namespace zedu::art
