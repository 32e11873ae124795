// Paints the ten puzzle pictures: flat, friendly scenes with Zedu and Duzozi, landscapes and
// animals. Every shape is a signed distance, so edges come out smooth without supersampling.
// Scenes are drawn in a 1000 x 1000 design space and scaled to the picture size.
//
//   tool_art_puzzle [output folder]     (default: content/Puzzle/Pictures)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/texture.h"
#include "platform/math.h"
#include "platform/sdl/sdl_image_codec.h"

using zedu::Color32;
using zedu::SdlImageCodec;
using zedu::Texture;

namespace {

constexpr float kPi = 3.14159265358979f;

using V = zedu::Vec2;
float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Len(V a) { return std::sqrt(Dot(a, a)); }
V Rotate(V p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

struct Col {
    float r = 1, g = 1, b = 1, a = 1;
};
Col Hex(std::uint32_t rgb, float a = 1) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
Col Mix(Col a, Col b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Col Alpha(Col c, float a) { return {c.r, c.g, c.b, a}; }

// Small deterministic generator, so the pictures come out the same on every machine.
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 1) {}
    std::uint32_t Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    float Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() % 1000003) / 1000003.f; }
};

using Sdf = std::function<float(V)>;

// Design space: 1000 x 1000, y down. Pixels are mapped back into it.
class Canvas {
public:
    explicit Canvas(int size) : size_(size), scale_(size / 1000.f), px_(static_cast<std::size_t>(size) * size) {}

    int size() const { return size_; }

    // Paints `color` where sdf < 0, within the box [x0, x1] x [y0, y1] (design units).
    void Fill(float x0, float y0, float x1, float y1, const Sdf& sdf, const std::function<Col(V)>& shade) {
        int ix0 = std::max(0, static_cast<int>(std::floor(x0 * scale_)) - 2);
        int iy0 = std::max(0, static_cast<int>(std::floor(y0 * scale_)) - 2);
        int ix1 = std::min(size_ - 1, static_cast<int>(std::ceil(x1 * scale_)) + 2);
        int iy1 = std::min(size_ - 1, static_cast<int>(std::ceil(y1 * scale_)) + 2);
        for (int y = iy0; y <= iy1; ++y)
            for (int x = ix0; x <= ix1; ++x) {
                V p{(x + 0.5f) / scale_, (y + 0.5f) / scale_};
                float d = sdf(p) * scale_;
                float cover = std::clamp(0.5f - d, 0.f, 1.f);
                if (cover <= 0) continue;
                Col c = shade(p);
                Blend(x, y, c, cover * c.a);
            }
    }
    void Fill(float x0, float y0, float x1, float y1, const Sdf& sdf, Col c) {
        Fill(x0, y0, x1, y1, sdf, [c](V) { return c; });
    }

    // Whole picture, top colour to bottom colour between y0 and y1.
    void VerticalGradient(float y0, float y1, Col top, Col bottom) {
        Fill(0, 0, 1000, 1000, [](V) { return -10.f; },
             [=](V p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f)); });
    }

    Texture ToTexture() const {
        Texture tex(size_, size_);
        for (int y = 0; y < size_; ++y)
            for (int x = 0; x < size_; ++x) {
                const Col& c = px_[static_cast<std::size_t>(y) * size_ + x];
                auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
                tex.SetPixel(x, size_ - 1 - y, Color32{b(c.r), b(c.g), b(c.b), 255});  // textures run bottom-up
            }
        return tex;
    }

private:
    void Blend(int x, int y, Col c, float a) {
        Col& d = px_[static_cast<std::size_t>(y) * size_ + x];
        d.r += (c.r - d.r) * a;
        d.g += (c.g - d.g) * a;
        d.b += (c.b - d.b) * a;
    }

    int size_;
    float scale_;
    std::vector<Col> px_;
};

// ---- shapes -------------------------------------------------------------------------------

float SdCircle(V p, V c, float r) { return Len(p - c) - r; }

float SdEllipse(V p, V c, float rx, float ry, float angle = 0) {
    V q = Rotate(p - c, -angle);
    float k0 = Len({q.x / rx, q.y / ry});
    float k1 = Len({q.x / (rx * rx), q.y / (ry * ry)});
    if (k1 < 1e-6f) return -std::min(rx, ry);
    return k0 * (k0 - 1) / k1;
}

float SdBox(V p, V c, float hw, float hh, float radius = 0, float angle = 0) {
    V q = Rotate(p - c, -angle);
    V d{std::fabs(q.x) - hw + radius, std::fabs(q.y) - hh + radius};
    V o{std::max(d.x, 0.f), std::max(d.y, 0.f)};
    return Len(o) + std::min(std::max(d.x, d.y), 0.f) - radius;
}

float SdSegment(V p, V a, V b, float r) {
    V pa = p - a, ba = b - a;
    float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f), 0.f, 1.f);
    return Len(pa - ba * h) - r;
}

float SdPolygon(V p, const std::vector<V>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float s = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        V e = v[j] - v[i], w = p - v[i];
        V b = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-6f), 0.f, 1.f);
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
}

// Arc of a circle from angle a0 to a1 (radians, y down so positive turns clockwise on screen).
float SdArc(V p, V c, float r, float a0, float a1, float halfWidth) {
    V q = p - c;
    float ang = std::atan2(q.y, q.x);
    auto norm = [](float a) {
        while (a < 0) a += 2 * kPi;
        while (a >= 2 * kPi) a -= 2 * kPi;
        return a;
    };
    float span = norm(a1 - a0), at = norm(ang - a0);
    if (at <= span) return std::fabs(Len(q) - r) - halfWidth;
    V e0 = c + V{std::cos(a0), std::sin(a0)} * r, e1 = c + V{std::cos(a1), std::sin(a1)} * r;
    return std::min(Len(p - e0), Len(p - e1)) - halfWidth;
}

struct Box {
    float x0, y0, x1, y1;
};
Box Around(const std::vector<V>& v, float pad = 2) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (V q : v) {
        b.x0 = std::min(b.x0, q.x); b.y0 = std::min(b.y0, q.y);
        b.x1 = std::max(b.x1, q.x); b.y1 = std::max(b.y1, q.y);
    }
    return {b.x0 - pad, b.y0 - pad, b.x1 + pad, b.y1 + pad};
}

// ---- drawing helpers ----------------------------------------------------------------------

void Circle(Canvas& cv, V c, float r, Col col) {
    cv.Fill(c.x - r, c.y - r, c.x + r, c.y + r, [=](V p) { return SdCircle(p, c, r); }, col);
}
void Ring(Canvas& cv, V c, float r, float width, Col col) {
    cv.Fill(c.x - r - width, c.y - r - width, c.x + r + width, c.y + r + width,
            [=](V p) { return std::fabs(SdCircle(p, c, r)) - width * 0.5f; }, col);
}
void Ellipse(Canvas& cv, V c, float rx, float ry, Col col, float angle = 0) {
    float m = std::max(rx, ry);
    cv.Fill(c.x - m, c.y - m, c.x + m, c.y + m, [=](V p) { return SdEllipse(p, c, rx, ry, angle); }, col);
}
void RoundBox(Canvas& cv, V c, float w, float h, float radius, Col col, float angle = 0) {
    float m = std::max(w, h) * 0.75f;
    cv.Fill(c.x - m, c.y - m, c.x + m, c.y + m, [=](V p) { return SdBox(p, c, w * 0.5f, h * 0.5f, radius, angle); }, col);
}
void Rectangle(Canvas& cv, float x0, float y0, float x1, float y1, Col col) {
    RoundBox(cv, {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, x1 - x0, y1 - y0, 0, col);
}
void Line(Canvas& cv, V a, V b, float width, Col col) {
    float r = width * 0.5f;
    cv.Fill(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
            [=](V p) { return SdSegment(p, a, b, r); }, col);
}
void Polygon(Canvas& cv, const std::vector<V>& v, Col col) {
    Box b = Around(v);
    cv.Fill(b.x0, b.y0, b.x1, b.y1, [v](V p) { return SdPolygon(p, v); }, col);
}
void Arc(Canvas& cv, V c, float r, float a0, float a1, float width, Col col) {
    float m = r + width;
    cv.Fill(c.x - m, c.y - m, c.x + m, c.y + m, [=](V p) { return SdArc(p, c, r, a0, a1, width * 0.5f); }, col);
}
// Everything below the curve y = f(x), shaded by `shade`.
void Ground(Canvas& cv, const std::function<float(float)>& f, const std::function<Col(V)>& shade) {
    float top = 1000;
    for (int x = 0; x <= 1000; x += 5) top = std::min(top, f(static_cast<float>(x)));
    cv.Fill(0, top - 4, 1000, 1000,
            [f](V p) {
                float fx = f(p.x);
                float slope = (f(p.x + 0.5f) - f(p.x - 0.5f));
                return (fx - p.y) / std::sqrt(1 + slope * slope);
            },
            shade);
}
void Ground(Canvas& cv, const std::function<float(float)>& f, Col col) { Ground(cv, f, [col](V) { return col; }); }

std::vector<V> Star(V c, float outer, float inner, int points, float angle = -kPi / 2) {
    std::vector<V> v;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2) ? inner : outer;
        float a = angle + i * kPi / points;
        v.push_back(c + V{std::cos(a), std::sin(a)} * r);
    }
    return v;
}

