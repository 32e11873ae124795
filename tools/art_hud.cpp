// Generates the in-level HUD's pictures under content/UI/Game/: the result badges (a tick
// and a cross), the result borders drawn round a picked choice card, and the ring of a stage
// progress node, and a disc for the revive countdown. Shapes are signed distance fields with an anti-aliased edge.
//
//   tool_art_hud [content-folder]     (default: the project's content/)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/texture.h"
#include "platform/math.h"
#include "platform/sdl/sdl_image_codec.h"

namespace {

using zedu::Texture;
using V = zedu::Vec2;

float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Len(V a) { return std::sqrt(Dot(a, a)); }

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
Rgba Hex(std::uint32_t v, float a = 1) {
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, a};
}

using Sdf = std::function<float(V)>;
Sdf Circle(V c, float r) {
    return [=](V p) { return Len(p - c) - r; };
}
Sdf Capsule(V a, V b, float r) {
    return [=](V p) {
        V pa = p - a, ba = b - a;
        float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return Len(pa - ba * h) - r;
    };
}
// A rounded rectangle of half size h with corner radius r, centred on c.
Sdf RoundBox(V c, V h, float r) {
    return [=](V p) {
        V q{std::fabs(p.x - c.x) - h.x + r, std::fabs(p.y - c.y) - h.y + r};
        V outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}
Sdf Union(Sdf a, Sdf b) {
    return [=](V p) { return std::min(a(p), b(p)); };
}
// The band of `half` thickness along a shape's edge.
Sdf Ring(Sdf a, float half) {
    return [=](V p) { return std::fabs(a(p)) - half; };
}

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}
    int width() const { return w_; }
    int height() const { return h_; }
    void Fill(const Sdf& shape, Rgba c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float cover = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
                if (cover > 0) Over(x, y, c, cover);
            }
    }
    Texture ToTexture() const {
        Texture t(w_, h_);
        auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const Rgba& c = px_[static_cast<std::size_t>(y) * w_ + x];
                t.SetPixel(x, h_ - 1 - y, {b(c.r), b(c.g), b(c.b), b(c.a)});  // rows go bottom-up
            }
        return t;
    }

private:
    void Over(int x, int y, Rgba c, float cover) {
        Rgba& d = px_[static_cast<std::size_t>(y) * w_ + x];
        float a = c.a * cover;
        float outA = a + d.a * (1 - a);
        if (outA <= 0) return;
        d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
        d.a = outA;
    }
    int w_, h_;
    std::vector<Rgba> px_;
};

// The theme's palette (app/theme.h) and the result colours of the progress nodes.
const Rgba kInk = Hex(0x2B2350);
const Rgba kCream = Hex(0xFFF4D6);
const Rgba kRight = Hex(0x7BCF31);
const Rgba kWrong = Hex(0xD83E30);
const Rgba kWhite = Hex(0xFFFFFF);

// A round badge with an ink rim and a white mark, (y runs down the picture).
Canvas Badge(Rgba face, bool tick) {
    Canvas c(128, 128);
    V mid{64, 64};
    c.Fill(Circle(mid, 60), kInk);
    c.Fill(Circle(mid, 52), face);
    if (tick) {
        Sdf mark = Union(Capsule({38, 66}, {56, 84}, 9), Capsule({56, 84}, {92, 44}, 9));
        c.Fill(mark, kWhite);
    } else {
        Sdf mark = Union(Capsule({43, 43}, {85, 85}, 9), Capsule({85, 43}, {43, 85}, 9));
        c.Fill(mark, kWhite);
    }
    return c;
}

// The frame round a picked card (cards are 300 x 300 with corners of 40).
Canvas Border(Rgba color) {
    Canvas c(320, 320);
    Sdf box = RoundBox({160, 160}, {146, 146}, 44);
    c.Fill(Ring(box, 9), color);
    return c;
}

// The empty socket of a stage node: a cream ring; the node's colour fills its middle.
Canvas NodeRing() {
    Canvas c(64, 64);
    c.Fill(Ring(Circle({32, 32}, 26), 4), kCream);
    return c;
}

// A plain white disc, tinted by the image that shows it (the revive countdown's fill).
Canvas Disc() {
    Canvas c(256, 256);
    c.Fill(Circle({128, 128}, 126), kWhite);
    return c;
}

bool Save(const Canvas& c, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    zedu::SdlImageCodec codec;
    std::string err;
    if (!codec.SavePng(c.ToTexture(), file.string(), err)) {
        std::fprintf(stderr, "art_hud: %s: %s\n", file.string().c_str(), err.c_str());
        return false;
    }
    std::printf("art_hud: wrote %s (%d x %d)\n", file.string().c_str(), c.width(), c.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = argc > 1 ? argv[1] : ZEDU_CONTENT_DIR;
    std::filesystem::path game = content / "UI" / "Game";
    bool ok = true;
    ok &= Save(Badge(kRight, true), game / "ResultRight.png");
    ok &= Save(Badge(kWrong, false), game / "ResultWrong.png");
    ok &= Save(Border(kRight), game / "BorderRight.png");
    ok &= Save(Border(kWrong), game / "BorderWrong.png");
    ok &= Save(NodeRing(), game / "NodeRing.png");
    ok &= Save(Disc(), game / "Disc.png");
    return ok ? 0 : 1;
}
