// Pictures as the resources read them: the size from the file's header first, the pixels when
// first drawn (a renderer's copy straight from the file, the texture's own). Whatever the
// file, both have pixels for its whole size and agree, and a file that is not a good picture
// is a placeholder with a line that names the file.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_image_codec.h"

namespace {

// A content folder of our own, gone at exit: the input is its one picture. (Kept for the
// whole run, so the exit handler still finds its name.)
const std::string& Folder() {
    static const std::string* folder = [] {
        char name[] = "/tmp/zedu-fuzz-png-XXXXXX";
        if (!mkdtemp(name)) zedu::fuzz::Broken();
        auto* kept = new std::string(name);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Folder(), ec);
        });
        return kept;
    }();
    return *folder;
}

unsigned BigEndian(const std::uint8_t* p) {
    return (unsigned{p[0]} << 24) | (unsigned{p[1]} << 16) | (unsigned{p[2]} << 8) | unsigned{p[3]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // PNG files only, and none whose header asks for more than 4096 x 4096 pixels: a bigger
    // picture is a question of memory, which the fuzzer's limit would report as a finding.
    if (size < 24 || !std::equal(kSignature, kSignature + 8, data)) return 0;
    if (static_cast<unsigned long long>(BigEndian(data + 16)) * BigEndian(data + 20) > 4096ull * 4096ull) return 0;

    fuzz::Store();
    static SdlImageCodec* codec = [] {
        auto* c = new SdlImageCodec();
        ImageCodec::Install(c);
        return c;
    }();
    (void)codec;
    Application::SetContentPath(Folder());
    const std::string file = Resources::FilePath("Fuzz", ".png");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) fuzz::Broken();
    }
    Resources::ClearCache();
    Log::Clear();
    TexturePtr tex = Resources::LoadTexture("Fuzz");
    if (!tex || tex->empty()) fuzz::Broken();
    const int w = tex->width(), h = tex->height();
    const std::size_t want = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // A renderer's own copy first (ARGB words, rows top-down), then the texture's pixels.
    std::vector<std::uint32_t> argb;
    const bool direct = tex->DecodeInto(argb);
    if (direct && argb.size() != want) fuzz::Broken();
    const std::vector<Color32>& px = tex->pixels();  // decoded now, if it was put off
    if (px.size() != want) fuzz::Broken();
    if (direct && !tex->placeholder) {
        // Both ways of reading the file see the same picture.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color32 c = px[static_cast<std::size_t>(h - 1 - y) * w + x];
                const std::uint32_t word = (std::uint32_t{c.a} << 24) | (std::uint32_t{c.r} << 16) |
                                           (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
                if (argb[static_cast<std::size_t>(y) * w + x] != word) fuzz::Broken();
            }
    }
    bool named = false;
    for (const std::string& line : Log::Lines()) named = named || line.find(file) != std::string::npos;
    if (tex->placeholder != named) fuzz::Broken();  // a stand-in without a word, or a word without one
    return 0;
}