void Cloud(Canvas& cv, V c, float s, Col col = Hex(0xFFFFFF)) {
    cv.Fill(c.x - 130 * s, c.y - 90 * s, c.x + 130 * s, c.y + 50 * s,
            [=](V p) {
                float d = SdBox(p, c + V{0, 18 * s}, 110 * s, 28 * s, 28 * s);
                d = std::min(d, SdCircle(p, c + V{-50 * s, 0}, 42 * s));
                d = std::min(d, SdCircle(p, c + V{10 * s, -25 * s}, 58 * s));
                d = std::min(d, SdCircle(p, c + V{65 * s, 5 * s}, 38 * s));
                return d;
            },
            col);
}

void Sun(Canvas& cv, V c, float r, Col core, Col glow, int rays) {
    for (int i = 3; i >= 1; --i) Circle(cv, c, r * (1 + 0.28f * i), Alpha(glow, 0.18f));
    for (int i = 0; i < rays; ++i) {
        float a = i * 2 * kPi / rays;
        V d{std::cos(a), std::sin(a)};
        Line(cv, c + d * (r * 1.25f), c + d * (r * 1.6f), r * 0.16f, Alpha(core, 0.9f));
    }
    Circle(cv, c, r, core);
}

// A round-crowned tree standing on `base`.
void Tree(Canvas& cv, V base, float s, Col leaves, Col leavesDark, Col trunk = Hex(0x8B5A2B)) {
    RoundBox(cv, base + V{0, -55 * s}, 26 * s, 120 * s, 10 * s, trunk);
    Circle(cv, base + V{-38 * s, -140 * s}, 55 * s, leavesDark);
    Circle(cv, base + V{40 * s, -135 * s}, 52 * s, leavesDark);
    Circle(cv, base + V{0, -180 * s}, 70 * s, leaves);
    Circle(cv, base + V{-45 * s, -150 * s}, 45 * s, leaves);
    Circle(cv, base + V{46 * s, -148 * s}, 42 * s, leaves);
    Circle(cv, base + V{-18 * s, -205 * s}, 22 * s, Alpha(Hex(0xFFFFFF), 0.18f));
}

void Pine(Canvas& cv, V base, float s, Col col, Col snow = Col{0, 0, 0, 0}) {
    Rectangle(cv, base.x - 9 * s, base.y - 30 * s, base.x + 9 * s, base.y, Hex(0x6B4226));
    for (int i = 0; i < 3; ++i) {
        float y = base.y - 25 * s - i * 45 * s;
        float w = (80 - i * 18) * s;
        std::vector<V> tri{{base.x - w, y}, {base.x + w, y}, {base.x, y - 90 * s}};
        Polygon(cv, tri, col);
        if (snow.a > 0) {
            std::vector<V> cap{{base.x - w * 0.35f, y - 58 * s}, {base.x + w * 0.35f, y - 58 * s}, {base.x, y - 90 * s}};
            Polygon(cv, cap, snow);
        }
    }
}

void Flower(Canvas& cv, V c, float s, Col petal, Col middle = Hex(0xFFD166)) {
    Line(cv, c, c + V{0, 45 * s}, 5 * s, Hex(0x3A7D44));
    for (int i = 0; i < 5; ++i) {
        float a = i * 2 * kPi / 5;
        Ellipse(cv, c + V{std::cos(a), std::sin(a)} * (11 * s), 10 * s, 6 * s, petal, a);
    }
    Circle(cv, c, 7 * s, middle);
}

void Eye(Canvas& cv, V c, float s, float lookX = 0) {
    Ellipse(cv, c, 9 * s, 11 * s, Hex(0xFFFFFF));
    Circle(cv, c + V{lookX * s + 1.5f * s, 1.5f * s}, 5.5f * s, Hex(0x1B1B2F));
    Circle(cv, c + V{lookX * s + 3 * s, -1.5f * s}, 1.8f * s, Hex(0xFFFFFF));
}

// Zedu: the boy in the red shirt with a spiky tuft. `feet` is where he stands; `s` 1 is
// about 300 units tall. wave: -1 left arm up, 1 right arm up, 0 none.
void Zedu(Canvas& cv, V feet, float s, int wave = 0, Col shirt = Hex(0xE63946)) {
    const Col skin = Hex(0xF5C9A0), skinShade = Hex(0xE4AE82), hair = Hex(0x4A2C1D);
    const Col pants = Hex(0x1D3557), shoe = Hex(0x2B2B2B);
    V hip = feet + V{0, -95 * s};
    // legs and shoes
    RoundBox(cv, hip + V{-22 * s, 45 * s}, 30 * s, 95 * s, 12 * s, pants);
    RoundBox(cv, hip + V{22 * s, 45 * s}, 30 * s, 95 * s, 12 * s, pants);
    Ellipse(cv, feet + V{-26 * s, -6 * s}, 26 * s, 12 * s, shoe);
    Ellipse(cv, feet + V{26 * s, -6 * s}, 26 * s, 12 * s, shoe);
    // arms
    V shL = hip + V{-48 * s, -95 * s}, shR = hip + V{48 * s, -95 * s};
    V handL = wave < 0 ? shL + V{-45 * s, -80 * s} : shL + V{-18 * s, 80 * s};
    V handR = wave > 0 ? shR + V{45 * s, -80 * s} : shR + V{18 * s, 80 * s};
    Line(cv, shL, handL, 24 * s, shirt);
    Line(cv, shR, handR, 24 * s, shirt);
    Circle(cv, handL, 14 * s, skin);
    Circle(cv, handR, 14 * s, skin);
    // body
    RoundBox(cv, hip + V{0, -55 * s}, 104 * s, 120 * s, 34 * s, shirt);
    Circle(cv, hip + V{0, -60 * s}, 16 * s, Hex(0xFFFFFF, 0.9f));  // the star on his shirt
    Polygon(cv, Star(hip + V{0, -60 * s}, 13 * s, 5.5f * s, 5), Hex(0xFFD166));
    // head
    V head = hip + V{0, -178 * s};
    Circle(cv, head + V{-62 * s, 6 * s}, 14 * s, skinShade);  // ears
    Circle(cv, head + V{62 * s, 6 * s}, 14 * s, skinShade);
    Circle(cv, head, 64 * s, skin);
    cv.Fill(head.x - 70 * s, head.y - 100 * s, head.x + 70 * s, head.y, [=](V p) {
        float cap = std::max(SdCircle(p, head, 66 * s), p.y - (head.y - 22 * s));
        float tuft = SdPolygon(p, {head + V{-20 * s, -58 * s}, head + V{0, -98 * s}, head + V{8 * s, -60 * s},
                                   head + V{30 * s, -92 * s}, head + V{34 * s, -52 * s}});
        return std::min(cap, tuft);
    }, hair);
    Eye(cv, head + V{-22 * s, 4 * s}, s);
    Eye(cv, head + V{22 * s, 4 * s}, s);
    Circle(cv, head + V{-38 * s, 26 * s}, 9 * s, Hex(0xF28B82, 0.7f));  // cheeks
    Circle(cv, head + V{38 * s, 26 * s}, 9 * s, Hex(0xF28B82, 0.7f));
    Arc(cv, head + V{0, 18 * s}, 20 * s, 0.25f * kPi, 0.75f * kPi, 5 * s, Hex(0x7A2E2E));
}

