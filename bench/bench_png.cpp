// Picture loading: the shipped pictures of one place and the props, decoded into the layout
// the renderer draws from (and into a CPU texture), next to libpng reading the same files
// into the same layout on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_image_codec.h"

#include <png.h>

namespace zedu {
namespace {

std::vector<std::string> Files() {
    std::vector<std::string> files;
    const std::string content = ZEDU_CONTENT_DIR;
    for (const char* name : {"Sky", "Far", "Near", "Ground"})
        files.push_back(content + "/Campaign/Places/meadow/" + name + ".png");
    std::vector<std::string> props;
    for (const auto& entry : std::filesystem::directory_iterator(content + "/Campaign/Props"))
        if (entry.path().extension() == ".png") props.push_back(entry.path().string());
    // Directory iteration has no specified order; sorting gives every reader the same sequence of
    // files on each run.
    std::sort(props.begin(), props.end());
    files.insert(files.end(), props.begin(), props.end());
    return files;
}

// Takes the pixel total of a single pass over the files, not of the whole run: 2,500,000 pixels
// show as 2.5.
void Count(benchmark::State& state, const std::vector<std::string>& files, std::size_t pixels) {
    state.counters["pictures"] = static_cast<double>(files.size());
    state.counters["Mpixels"] = static_cast<double>(pixels) / 1e6;
}

void BM_PngLoadForRenderer(benchmark::State& state) {
    const std::vector<std::string> files = Files();
    SdlImageCodec codec;
    std::vector<std::uint32_t> out;
    std::size_t pixels = 0;
    for (auto _ : state) {
        // Starting again from zero on each pass leaves one pass's total for Count, whatever the
        // iteration count.
        pixels = 0;
        for (const std::string& f : files) {
            int w = 0, h = 0;
            std::string error;
            if (!codec.LoadArgb(f, out, w, h, error)) state.SkipWithError(error.c_str());
            pixels += out.size();
            benchmark::DoNotOptimize(out.data());
        }
    }
    Count(state, files, pixels);
}
BENCHMARK(BM_PngLoadForRenderer)->Unit(benchmark::kMillisecond);

void BM_PngLoadTexture(benchmark::State& state) {
    const std::vector<std::string> files = Files();
    SdlImageCodec codec;
    std::size_t pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& f : files) {
            std::string error;
            // The texture lives for one turn of the inner loop, so the time covers releasing it as
            // well as decoding it.
            std::optional<Texture> tex = codec.Load(f, error);
            if (!tex) state.SkipWithError(error.c_str());
            else pixels += tex->pixels().size();
            benchmark::DoNotOptimize(tex);
        }
    }
    Count(state, files, pixels);
}
BENCHMARK(BM_PngLoadTexture)->Unit(benchmark::kMillisecond);

// libpng's own simplified reader, straight into ARGB words (B, G, R, A bytes in memory).
void BM_PngLoadLibpng(benchmark::State& state) {
    const std::vector<std::string> files = Files();
    // Kept outside the loops because resize never gives capacity back: once the largest picture
    // has been read, later ones cause no allocation.
    std::vector<std::uint32_t> out;
    std::size_t pixels = 0;
    for (auto _ : state) {
        pixels = 0;
        for (const std::string& f : files) {
            png_image image{};
            // libpng checks this field before it reads anything, and needs the rest of the
            // structure zeroed, as the initialiser above does.
            image.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_file(&image, f.c_str())) {
                state.SkipWithError(image.message);
                break;
            }
            // Beginning the read fills in the file's own format; replacing it before the finishing
            // call is what asks libpng to convert.
            image.format = PNG_FORMAT_BGRA;
            // One 32-bit word per pixel, with the width widened first so that the product is not
            // computed in 32 bits; 1024 x 1024 gives 1,048,576 words.
            out.resize(static_cast<std::size_t>(image.width) * image.height);
            // A row stride of 0 means tightly packed rows, which matches the buffer's size. No
            // background is needed as alpha is kept, and no colour map as the format is not
            // indexed. This call also releases libpng's read state, so no separate free follows.
            if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) state.SkipWithError(image.message);
            pixels += out.size();
            benchmark::DoNotOptimize(out.data());
        }
    }
    Count(state, files, pixels);
}
BENCHMARK(BM_PngLoadLibpng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zedu
