/*
 * Builds shapes as distance functions with bounding boxes and paints them into a buffer of float
 * colours. The combinators capture their operands' functions by value, so a combined shape is a
 * nest of closures that outlives its parts. Fill visits the pixels around a shape's box, turns
 * distance into coverage and passes the colour to Over, which blends it onto what is already
 * there, so the order of drawing matters. ToTexture converts the buffer to bytes for Save, while
 * the settings writers and Rng work independently of the canvas.
 */
#include "art/canvas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "art/png_file.h"
#include "platform/sdl/sdl_image_codec.h"

namespace zedu::art {

float Dot(V a, V b) { return a.x * b.x + a.y * b.y; }
float Len(V a) { return std::sqrt(Dot(a, a)); }
V Rotate(V p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}
float Radians(float degrees) { return degrees * kPi / 180; }

Rgba Hex(std::uint32_t rgb, float a) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
// t is not clamped: 0 gives a, 1 gives b, and values outside that range run past them.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Rgba Alpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
Rgba Shade(Rgba c, float t) {
    // The target keeps the alpha of c, so only the colour moves; t = -0.25 leaves each channel at
    // 75 %.
    Rgba to = t < 0 ? Rgba{0, 0, 0, c.a} : Rgba{1, 1, 1, c.a};
    return Mix(c, to, std::fabs(t));
}

Box BoxAround(const std::vector<V>& points, float pad) {
    // Starts inside out so that the first point sets all four edges; an empty list leaves it
    // inverted.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (V q : points) {
        b.x0 = std::min(b.x0, q.x);
        b.y0 = std::min(b.y0, q.y);
        b.x1 = std::max(b.x1, q.x);
        b.y1 = std::max(b.y1, q.y);
    }
    return b.Grown(pad);
}
Box Join(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// ---- shapes ---------------------------------------------------------------------------

Shape Circle(V c, float r) {
    return {[=](V p) { return Len(p - c) - r; }, Box{c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape Ellipse(V c, float rx, float ry, float radians) {
    // The longer radius bounds the ellipse at any rotation.
    float m = std::max(rx, ry);
    return {[=](V p) {
                V q = Rotate(p - c, -radians);
                float k0 = Len({q.x / rx, q.y / ry});
                float k1 = Len({q.x / (rx * rx), q.y / (ry * ry)});
                // At the centre k0 and k1 are both zero; this returns the depth there instead of
                // dividing 0 by 0.
                if (k1 < 1e-6f) return -std::min(rx, ry);
                // An estimate of the distance, exactly zero on the edge, where k0 is 1. With rx =
                // 20, ry = 10 and a point 30 along x, k0 = 1.5 and k1 = 0.075, which gives 10.
                return k0 * (k0 - 1) / k1;
            },
            Box{c.x - m, c.y - m, c.x + m, c.y + m}};
}

Shape RoundBox(V c, float w, float h, float radius, float radians) {
    float hw = w * 0.5f, hh = h * 0.5f;
    float m = std::sqrt(hw * hw + hh * hh);
    return {[=](V p) {
                V q = Rotate(p - c, -radians);
                // fabs folds the four corners into one, and d is measured from the centre of that
                // corner's circle. For a 20 x 20 box with radius 4, the point (12, 0) gives d =
                // (6, -6), o = (6, 0) and a distance of 6 - 4 = 2.
                V d{std::fabs(q.x) - hw + radius, std::fabs(q.y) - hh + radius};
                V o{std::max(d.x, 0.f), std::max(d.y, 0.f)};
                return Len(o) + std::min(std::max(d.x, d.y), 0.f) - radius;
            },
            Box{c.x - m, c.y - m, c.x + m, c.y + m}};
}

Shape Rect(float x0, float y0, float x1, float y1) {
    return RoundBox({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, x1 - x0, y1 - y0);
}

Shape Capsule(V a, V b, float width) { return Taper(a, b, width, width); }

Shape Taper(V a, V b, float wa, float wb) {
    float ra = wa * 0.5f, rb = wb * 0.5f, m = std::max(ra, rb);
    return {[=](V p) {
                V pa = p - a, ba = b - a;
                // h is the fraction of the way from a to b nearest to p; clamping it makes the
                // round ends. The floor under the divisor covers a == b, where h becomes 0 and the
                // shape is a circle around a.
                float h = std::clamp(Dot(pa, ba) / std::max(Dot(ba, ba), 1e-6f), 0.f, 1.f);
                return Len(pa - ba * h) - (ra + (rb - ra) * h);
            },
            Box{std::min(a.x, b.x) - m, std::min(a.y, b.y) - m, std::max(a.x, b.x) + m, std::max(a.y, b.y) + m}};
}

Shape Polygon(std::vector<V> v) {
    // Taken before the closure moves v away. The list must not be empty, since the closure reads
    // v[0].
    Box bounds = BoxAround(v);
    return {[v = std::move(v)](V p) {
                float d = Dot(p - v[0], p - v[0]);
                float s = 1;
                // j trails i and starts at the last point, so the closing edge is included.
                for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    V e = v[j] - v[i], w = p - v[i];
                    V b = w - e * std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-6f), 0.f, 1.f);
                    d = std::min(d, Dot(b, b));
                    // Each edge that crosses the horizontal line through p on one given side flips
                    // the sign. An odd number of flips means inside and negative, so areas that a
                    // self-crossing outline covers twice count as outside.
                    bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            bounds};
}

Shape Arc(V c, float r, float a0, float a1, float width) {
    float hw = width * 0.5f, m = r + hw;
    return {[=](V p) {
                V q = p - c;
                auto norm = [](float a) {
                    // fmod keeps the sign, so negative angles are lifted into 0..2 pi. An arc from
                    // 3 pi / 2 to pi / 2 thus spans pi and passes through +x.
                    a = std::fmod(a, 2 * kPi);
                    return a < 0 ? a + 2 * kPi : a;
                };
                float span = norm(a1 - a0), at = norm(std::atan2(q.y, q.x) - a0);
                if (at <= span) return std::fabs(Len(q) - r) - hw;
                V e0 = c + V{std::cos(a0), std::sin(a0)} * r, e1 = c + V{std::cos(a1), std::sin(a1)} * r;
                // Beyond the sweep the nearer end point counts, which gives the arc round caps.
                return std::min(Len(p - e0), Len(p - e1)) - hw;
            },
            Box{c.x - m, c.y - m, c.x + m, c.y + m}};
}

Shape Star(V c, float outer, float inner, int points, float radians) {
    std::vector<V> v;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2) ? inner : outer;
        // Subtracting a quarter turn puts the first tip at the top, as y runs down. Five points
        // make ten corners, 36 degrees apart, alternating outer and inner.
        float a = radians - kPi / 2 + i * kPi / points;
        v.push_back(c + V{std::cos(a), std::sin(a)} * r);
    }
    return Polygon(std::move(v));
}

Shape Below(std::function<float(float)> f, float x0, float x1, float bottom) {
    float top = bottom;
    // The smallest y is the curve's highest place. It is sampled every 2 units, and the box adds 4
    // more for peaks between samples.
    for (float x = x0; x <= x1; x += 2) top = std::min(top, f(x));
    return {[f = std::move(f), bottom](V p) {
                float fx = f(p.x);
                float slope = f(p.x + 0.5f) - f(p.x - 0.5f);
                // Dividing the vertical gap by the slope's length approximates the perpendicular
                // distance, so steep parts keep an even soft edge: at slope 0.75 a gap of 5
                // becomes 5 / 1.25 = 4. x0 and x1 play no part here; only the box limits the
                // sides.
                return std::max((fx - p.y) / std::sqrt(1 + slope * slope), p.y - bottom);
            },
            Box{x0, top - 4, x1, bottom}};
}

Shape Union(const Shape& a, const Shape& b) {
    return {[a = a.sdf, b = b.sdf](V p) { return std::min(a(p), b(p)); }, Join(a.bounds, b.bounds)};
}
Shape Union(std::initializer_list<Shape> shapes) {
    Shape out = *shapes.begin();
    for (auto it = shapes.begin() + 1; it != shapes.end(); ++it) out = Union(out, *it);
    return out;
}
Shape Subtract(const Shape& a, const Shape& b) {
    // Negating b turns it inside out. The result never reaches outside a, so the bounds of a are
    // enough.
    return {[a = a.sdf, b = b.sdf](V p) { return std::max(a(p), -b(p)); }, a.bounds};
}
Shape Intersect(const Shape& a, const Shape& b) {
    Box i{std::max(a.bounds.x0, b.bounds.x0), std::max(a.bounds.y0, b.bounds.y0), std::min(a.bounds.x1, b.bounds.x1),
          std::min(a.bounds.y1, b.bounds.y1)};
    return {[a = a.sdf, b = b.sdf](V p) { return std::max(a(p), b(p)); }, i};
}
Shape Grow(const Shape& a, float by) {
    return {[a = a.sdf, by](V p) { return a(p) - by; }, a.bounds.Grown(std::max(by, 0.f))};
}
Shape Rim(const Shape& a, float width) {
    float half = width * 0.5f;
    return {[a = a.sdf, half](V p) { return std::fabs(a(p)) - half; }, a.bounds.Grown(half)};
}
Shape SmoothUnion(const Shape& a, const Shape& b, float k) {
    return {[a = a.sdf, b = b.sdf, k](V p) {
                float da = a(p), db = b(p);
                // h is the share of a. Where the distances differ by k or more this is a plain
                // union; where they are equal the result drops by k / 4, so k = 8 pulls the
                // surface out by 2. k must not be zero.
                float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.f, 1.f);
                return db + (da - db) * h - k * h * (1 - h);
            },
            Join(a.bounds, b.bounds).Grown(k)};
}

// ---- canvas ---------------------------------------------------------------------------

Canvas::Canvas(int width, int height, float scale, V origin)
    : w_(width), h_(height), scale_(scale), origin_(origin), px_(static_cast<std::size_t>(width) * height) {}

Box Canvas::Bounds() const { return {origin_.x, origin_.y, origin_.x + w_ / scale_, origin_.y + h_ / scale_}; }

void Canvas::Fill(const Shape& shape, Rgba color) {
    Fill(shape, [color](V) { return color; });
}

void Canvas::Fill(const Shape& shape, const std::function<Rgba(V)>& shade) {
    const Box& b = shape.bounds;
    // The two extra pixels leave room for the soft edge, and clipping to the picture keeps Over's
    // index in range.
    int ix0 = std::max(0, static_cast<int>(std::floor((b.x0 - origin_.x) * scale_)) - 2);
    int iy0 = std::max(0, static_cast<int>(std::floor((b.y0 - origin_.y) * scale_)) - 2);
    int ix1 = std::min(w_ - 1, static_cast<int>(std::ceil((b.x1 - origin_.x) * scale_)) + 2);
    int iy1 = std::min(h_ - 1, static_cast<int>(std::ceil((b.y1 - origin_.y) * scale_)) + 2);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            V p{(x + 0.5f) / scale_ + origin_.x, (y + 0.5f) / scale_ + origin_.y};
            // Distance in pixels from the pixel's centre: an edge through the centre covers half,
            // and half a pixel inside covers all. At scale 2 a distance of 0.1 gives 0.5 - 0.2 =
            // 0.3.
            float cover = std::clamp(0.5f - shape(p) * scale_, 0.f, 1.f);
            if (cover > 0) Over(x, y, shade(p), cover);
        }
}