// Duzozi: the girl with two buns and the yellow dress.
void Duzozi(Canvas& cv, V feet, float s, int wave = 0, Col dress = Hex(0xFFB703)) {
    const Col skin = Hex(0x9C6644), skinShade = Hex(0x7F5539), hair = Hex(0x1B1B2F);
    const Col leg = Hex(0x7F5539), shoe = Hex(0xD62839);
    V hip = feet + V{0, -90 * s};
    RoundBox(cv, hip + V{-18 * s, 45 * s}, 20 * s, 90 * s, 9 * s, leg);
    RoundBox(cv, hip + V{18 * s, 45 * s}, 20 * s, 90 * s, 9 * s, leg);
    Ellipse(cv, feet + V{-22 * s, -6 * s}, 22 * s, 11 * s, shoe);
    Ellipse(cv, feet + V{22 * s, -6 * s}, 22 * s, 11 * s, shoe);
    V shL = hip + V{-36 * s, -95 * s}, shR = hip + V{36 * s, -95 * s};
    V handL = wave < 0 ? shL + V{-45 * s, -78 * s} : shL + V{-22 * s, 75 * s};
    V handR = wave > 0 ? shR + V{45 * s, -78 * s} : shR + V{22 * s, 75 * s};
    Line(cv, shL, handL, 18 * s, skin);
    Line(cv, shR, handR, 18 * s, skin);
    Circle(cv, handL, 12 * s, skin);
    Circle(cv, handR, 12 * s, skin);
    // dress: a rounded trapezoid with a white collar
    cv.Fill(hip.x - 90 * s, hip.y - 130 * s, hip.x + 90 * s, hip.y + 30 * s, [=](V p) {
        return SdPolygon(p, {hip + V{-34 * s, -118 * s}, hip + V{34 * s, -118 * s}, hip + V{72 * s, 18 * s},
                             hip + V{-72 * s, 18 * s}}) - 8 * s;
    }, dress);
    Ellipse(cv, hip + V{0, -116 * s}, 30 * s, 12 * s, Hex(0xFFFFFF));
    for (int i = -1; i <= 1; ++i) Circle(cv, hip + V{i * 30.f * s, -10 * s}, 7 * s, Hex(0xFFFFFF, 0.85f));
    V head = hip + V{0, -178 * s};
    Circle(cv, head + V{-52 * s, -52 * s}, 28 * s, hair);  // buns
    Circle(cv, head + V{52 * s, -52 * s}, 28 * s, hair);
    Circle(cv, head + V{-52 * s, -52 * s}, 10 * s, Hex(0xFF6B9A));
    Circle(cv, head + V{52 * s, -52 * s}, 10 * s, Hex(0xFF6B9A));
    Circle(cv, head + V{-58 * s, 8 * s}, 12 * s, skinShade);
    Circle(cv, head + V{58 * s, 8 * s}, 12 * s, skinShade);
    Circle(cv, head, 60 * s, skin);
    cv.Fill(head.x - 66 * s, head.y - 66 * s, head.x + 66 * s, head.y, [=](V p) {
        float cap = std::max(SdCircle(p, head, 62 * s), p.y - (head.y - 18 * s));
        float fringe = SdEllipse(p, head + V{-18 * s, -22 * s}, 38 * s, 18 * s, 0.35f);
        return std::min(cap, fringe);
    }, hair);
    Eye(cv, head + V{-21 * s, 6 * s}, s * 0.95f);
    Eye(cv, head + V{21 * s, 6 * s}, s * 0.95f);
    Circle(cv, head + V{-36 * s, 28 * s}, 8 * s, Hex(0xF28B82, 0.6f));
    Circle(cv, head + V{36 * s, 28 * s}, 8 * s, Hex(0xF28B82, 0.6f));
    Arc(cv, head + V{0, 20 * s}, 16 * s, 0.2f * kPi, 0.8f * kPi, 5 * s, Hex(0x5C1F1F));
}

// ---- the ten scenes -----------------------------------------------------------------------

// 1. Zedu and Duzozi wave from a summer meadow.
void SceneMeadow(Canvas& cv) {
    cv.VerticalGradient(0, 650, Hex(0x8ED1FC), Hex(0xE0F4FF));
    Sun(cv, {800, 170}, 75, Hex(0xFFD166), Hex(0xFFE8A3), 12);
    Cloud(cv, {230, 160}, 1.0f);
    Cloud(cv, {560, 260}, 0.7f);
    Ground(cv, [](float x) { return 600 + 40 * std::sin(x * 0.006f + 1.0f); }, Hex(0x9ACD5A));
    Ground(cv, [](float x) { return 690 + 35 * std::sin(x * 0.009f + 2.5f); }, Hex(0x6FB447));
    Tree(cv, {130, 660}, 1.1f, Hex(0x4CAF50), Hex(0x388E3C));
    Tree(cv, {900, 640}, 0.8f, Hex(0x66BB6A), Hex(0x43A047));
    Ground(cv, [](float x) { return 800 + 20 * std::sin(x * 0.012f); }, Hex(0x58A13B));
    Rng rng(1);
    const Col petals[] = {Hex(0xFF6B9A), Hex(0xFFFFFF), Hex(0xC77DFF), Hex(0xFF9F1C)};
    for (int i = 0; i < 26; ++i) {
        V c{rng.Uniform(20, 980), rng.Uniform(770, 960)};
        if (c.x > 300 && c.x < 700 && c.y < 900) continue;
        Flower(cv, c, rng.Uniform(0.8f, 1.3f), petals[i % 4]);
    }
    Ellipse(cv, {390, 905}, 90, 16, Hex(0x000000, 0.15f));
    Ellipse(cv, {620, 905}, 80, 15, Hex(0x000000, 0.15f));
    Zedu(cv, {390, 900}, 1.35f, -1);
    Duzozi(cv, {620, 900}, 1.25f, 1);
    // a butterfly between them
    Ellipse(cv, {505, 420}, 22, 14, Hex(0xFF9F1C), -0.5f);
    Ellipse(cv, {528, 420}, 22, 14, Hex(0xFF9F1C), 0.5f);
    Line(cv, {516, 408}, {516, 436}, 6, Hex(0x3D2C2E));
}

