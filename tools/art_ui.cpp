// Generates the UI pictures under content/UI/: the screens' night-sky background, the logo's
// parts (Zedu, Duzozi, a moon and a star) and the window icon. Shapes are signed distance
// fields with an analytic anti-aliased edge, so the pictures are smooth at any size.
//
//   tool_art_ui [content-folder]     (default: the project's content/)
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

using zedu::Color32;
using zedu::Texture;

constexpr float kPi = 3.14159265358979f;

using V = zedu::Vec2;
float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Len(V a) { return std::sqrt(Dot(a, a)); }
V Rot(V p, float degrees) {  // turns p by -degrees: a shape turned by +degrees
    float r = -degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
Rgba Hex(std::uint32_t v, float a = 1) {
    return {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, a};
}
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Signed distances (negative inside), in pixels; y runs down the picture.
using Sdf = std::function<float(V)>;
Sdf Circle(V c, float r) {
    return [=](V p) { return Len(p - c) - r; };
}
Sdf Ellipse(V c, float rx, float ry, float degrees = 0) {
    return [=](V p) {
        V q = Rot(p - c, degrees);
        float k = Len({q.x / rx, q.y / ry});
        return (k - 1) * std::min(rx, ry);
    };
}
Sdf Capsule(V a, V b, float r) {
    return [=](V p) {
        V pa = p - a, ba = b - a;
        float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return Len(pa - ba * h) - r;
    };
}
// An arc of radius ra and half-thickness rb around c, opening `aperture` degrees each side
// of the direction `degrees` (0 = down: a smile).
Sdf Arc(V c, float ra, float rb, float aperture, float degrees = 0) {
    return [=](V p) {
        V q = Rot(p - c, degrees);
        q.y = -q.y;
        q = {std::fabs(q.x), -q.y};
        V sc{std::sin(aperture * kPi / 180), std::cos(aperture * kPi / 180)};
        float d = (sc.y * q.x > sc.x * q.y) ? Len(q - sc * ra) : std::fabs(Len(q) - ra);
        return d - rb;
    };
}
// Five-pointed star of outer radius r; `inner` is the inner radius as a share of r.
Sdf Star(V c, float r, float inner, float degrees = 0) {
    return [=](V p) {
        V q = Rot(p - c, degrees);
        q.y = -q.y;  // point up
        const float an = kPi / 5;
        float bn = std::fmod(std::atan2(q.x, q.y) + 2 * kPi, 2 * an) - an;
        float len = Len(q);
        V pp{len * std::cos(bn), len * std::fabs(std::sin(bn))};
        V a{r, 0};
        V b{inner * r * std::cos(an), inner * r * std::sin(an)};
        V pa = pp - a, ba = b - a;
        float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        float d = Len(pa - ba * h);
        float side = ba.x * pa.y - ba.y * pa.x;
        return side > 0 ? -d : d;
    };
}
Sdf Union(Sdf a, Sdf b) {
    return [=](V p) { return std::min(a(p), b(p)); };
}
Sdf Subtract(Sdf a, Sdf b) {
    return [=](V p) { return std::max(a(p), -b(p)); };
}
Sdf Grow(Sdf a, float by) {
    return [=](V p) { return a(p) - by; };
}

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}
    int width() const { return w_; }
    int height() const { return h_; }

    // Paints colour `c` where the shape is, with a one-pixel soft edge.
    void Fill(const Sdf& shape, Rgba c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float d = shape({x + 0.5f, y + 0.5f});
                float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (cover > 0) Over(x, y, c, cover);
            }
    }
    // A shape with an ink outline of `line` pixels around it.
    void Outlined(const Sdf& shape, Rgba c, Rgba ink, float line) {
        Fill(Grow(shape, line), ink);
        Fill(shape, c);
    }
    void Gradient(Rgba top, Rgba bottom) {
        for (int y = 0; y < h_; ++y) {
            float t = (y + 0.5f) / h_;
            Rgba c = Mix(top, bottom, t * t * (3 - 2 * t));
            for (int x = 0; x < w_; ++x) px_[static_cast<std::size_t>(y) * w_ + x] = c;
        }
    }
    // A soft round glow: colour fading out from the centre.
    void Glow(V c, float r, Rgba color) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float d = Len(V{x + 0.5f, y + 0.5f} - c) / r;
                if (d < 1) Over(x, y, color, (1 - d) * (1 - d));
            }
    }
    Texture ToTexture() const {
        Texture t(w_, h_);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const Rgba& c = px_[static_cast<std::size_t>(y) * w_ + x];
                auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
                // Colours are kept straight (not premultiplied); rows go bottom-up in a Texture.
                t.SetPixel(x, h_ - 1 - y, {b(c.r), b(c.g), b(c.b), b(c.a)});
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

// Palette of the game's theme (app/theme.h), plus the characters' own colours.
const Rgba kInk = Hex(0x2B2350);
const Rgba kCream = Hex(0xFFF4D6);
const Rgba kSun = Hex(0xFFC94A);
const Rgba kCoral = Hex(0xFF6F61);
const Rgba kMint = Hex(0x43C59E);
const Rgba kWhite = Hex(0xFFFFFF);

// A small generator whose sequence is the same on every machine.
struct Lcg {
    std::uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0f;
    }
};