void Canvas::Outlined(const Shape& shape, Rgba color, Rgba ink, float line) {
    // The ink goes down first over the whole grown shape, so a translucent colour lets it show
    // through the middle as well.
    Fill(Grow(shape, line), ink);
    Fill(shape, color);
}

void Canvas::VerticalGradient(Rgba top, Rgba bottom, float y0, float y1) {
    Box all = Bounds();
    // The default y1 of -1 lands here and stands for the picture's lower edge.
    if (y1 <= y0) y1 = all.y1;
    // A constant, hugely negative distance gives every pixel full coverage.
    Shape everything{[](V) { return -1e6f; }, all};
    Fill(everything, [=](V p) {
        float t = std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f);
        // Smoothstep flattens both ends of the blend: t = 0.25 becomes 0.15625.
        return Mix(top, bottom, t * t * (3 - 2 * t));
    });
}

void Canvas::Glow(V c, float r, Rgba color) {
    Shape disc = Circle(c, r);
    Fill(disc, [=](V p) {
        // Pixels on the rim can have centres slightly beyond r; the limit holds their alpha at
        // zero. Half-way out, a quarter of the alpha is left.
        float d = std::min(Len(p - c) / r, 1.f);
        return Alpha(color, color.a * (1 - d) * (1 - d));
    });
}