// 2. A clear night over a mountain lake.
void SceneNightLake(Canvas& cv) {
    cv.VerticalGradient(0, 600, Hex(0x0B1D51), Hex(0x3E3B92));
    Rng rng(2);
    for (int i = 0; i < 90; ++i) {
        V c{rng.Uniform(0, 1000), rng.Uniform(0, 520)};
        float r = rng.Uniform(1.2f, 3.2f);
        Circle(cv, c, r, Hex(0xFFFFFF, rng.Uniform(0.5f, 1)));
    }
    for (int i = 0; i < 4; ++i) Polygon(cv, Star({rng.Uniform(80, 920), rng.Uniform(40, 400)}, 12, 4, 4), Hex(0xFFF3B0));
    // crescent moon
    cv.Fill(640, 60, 860, 280, [](V p) { return std::max(SdCircle(p, {750, 170}, 90), -SdCircle(p, {790, 140}, 80)); },
            Hex(0xFFF3B0));
    Circle(cv, {750, 170}, 140, Hex(0xFFF3B0, 0.06f));
    Polygon(cv, {{-20, 600}, {180, 320}, {300, 450}, {450, 260}, {640, 600}}, Hex(0x2B2D6E));
    Polygon(cv, {{380, 600}, {620, 340}, {760, 470}, {860, 380}, {1040, 600}}, Hex(0x232561));
    Polygon(cv, {{450, 260}, {410, 316}, {440, 306}, {462, 330}, {492, 300}}, Hex(0xE8ECFF));
    Polygon(cv, {{620, 340}, {585, 380}, {615, 372}, {640, 392}, {655, 376}}, Hex(0xE8ECFF));
    // the lake mirrors the sky
    Rectangle(cv, 0, 600, 1000, 1000, Hex(0x1B2A6B));
    cv.Fill(0, 600, 1000, 1000, [](V p) { return p.y < 600 ? 1.f : -1.f; },
            [](V p) { return Mix(Hex(0x3E3B92, 0.6f), Hex(0x0B1D51, 0.0f), std::clamp((p.y - 600) / 400, 0.f, 1.f)); });
    Ellipse(cv, {750, 700}, 70, 10, Hex(0xFFF3B0, 0.5f));
    Ellipse(cv, {750, 735}, 50, 6, Hex(0xFFF3B0, 0.35f));
    Ellipse(cv, {750, 762}, 30, 4, Hex(0xFFF3B0, 0.25f));
    for (int i = 0; i < 9; ++i) {
        float x = rng.Uniform(30, 850), y = 650 + i * 36.f;
        Line(cv, {x, y}, {x + rng.Uniform(40, 120), y}, 3, Hex(0x8E9BFF, 0.35f));
    }
    // pine shore
    Ground(cv, [](float x) { return 900 + 20 * std::sin(x * 0.01f); }, Hex(0x101544));
    for (int i = 0; i < 11; ++i)
        Pine(cv, {20 + i * 96.f, 925 + (i % 2) * 18.f}, 0.5f + 0.12f * (i % 3), Hex(0x141A52));
    // fireflies
    for (int i = 0; i < 14; ++i) {
        V c{rng.Uniform(50, 950), rng.Uniform(700, 960)};
        Circle(cv, c, 9, Hex(0xFFF59D, 0.25f));
        Circle(cv, c, 3.5f, Hex(0xFFF59D));
    }
    // Zedu's paper boat
    Polygon(cv, {{300, 760}, {420, 760}, {395, 790}, {325, 790}}, Hex(0xF1F1F1));
    Polygon(cv, {{360, 700}, {360, 760}, {405, 760}}, Hex(0xFFFFFF));
    Line(cv, {360, 700}, {360, 760}, 4, Hex(0xC9C9C9));
}

void Fish(Canvas& cv, V c, float s, Col body, Col fin, bool left) {
    float dir = left ? -1.f : 1.f;
    Polygon(cv, {c + V{-dir * 48 * s, 0}, c + V{-dir * 82 * s, -30 * s}, c + V{-dir * 82 * s, 30 * s}}, fin);
    Ellipse(cv, c, 58 * s, 34 * s, body);
    Polygon(cv, {c + V{-dir * 10 * s, -30 * s}, c + V{dir * 14 * s, -52 * s}, c + V{dir * 22 * s, -28 * s}}, fin);
    Line(cv, c + V{-dir * 5 * s, -26 * s}, c + V{-dir * 5 * s, 26 * s}, 8 * s, Hex(0xFFFFFF, 0.6f));
    Circle(cv, c + V{dir * 30 * s, -6 * s}, 9 * s, Hex(0xFFFFFF));
    Circle(cv, c + V{dir * 32 * s, -6 * s}, 5 * s, Hex(0x1B1B2F));
}

// 3. Under the sea: fish, a turtle, coral and bubbles.
void SceneUnderSea(Canvas& cv) {
    cv.VerticalGradient(0, 1000, Hex(0x48CAE4), Hex(0x023E8A));
    for (int i = 0; i < 5; ++i) {
        float x = 120 + i * 200.f;
        Polygon(cv, {{x, 0}, {x + 70, 0}, {x + 10 + i * 20.f, 700}, {x - 80 + i * 10.f, 700}}, Hex(0xFFFFFF, 0.07f));
    }
    Ground(cv, [](float x) { return 860 + 25 * std::sin(x * 0.008f + 0.5f); }, Hex(0xF2CC8F));
    Ground(cv, [](float x) { return 905 + 15 * std::sin(x * 0.015f); }, Hex(0xE9B872));
    // seaweed
    for (int i = 0; i < 6; ++i) {
        float x = 60 + i * 170.f;
        for (int k = 0; k < 10; ++k) {
            V a{x + 18 * std::sin(k * 0.9f + i), 880 - k * 32.f};
            V b{x + 18 * std::sin((k + 1) * 0.9f + i), 880 - (k + 1) * 32.f};
            Line(cv, a, b, 20 - k * 1.2f, i % 2 ? Hex(0x2A9D8F) : Hex(0x52B788));
        }
    }
    // coral
    auto coral = [&](V base, Col col) {
        Line(cv, base, base + V{0, -120}, 22, col);
        Line(cv, base + V{0, -50}, base + V{-45, -100}, 18, col);
        Line(cv, base + V{0, -70}, base + V{40, -130}, 18, col);
        Line(cv, base + V{-45, -100}, base + V{-55, -150}, 14, col);
        Circle(cv, base + V{-55, -150}, 10, col);
        Circle(cv, base + V{40, -130}, 11, col);
        Circle(cv, base + V{0, -120}, 13, col);
    };
    coral({240, 890}, Hex(0xFF6B6B));
    coral({770, 880}, Hex(0xFF9F1C));
    Polygon(cv, Star({560, 915}, 42, 18, 5, -1.2f), Hex(0xF25C54));
    Circle(cv, {560, 915}, 6, Hex(0xFFD6A5));
    // turtle
    V t{520, 330};
    Ellipse(cv, t + V{-85, 40}, 40, 16, Hex(0x7CB518), 0.6f);
    Ellipse(cv, t + V{85, 40}, 40, 16, Hex(0x7CB518), -0.6f);
    Ellipse(cv, t + V{-80, -40}, 48, 18, Hex(0x7CB518), -0.5f);
    Ellipse(cv, t + V{80, -40}, 48, 18, Hex(0x7CB518), 0.5f);
    Circle(cv, t + V{0, -105}, 38, Hex(0x8AC926));
    Eye(cv, t + V{-13, -110}, 0.8f);
    Eye(cv, t + V{13, -110}, 0.8f);
    Arc(cv, t + V{0, -98}, 12, 0.2f * kPi, 0.8f * kPi, 4, Hex(0x2D4A14));
    Ellipse(cv, t, 100, 80, Hex(0x6A994E));
    for (V o : {V{0, 0}, V{-48, -25}, V{48, -25}, V{-48, 28}, V{48, 28}, V{0, -50}, V{0, 50}})
        Polygon(cv, Star(t + o, 20, 17, 3, 0), Hex(0x386641));
    Fish(cv, {200, 200}, 1.0f, Hex(0xFFB703), Hex(0xFB8500), false);
    Fish(cv, {820, 540}, 1.2f, Hex(0xF15BB5), Hex(0x9B5DE5), true);
    Fish(cv, {260, 620}, 0.8f, Hex(0x00F5D4), Hex(0x00BBF9), false);
    Fish(cv, {800, 180}, 0.7f, Hex(0xFEE440), Hex(0xF15BB5), true);
    Rng rng(3);
    for (int i = 0; i < 22; ++i) {
        V c{rng.Uniform(40, 960), rng.Uniform(40, 780)};
        float r = rng.Uniform(6, 18);
        Ring(cv, c, r, 3, Hex(0xFFFFFF, 0.6f));
        Circle(cv, c + V{-r * 0.35f, -r * 0.35f}, r * 0.22f, Hex(0xFFFFFF, 0.7f));
    }
}