void Eye(Canvas& c, V at, float r, float lookX) {
    c.Outlined(Ellipse(at, r * 0.82f, r), kWhite, kInk, 6);
    c.Fill(Circle(at + V{lookX * r * 0.3f, r * 0.18f}, r * 0.52f), kInk);
    c.Fill(Circle(at + V{lookX * r * 0.3f - r * 0.2f, -r * 0.05f}, r * 0.17f), kWhite);
}

// Zedu: a round sunny fellow with two round ears and a cheeky grin.
Canvas Zedu() {
    Canvas c(360, 360);
    const Rgba body = Hex(0xFFB03B), belly = Hex(0xFFE3A3);
    Sdf ears = Union(Circle({92, 92}, 46), Circle({268, 92}, 46));
    Sdf feet = Union(Ellipse({122, 318}, 44, 24), Ellipse({238, 318}, 44, 24));
    Sdf head = Circle({180, 190}, 132);
    c.Fill(Grow(Union(Union(ears, feet), head), 10), kInk);
    c.Fill(feet, body);
    c.Fill(ears, body);
    c.Fill(Union(Circle({92, 92}, 22), Circle({268, 92}, 22)), Hex(0xFF8E5E));
    c.Fill(head, body);
    c.Fill(Ellipse({180, 248}, 78, 62), belly);
    Eye(c, {132, 170}, 30, 0.6f);
    Eye(c, {226, 170}, 30, 0.6f);
    Rgba cheek = kCoral;
    cheek.a = 0.55f;
    c.Fill(Ellipse({96, 220}, 22, 14), cheek);
    c.Fill(Ellipse({264, 220}, 22, 14), cheek);
    c.Fill(Arc({180, 214}, 34, 5, 62), kInk);  // the grin
    return c;
}

// Duzozi: a tall, gentle friend with a leaf sprout on top.
Canvas Duzozi() {
    Canvas c(360, 360);
    const Rgba body = kMint, belly = Hex(0xBFF0DC), leaf = Hex(0x8BD35A);
    Sdf stem = Capsule({180, 84}, {186, 44}, 6);
    Sdf leafL = Ellipse({150, 40}, 34, 16, -25);
    Sdf leafR = Ellipse({214, 34}, 34, 16, 25);
    Sdf feet = Union(Ellipse({130, 322}, 40, 22), Ellipse({230, 322}, 40, 22));
    Sdf head = Ellipse({180, 200}, 126, 124);
    c.Fill(Grow(Union(Union(Union(stem, leafL), Union(leafR, feet)), head), 10), kInk);
    c.Fill(stem, Hex(0x5FAE3E));
    c.Fill(leafL, leaf);
    c.Fill(leafR, leaf);
    c.Fill(feet, body);
    c.Fill(head, body);
    c.Fill(Ellipse({180, 258}, 72, 56), belly);
    Eye(c, {136, 182}, 28, -0.5f);
    Eye(c, {224, 182}, 28, -0.5f);
    Rgba cheek = Hex(0xFFA8C0, 0.7f);  // pink: coral turns muddy on mint
    c.Fill(Ellipse({100, 230}, 20, 13), cheek);
    c.Fill(Ellipse({260, 230}, 20, 13), cheek);
    // An open smile with a tongue.
    Sdf mouth = Subtract(Circle({180, 222}, 30), Ellipse({180, 200}, 40, 22));
    c.Fill(mouth, kInk);
    c.Fill([=](V p) { return std::max(mouth(p), Circle({180, 252}, 16)(p)); }, kCoral);
    return c;
}

