// Lays pictures out in a grid on one sheet, to look over a set of drawings side by side.
//
//   tool_art_sheet [--roll] OUT.png CELL COLUMNS BACKGROUND(rrggbb) PICTURE...
// Each picture is shrunk (by averaging) to fit a CELL x CELL square, keeping its shape.
// A PICTURE of the form a.png+b.png+c.png is those pictures laid over each other (the
// layers of a background); --roll turns every picture half its width round, so that a
// seam where its left and right edges should meet shows in the middle.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "art/tool_args.h"
#include "platform/sdl/sdl_image_codec.h"

using namespace zedu;

namespace {

// Builds a contact sheet: each PICTURE argument is loaded, its plus-separated layers are blended
// into one texture, and the result is scaled into a grid cell. Blending happens at full size, then
// the optional roll, then scaling, so a seam is shown in the finished stack. The sheet is gathered
// in a float buffer with its top row first, while textures keep their bottom row first, so rows
// are flipped once on reading and once on writing. A picture that fails to load is reported and
// skipped.
std::optional<Texture> LoadStack(SdlImageCodec& codec, const std::string& layers, bool roll, std::string& error) {
    std::optional<Texture> out;
    std::size_t from = 0;
    while (from <= layers.size()) {
        std::size_t plus = layers.find('+', from);
        std::string file = layers.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        // Past the last piece this becomes size + 1, which ends the loop; for "a.png+b.png" it
        // goes 0, 6, 12.
        from = plus == std::string::npos ? layers.size() + 1 : plus + 1;
        auto layer = codec.Load(file, error);
        if (!layer) return std::nullopt;
        // The first layer sets the size of the result; later ones are blended only where they
        // overlap it, lined up from pixel (0, 0).
        if (!out) {
            out = std::move(layer);
            continue;
        }
        const int w = std::min(out->width(), layer->width()), h = std::min(out->height(), layer->height());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color32 s = layer->GetPixel(x, y), d = out->GetPixel(x, y);
                // Source-over with straight alpha: a = 0.5 over da = 0.5 gives oa = 0.75, and a
                // channel of 255 over 0 becomes 127.5 / 0.75 = 170.
                float a = s.a / 255.f, da = d.a / 255.f, oa = a + da * (1 - a);
                auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
                    // Where both pixels are fully clear oa is 0, so the test avoids dividing by
                    // zero.
                    return static_cast<std::uint8_t>(oa > 0 ? (sc * a + dc * da * (1 - a)) / oa + 0.5f : 0);
                };
                out->SetPixel(
                    x, y, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<std::uint8_t>(oa * 255 + 0.5f)});
            }
    }
    if (out && roll) {
        Texture rolled(out->width(), out->height());
        for (int y = 0; y < out->height(); ++y)
            for (int x = 0; x < out->width(); ++x)
                rolled.SetPixel((x + out->width() / 2) % out->width(), y, out->GetPixel(x, y));
        out = std::move(rolled);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    zedu::art::ToolArgs tool("tool_art_sheet", "Lays pictures out in a grid on one sheet.",
                             "[--roll] OUT.png CELL COLUMNS BACKGROUND(rrggbb) PICTURE...", false);
    bool roll = false;
    std::string outFile, background;
    int cell = 0, columns = 0;
    std::vector<std::string> pictures;
    tool.app.add_flag("--roll", roll, "Turns every picture half its width round, to show a seam");
    tool.app.add_option("out", outFile, "The sheet (PNG)")->required();
    tool.app.add_option("cell", cell, "The side of a cell, pixels")->required()->check(CLI::Range(8, 4096));
    tool.app.add_option("columns", columns, "Cells a row")->required()->check(CLI::Range(1, 256));
    tool.app.add_option("background", background, "The sheet's colour, rrggbb")->required();
    tool.app.add_option("pictures", pictures, "The pictures; a.png+b.png lays b over a")->required();
    if (auto status = tool.Parse(argc, argv)) return *status;
    char* end = nullptr;
    const unsigned long bg = std::strtoul(background.c_str(), &end, 16);
    if (background.size() != 6 || *end) return tool.Refuse("BACKGROUND must be six hex digits, rrggbb");
    // Rows round up: 7 pictures in 3 columns give (7 + 2) / 3 = 3.
    const int count = static_cast<int>(pictures.size()), rows = (count + columns - 1) / columns, pad = 8;
    // Every cell brings one gap and one more closes the far edge: 3 columns of 100 make 3 * 108 +
    // 8 = 332 pixels.
    const int width = columns * (cell + pad) + pad, height = rows * (cell + pad) + pad;
    std::vector<float> px(static_cast<std::size_t>(width) * height * 3);
    for (int i = 0; i < width * height; ++i) {
        px[i * 3] = ((bg >> 16) & 255) / 255.f;
        px[i * 3 + 1] = ((bg >> 8) & 255) / 255.f;
        px[i * 3 + 2] = (bg & 255) / 255.f;
    }
    SdlImageCodec codec;
    for (int n = 0; n < count; ++n) {
        std::string error;
        auto tex = LoadStack(codec, pictures[n], roll, error);
        if (!tex) {
            std::fprintf(stderr, "art_sheet: %s: %s\n", pictures[n].c_str(), error.c_str());
            continue;
        }
        const int tw = tex->width(), th = tex->height();
        // The tighter side decides the scale; k goes above 1 for a picture smaller than the cell,
        // which is then enlarged.
        const float k = std::min(static_cast<float>(cell) / tw, static_cast<float>(cell) / th);
        // A very thin picture could truncate to 0 pixels, hence the minimum of 1.
        const int w = std::max(1, static_cast<int>(tw * k)), h = std::max(1, static_cast<int>(th * k));
        const int ox = pad + (n % columns) * (cell + pad) + (cell - w) / 2;
        // Pictures are centred across the cell but stand on its bottom edge, so differing heights
        // share a baseline.
        const int oy = pad + (n / columns) * (cell + pad) + (cell - h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // average the source pixels under this one
                int sx0 = static_cast<int>(x / k), sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) / k));
                // When enlarging, both ends can truncate to the same row; the minimum span keeps
                // one source row to sample.
                int sy0 = static_cast<int>(y / k), sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) / k));
                float r = 0, g = 0, b = 0, a = 0;
                int m = 0;
                for (int sy = sy0; sy < std::min(sy1, th); ++sy)
                    for (int sx = sx0; sx < std::min(sx1, tw); ++sx) {
                        Color32 c = tex->GetPixel(sx, th - 1 - sy);  // textures run bottom-up
                        float ca = c.a / 255.f;
                        // Colour is weighted by alpha, so clear pixels don't tint the average.
                        r += c.r / 255.f * ca;
                        g += c.g / 255.f * ca;
                        b += c.b / 255.f * ca;
                        a += ca;
                        ++m;
                    }
                if (m == 0) continue;
                float* d = &px[(static_cast<std::size_t>(oy + y) * width + ox + x) * 3];
                float ia = a / m;
                // r / m already carries the alpha, so only the background is scaled: half opaque
                // red, half clear over white gives red 0.5 + 0.5 = 1 and green 0 + 0.5.
                d[0] = r / m + d[0] * (1 - ia);
                d[1] = g / m + d[1] * (1 - ia);
                d[2] = b / m + d[2] * (1 - ia);
            }
    }
    Texture sheet(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float* s = &px[(static_cast<std::size_t>(y) * width + x) * 3];
            auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
            sheet.SetPixel(x, height - 1 - y, {byte(s[0]), byte(s[1]), byte(s[2]), 255});
        }
    std::string error;
    if (!codec.SavePng(sheet, outFile, error)) {
        std::fprintf(stderr, "art_sheet: %s: %s\n", outFile.c_str(), error.c_str());
        // Only a failed save returns 1 here; skipped pictures leave the exit status at 0.
        return 1;
    }
    std::printf("art_sheet: wrote %s (%d x %d)\n", outFile.c_str(), width, height);
    return 0;
}
