/*
 * Builds shapes as distance functions paired with bounding boxes, and paints small scenery pieces
 * from them. The scenery functions fill their shapes from back to front, so a later fill covers an
 * earlier one where they overlap. Nothing is kept between calls, and each scenery piece multiplies
 * its offsets and sizes by one scale.
 */
#include "art/level_kit.h"

#include <algorithm>
#include <cmath>

namespace zedu::art::kit {

Shape Path(std::vector<V> points, float width) { return TaperPath(std::move(points), width, width); }

// The distance to the line is the smallest distance to a segment, less the radius at the nearest
// point on it. Two points 100 apart with widths 10 and 2 give, halfway along, t = 0.5, a width of
// 6 and a radius of 3. Fewer than two points leave no segment, so nothing is inside.
Shape TaperPath(std::vector<V> points, float w0, float w1) {
    float m = std::max(w0, w1) * 0.5f;
    Box bounds = BoxAround(points, m);
    // The thickness runs along the whole length, so each segment knows where it starts.
    std::vector<float> at{0};
    for (std::size_t i = 1; i < points.size(); ++i) at.push_back(at.back() + Len(points[i] - points[i - 1]));
    float total = std::max(at.back(), 1e-3f);
    return {[points = std::move(points), at = std::move(at), total, w0, w1](V p) {
                float best = 1e9f;
                for (std::size_t i = 1; i < points.size(); ++i) {
                    V a = points[i - 1], ba = points[i] - a, pa = p - a;
                    // h is where p projects onto the segment, held to 0..1 so that the ends come
                    // out round. The floor of 1e-6 keeps a repeated point from dividing by zero.
                    float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f), 0.f, 1.f);
                    float t = (at[i - 1] + (at[i] - at[i - 1]) * h) / total;
                    float r = (w0 + (w1 - w0) * t) * 0.5f;
                    best = std::min(best, Len(pa - ba * h) - r);
                }
                return best;
            },
            bounds};
}

// Both ends are included, so steps = 4 gives five points. steps must not be 0, as it is the
// divisor.
std::vector<V> ArcPoints(V c, float rx, float ry, float a0, float a1, int steps) {
    std::vector<V> out;
    for (int i = 0; i <= steps; ++i) {
        float a = a0 + (a1 - a0) * i / steps;
        out.push_back(c + V{std::cos(a) * rx, std::sin(a) * ry});
    }
    return out;
}

Shape Nothing() {
    // The box is inside out, so that taking minimum and maximum with another box gives just that
    // other box.
    return {[](V) { return 1e9f; }, Box{1e9f, 1e9f, -1e9f, -1e9f}};
}

Shape Moved(const Shape& s, V d) {
    Box b = s.bounds;
    return {[f = s.sdf, d](V p) { return f(p - d); }, Box{b.x0 + d.x, b.y0 + d.y, b.x1 + d.x, b.y1 + d.y}};
}

void Ink(Canvas& cv, const Shape& s, float line) { cv.Fill(Grow(s, line), kInk); }

void Shine(Canvas& cv, V c, float rx, float ry, float radians, float a) {
    cv.Fill(Ellipse(c, rx, ry, radians), Hex(0xFFFFFF, a));
}

void Cloud(Canvas& cv, V c, float s, Rgba col, Rgba shade) {
    Shape cloud = Union({RoundBox(c + V{0, 22 * s}, 260 * s, 64 * s, 32 * s), Circle(c + V{-62 * s, 4 * s}, 48 * s),
                         Circle(c + V{8 * s, -26 * s}, 66 * s), Circle(c + V{76 * s, 8 * s}, 42 * s)});
    cv.Fill(cloud, shade);
    // The lit part is the overlap with a copy moved up and left, which leaves the shade showing
    // along the lower right edge.
    cv.Fill(Intersect(cloud, Moved(cloud, {-6 * s, -12 * s})), col);
}