Canvas StarPicture() {
    Canvas c(128, 128);
    c.Glow({64, 64}, 62, Hex(0xFFE9A8, 0.55f));
    c.Outlined(Star({64, 66}, 50, 0.48f), kSun, Hex(0xD9961E), 5);
    c.Fill(Star({58, 58}, 16, 0.5f), Hex(0xFFF1C2, 0.8f));
    return c;
}

Canvas Moon() {
    Canvas c(256, 256);
    c.Glow({128, 128}, 126, Hex(0xFFF4D6, 0.22f));
    Sdf moon = Subtract(Circle({128, 128}, 84), Circle({168, 100}, 70));
    c.Fill(moon, kCream);
    c.Fill([=](V p) { return std::max(moon(p), Circle({92, 160}, 14)(p)); }, Hex(0xEBDDB8));
    c.Fill([=](V p) { return std::max(moon(p), Circle({76, 112}, 9)(p)); }, Hex(0xEBDDB8));
    return c;
}

// The background shared by every screen: a night sky with stars and two soft hills.
Canvas Background() {
    Canvas c(540, 960);
    c.Gradient(Hex(0x1E1842), Hex(0x3A2E6E));
    Lcg rng{20240611u};
    for (int i = 0; i < 70; ++i) {
        V p{rng.Next() * 540, rng.Next() * 720};
        float r = 0.8f + rng.Next() * 1.8f;
        float a = 0.35f + rng.Next() * 0.5f;
        c.Fill(Circle(p, r), Hex(0xFFF4D6, a));
    }
    for (int i = 0; i < 6; ++i) {
        V p{30 + rng.Next() * 480, 40 + rng.Next() * 560};
        c.Glow(p, 16, Hex(0xFFE9A8, 0.5f));
        c.Fill(Star(p, 7, 0.4f), Hex(0xFFF4D6, 0.9f));
    }
    c.Fill(Ellipse({120, 1010}, 380, 190), Hex(0x2F2660));
    c.Fill(Ellipse({470, 1040}, 360, 200), Hex(0x271F52));
    return c;
}

Canvas Icon() {
    Canvas c(128, 128);
    c.Fill([](V p) {
        V q{std::fabs(p.x - 64) - 40, std::fabs(p.y - 64) - 40};
        V m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        return Len(m) + std::min(std::max(q.x, q.y), 0.0f) - 22;
    }, kInk);
    c.Fill(Union(Circle({36, 40}, 15), Circle({92, 40}, 15)), Hex(0xFFB03B));  // Zedu's ears
    c.Fill(Union(Circle({36, 40}, 7), Circle({92, 40}, 7)), Hex(0xFF8E5E));
    c.Fill(Circle({64, 70}, 38), Hex(0xFFB03B));
    c.Fill(Circle({50, 64}, 8), kInk);
    c.Fill(Circle({78, 64}, 8), kInk);
    c.Fill(Arc({64, 80}, 12, 3, 60), kInk);
    return c;
}

bool Save(const Canvas& c, const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    zedu::SdlImageCodec codec;
    std::string err;
    if (!codec.SavePng(c.ToTexture(), file.string(), err)) {
        std::fprintf(stderr, "art_ui: %s: %s\n", file.string().c_str(), err.c_str());
        return false;
    }
    std::printf("art_ui: wrote %s (%d x %d)\n", file.string().c_str(), c.width(), c.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = argc > 1 ? argv[1] : ZEDU_CONTENT_DIR;
    std::filesystem::path ui = content / "UI";
    bool ok = true;
    ok &= Save(Background(), ui / "Background.png");
    ok &= Save(Zedu(), ui / "Logo" / "Zedu.png");
    ok &= Save(Duzozi(), ui / "Logo" / "Duzozi.png");
    ok &= Save(StarPicture(), ui / "Logo" / "Star.png");
    ok &= Save(Moon(), ui / "Logo" / "Moon.png");
    ok &= Save(Icon(), ui / "Icon.png");
    return ok ? 0 : 1;
}