// 4. A fox in the autumn forest.
void SceneFoxForest(Canvas& cv) {
    cv.VerticalGradient(0, 700, Hex(0xFFE5B4), Hex(0xFFC49B));
    Sun(cv, {500, 260}, 110, Hex(0xFFF1C1), Hex(0xFFF1C1), 0);
    Ground(cv, [](float x) { return 560 + 50 * std::sin(x * 0.005f); }, Hex(0xE9A66B));
    Tree(cv, {90, 640}, 1.2f, Hex(0xF4A261), Hex(0xE76F51));
    Tree(cv, {300, 600}, 0.8f, Hex(0xE9C46A), Hex(0xF4A261));
    Tree(cv, {700, 610}, 0.9f, Hex(0xE76F51), Hex(0xC8553D));
    Tree(cv, {920, 650}, 1.3f, Hex(0xF4A261), Hex(0xD9822B));
    Ground(cv, [](float x) { return 700 + 25 * std::sin(x * 0.01f + 1); },
           [](V p) { return Mix(Hex(0xC9733D), Hex(0x9C4F2A), std::clamp((p.y - 680) / 320, 0.f, 1.f)); });
    // mushrooms
    for (V m : {V{170, 860}, V{215, 880}, V{840, 870}}) {
        RoundBox(cv, m + V{0, -18}, 18, 40, 7, Hex(0xFFF3E0));
        cv.Fill(m.x - 40, m.y - 70, m.x + 40, m.y - 25,
                [m](V p) { return std::max(SdEllipse(p, m + V{0, -36}, 36, 28), p.y - (m.y - 34)); }, Hex(0xD62828));
        Circle(cv, m + V{-12, -50}, 5, Hex(0xFFFFFF));
        Circle(cv, m + V{10, -56}, 4, Hex(0xFFFFFF));
    }
    // the fox, sitting
    V f{520, 820};
    const Col fur = Hex(0xF77F00), white = Hex(0xFFF8F0), dark = Hex(0x3D2C2E);
    cv.Fill(f.x + 20, f.y - 160, f.x + 260, f.y + 40, [f](V p) {
        return SdEllipse(p, f + V{140, -40}, 120, 42, -0.55f);
    }, fur);
    const V tailTip = f + V{140, -40} + Rotate({120, 0}, -0.55f);
    cv.Fill(tailTip.x - 70, tailTip.y - 70, tailTip.x + 70, tailTip.y + 70, [f, tailTip](V p) {
        return std::max(SdEllipse(p, f + V{140, -40}, 120, 42, -0.55f), SdCircle(p, tailTip, 58));
    }, white);
    Ellipse(cv, f + V{0, -80}, 95, 110, fur);
    Ellipse(cv, f + V{0, -60}, 55, 80, white);
    Ellipse(cv, f + V{-50, 10}, 35, 18, dark);
    Ellipse(cv, f + V{50, 10}, 35, 18, dark);
    V h = f + V{0, -225};
    Polygon(cv, {h + V{-80, -20}, h + V{-62, -115}, h + V{-15, -55}}, fur);
    Polygon(cv, {h + V{80, -20}, h + V{62, -115}, h + V{15, -55}}, fur);
    Polygon(cv, {h + V{-66, -35}, h + V{-60, -92}, h + V{-30, -55}}, dark);
    Polygon(cv, {h + V{66, -35}, h + V{60, -92}, h + V{30, -55}}, dark);
    cv.Fill(h.x - 110, h.y - 80, h.x + 110, h.y + 110, [h](V p) {
        return SdPolygon(p, {h + V{-95, -30}, h + V{95, -30}, h + V{0, 95}}) - 12;
    }, fur);
    // white cheeks, with the orange blaze running down to the nose between them
    for (float side : {-1.f, 1.f})
        cv.Fill(h.x - 110, h.y - 40, h.x + 110, h.y + 110, [h, side](V p) {
            return SdPolygon(p, {h + V{side * 97, -22}, h + V{side * 16, 34}, h + V{0, 94}, h + V{side * 30, 70}}) - 5;
        }, white);
    Circle(cv, h + V{0, 92}, 13, dark);
    Eye(cv, h + V{-36, 0}, 1.2f);
    Eye(cv, h + V{36, 0}, 1.2f);
    // falling leaves
    Rng rng(4);
    const Col leaves[] = {Hex(0xE76F51), Hex(0xF4A261), Hex(0xE9C46A), Hex(0xC8553D)};
    for (int i = 0; i < 24; ++i) {
        V c{rng.Uniform(20, 980), rng.Uniform(20, 960)};
        Ellipse(cv, c, 14, 6, leaves[i % 4], rng.Uniform(0, kPi));
    }
}

// 5. Desert sunset with pyramids and cacti (drawn at 1000 x 1000: a size that does not
// split into thirds).
void SceneDesert(Canvas& cv) {
    cv.VerticalGradient(0, 620, Hex(0x5F0F40), Hex(0xFFB4A2));
    Sun(cv, {500, 520}, 150, Hex(0xFFD166), Hex(0xFF9E7A), 0);
    for (int i = 0; i < 4; ++i) Rectangle(cv, 300, 470 + i * 40.f, 700, 478 + i * 40.f + i * 3.f, Hex(0xFFB4A2, 0.55f));
    Polygon(cv, {{120, 620}, {300, 380}, {480, 620}}, Hex(0xC97C5D));
    Polygon(cv, {{300, 380}, {480, 620}, {370, 620}}, Hex(0xA35D43));
    Polygon(cv, {{560, 620}, {690, 450}, {820, 620}}, Hex(0xC97C5D));
    Polygon(cv, {{690, 450}, {820, 620}, {740, 620}}, Hex(0xA35D43));
    Ground(cv, [](float x) { return 610 + 30 * std::sin(x * 0.006f + 2); }, Hex(0xF4A261));
    Ground(cv, [](float x) { return 720 + 45 * std::sin(x * 0.005f - 0.5f); }, Hex(0xE9C46A));
    Ground(cv, [](float x) { return 860 + 30 * std::sin(x * 0.009f + 1.5f); }, Hex(0xE0B15C));
    auto cactus = [&](V base, float s) {
        const Col green = Hex(0x2A9D8F), light = Hex(0x52B788);
        Line(cv, base, base + V{0, -220 * s}, 56 * s, green);
        Line(cv, base + V{0, -90 * s}, base + V{-65 * s, -90 * s}, 36 * s, green);
        Line(cv, base + V{-65 * s, -90 * s}, base + V{-65 * s, -160 * s}, 36 * s, green);
        Line(cv, base + V{0, -130 * s}, base + V{62 * s, -130 * s}, 36 * s, green);
        Line(cv, base + V{62 * s, -130 * s}, base + V{62 * s, -190 * s}, 36 * s, green);
        Line(cv, base + V{-10 * s, -20 * s}, base + V{-10 * s, -205 * s}, 8 * s, light);
        Circle(cv, base + V{0, -252 * s}, 14 * s, Hex(0xFF6B9A));
    };
    cactus({150, 900}, 1.2f);
    cactus({860, 800}, 0.8f);
    // Duzozi rides out to see the sunset
    Ellipse(cv, {520, 935}, 110, 14, Hex(0x9C6B30, 0.35f));
    Duzozi(cv, {520, 930}, 1.05f, 1, Hex(0x00B4D8));
    for (int i = 0; i < 3; ++i) {
        V b{330 + i * 70.f, 230 + (i % 2) * 30.f};
        Arc(cv, b + V{-14, 0}, 14, 1.1f * kPi, 1.9f * kPi, 5, Hex(0x3D1A3A));
        Arc(cv, b + V{14, 0}, 14, 1.1f * kPi, 1.9f * kPi, 5, Hex(0x3D1A3A));
    }
}

void House(Canvas& cv, V base, float w, float h, Col wall, Col roof, bool snow) {
    Rectangle(cv, base.x - w / 2, base.y - h, base.x + w / 2, base.y, wall);
    Polygon(cv, {{base.x - w / 2 - 25, base.y - h + 5}, {base.x + w / 2 + 25, base.y - h + 5}, {base.x, base.y - h - w * 0.55f}}, roof);
    if (snow) {
        std::vector<V> roofShape{{base.x - w / 2 - 25, base.y - h + 5}, {base.x + w / 2 + 25, base.y - h + 5},
                                 {base.x, base.y - h - w * 0.55f}};
        const float line = base.y - h - w * 0.22f;
        cv.Fill(base.x - w, base.y - h - w * 0.6f, base.x + w, base.y - h + 10,
                [roofShape, line](V p) { return std::max(SdPolygon(p, roofShape), p.y - line); }, Hex(0xFFFFFF));
    }
    RoundBox(cv, base + V{-w * 0.22f, -h * 0.55f}, w * 0.24f, w * 0.24f, 4, Hex(0xFFD166));
    RoundBox(cv, base + V{w * 0.22f, -h * 0.55f}, w * 0.24f, w * 0.24f, 4, Hex(0xFFD166));
    RoundBox(cv, base + V{0, -h * 0.2f}, w * 0.22f, h * 0.4f, 6, Hex(0x6D4C41));
}

