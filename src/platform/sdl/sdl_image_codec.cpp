#include "platform/sdl/sdl_image_codec.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>

namespace zedu {

SdlImageCodec::SdlImageCodec() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }
SdlImageCodec::~SdlImageCodec() { IMG_Quit(); }

namespace {

// The decoded file as SDL_image gives it. Pictures with a palette are expanded first: the
// row converter below only takes pixels of 8 bits and more.
SDL_Surface* Decode(const std::string& path, std::string& error) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        error = IMG_GetError();
        return nullptr;
    }
    if (SDL_ISPIXELFORMAT_INDEXED(s->format->format) || s->format->BitsPerPixel < 8) {
        SDL_Surface* expanded = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!expanded) error = SDL_GetError();
        return expanded;
    }
    return s;
}

// Converts the decoded rows straight into `out` (w x h words of `format`), top-down or
// bottom-up: no second copy of the picture is made on the way.
bool CopyRows(SDL_Surface* s, Uint32 format, std::uint32_t* out, bool flip, std::string& error) {
    SDL_LockSurface(s);
    const auto* pixels = static_cast<const unsigned char*>(s->pixels);
    const int w = s->w, h = s->h;
    bool ok = true;
    if (!flip) {
        ok = SDL_ConvertPixels(w, h, s->format->format, pixels, s->pitch, format, out, w * 4) == 0;
    } else {
        for (int y = 0; y < h && ok; ++y)
            ok = SDL_ConvertPixels(w, 1, s->format->format, pixels + static_cast<std::size_t>(h - 1 - y) * s->pitch,
                                   s->pitch, format, out + static_cast<std::size_t>(y) * w, w * 4) == 0;
    }
    SDL_UnlockSurface(s);
    if (!ok) error = SDL_GetError();
    return ok;
}

// A PNG file read by libpng (the decoder SDL_image itself uses) straight into its final
// layout, ARGB words top-down or a texture's R, G, B, A bytes bottom-up: the rows are handed
// to the decoder where they belong, so nothing is copied afterwards. The same expansions as
// SDL_image's (palettes, grey, 16 bits, no alpha), no gamma correction. False for anything
// but a PNG file (`isPng` false), or a broken one (`error` says why).
template <class Pixel>
bool ReadPng(const std::string& path, bool texture, std::vector<Pixel>& out, int& width, int& height, bool& isPng,
             std::string& error) {
    static_assert(sizeof(Pixel) == 4);
    isPng = false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        error = "cannot be opened";
        return false;
    }
    unsigned char signature[8] = {};
    if (std::fread(signature, 1, sizeof signature, file.get()) != sizeof signature || png_sig_cmp(signature, 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    isPng = true;
    struct Reader {
        png_structp png = nullptr;
        png_infop info = nullptr;
        ~Reader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
    } r;
    // Out of this frame's locals: libpng leaves by a long jump with the message written here.
    auto message = std::make_unique<char[]>(200);
    r.png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, message.get(),
        [](png_structp png, png_const_charp msg) {
            std::snprintf(static_cast<char*>(png_get_error_ptr(png)), 200, "%s", msg);
            png_longjmp(png, 1);
        },
        [](png_structp, png_const_charp) {});
    if (!r.png) {
        error = "out of memory";
        return false;
    }
    r.info = png_create_info_struct(r.png);
    std::vector<png_bytep> rows;
    if (!r.info || setjmp(png_jmpbuf(r.png))) {
        error = message[0] ? message.get() : "broken PNG file";
        return false;
    }
    png_init_io(r.png, file.get());
    png_set_sig_bytes(r.png, 8);
    png_read_info(r.png, r.info);
    const png_uint_32 w = png_get_image_width(r.png, r.info), h = png_get_image_height(r.png, r.info);
    const int type = png_get_color_type(r.png, r.info);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        error = "unreasonable size";
        return false;
    }
    png_set_strip_16(r.png);
    png_set_packing(r.png);
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(r.png);
    if (type == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(r.png, r.info) < 8) png_set_expand_gray_1_2_4_to_8(r.png);
    if (png_get_valid(r.png, r.info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(r.png);
    if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(r.png);
    if (texture) {
        png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);  // R, G, B, A
    } else {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        png_set_bgr(r.png);  // B, G, R, A in memory: one ARGB word
        png_set_filler(r.png, 0xFF, PNG_FILLER_AFTER);
#else
        png_set_swap_alpha(r.png);  // A, R, G, B in memory
        png_set_filler(r.png, 0xFF, PNG_FILLER_BEFORE);
#endif
    }
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != static_cast<std::size_t>(w) * 4) {
        error = "unexpected pixel layout";
        return false;
    }
    out.resize(static_cast<std::size_t>(w) * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y)
        rows[texture ? h - 1 - y : y] = reinterpret_cast<png_bytep>(out.data() + static_cast<std::size_t>(y) * w);
    if (setjmp(png_jmpbuf(r.png))) {  // again, now that the rows are set: nothing here changes after it
        error = message[0] ? message.get() : "broken PNG file";
        return false;
    }
    png_read_image(r.png, rows.data());
    png_read_end(r.png, nullptr);
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

std::optional<Texture> SdlImageCodec::Load(const std::string& path, std::string& error) {
    {
        std::vector<Color32> px;
        int w = 0, h = 0;
        bool png = false;
        if (ReadPng(path, true, px, w, h, png, error)) return Texture(w, h, std::move(px));
        // A broken PNG file is not given to SDL_image: it reads on past the end of a cut-off
        // file, through all a chunk claims (a gigabyte takes it tens of seconds).
        if (png) return std::nullopt;
    }
    SDL_Surface* s = Decode(path, error);
    if (!s) return std::nullopt;
    Texture tex(s->w, s->h);
    // Texture pixels are the bytes R, G, B, A (SDL's ABGR8888 on every byte order SDL
    // names it for), rows bottom-up.
    static_assert(sizeof(Color32) == 4);
    const bool ok = CopyRows(s, SDL_PIXELFORMAT_RGBA32, reinterpret_cast<std::uint32_t*>(tex.mutablePixels().data()),
                             true, error);
    SDL_FreeSurface(s);
    if (!ok) return std::nullopt;
    return tex;
}

bool SdlImageCodec::LoadArgb(const std::string& path, std::vector<std::uint32_t>& out, int& width, int& height,
                             std::string& error) {
    bool png = false;
    if (ReadPng(path, false, out, width, height, png, error)) return true;
    if (png) return false;  // broken, as above
    // Anything else (a JPEG, a file of no known kind) through SDL_image, which says what is wrong.
    SDL_Surface* s = Decode(path, error);
    if (!s) return false;
    width = s->w;
    height = s->h;
    out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const bool ok = CopyRows(s, SDL_PIXELFORMAT_ARGB8888, out.data(), false, error);
    SDL_FreeSurface(s);
    return ok;
}

bool SdlImageCodec::SavePng(const Texture& tex, const std::string& path, std::string& error) {
    if (tex.empty()) {
        error = "empty picture";
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, tex.width(), tex.height(), 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) {
        error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(s);
    for (int y = 0; y < tex.height(); ++y) {
        auto* row = static_cast<unsigned char*>(s->pixels) + static_cast<std::size_t>(tex.height() - 1 - y) * s->pitch;
        for (int x = 0; x < tex.width(); ++x) {
            Color32 c = tex.pixels()[static_cast<std::size_t>(y) * tex.width() + x];
            row[x * 4] = c.r; row[x * 4 + 1] = c.g; row[x * 4 + 2] = c.b; row[x * 4 + 3] = c.a;
        }
    }
    SDL_UnlockSurface(s);
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace zedu