void RoundTree(Canvas& cv, V base, float s, Rgba leaves, Rgba dark, Rgba trunk, float line) {
    Shape stem = Union(Taper(base, base + V{0, -170 * s}, 44 * s, 30 * s),
                       Taper(base + V{0, -110 * s}, base + V{34 * s, -150 * s}, 16 * s, 10 * s));
    Shape crown = Union({Circle(base + V{-62 * s, -210 * s}, 70 * s), Circle(base + V{64 * s, -205 * s}, 66 * s),
                         Circle(base + V{0, -270 * s}, 90 * s), Circle(base + V{0, -190 * s}, 60 * s)});
    // Stem and crown are inked as one shape, so no ink line runs between them.
    if (line > 0) Ink(cv, Union(stem, crown), line);
    cv.Fill(stem, trunk);
    cv.Fill(crown, dark);
    cv.Fill(Union({Circle(base + V{-18 * s, -280 * s}, 74 * s), Circle(base + V{-66 * s, -222 * s}, 50 * s)}), leaves);
    cv.Fill(Circle(base + V{-40 * s, -306 * s}, 22 * s), Hex(0xFFFFFF, 0.22f));
}

void Pine(Canvas& cv, V base, float s, Rgba col, Rgba dark, bool snow, float line) {
    Shape trunk = Rect(base.x - 12 * s, base.y - 40 * s, base.x + 12 * s, base.y);
    std::vector<Shape> tiers;
    Shape all = trunk;
    for (int i = 0; i < 3; ++i) {
        float y = base.y - 30 * s - i * 58 * s, w = (92 - i * 22) * s;
        Shape tier = Polygon({{base.x - w, y}, {base.x + w, y}, {base.x, y - 110 * s}});
        tiers.push_back(tier);
        all = Union(all, tier);
    }
    if (line > 0) Ink(cv, all, line);
    cv.Fill(trunk, kWoodDark);
    for (int i = 0; i < 3; ++i) {
        // These must repeat the first loop's numbers, or the dark half and the snow would miss
        // their tier. At s = 1 the half-widths are 92, 70 and 48.
        float y = base.y - 30 * s - i * 58 * s, w = (92 - i * 22) * s;
        cv.Fill(tiers[i], col);
        cv.Fill(Polygon({{base.x + 4 * s, y}, {base.x + w, y}, {base.x, y - 110 * s}}), dark);
        if (snow) {
            Shape cap = Intersect(tiers[i], Below([=](float x) { return y - 64 * s + 7 * s * std::sin(x / (9 * s)); },
                                                  base.x - w, base.x + w, y + 1));
            Shape top = Subtract(tiers[i], cap);
            cv.Fill(top, Hex(0xFFFFFF));
            cv.Fill(Intersect(top, Rect(base.x + 2 * s, y - 120 * s, base.x + w, y)), Hex(0xDCEBFA));
        }
    }
}

void Daisy(Canvas& cv, V c, float s, Rgba petal, Rgba heart) {
    cv.Fill(Capsule(c, c + V{0, 46 * s}, 6 * s), kLeafDark);
    for (int i = 0; i < 7; ++i) {
        float a = i * 2 * kPi / 7;
        cv.Fill(Ellipse(c + V{std::cos(a), std::sin(a)} * (12 * s), 11 * s, 6 * s, a), petal);
    }
    cv.Fill(Circle(c, 7 * s), heart);
}

void Tuft(Canvas& cv, V base, float s, Rgba col) {
    // The blades lean outwards and shorten from the middle: 30 * s high at i = 0, 16 * s at i = 2
    // or -2.
    for (int i = -2; i <= 2; ++i)
        cv.Fill(Taper(base + V{i * 6 * s, 0}, base + V{i * 11 * s, (-30 + std::abs(i) * 7) * s}, 8 * s, 2 * s), col);
}

}  // namespace zedu::art::kit