// 6. Snowy village with a snowman.
void SceneSnowVillage(Canvas& cv) {
    cv.VerticalGradient(0, 700, Hex(0x9BB8E0), Hex(0xE3EEFA));
    Ground(cv, [](float x) { return 520 + 60 * std::sin(x * 0.004f + 0.7f); }, Hex(0xD6E4F5));
    Pine(cv, {80, 560}, 0.8f, Hex(0x2D6A4F), Hex(0xFFFFFF));
    Pine(cv, {930, 540}, 0.9f, Hex(0x2D6A4F), Hex(0xFFFFFF));
    Ground(cv, [](float x) { return 650 + 30 * std::sin(x * 0.007f + 2); }, Hex(0xEFF5FC));
    House(cv, {250, 690}, 170, 130, Hex(0xE07A5F), Hex(0x3D405B), true);
    House(cv, {520, 660}, 140, 110, Hex(0xF2CC8F), Hex(0x81B29A), true);
    House(cv, {780, 700}, 190, 150, Hex(0x81B29A), Hex(0xE07A5F), true);
    Rectangle(cv, 820, 510, 850, 570, Hex(0x3D405B));
    for (int i = 0; i < 3; ++i) Circle(cv, {845.f + i * 14, 480.f - i * 38}, 16.f + i * 6, Hex(0xFFFFFF, 0.7f - i * 0.15f));
    Ground(cv, [](float x) { return 760 + 20 * std::sin(x * 0.01f); }, Hex(0xFFFFFF));
    // snowman
    V s{400, 930};
    Circle(cv, s + V{0, -70}, 80, Hex(0xFAFCFF));
    Circle(cv, s + V{0, -190}, 58, Hex(0xFAFCFF));
    Circle(cv, s + V{0, -285}, 44, Hex(0xFAFCFF));
    Ring(cv, s + V{0, -70}, 80, 3, Hex(0xC5D5EA));
    Ring(cv, s + V{0, -190}, 58, 3, Hex(0xC5D5EA));
    Ring(cv, s + V{0, -285}, 44, 3, Hex(0xC5D5EA));
    RoundBox(cv, s + V{0, -240}, 110, 24, 10, Hex(0xE63946));
    RoundBox(cv, s + V{30, -210}, 24, 60, 8, Hex(0xE63946), -0.2f);
    Rectangle(cv, s.x - 40, s.y - 345, s.x + 40, s.y - 318, Hex(0x22223B));
    Rectangle(cv, s.x - 28, s.y - 400, s.x + 28, s.y - 340, Hex(0x22223B));
    Circle(cv, s + V{-15, -292}, 6, Hex(0x22223B));
    Circle(cv, s + V{15, -292}, 6, Hex(0x22223B));
    Polygon(cv, {s + V{0, -282}, s + V{45, -272}, s + V{0, -268}}, Hex(0xF77F00));
    for (int i = 0; i < 3; ++i) Circle(cv, s + V{0, -205.f + i * 28}, 6, Hex(0x22223B));
    Line(cv, s + V{-55, -195}, s + V{-130, -250}, 8, Hex(0x6D4C41));
    Line(cv, s + V{55, -195}, s + V{125, -240}, 8, Hex(0x6D4C41));
    // Zedu in his winter coat
    Zedu(cv, {650, 950}, 1.0f, 1, Hex(0x457B9D));
    RoundBox(cv, {650, 748}, 100, 22, 11, Hex(0xE63946));
    RoundBox(cv, {672, 778}, 22, 50, 8, Hex(0xE63946), -0.15f);
    Rng rng(6);
    for (int i = 0; i < 80; ++i) Circle(cv, {rng.Uniform(0, 1000), rng.Uniform(0, 980)}, rng.Uniform(2.5f, 7), Hex(0xFFFFFF, 0.9f));
}

// 7. A day at the beach.
void SceneBeach(Canvas& cv) {
    cv.VerticalGradient(0, 480, Hex(0x4CC9F0), Hex(0xCAF0F8));
    Sun(cv, {180, 150}, 70, Hex(0xFFE066), Hex(0xFFF3B0), 10);
    Cloud(cv, {700, 130}, 0.8f);
    Rectangle(cv, 0, 470, 1000, 700, Hex(0x0096C7));
    for (int i = 0; i < 6; ++i) {
        float y = 500 + i * 32.f;
        for (int k = 0; k < 5; ++k) {
            float x = 60 + k * 200.f + (i % 2) * 100;
            Arc(cv, {x, y}, 26, 1.15f * kPi, 1.85f * kPi, 5, Hex(0xFFFFFF, 0.45f));
        }
    }
    // sailboat
    Polygon(cv, {{400, 470}, {560, 470}, {530, 500}, {430, 500}}, Hex(0xE63946));
    Polygon(cv, {{480, 300}, {480, 460}, {570, 460}}, Hex(0xFFFFFF));
    Polygon(cv, {{472, 320}, {472, 460}, {410, 460}}, Hex(0xFFD166));
    Line(cv, {476, 290}, {476, 470}, 6, Hex(0x6D4C41));
    Ground(cv, [](float x) { return 660 + 25 * std::sin(x * 0.006f + 0.4f); }, Hex(0xFFFFFF, 0.8f));
    Ground(cv, [](float x) { return 672 + 25 * std::sin(x * 0.006f + 0.4f); }, Hex(0xF6D7A7));
    // palm tree
    for (int k = 0; k < 12; ++k) {
        V a{880 - 5 * k - 0.9f * k * k, 900 - k * 45.f}, b{880 - 5 * (k + 1) - 0.9f * (k + 1) * (k + 1), 900 - (k + 1) * 45.f};
        Line(cv, a, b, 40 - k * 1.5f, k % 2 ? Hex(0xA47148) : Hex(0x8B5E34));
    }
    V crown{692, 360};
    for (int i = 0; i < 7; ++i) {
        float a = -kPi + i * kPi / 6 + 0.1f;
        V tip = crown + V{std::cos(a), std::sin(a) * 0.7f + 0.35f} * 170;
        cv.Fill(std::min(crown.x, tip.x) - 40, std::min(crown.y, tip.y) - 40, std::max(crown.x, tip.x) + 40,
                std::max(crown.y, tip.y) + 40, [=](V p) {
                    V mid = (crown + tip) * 0.5f;
                    V d = tip - crown;
                    return SdEllipse(p, mid, Len(d) * 0.5f, 24, std::atan2(d.y, d.x));
                },
                i % 2 ? Hex(0x2D6A4F) : Hex(0x40916C));
    }
    Circle(cv, crown + V{-14, 16}, 18, Hex(0x6F4518));
    Circle(cv, crown + V{16, 20}, 18, Hex(0x6F4518));
    // umbrella and towel
    Line(cv, {300, 900}, {330, 640}, 8, Hex(0xEDEDED));
    cv.Fill(160, 560, 500, 700, [](V p) {
        return std::max(SdEllipse(p, {330, 660}, 165, 90, 0.1f), p.y - 660 - (p.x - 330) * 0.1f);
    }, [](V p) {
        int band = static_cast<int>((std::atan2(p.y - 660, p.x - 330) + kPi) / (kPi / 6));
        return band % 2 ? Hex(0xFFFFFF) : Hex(0xF94144);
    });
    RoundBox(cv, {250, 900}, 230, 80, 8, Hex(0x577590), -0.05f);
    for (int i = 0; i < 4; ++i) Rectangle(cv, 145 + i * 60.f, 862, 165 + i * 60.f, 940, Hex(0xF9C74F));
    // beach ball
    cv.Fill(490, 820, 610, 940, [](V p) { return SdCircle(p, {550, 880}, 55); }, [](V p) {
        int seg = static_cast<int>((std::atan2(p.y - 880, p.x - 550) + kPi) / (kPi / 3));
        const Col c[] = {Hex(0xF94144), Hex(0xFFFFFF), Hex(0x277DA1), Hex(0xFFFFFF), Hex(0xF9C74F), Hex(0xFFFFFF)};
        return c[seg % 6];
    });
    Circle(cv, {550, 880}, 12, Hex(0xFFFFFF));
    // crab
    V c{800, 930};
    Line(cv, c + V{-40, -10}, c + V{-75, -50}, 8, Hex(0xE85D04));
    Line(cv, c + V{40, -10}, c + V{75, -50}, 8, Hex(0xE85D04));
    Circle(cv, c + V{-78, -58}, 16, Hex(0xE85D04));
    Circle(cv, c + V{78, -58}, 16, Hex(0xE85D04));
    Ellipse(cv, c, 52, 32, Hex(0xF48C06));
    Line(cv, c + V{-15, -25}, c + V{-18, -48}, 5, Hex(0xE85D04));
    Line(cv, c + V{15, -25}, c + V{18, -48}, 5, Hex(0xE85D04));
    Eye(cv, c + V{-18, -52}, 0.8f);
    Eye(cv, c + V{18, -52}, 0.8f);
}

