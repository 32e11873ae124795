#pragma once
// The drawing canvas of the art generators. Shapes are signed distances (negative inside)
// with a bounding box; a fill covers each pixel by its distance to the edge, so every edge
// comes out anti-aliased without supersampling. Coordinates are design units with y down;
// `scale` maps them to pixels, so a scene drawn in a 1000-unit square fits any picture size.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/texture.h"
#include "platform/math.h"

namespace zedu::art {

using V = Vec2;

inline constexpr float kPi = 3.14159265358979f;

float Dot(V a, V b);
float Len(V a);
// Turns p by `radians` (clockwise on the picture, since y runs down).
V Rotate(V p, float radians);
float Radians(float degrees);

// A straight (not premultiplied) colour, components 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
Rgba Hex(std::uint32_t rgb, float a = 1);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Alpha(Rgba c, float a);
// Darker (t < 0, towards black) or lighter (t > 0, towards white).
Rgba Shade(Rgba c, float t);

// A rectangle in design units.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    V Center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    Box Grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};
Box BoxAround(const std::vector<V>& points, float pad = 0);
Box Join(const Box& a, const Box& b);

// A shape: its distance function and a box that holds everything inside it.
struct Shape {
    std::function<float(V)> sdf;
    Box bounds;
    float operator()(V p) const { return sdf(p); }
};

Shape Circle(V c, float r);
// An ellipse turned by `radians`.
Shape Ellipse(V c, float rx, float ry, float radians = 0);
// A rectangle of width w and height h around c, corners rounded by `radius`.
Shape RoundBox(V c, float w, float h, float radius = 0, float radians = 0);
Shape Rect(float x0, float y0, float x1, float y1);
// A line from a to b with round ends, `width` thick.
Shape Capsule(V a, V b, float width);
// A capsule whose thickness runs from wa at a to wb at b (an arm that narrows to the wrist).
Shape Taper(V a, V b, float wa, float wb);
Shape Polygon(std::vector<V> points);
// The part of a circle's rim from angle a0 to a1 (radians, clockwise from +x), `width` thick.
Shape Arc(V c, float r, float a0, float a1, float width);
// A star of `points` points, outer radius `outer`, inner radius `inner`.
Shape Star(V c, float outer, float inner, int points = 5, float radians = 0);
// Everything under the curve y = f(x) from x0 to x1, down to `bottom`.
Shape Below(std::function<float(float)> f, float x0, float x1, float bottom);

Shape Union(const Shape& a, const Shape& b);
Shape Union(std::initializer_list<Shape> shapes);
Shape Subtract(const Shape& a, const Shape& b);
Shape Intersect(const Shape& a, const Shape& b);
// Grows a shape by `by` units (shrinks it when negative).
Shape Grow(const Shape& a, float by);
// The band `width` units wide centred on a shape's edge (a ring from a circle, a frame from a box).
Shape Rim(const Shape& a, float width);
// A shape whose distance is `a` smoothly blended into `b` over `k` units (for soft joins).
Shape SmoothUnion(const Shape& a, const Shape& b, float k);

class Canvas {
public:
    // width x height pixels; design units are pixels / scale, and the top-left corner of
    // the picture is the design point `origin` (to frame a design with a margin).
    Canvas(int width, int height, float scale = 1, V origin = {0, 0});

    int width() const { return w_; }
    int height() const { return h_; }
    float scale() const { return scale_; }
    // The whole picture in design units.
    Box Bounds() const;

    void Fill(const Shape& shape, Rgba color);
    // Paints with a colour worked out per point (gradients, stripes).
    void Fill(const Shape& shape, const std::function<Rgba(V)>& shade);
    // The shape with an outline `line` units wide drawn around it.
    void Outlined(const Shape& shape, Rgba color, Rgba ink, float line);
    // The whole picture, `top` at y0 blending into `bottom` at y1 (smoothly).
    void VerticalGradient(Rgba top, Rgba bottom, float y0 = 0, float y1 = -1);
    // A soft round glow fading out from the centre.
    void Glow(V c, float r, Rgba color);

    Texture ToTexture() const;
    // Writes the picture as a PNG through the engine's image codec; creates the folder.
    bool Save(const std::string& file, std::string& error) const;

private:
    void Over(int x, int y, Rgba c, float cover);
    int w_, h_;
    float scale_;
    V origin_;
    std::vector<Rgba> px_;
};

// Writes the settings file beside a picture (Name.png -> Name.sprite.json) that makes it
// nine-sliced: the borders in pixels, bottom being the picture's lowest rows.
bool SaveBorder(const std::string& pngFile, int left, int bottom, int right, int top, std::string& error);
// Writes the settings file that says a picture is stored at `pixelsPerUnit` pixels to a unit
// (50: half its drawn size), so the game draws it as large as ever.
bool SavePixelsPerUnit(const std::string& pngFile, int pixelsPerUnit, std::string& error);

// A small generator whose sequence is the same on every machine.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 1) {}
    std::uint32_t Next();
    float Uniform(float lo, float hi);

private:
    std::uint32_t s_;
};

}  // namespace zedu::art