void Canvas::Over(int x, int y, Rgba c, float cover) {
    Rgba& d = px_[static_cast<std::size_t>(y) * w_ + x];
    float a = c.a * cover;
    // Also keeps outA above zero for the divisions below when the pixel itself is still empty.
    if (a <= 0) return;
    float outA = a + d.a * (1 - a);
    // Colours are stored straight, so each is weighted by its alpha and the sum divided by the new
    // alpha.
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

Texture Canvas::ToTexture() const {
    Texture t(w_, h_);
    // Clamped before the cast, as a value outside 0..255 would wrap round in a byte.
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Rgba& c = px_[static_cast<std::size_t>(y) * w_ + x];
            t.SetPixel(x, h_ - 1 - y, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});  // textures run bottom-up
        }
    return t;
}

bool Canvas::Save(const std::string& file, std::string& error) const {
    std::error_code ec;
    std::filesystem::path path(file);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return art::SavePng(ToTexture(), file, error);
}

bool SaveBorder(const std::string& pngFile, int left, int bottom, int right, int top, std::string& error) {
    std::filesystem::path path(pngFile);
    path.replace_extension(".sprite.json");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "{\"border\": {\"left\": " << left << ", \"bottom\": " << bottom << ", \"right\": " << right
        << ", \"top\": " << top << "}}\n";
    // Closing flushes the buffered text, so the test below catches a failed write as well as a
    // failed open.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool SavePixelsPerUnit(const std::string& pngFile, int pixelsPerUnit, std::string& error) {
    std::filesystem::path path(pngFile);
    path.replace_extension(".sprite.json");
    // Truncates the same file that SaveBorder writes, so for one picture the later call's setting
    // is the one kept.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "{\"pixelsPerUnit\": " << pixelsPerUnit << "}\n";
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// ---- random ---------------------------------------------------------------------------

std::uint32_t Rng::Next() {
    // Shifts and XORs of zero stay zero, so the sequence depends on a nonzero state.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}
// The remainder runs from 0 to 1000002, giving steps of about a millionth of the range. Each call
// advances the state, so adding or reordering calls changes all values drawn afterwards.
float Rng::Uniform(float lo, float hi) { return lo + (hi - lo) * (Next() % 1000003) / 1000003.f; }

}  // namespace zedu::art