// 8. The city at dusk, Zedu and Duzozi letting balloons go from a rooftop.
void SceneCityDusk(Canvas& cv) {
    cv.VerticalGradient(0, 800, Hex(0x3A0CA3), Hex(0xF72585));
    Circle(cv, {780, 160}, 60, Hex(0xFFE5EC));
    Rng rng(8);
    for (int i = 0; i < 40; ++i) Circle(cv, {rng.Uniform(0, 1000), rng.Uniform(0, 380)}, rng.Uniform(1, 2.5f), Hex(0xFFFFFF, 0.8f));
    auto skyline = [&](float baseY, Col body, Col window, int count, std::uint32_t seed) {
        Rng r(seed);
        float x = -20;
        for (int i = 0; i < count && x < 1000; ++i) {
            float w = r.Uniform(90, 170), h = r.Uniform(200, 480);
            Rectangle(cv, x, baseY - h, x + w - 8, baseY, body);
            if (i % 3 == 1) Line(cv, {x + w / 2 - 4, baseY - h}, {x + w / 2 - 4, baseY - h - 60}, 5, body);
            for (float wy = baseY - h + 25; wy < baseY - 30; wy += 42)
                for (float wx = x + 16; wx < x + w - 30; wx += 30)
                    if (r.Next() % 3 != 0) Rectangle(cv, wx, wy, wx + 14, wy + 22, window);
            x += w;
        }
    };
    skyline(800, Hex(0x560BAD), Hex(0xB5179E, 0.8f), 9, 81);
    skyline(880, Hex(0x3F0071), Hex(0xFFD166), 9, 82);
    // rooftop
    Rectangle(cv, 0, 880, 1000, 1000, Hex(0x240046));
    Rectangle(cv, 0, 870, 1000, 890, Hex(0x7209B7));
    for (int i = 0; i < 11; ++i) Rectangle(cv, i * 100.f + 10, 800, i * 100.f + 18, 880, Hex(0x7209B7));
    Rectangle(cv, 0, 800, 1000, 812, Hex(0x7209B7));
    Zedu(cv, {380, 990}, 0.95f, 1, Hex(0x06D6A0));
    Duzozi(cv, {600, 990}, 0.9f, -1);
    // balloons
    const Col balloon[] = {Hex(0xFFD166), Hex(0x06D6A0), Hex(0xEF476F), Hex(0x118AB2), Hex(0xFFFFFF)};
    V handZ{380 + 45 * 0.95f + 48 * 0.95f, 990 - 95 * 0.95f - 95 * 0.95f - 80 * 0.95f};
    V handD{600 - 36 * 0.9f - 45 * 0.9f, 990 - 90 * 0.9f - 95 * 0.9f - 78 * 0.9f};
    V ends[] = {{430, 330}, {530, 280}, {620, 360}, {470, 430}, {560, 450}};
    for (int i = 0; i < 5; ++i) {
        V hand = i < 3 ? handZ : handD;
        Line(cv, hand, ends[i] + V{0, 55}, 2.5f, Hex(0xFFFFFF, 0.8f));
    }
    for (int i = 0; i < 5; ++i) {
        Ellipse(cv, ends[i], 44, 55, balloon[i]);
        Ellipse(cv, ends[i] + V{-14, -20}, 9, 15, Hex(0xFFFFFF, 0.5f), 0.4f);
        Polygon(cv, {ends[i] + V{-8, 60}, ends[i] + V{8, 60}, ends[i] + V{0, 50}}, balloon[i]);
    }
}

// 9. A farm with a red barn, a windmill, sheep and a cow.
void SceneFarm(Canvas& cv) {
    cv.VerticalGradient(0, 600, Hex(0x90E0EF), Hex(0xE9F9FF));
    Cloud(cv, {180, 140}, 0.8f);
    Cloud(cv, {820, 90}, 0.6f);
    Ground(cv, [](float x) { return 520 + 40 * std::sin(x * 0.005f); }, Hex(0xA7C957));
    // fields in stripes
    for (int i = 0; i < 6; ++i) {
        float y = 560 + i * 24.f;
        Ground(cv, [y](float x) { return y + 10 * std::sin(x * 0.006f + 1); }, i % 2 ? Hex(0x8AB444) : Hex(0x9CC551));
    }
    // windmill
    V w{160, 600};
    Polygon(cv, {w + V{-40, 0}, w + V{40, 0}, w + V{22, -230}, w + V{-22, -230}}, Hex(0xFFFFFF));
    Polygon(cv, {w + V{-30, -230}, w + V{30, -230}, w + V{0, -268}}, Hex(0xBC4749));
    for (int i = 0; i < 4; ++i) {
        float a = 0.4f + i * kPi / 2;
        V d{std::cos(a), std::sin(a)};
        V c = w + V{0, -230} + d * 80;
        RoundBox(cv, c, 150, 34, 6, Hex(0xF2E8CF), a);
    }
    Circle(cv, w + V{0, -230}, 14, Hex(0x6A4C93));
    // barn
    V b{600, 700};
    Rectangle(cv, b.x - 170, b.y - 200, b.x + 170, b.y, Hex(0xBC4749));
    Polygon(cv, {b + V{-195, -195}, b + V{195, -195}, b + V{120, -300}, b + V{-120, -300}}, Hex(0x6A040F));
    Rectangle(cv, b.x - 70, b.y - 140, b.x + 70, b.y, Hex(0xF2E8CF));
    Rectangle(cv, b.x - 58, b.y - 128, b.x + 58, b.y, Hex(0x9D0208));
    Line(cv, b + V{-58, -128}, b + V{58, 0}, 10, Hex(0xF2E8CF));
    Line(cv, b + V{58, -128}, b + V{-58, 0}, 10, Hex(0xF2E8CF));
    Circle(cv, b + V{0, -235}, 32, Hex(0xF2E8CF));
    Circle(cv, b + V{0, -235}, 24, Hex(0xFFD166));
    // fence
    Ground(cv, [](float x) { return 790 + 12 * std::sin(x * 0.01f); }, Hex(0x6A994E));
    for (int i = 0; i < 14; ++i) RoundBox(cv, {20 + i * 75.f, 770}, 16, 90, 4, Hex(0xDDA15E));
    Rectangle(cv, 0, 745, 1000, 757, Hex(0xDDA15E));
    Rectangle(cv, 0, 782, 1000, 794, Hex(0xDDA15E));
    auto sheep = [&](V c, float s) {
        Line(cv, c + V{-25 * s, 20 * s}, c + V{-25 * s, 55 * s}, 10 * s, Hex(0x333333));
        Line(cv, c + V{25 * s, 20 * s}, c + V{25 * s, 55 * s}, 10 * s, Hex(0x333333));
        cv.Fill(c.x - 80 * s, c.y - 60 * s, c.x + 80 * s, c.y + 50 * s, [=](V p) {
            float d = 1e9f;
            for (int i = 0; i < 7; ++i) {
                float a = i * 2 * kPi / 7;
                d = std::min(d, SdCircle(p, c + V{std::cos(a) * 38 * s, std::sin(a) * 22 * s}, 28 * s));
            }
            return d;
        }, Hex(0xFDFDFD));
        Ellipse(cv, c + V{62 * s, -12 * s}, 22 * s, 28 * s, Hex(0x333333));
        Eye(cv, c + V{68 * s, -18 * s}, 0.6f * s);
    };
    sheep({200, 900}, 1.1f);
    sheep({420, 880}, 0.9f);
    // cow
    V c{760, 890};
    for (float dx : {-55.f, -25.f, 35.f, 65.f}) Line(cv, c + V{dx, 20}, c + V{dx, 75}, 16, Hex(0xFFFFFF));
    Ellipse(cv, c, 100, 58, Hex(0xFFFFFF));
    Ellipse(cv, c + V{-30, -10}, 30, 22, Hex(0x222222), 0.3f);
    Ellipse(cv, c + V{40, 18}, 24, 18, Hex(0x222222), -0.4f);
    Ellipse(cv, c + V{-105, -40}, 46, 40, Hex(0xFFFFFF));
    Ellipse(cv, c + V{-120, -14}, 30, 20, Hex(0xF7B2BD));
    Circle(cv, c + V{-128, -14}, 4, Hex(0x8A4F5A));
    Circle(cv, c + V{-110, -14}, 4, Hex(0x8A4F5A));
    Eye(cv, c + V{-118, -52}, 0.8f);
    Eye(cv, c + V{-92, -52}, 0.8f);
    Polygon(cv, {c + V{-140, -72}, c + V{-130, -100}, c + V{-120, -75}}, Hex(0xE9D8A6));
    Polygon(cv, {c + V{-88, -75}, c + V{-78, -102}, c + V{-68, -72}}, Hex(0xE9D8A6));
    Line(cv, c + V{98, -10}, c + V{125, 40}, 6, Hex(0xFFFFFF));
    Circle(cv, c + V{126, 44}, 9, Hex(0x222222));
}

// 10. Zedu's rocket trip to a ringed planet.
void SceneSpace(Canvas& cv) {
    cv.VerticalGradient(0, 1000, Hex(0x10002B), Hex(0x3C096C));
    Rng rng(10);
    for (int i = 0; i < 140; ++i)
        Circle(cv, {rng.Uniform(0, 1000), rng.Uniform(0, 1000)}, rng.Uniform(1, 3), Hex(0xFFFFFF, rng.Uniform(0.4f, 1)));
    for (int i = 0; i < 6; ++i) Polygon(cv, Star({rng.Uniform(40, 960), rng.Uniform(40, 700)}, 14, 4, 4), Hex(0xFFF3B0));
    // comet
    cv.Fill(80, 80, 420, 260, [](V p) { return SdSegment(p, {120, 110}, {380, 230}, 2 + 0.04f * Len(p - V{120, 110})); },
            [](V p) { return Hex(0xFFFFFF, std::clamp(1 - Len(p - V{380, 230}) / 300, 0.f, 0.8f)); });
    Circle(cv, {385, 232}, 14, Hex(0xFFFFFF));
    // ringed planet
    V pl{720, 300};
    // the ring's far half first, then the planet, then the near half over it
    auto ring = [pl](V p, float side) {
        V q = Rotate(p - pl, 0.3f);
        return std::max(std::fabs(SdEllipse(p, pl, 215, 55, -0.3f)) - 10, side * q.y);
    };
    cv.Fill(pl.x - 240, pl.y - 140, pl.x + 240, pl.y + 140, [ring](V p) { return ring(p, 1); }, Hex(0xFFD6A5));
    cv.Fill(pl.x - 140, pl.y - 140, pl.x + 140, pl.y + 140, [pl](V p) { return SdCircle(p, pl, 130); }, [pl](V p) {
        float band = std::sin((p.y - pl.y) * 0.09f + (p.x - pl.x) * 0.03f);
        return band > 0.3f ? Hex(0xF4845F) : Hex(0xF7B267);
    });
    cv.Fill(pl.x - 140, pl.y - 140, pl.x + 140, pl.y + 140, [pl](V p) {
        return std::max(SdCircle(p, pl, 130), -SdCircle(p, pl + V{-40, -40}, 140));
    }, Hex(0x000000, 0.18f));
    cv.Fill(pl.x - 240, pl.y - 140, pl.x + 240, pl.y + 140, [ring](V p) { return ring(p, -1); }, Hex(0xFFD6A5));
    Circle(cv, {160, 520}, 40, Hex(0x90E0EF));
    Circle(cv, {150, 510}, 12, Hex(0x48CAE4));
    // moon surface
    Ground(cv, [](float x) { return 840 + 30 * std::sin(x * 0.006f + 0.3f); }, Hex(0x9D8189));
    for (V c : {V{150, 920}, V{430, 900}, V{820, 935}, V{620, 960}})
        Ellipse(cv, c, 60, 16, Hex(0x7D6470));
    // rocket
    V r{430, 560};
    float tilt = 0.45f;
    auto at = [&](V local) { return r + Rotate(local, tilt); };
    for (int i = 0; i < 3; ++i)
        Ellipse(cv, at({0, 190.f + i * 45}), 34.f - i * 8, 48.f - i * 10, i == 0 ? Hex(0xFFD166) : Hex(0xF77F00, 0.85f), tilt);
    Polygon(cv, {at({-60, 90}), at({-115, 175}), at({-60, 160})}, Hex(0xE63946));
    Polygon(cv, {at({60, 90}), at({115, 175}), at({60, 160})}, Hex(0xE63946));
    cv.Fill(r.x - 200, r.y - 260, r.x + 200, r.y + 220, [&](V p) {
        V q = Rotate(p - r, -tilt);
        return SdEllipse(q, {0, -10}, 66, 190);
    }, Hex(0xF1FAEE));
    cv.Fill(r.x - 200, r.y - 260, r.x + 200, r.y + 220, [&](V p) {
        V q = Rotate(p - r, -tilt);
        return std::max(SdEllipse(q, {0, -10}, 66, 190), -(q.y + 120));
    }, Hex(0xE63946));
    Circle(cv, at({0, -30}), 46, Hex(0x457B9D));
    Circle(cv, at({0, -30}), 38, Hex(0xA8DADC));
    // Zedu at the window
    V face = at({0, -24});
    Circle(cv, face, 26, Hex(0xF5C9A0));
    cv.Fill(face.x - 30, face.y - 34, face.x + 30, face.y, [face](V p) {
        return std::max(SdCircle(p, face, 27), p.y - (face.y - 8));
    }, Hex(0x4A2C1D));
    Eye(cv, face + V{-9, 2}, 0.45f);
    Eye(cv, face + V{9, 2}, 0.45f);
    Arc(cv, face + V{0, 8}, 9, 0.25f * kPi, 0.75f * kPi, 3, Hex(0x7A2E2E));
    Line(cv, at({0, 90}), at({0, 150}), 8, Hex(0x1D3557));
}

struct Picture {
    const char* file;
    int size;
    void (*paint)(Canvas&);
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "content/Puzzle/Pictures";
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    const Picture pictures[] = {
        {"01.png", 960, SceneMeadow},    {"02.png", 960, SceneNightLake}, {"03.png", 960, SceneUnderSea},
        {"04.png", 960, SceneFoxForest}, {"05.png", 1000, SceneDesert},   {"06.png", 960, SceneSnowVillage},
        {"07.png", 960, SceneBeach},     {"08.png", 960, SceneCityDusk},  {"09.png", 960, SceneFarm},
        {"10.png", 960, SceneSpace},
    };
    SdlImageCodec codec;
    int failed = 0;
    for (const Picture& p : pictures) {
        Canvas canvas(p.size);
        p.paint(canvas);
        std::string error;
        std::string file = (out / p.file).string();
        if (!codec.SavePng(canvas.ToTexture(), file, error)) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), error.c_str());
            ++failed;
            continue;
        }
        std::printf("%s (%d x %d)\n", file.c_str(), p.size, p.size);
    }
    return failed ? 1 : 0;
}
