/*
 * Paints the scrolling backdrops of the campaign's places, one picture per layer, so that a
 * picture's left and right edges meet. CampaignPlaces pairs a place's name with its painter, and a
 * painter switches on the layer it is given and draws that layer alone onto the canvas. The
 * painters share the wave, band, tiling and ground helpers near the top and otherwise call small
 * prop functions such as Cottage or Crystal. Paint lands on top of earlier paint, so the order of
 * calls is the depth order: ink before fills, props before the hill that buries their feet. Random
 * scatter comes from locally seeded generators, so no layer depends on another having been drawn.
 */
#include "art/places.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "art/level_kit.h"

namespace zedu::art {

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a layer is added. The return after it covers a value cast from outside the enum.
const char* PlaceLayerName(PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            return "Sky";
        case PlaceLayer::Far:
            return "Far";
        case PlaceLayer::Near:
            return "Near";
        case PlaceLayer::Ground:
            return "Ground";
    }
    return "Sky";
}

namespace {

using namespace kit;

// These two drive the wrapping, the wave periods and the bottom edge. Most props sit at plain
// pixel positions instead, so changing the size moves the seam and the waves but leaves the props
// where they are.
constexpr float W = kPlaceWidth, H = kPlaceHeight;
constexpr float kLine = 6;  // the ink line of near things

// A wave that fits a whole number of times across the width, so the layer repeats.
struct Ripple {
    // It has to be a whole number: with 3 cycles the sine is back at its starting value at x = W,
    // while a fraction would leave a step in the line at the seam.
    int cycles;
    float amp;
    // In radians. It slides the wave sideways without touching its period, so two lines with the
    // same cycles can still have their crests in different places.
    float phase;
};
// Sums the sines onto `base`. Since y grows downwards, a positive sum pushes the line lower in the
// picture. The line stays within the sum of the amplitudes: base 1010 with amplitudes 40 and 10
// runs between 960 and 1060. Because each cycle count is whole, Wavy(x) equals Wavy(x + W), so
// props can be stood on it at any of their tiled positions. An empty list gives a flat line.
float Wavy(float x, float base, const std::vector<Ripple>& ripples) {
    float y = base;
    for (const Ripple& r : ripples) y += r.amp * std::sin(x * 2 * kPi * r.cycles / W + r.phase);
    return y;
}
// Everything below a wavy line, down to the bottom of the picture.
Shape Band(float base, std::vector<Ripple> ripples) {
    // The wave list is moved into the closure, so the shape owns its copy and does not depend on
    // the caller's vector. A larger `base` starts lower; two bands with the same ripples and bases
    // 12 apart leave an even rim 12 high, which is how lips, foam and banks are made here.
    return Below([base, ripples = std::move(ripples)](float x) { return Wavy(x, base, ripples); }, 0, W, H);
}
// Draws a thing at x and at its copies one width to each side, so what crosses an edge
// comes back in at the other.
template <typename F>
void Tiled(float x, F&& draw) {
    // Runs `draw` three times in a row, at x - W, x and x + W. A thing centred at W - 20 is
    // therefore also drawn at -20, where its right part shows. The callable must position itself
    // from its argument, not from the original x. A random value taken before the call is shared
    // by the three copies; one taken inside advances the generator three times.
    for (float dx : {-W, 0.f, W}) draw(x + dx);
}
// The whole picture in a vertical gradient through several stops.
void Gradient(Canvas& cv, std::vector<std::pair<float, Rgba>> stops) {
    // A shape is a signed distance, negative inside, plus the box it is drawn in. A constant far
    // below zero makes each point of the box count as deep inside, so there is no soft edge at the
    // border.
    Shape all{[](V) { return -1e6f; }, Box{0, 0, W, H}};
    cv.Fill(all, [stops = std::move(stops)](V p) {
        // Stops must be non-empty and sorted by y. Above the first and below the last the colour
        // is flat.
        if (p.y <= stops.front().first) return stops.front().second;
        for (std::size_t i = 1; i < stops.size(); ++i)
            if (p.y <= stops[i].first) {
                // Reaching stop i means p.y is already past stop i - 1, so the divisor is above
                // zero even if two stops share a y; that pair simply makes a hard step.
                float t = (p.y - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
                // The cubic eases in and out of each stop, which hides the crease a straight blend
                // would show there. Between stops at 0 and 800, y = 200 gives t = 0.25 and a
                // weight of about 0.16; y = 400 gives exactly one half.
                return Mix(stops[i - 1].second, stops[i].second, t * t * (3 - 2 * t));
            }
        return stops.back().second;
    });
}
// A shape's fill that darkens towards its bottom (depth, distance from the light).
std::function<Rgba(V)> Down(Rgba top, Rgba bottom, float y0, float y1) {
    // The blend is linear and held at the end colours outside y0..y1. The two heights must differ,
    // since their difference is the divisor. The heights are in picture coordinates, not relative
    // to the shape, so moving a band means moving its fade as well.
    return [=](V p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f)); };
}

// Only the glow is tiled. It reaches four radii, so a sun at x = 820 with radius 86 spreads to
// 1164 and has to come back in at the left. The disc and its rays end about 1.8 radii out and are
// drawn once, so the centre must be kept at least that far from either side.
void SkySun(Canvas& cv, V c, float r) {
    Tiled(c.x, [&](float x) { cv.Glow({x, c.y}, r * 4, Hex(0xFFF6C8, 0.7f)); });
    for (int i = 0; i < 12; ++i) {
        // Twelve rays, 30 degrees apart, with a small turn so that none lies exactly level or
        // upright.
        float a = i * kPi / 6 + 0.1f;
        V d{std::cos(a), std::sin(a)};
        cv.Fill(Capsule(c + d * (r * 1.3f), c + d * (r * 1.7f), r * 0.16f), Hex(0xFFD166, 0.85f));
    }
    cv.Fill(Circle(c, r), Hex(0xFFD166));
    cv.Fill(Circle(c + V{-r * 0.1f, -r * 0.1f}, r * 0.86f), Hex(0xFFE08A));
}

// Each entry is a centre and a scale, painted in list order, so where two clouds overlap the later
// one is in front. The default colours suit a day sky; the other places pass their own.
void Clouds(Canvas& cv, const std::vector<std::pair<V, float>>& clouds, Rgba col = kWhite, Rgba shade = Hex(0xDDEBFA)) {
    for (const auto& cloud : clouds) {
        // A structured binding cannot be captured by every compiler the project builds with.
        const V c = cloud.first;
        const float s = cloud.second;
        Tiled(c.x, [&](float x) { Cloud(cv, {x, c.y}, s, col, shade); });
    }
}

// Scatters `count` stars between y0 and y1. The seed fixes the sequence, so a change in the number
// or order of draws in the loop rearranges the stars that follow.
void Stars(Canvas& cv, std::uint32_t seed, int count, float y0, float y1) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        // Braces evaluate their values from left to right, so x is drawn before y with each
        // compiler. Written as arguments of an ordinary call the order would be open and the
        // picture could differ between builds.
        V c{rng.Uniform(0, W), rng.Uniform(y0, y1)};
        float r = rng.Uniform(1.6f, 4.2f), a = rng.Uniform(0.45f, 1);
        Tiled(c.x, [&](float x) {
            cv.Fill(Circle({x, c.y}, r), Hex(0xFFF4D6, a));
            // Radii run from 1.6 to 4.2, so only those in the top 0.6 of that 2.6 range, a little
            // under a quarter, get the four-pointed sparkle. It is fainter than the dot it sits
            // on.
            if (r > 3.6f) cv.Fill(Star({x, c.y}, r * 3.4f, r * 0.6f, 4), Hex(0xFFF4D6, a * 0.8f));
        });
    }
}

// The ground strip: a lip of `lip` along its wavy top, its body fading to `deep` down to
// the calm lower quarter.
void GroundStrip(Canvas& cv, float top, std::vector<Ripple> ripples, Rgba lip, Rgba body, Rgba deep) {
    // The body is the same wave 16 lower and is painted over the lip, so the lip is what stays
    // visible: with `top` at 1160 it covers 1160 to 1176. The fade starts at 1220 and ends 200
    // above the bottom of the picture. Both bands need the same ripples for the lip to keep its
    // height.
    cv.Fill(Band(top, ripples), lip);
    cv.Fill(Band(top + 16, ripples), Down(body, deep, top + 60, H - 200));
}

// Like Stars, position and size are drawn before tiling, so a tuft cut by the seam continues at
// the other side with the same size. Sizes vary from 0.7 to 1.2 times `s`.
void Tufts(Canvas& cv, std::uint32_t seed, int count, float y0, float y1, float s, Rgba col) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        V c{rng.Uniform(0, W), rng.Uniform(y0, y1)};
        float k = rng.Uniform(0.7f, 1.2f) * s;
        Tiled(c.x, [&](float x) { Tuft(cv, {x, c.y}, k, col); });
    }
}

// ---- Sunny Meadow ----------------------------------------------------------------------

void Cottage(Canvas& cv, V base, float s) {
    // P and R turn cottage units into picture coordinates: the origin is the middle of the ground
    // line and negative y is up. The walls are a box centred 120 up and 240 high, so they stand
    // exactly on `base`; at scale 1.35 and base 1162 their top is at 838.
    auto P = [&](float x, float y) { return base + V{x, y} * s; };
    auto R = [&](float x0, float y0, float x1, float y1) {
        return Rect(base.x + x0 * s, base.y + y0 * s, base.x + x1 * s, base.y + y1 * s);
    };
    Shape walls = RoundBox(P(0, -120), 320 * s, 240 * s, 30 * s);
    // A dome made by keeping the part of an ellipse above y = -220; the eaves bar added next
    // covers the flat cut.
    Shape roof = Intersect(Ellipse(P(0, -236), 200 * s, 170 * s), R(-220, -420, 220, -220));
    roof = Union(roof, RoundBox(P(0, -224), 400 * s, 34 * s, 17 * s));
    Shape chimney = RoundBox(P(96, -370), 46 * s, 110 * s, 8 * s);
    // The outline is inked once round the union, before any fill. The fills then cover the ink
    // inside, so lines remain round the silhouette but not where roof, walls and chimney meet.
    Ink(cv, Union({walls, roof, chimney}), kLine);
    cv.Fill(chimney, Hex(0xC9483D));
    cv.Fill(RoundBox(P(96, -422), 58 * s, 18 * s, 6 * s), Hex(0x9C3A31));
    cv.Fill(walls, Hex(0xFFF4D6));
    cv.Fill(Intersect(walls, R(70, -260, 200, 0)), Hex(0xF0DDB4));
    cv.Fill(roof, kSky);
    // Shade is made by clipping the same shape to a rectangle on its right, so it can never spill
    // over the outline. The walls above use the same trick.
    cv.Fill(Intersect(roof, R(40, -420, 220, -200)), kSkyShade);
    for (int i = 0; i < 4; ++i)
        cv.Fill(Intersect(roof, Arc(P(0, -236), (60.f + i * 36) * s, kPi, 2 * kPi, 5)), Hex(0x2B2350, 0.18f));
    Shape door = Union(RoundBox(P(-40, -62), 84 * s, 124 * s, 10 * s), Circle(P(-40, -118), 42 * s));
    // The clip ends the door 2 units above the ground line and trims it to its own width, so
    // neither the arch nor the box can stick out below.
    door = Intersect(door, R(-90, -170, 10, -2));
    cv.Outlined(door, kRed, kInk, 5);
    cv.Fill(Capsule(P(-40, -150), P(-40, -6), 4 * s), kCoralShade);
    cv.Fill(Circle(P(-14, -66), 7 * s), kSun);
    cv.Outlined(Circle(P(80, -140), 36 * s), Hex(0xBDE6FF), kInk, 5);
    cv.Fill(Union(R(77, -176, 83, -104), R(44, -143, 116, -137)), kInk);
    cv.Fill(Circle(P(68, -152), 9 * s), Hex(0xFFFFFF, 0.7f));
    cv.Outlined(RoundBox(P(80, -96), 96 * s, 22 * s, 8 * s), kWood, kInk, 4);
    for (int i = 0; i < 4; ++i) Daisy(cv, P(48.f + i * 22, -110), 0.55f * s, i % 2 ? kPink : kWhite);
    cv.Fill(RoundBox(P(-40, -2), 120 * s, 14 * s, 6 * s), Hex(0x9AA0B4));
}

void AppleTree(Canvas& cv, V base, float s) {
    // The apples are placed in tree units from the foot of the trunk, so they follow the crown at
    // any scale: {10, -360} at scale 1.9 lies 684 above the base.
    RoundTree(cv, base, s, kLeaf, kLeafDark, kBark, kLine);
    const V apples[] = {{-70, -230}, {40, -300}, {70, -200}, {-20, -190}, {-90, -300}, {100, -260}, {10, -360}};
    for (V a : apples) {
        cv.Outlined(Circle(base + a * s, 13 * s), kRed, kInk, 4);
        cv.Fill(Circle(base + a * s + V{-4, -4}, 4 * s), Hex(0xFFFFFF, 0.6f));
    }
}

// Pickets are 28 wide at steps of 44, beginning 12 in from x0, and one is added as long as its
// centre is left of x1. From 500 to 640 that gives centres at 512, 556 and 600. Coordinates are
// absolute and the fence does not tile itself, so Meadow passes separate stretches for the two
// picture edges.
void Fence(Canvas& cv, float x0, float x1, float base, Rgba col) {
    Shape rails = Union(Rect(x0, base - 86, x1, base - 70), Rect(x0, base - 40, x1, base - 24));
    Shape all = rails;
    for (float x = x0 + 12; x < x1; x += 44)
        all = Union(
            all,
            Polygon({{x - 14, base}, {x + 14, base}, {x + 14, base - 110}, {x, base - 128}, {x - 14, base - 110}}));
    Ink(cv, all, 5);
    cv.Fill(all, col);
    // The rails are filled again in a darker tone after the whole fence, so they read as crossing
    // the pickets.
    cv.Fill(rails, Shade(col, -0.08f));
}

void Meadow(Canvas& cv, PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x4FA8E8)}, {800, Hex(0x8ED1FC)}, {1150, Hex(0xE3F6FF)}});
            SkySun(cv, {820, 400}, 86);
            Clouds(cv, {{{220, 330}, 0.95f}, {{600, 560}, 0.7f}, {{980, 760}, 0.55f}, {{380, 860}, 0.45f}});
            break;
        // The braces are needed: the case holds an initialised local, and a jump to a later case
        // label past it would not compile.
        case PlaceLayer::Far: {
            cv.Fill(Band(920, {{1, 50, 0.5f}, {3, 16, 1.2f}}), Hex(0xC4E79A));
            Rng rng(11);
            for (int i = 0; i < 9; ++i) {
                // Trees stand on the nearer hill, so this wave must be the same as the one in the
                // band that is filled after the loop. Changing one without the other leaves trees
                // floating or buried.
                float x = i * W / 9 + rng.Uniform(-30, 30), y = Wavy(x, 1010, {{2, 40, 2.0f}, {5, 10, 0.3f}});
                float r = rng.Uniform(26, 40);
                Tiled(x, [&](float tx) {
                    // The trunk runs 10 below the hill line. The hill is painted afterwards and
                    // hides that end, so no gap shows on a slope.
                    cv.Fill(Rect(tx - 5, y - r - 30, tx + 5, y + 10), Hex(0x8DAE6A));
                    cv.Fill(Circle({tx, y - r - 30}, r), Hex(0x9ACB6E));
                });
            }
            cv.Fill(Band(1010, {{2, 40, 2.0f}, {5, 10, 0.3f}}), Hex(0xA8D86A));
            break;
        }
        case PlaceLayer::Near: {
            cv.Fill(Band(1120, {{1, 18, 0}, {4, 8, 1}}), Hex(0x8BD35A));
            Fence(cv, 500, 640, 1168, kWhite);
            Fence(cv, 930, 1080 + 60, 1168, kWhite);
            Fence(cv, -60, 80, 1168, kWhite);
            Tiled(270, [&](float x) { Cottage(cv, {x, 1162}, 1.35f); });
            AppleTree(cv, {790, 1165}, 1.9f);
            // White is listed twice, so with i % 4 half the flowers of a full round are white.
            const Rgba petals[] = {kWhite, kPink, kWhite, kSun};
            Rng rng(12);
            for (int i = 0; i < 26; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1110, 1150)};
                Tiled(c.x, [&](float x) { Daisy(cv, {x, c.y}, 0.8f, petals[i % 4]); });
            }
            break;
        }
        case PlaceLayer::Ground:
            GroundStrip(cv, 1160, {{2, 8, 0.7f}, {5, 4, 2.0f}}, Hex(0x5FB043), Hex(0x7DC352), Hex(0x6CB648));
            Tufts(cv, 13, 22, 1200, 1400, 1.2f, Hex(0x5FB043));
            {
                Rng rng(14);
                const Rgba petals[] = {kWhite, kPink, kSun};
                for (int i = 0; i < 12; ++i) {
                    V c{rng.Uniform(0, W), rng.Uniform(1210, 1380)};
                    Tiled(c.x, [&](float x) { Daisy(cv, {x, c.y}, 0.9f, petals[i % 3]); });
                }
            }
            // The second scatter is sparser and its colour lies close to the ground's own, which
            // keeps the lower part of the strip quiet. The same split into a busy upper and a calm
            // lower part returns in several other places.
            Tufts(cv, 15, 10, 1480, 1860, 1.0f, Hex(0x72BC4A));
            break;
    }
}

// ---- Whisperwood -----------------------------------------------------------------------

void Mushroom(Canvas& cv, V base, float s) {
    Shape stem = RoundBox(base + V{0, -22 * s}, 26 * s, 44 * s, 10 * s);
    // The rectangle keeps the ellipse only above y = -36, just under its centre at -40, which
    // leaves a dome with a flat underside resting on the stem.
    Shape cap = Intersect(Ellipse(base + V{0, -40 * s}, 46 * s, 40 * s),
                          Rect(base.x - 60 * s, base.y - 90 * s, base.x + 60 * s, base.y - 36 * s));
    Ink(cv, Union(stem, cap), 4);
    cv.Fill(stem, kCream);
    cv.Fill(cap, kRed);
    for (V d : {V{-22, -56}, V{10, -70}, V{24, -50}}) cv.Fill(Circle(base + d * s, 7 * s), kWhite);
}

// Five fronds fan out from one foot at 28 degree steps round -90, which is straight up because y
// grows downwards. The middle frond is 90 units long and each step outwards is 12 shorter: 66, 78,
// 90, 78, 66.
void Fern(Canvas& cv, V base, float s, Rgba col) {
    for (int k = -2; k <= 2; ++k) {
        float a = Radians(-90 + k * 28.f);
        V tip = base + V{std::cos(a), std::sin(a)} * (90 * s - std::abs(k) * 12 * s);
        cv.Fill(Taper(base, tip, 8 * s, 2 * s), col);
        for (int j = 1; j < 6; ++j) {
            V at = base + (tip - base) * (j / 6.f);
            // A vector at right angles to the frond, scaled so that leaflets shrink towards the
            // tip: about 13.7 units for j = 1 and 4.6 for j = 5. It divides by the frond's length,
            // so the scale must not be zero.
            V n = Rotate((tip - base) * (1 / Len(tip - base)), kPi / 2) * (16 * s * (1 - j / 7.f));
            cv.Fill(Taper(at, at + n - (tip - base) * 0.05f, 6 * s, 1 * s), col);
            cv.Fill(Taper(at, at - n - (tip - base) * 0.05f, 6 * s, 1 * s), col);
        }
    }
}

// `line` also sets the level of detail. With 0 the tree has no ink, no sheen on the trunk and no
// highlight, which suits the pale distant rows; a positive width adds all three. The crown's top
// is 710 units above `base`, so a tree at scale 0.5 is 355 high.
void ForestTree(Canvas& cv, V base, float s, Rgba leaves, Rgba dark, Rgba trunk, float line) {
    Shape stem = Union({Taper(base + V{0, 10 * s}, base + V{0, -420 * s}, 80 * s, 50 * s),
                        Polygon({base + V{-70 * s, 10 * s}, base + V{70 * s, 10 * s}, base + V{0, -80 * s}}),
                        Taper(base + V{0, -300 * s}, base + V{-80 * s, -380 * s}, 22 * s, 12 * s)});
    Shape crown = Union({Circle(base + V{-100 * s, -470 * s}, 100 * s), Circle(base + V{100 * s, -480 * s}, 96 * s),
                         Circle(base + V{0, -580 * s}, 130 * s), Circle(base + V{-20 * s, -430 * s}, 90 * s),
                         Circle(base + V{150 * s, -560 * s}, 60 * s)});
    if (line > 0) Ink(cv, Union(stem, crown), line);
    cv.Fill(stem, trunk);
    if (line > 0)
        cv.Fill(Capsule(base + V{-16 * s, -40 * s}, base + V{-12 * s, -330 * s}, 10 * s), Hex(0xFFFFFF, 0.15f));
    // The whole crown goes down in the dark tone first, then two lighter circles at the upper left
    // leave the dark showing at the right and below.
    cv.Fill(crown, dark);
    cv.Fill(Union({Circle(base + V{-30 * s, -600 * s}, 104 * s), Circle(base + V{-110 * s, -490 * s}, 70 * s)}),
            leaves);
    if (line > 0) cv.Fill(Circle(base + V{-60 * s, -640 * s}, 30 * s), Hex(0xFFFFFF, 0.2f));
}

void Woods(Canvas& cv, PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x7CC7A0)}, {700, Hex(0xCDEFC0)}, {1150, Hex(0xFFF4D6)}});
            cv.Glow({700, 560}, 620, Hex(0xFFF3B0, 0.8f));
            break;
        case PlaceLayer::Far: {
            Rng rng(21);
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < 7; ++i) {
                    // The second row is shifted by half a step so its trees stand in the gaps of
                    // the first. It is also larger, darker and 30 lower, and it is painted later,
                    // so it reads as the nearer one. The band after the loop covers the feet of
                    // both.
                    float x = (i + row * 0.5f) * W / 7 + rng.Uniform(-20, 20);
                    float s = row ? 0.62f : 0.5f;
                    Rgba leaves = row ? Hex(0x8FC795) : Hex(0xB0DDAE), trunk = row ? Hex(0x7FA88A) : Hex(0xA2C6A8);
                    Tiled(x, [&](float tx) {
                        ForestTree(cv, {tx, 1060.f + row * 30}, s, leaves, Shade(leaves, -0.08f), trunk, 0);
                    });
                }
            cv.Fill(Band(1060, {{3, 10, 0.4f}}), Hex(0x8DBF86));
            break;
        }
        case PlaceLayer::Near: {
            cv.Fill(Band(1130, {{2, 12, 1.0f}}), Hex(0x5FA54E));
            const float xs[] = {140, 560, 930};
            for (int i = 0; i < 3; ++i)
                Tiled(xs[i], [&](float x) {
                    ForestTree(cv, {x, 1150}, i == 1 ? 1.05f : 0.92f, kLeaf, kLeafDark, kBark, kLine);
                });
            Tiled(330, [&](float x) { Fern(cv, {x, 1150}, 1.1f, Hex(0x4FA63C)); });
            Tiled(760, [&](float x) { Fern(cv, {x, 1150}, 0.9f, Hex(0x3A8D44)); });
            Tiled(1040, [&](float x) { Fern(cv, {x, 1152}, 0.8f, Hex(0x4FA63C)); });
            Tiled(250, [&](float x) {
                Mushroom(cv, {x, 1150}, 1.2f);
                Mushroom(cv, {x + 44, 1154}, 0.8f);
            });
            Tiled(690, [&](float x) { Mushroom(cv, {x, 1152}, 1.0f); });
            // sunbeams slant down through the leaves
            for (int i = 0; i < 4; ++i) {
                // Beams start at x = 120, 390, 660 and 930, alternately 60 and 100 wide at the
                // top. They slant right and widen by 60 on the way down, so the last one ends at
                // 1290 and needs the tiling.
                float x = 120 + i * 270.f, w = 60 + (i % 2) * 40.f;
                Tiled(x, [&](float tx) {
                    // The fill fades in from nothing at y = 200 to an opacity of 0.28 at y = 500
                    // and stays there, so the flat top edge of the polygon is not seen. The beams
                    // come last in order to lie over the trees.
                    cv.Fill(Polygon({{tx, 200}, {tx + w, 200}, {tx + w + 260, 1160}, {tx + 200, 1160}}),
                            [](V p) { return Hex(0xFFF3B0, 0.28f * std::clamp((p.y - 200) / 300, 0.f, 1.f)); });
                });
            }
            break;
        }
        case PlaceLayer::Ground: {
            GroundStrip(cv, 1160, {{3, 6, 0.2f}}, Hex(0x4E9A44), Hex(0x6DB356), Hex(0x5DA24A));
            // the mossy brown path the friends walk along
            Shape path = Intersect(Band(1180, {{2, 8, 1.1f}}),
                                   Subtract(Rect(-10, 0, W + 10, H), Band(1330, {{1, 14, 2.0f}, {3, 6, 0.5f}})));
            // The rim is the path itself grown by 6 and painted first; the path then covers all
            // but that border.
            cv.Fill(Grow(path, 6), Hex(0x7A5A3A));
            cv.Fill(path, Down(Hex(0xB08358), Hex(0x9C7048), 1180, 1330));
            Rng rng(22);
            for (int i = 0; i < 30; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1200, 1310)};
                float r = rng.Uniform(6, 14);
                Tiled(c.x, [&](float x) { cv.Fill(Ellipse({x, c.y}, r * 1.6f, r * 0.7f), Hex(0x8FBF5A, 0.55f)); });
            }
            for (int i = 0; i < 10; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1205, 1300)};
                Tiled(c.x, [&](float x) { cv.Fill(Ellipse({x, c.y}, 10, 5), Hex(0x8C6A4A)); });
            }
            Tufts(cv, 23, 14, 1345, 1420, 1.2f, Hex(0x4E9A44));
            Tiled(160, [&](float x) { Mushroom(cv, {x, 1390}, 0.8f); });
            Tiled(820, [&](float x) { Mushroom(cv, {x, 1380}, 0.7f); });
            Tufts(cv, 24, 8, 1500, 1860, 1.0f, Hex(0x62A94F));
            break;
        }
    }
}

// ---- Wiggle River ----------------------------------------------------------------------

void Willow(Canvas& cv, V base, float s, Rgba leaves, Rgba dark, Rgba trunk) {
    // The base is the foot of the trunk. There is no ink, since the willows are used only in the
    // distant layer.
    cv.Fill(Taper(base, base + V{0, -200 * s}, 40 * s, 24 * s), trunk);
    Shape crown = Union({Ellipse(base + V{0, -240 * s}, 150 * s, 90 * s), Circle(base + V{-70 * s, -270 * s}, 70 * s),
                         Circle(base + V{60 * s, -280 * s}, 74 * s)});
    cv.Fill(crown, leaves);
    // the hanging strands
    for (int i = -6; i <= 6; ++i) {
        // Strands get shorter away from the middle: 150 units at i = 0, 78 at the outermost. Odd
        // and even ones sway to opposite sides and take the two leaf colours in turn. For negative
        // odd i the remainder is -1, which still counts as true, so the alternation holds on both
        // sides.
        float x = base.x + i * 22 * s, top = base.y - 230 * s, len = (150 - std::abs(i) * 12) * s;
        cv.Fill(Taper({x, top}, {x + 6 * s * (i % 2 ? 1 : -1), top + len}, 20 * s, 8 * s), i % 2 ? leaves : dark);
    }
}

// Five stems, the middle one 140 units high and each step outwards 20 lower. The even ones (-2, 0,
// 2) carry a brown head just below the tip; the odd ones get an extra leaf bending outwards
// instead.
void Reeds(Canvas& cv, V base, float s) {
    for (int i = -2; i <= 2; ++i) {
        V tip = base + V{i * 14 * s, (-140 + std::abs(i) * 20) * s};
        cv.Fill(Taper(base + V{i * 5 * s, 0}, tip, 8 * s, 3 * s), Hex(0x5A9A3C));
        if (i % 2 == 0)
            cv.Outlined(Capsule(tip + V{0, 18 * s}, tip + V{0, 50 * s}, 14 * s), Hex(0x8A5A33), kInk, 3);
        else
            cv.Fill(Taper(base + V{i * 5 * s, 0}, base + V{i * 40 * s, -90 * s}, 10 * s, 2 * s), Hex(0x7DBF4E));
    }
}

void LilyPad(Canvas& cv, V c, float s, bool flower) {
    // A thin triangle from the centre towards the right is cut out of the ellipse to make the
    // notch.
    Shape pad = Subtract(Ellipse(c, 56 * s, 20 * s), Polygon({c, c + V{60 * s, -14 * s}, c + V{60 * s, 4 * s}}));
    cv.Outlined(pad, Hex(0x6CC551), kInk, 4);
    cv.Fill(Ellipse(c + V{-8 * s, -2 * s}, 36 * s, 11 * s), Hex(0x8BD35A));
    if (flower) {
        for (int i = 0; i < 6; ++i) {
            // Six petals at 180, 216 and so on to 360 degrees, which is the upper half with y
            // growing downwards. Their offsets are flattened to 0.6 in height so the flower agrees
            // with the flat pad below it.
            float a = Radians(180 + i * 36.f);
            cv.Outlined(
                Ellipse(c + V{-10 * s, -16 * s} + V{std::cos(a), std::sin(a) * 0.6f} * (14 * s), 12 * s, 7 * s, a),
                Hex(0xFFB3CB), kInk, 2);
        }
        cv.Fill(Circle(c + V{-10 * s, -20 * s}, 7 * s), kSun);
    }
}

// The layers split the scene by distance: the far bank with its willows, then the water with all
// that floats in it, then the near bank. The Ground case sets its sand band 12 above the grass
// strip with the same ripples, which leaves an even sandy rim.
void River(Canvas& cv, PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x4FA8E8)}, {800, Hex(0x8ED1FC)}, {1100, Hex(0xE3F6FF)}});
            SkySun(cv, {200, 420}, 70);
            Clouds(cv, {{{620, 320}, 0.9f}, {{960, 600}, 0.6f}, {{360, 720}, 0.5f}});
            break;
        case PlaceLayer::Far:
            cv.Fill(Band(790, {{1, 40, 2.4f}, {3, 14, 0.4f}}), Hex(0xC4E79A));
            cv.Fill(Band(860, {{2, 24, 0.9f}}), Hex(0xA8D86A));
            Tiled(180, [&](float x) { Willow(cv, {x, 910}, 1.25f, Hex(0x9CD66A), Hex(0x86C257), Hex(0x8A6A4A)); });
            Tiled(640, [&](float x) { Willow(cv, {x, 915}, 1.0f, Hex(0xA6DB74), Hex(0x8CC65C), Hex(0x8A6A4A)); });
            Tiled(900, [&](float x) { Willow(cv, {x, 905}, 0.8f, Hex(0x9CD66A), Hex(0x86C257), Hex(0x8A6A4A)); });
            cv.Fill(Band(905, {{2, 8, 0.3f}, {5, 4, 1.0f}}), Hex(0x8BD35A));
            break;
        case PlaceLayer::Near: {
            // the river, curling from bank to bank
            std::vector<Ripple> edge{{1, 30, 0.6f}, {2, 22, 2.2f}};
            // Sand from 940 and water from 954 share `edge`, so the bank shows as a strip 14 high
            // that follows the curl of the river.
            cv.Fill(Band(940, edge), Hex(0xD9C38A));
            cv.Fill(Band(954, edge), Down(Hex(0x3A96D8), Hex(0x7FCFF5), 950, 1190));
            Rng rng(31);
            for (int i = 0; i < 16; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1000, 1170)};
                float w = rng.Uniform(30, 70);
                Tiled(c.x, [&](float x) { cv.Fill(Capsule({x - w, c.y}, {x + w, c.y}, 5), Hex(0xFFFFFF, 0.5f)); });
            }
            const V stones[] = {{330, 1010}, {420, 1060}, {530, 1040}, {640, 1090}, {560, 1140}};
            for (V c : stones) {
                cv.Outlined(Ellipse(c, 52, 22), Hex(0x9AA0B4), kInk, 5);
                cv.Fill(Ellipse(c + V{-6, -6}, 38, 12), Hex(0xB9C0D0));
            }
            Tiled(120, [&](float x) { LilyPad(cv, {x, 1060}, 1.0f, true); });
            Tiled(860, [&](float x) {
                LilyPad(cv, {x, 1010}, 0.8f, false);
                LilyPad(cv, {x + 90, 1120}, 1.1f, true);
            });
            Tiled(240, [&](float x) { LilyPad(cv, {x, 1160}, 0.7f, false); });
            for (float x : {60.f, 300.f, 790.f, 1010.f})
                Tiled(x, [&](float tx) { Reeds(cv, {tx, Wavy(tx, 956, edge)}, 0.8f); });
            for (float x : {80.f, 420.f, 760.f}) Tiled(x, [&](float tx) { Reeds(cv, {tx, 1186}, 1.1f); });
            break;
        }
        case PlaceLayer::Ground:
            cv.Fill(Band(1164, {{2, 10, 0.5f}, {4, 5, 1.3f}}), Hex(0xD9C38A));
            GroundStrip(cv, 1176, {{2, 10, 0.5f}, {4, 5, 1.3f}}, Hex(0x5FB043), Hex(0x7DC352), Hex(0x6CB648));
            Tufts(cv, 32, 18, 1220, 1410, 1.2f, Hex(0x5FB043));
            Tufts(cv, 33, 8, 1480, 1860, 1.0f, Hex(0x72BC4A));
            break;
    }
}

// ---- Windmill Village ------------------------------------------------------------------

void Windmill(Canvas& cv, V base, float s, float line) {
    Shape tower =
        Polygon({base + V{-90 * s, 0}, base + V{90 * s, 0}, base + V{56 * s, -330 * s}, base + V{-56 * s, -330 * s}});
    Shape cap = Intersect(Ellipse(base + V{0, -330 * s}, 74 * s, 70 * s),
                          Rect(base.x - 80 * s, base.y - 420 * s, base.x + 80 * s, base.y - 326 * s));
    V hub = base + V{0, -320 * s};
    // A dot of radius 1 gives the union something to start from; the hub drawn last covers it.
    Shape sails = Circle(hub, 1);
    for (int i = 0; i < 4; ++i) {
        float a = Radians(20 + i * 90.f);
        // `d` points along the arm and `n` is `d` turned by a quarter, so the cloth lies on one
        // side of each arm and the four sails appear to turn the same way. The arms are at 20,
        // 110, 200 and 290 degrees.
        V d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        sails = Union(sails, Capsule(hub, hub + d * (250 * s), 12 * s));
        sails = Union(sails, Polygon({hub + d * (60 * s), hub + d * (250 * s), hub + d * (250 * s) + n * (56 * s),
                                      hub + d * (60 * s) + n * (56 * s)}));
    }
    if (line > 0) Ink(cv, Union({tower, cap, sails}), line);
    cv.Fill(tower, kWhite);
    cv.Fill(Polygon({base + V{20 * s, 0}, base + V{90 * s, 0}, base + V{56 * s, -330 * s}, base + V{12 * s, -330 * s}}),
            Hex(0xE3EAF4));
    cv.Fill(cap, Hex(0xE8743B));
    cv.Outlined(RoundBox(base + V{0, -50 * s}, 60 * s, 100 * s, 28 * s), kWood, kInk, line * 0.7f);
    cv.Outlined(Circle(base + V{0, -200 * s}, 22 * s), Hex(0xBDE6FF), kInk, line * 0.7f);
    for (int i = 0; i < 4; ++i) {
        float a = Radians(20 + i * 90.f);
        V d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        // The sail corners and angles repeat those used for the ink above. Both loops must agree,
        // or the outline no longer fits the sails.
        Shape frame = Polygon({hub + d * (60 * s), hub + d * (250 * s), hub + d * (250 * s) + n * (56 * s),
                               hub + d * (60 * s) + n * (56 * s)});
        cv.Fill(frame, Hex(0xFFF4D6));
        // Four slats across the cloth, at 98, 136, 174 and 212 units from the hub, evenly placed
        // between its ends at 60 and 250.
        for (int k = 1; k < 5; ++k)
            cv.Fill(Capsule(hub + d * ((60 + k * 38) * s), hub + d * ((60 + k * 38) * s) + n * (56 * s), 4 * s),
                    Hex(0xC9A77A));
        cv.Fill(Capsule(hub + d * (60 * s) + n * (28 * s), hub + d * (250 * s) + n * (28 * s), 4 * s), Hex(0xC9A77A));
        cv.Fill(Capsule(hub, hub + d * (250 * s), 12 * s), kWoodDark);
    }
    cv.Outlined(Circle(hub, 16 * s), kRed, kInk, line * 0.7f);
}

// Unlike the scaled props, a house takes its width and height in pixels and the roof follows the
// width: eaves 24 beyond the walls and a ridge 0.62 of the width above them. The seed decides
// which windows get a flower box. The generator is made anew in each call, so the three tiled
// copies of a house come out alike.
void House(Canvas& cv, V base, float w, float h, Rgba wall, Rgba roof, int seed) {
    Shape walls = Rect(base.x - w / 2, base.y - h, base.x + w / 2, base.y);
    Shape top = Polygon({{base.x - w / 2 - 24, base.y - h + 4},
                         {base.x + w / 2 + 24, base.y - h + 4},
                         {base.x, base.y - h - w * 0.62f}});
    Ink(cv, Union(walls, top), kLine);
    cv.Fill(walls, wall);
    cv.Fill(Rect(base.x + w * 0.2f, base.y - h, base.x + w / 2, base.y), Shade(wall, -0.06f));
    cv.Fill(top, roof);
    cv.Fill(
        Polygon({{base.x, base.y - h + 4}, {base.x + w / 2 + 24, base.y - h + 4}, {base.x, base.y - h - w * 0.62f}}),
        Shade(roof, -0.12f));
    // Three thin lines across the roof, 0.14 of the width apart. The strips are simply very long;
    // the intersection with the roof gives them their ends.
    for (int i = 1; i < 4; ++i)
        cv.Fill(Intersect(top, Rect(0, base.y - h - i * w * 0.14f, W * 3, base.y - h - i * w * 0.14f + 4)),
                Hex(0x2B2350, 0.15f));
    Rng rng(seed);
    // Only a wall higher than 280 has room for two rows, which start 70 below its top and lie 110
    // apart. In the village that means the houses of 330 and 300; those of 260 and 250 get one
    // row.
    int rows = h > 280 ? 2 : 1;
    for (int r = 0; r < rows; ++r)
        for (int c = -1; c <= 1; c += 2) {
            V at{base.x + c * w * 0.24f, base.y - h + 70 + r * 110.f};
            cv.Outlined(RoundBox(at, 44, 54, 8), Hex(0xFFE9A0), kInk, 4);
            cv.Fill(Rect(at.x - 2, at.y - 27, at.x + 2, at.y + 27), kInk);
            if (rng.Uniform(0, 1) < 0.5f) cv.Outlined(RoundBox(at + V{0, 34}, 56, 14, 5), kWood, kInk, 3);
        }
}

void Awning(Canvas& cv, V base, float w, Rgba stripe) {
    Shape posts = Union(Rect(base.x - w / 2 + 6, base.y - 170, base.x - w / 2 + 18, base.y),
                        Rect(base.x + w / 2 - 18, base.y - 170, base.x + w / 2 - 6, base.y));
    Shape table = RoundBox(base + V{0, -60}, w - 10, 70, 6);
    Shape top = Polygon({{base.x - w / 2 - 10, base.y - 170},
                         {base.x + w / 2 + 10, base.y - 170},
                         {base.x + w / 2 - 10, base.y - 230},
                         {base.x - w / 2 + 10, base.y - 230}});
    Shape scallop = Nothing();
    // Six circles share the lower edge, which is w + 20 wide, and their radius is half their
    // spacing, so they just touch. For w = 190 that is 35 apart with radius 17.5. The clip then
    // keeps only their lower halves and a sliver that joins the cloth.
    for (int i = 0; i < 6; ++i)
        scallop =
            Union(scallop, Circle({base.x - w / 2 - 10 + (i + 0.5f) * (w + 20) / 6, base.y - 170}, (w + 20) / 12));
    scallop = Intersect(scallop, Rect(base.x - w, base.y - 172, base.x + w, base.y - 140));
    Ink(cv, Union({posts, table, top, scallop}), 5);
    cv.Fill(posts, kWoodDark);
    cv.Fill(table, kWood);
    cv.Fill(Rect(base.x - w / 2, base.y - 96, base.x + w / 2, base.y - 84), kWoodLight);
    const Rgba goods[] = {kRed, kOrange, Hex(0x8BD35A), kSun};
    for (int i = 0; i < 5; ++i)
        cv.Outlined(Circle({base.x - w / 2 + 26 + i * (w - 52) / 4, base.y - 106}, 14), goods[i % 4], kInk, 3);
    auto stripes = [=](V p) {
        // Adding w keeps the value positive over the whole awning, which starts only w / 2 + 10
        // left of the middle; a negative odd index would still alternate, but the stripes are
        // easier to reason about from zero up. A point 5 right of the middle with w = 190 gives
        // 195 / 31.7, so index 6, the coloured stripe. Top and scallops share the function, so the
        // stripes run through.
        return static_cast<int>(std::floor((p.x - base.x + w) / (w / 6))) % 2 ? kWhite : stripe;
    };
    cv.Fill(top, stripes);
    cv.Fill(scallop, stripes);
}

void Bunting(Canvas& cv, V a, V b, float sag) {
    const Rgba flags[] = {kRed, kSun, kSky, kMint, kPink};
    // The string is a straight line plus a parabola that is 0 at both ends and reaches its full
    // `sag` downwards at t = 0.5.
    auto at = [&](float t) { return a + (b - a) * t + V{0, sag * 4 * t * (1 - t)}; };
    std::vector<V> line;
    for (int i = 0; i <= 20; ++i) line.push_back(at(i / 20.f));
    cv.Fill(Path(line, 4), kInk);
    // About one flag for each 50 of length, with none at the very start. From {110, 760} to {330,
    // 860} the distance is about 242, so n = 4 and flags begin at t = 0.25, 0.5 and 0.75. A string
    // shorter than 100 gets no flags.
    int n = static_cast<int>(Len(b - a) / 50);
    for (int i = 1; i < n; ++i) {
        // The flag's two upper corners lie on the string itself, 0.6 of a step apart, so it tilts
        // with the sag and leaves a gap to the next.
        V p = at(i / static_cast<float>(n)), q = at((i + 0.6f) / n);
        cv.Outlined(Polygon({p, q, (p + q) * 0.5f + V{0, 40}}), flags[i % 5], kInk, 3);
    }
}

// All sizes are fixed pixels from the middle of the foot. The face is painted after the brick
// lines, because the lines at 464 and 528 up would otherwise cross it; the hands follow the dots
// for the same reason.
void ClockTower(Canvas& cv, V base) {
    Shape tower = Rect(base.x - 70, base.y - 600, base.x + 70, base.y);
    Shape roof = Polygon({{base.x - 96, base.y - 596}, {base.x + 96, base.y - 596}, {base.x, base.y - 760}});
    Ink(cv, Union(tower, roof), kLine);
    cv.Fill(tower, Hex(0xF2D2A9));
    cv.Fill(Rect(base.x + 30, base.y - 600, base.x + 70, base.y), Hex(0xE0BE93));
    for (int i = 0; i < 8; ++i)
        cv.Fill(Rect(base.x - 70, base.y - 80 - i * 64.f, base.x + 70, base.y - 76 - i * 64.f), Hex(0xC9A77A, 0.5f));
    cv.Fill(roof, Hex(0xE8743B));
    cv.Fill(Polygon({{base.x, base.y - 596}, {base.x + 96, base.y - 596}, {base.x, base.y - 760}}), Hex(0xC95F2A));
    cv.Outlined(Circle(base + V{0, -500}, 52), kCream, kInk, 5);
    for (int i = 0; i < 12; ++i) {
        V d{std::cos(i * kPi / 6), std::sin(i * kPi / 6)};
        cv.Fill(Circle(base + V{0, -500} + d * 42, 3.5f), kInk);
    }
    cv.Fill(Capsule(base + V{0, -500}, base + V{0, -534}, 7), kInk);
    cv.Fill(Capsule(base + V{0, -500}, base + V{24, -494}, 7), kInk);
    cv.Outlined(Union(RoundBox(base + V{0, -60}, 70, 120, 6), Circle(base + V{0, -120}, 35)), kWoodDark, kInk, 4);
    cv.Outlined(Union(RoundBox(base + V{0, -310}, 44, 70, 4), Circle(base + V{0, -345}, 22)), Hex(0x3B3355), kInk, 4);
    cv.Outlined(Capsule(base + V{0, -760}, base + V{0, -800}, 6), kSun, kInk, 3);
}

void Village(Canvas& cv, PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x4FA8E8)}, {800, Hex(0x8ED1FC)}, {1100, Hex(0xE3F6FF)}});
            Clouds(cv, {{{240, 300}, 0.85f}, {{700, 440}, 0.6f}, {{1000, 700}, 0.5f}});
            break;
        case PlaceLayer::Far:
            cv.Fill(Band(900, {{1, 70, 1.2f}, {3, 10, 0.2f}}), Hex(0xB5DE8A));
            // The mill is painted after its hill and set 20 below the ridge line, so its foot
            // overlaps the grass. The hill's ripples are repeated here and must match the band
            // above.
            Tiled(890, [&](float x) { Windmill(cv, {x, Wavy(x, 900, {{1, 70, 1.2f}, {3, 10, 0.2f}}) + 20}, 1.0f, 4); });
            for (int i = 0; i < 6; ++i) {
                float x = 60 + i * 90.f, y = Wavy(x, 990, {{2, 16, 0.4f}});
                Tiled(x, [&](float tx) {
                    // The little houses reach 40 below the line of the next hill, which is painted
                    // after them and leaves only the upper 50 of the wall showing.
                    cv.Fill(Rect(tx - 30, y - 50, tx + 30, y + 40), Hex(0xF2E6D0));
                    cv.Fill(Polygon({{tx - 38, y - 48}, {tx + 38, y - 48}, {tx, y - 90}}), Hex(0xF0A070));
                });
            }
            cv.Fill(Band(990, {{2, 16, 0.4f}}), Hex(0xA8D86A));
            break;
        case PlaceLayer::Near: {
            cv.Fill(Rect(0, 1130, W, H), Hex(0xE6D3AC));
            struct H_ {
                float x, w, h;
                Rgba wall;
            };
            const H_ houses[] = {{124, 220, 330, Hex(0xFFE3C8)},
                                 {330, 200, 260, Hex(0xCFE8F7)},
                                 {760, 210, 300, Hex(0xFFD6DE)},
                                 {972, 200, 250, Hex(0xFFF4D6)}};
            for (int i = 0; i < 4; ++i)
                Tiled(houses[i].x, [&](float x) {
                    // The seed depends on the house, not on the copy, so the boxes in the windows
                    // stay the same on both sides of the seam.
                    House(cv, {x, 1150}, houses[i].w, houses[i].h, houses[i].wall, Hex(0xE8743B), 40 + i);
                });
            Tiled(545, [&](float x) { ClockTower(cv, {x, 1150}); });
            // A string has two ends, so x is used here as a shift of the whole string rather than
            // as a position. Ends are shared: this one starts at {110, 760}, where the fourth
            // string stops, and that one begins at {-100, 880}, which is the end {980, 880} of the
            // second moved left by a width of 1080. Moving one end means moving its partner.
            Tiled(0, [&](float x) { Bunting(cv, {x + 110, 760}, {x + 330, 860}, 60); });
            Tiled(0, [&](float x) { Bunting(cv, {x + 760, 830}, {x + 980, 880}, 60); });
            Tiled(0, [&](float x) { Bunting(cv, {x + 600, 700}, {x + 760, 830}, 30); });
            Tiled(0, [&](float x) { Bunting(cv, {x - 100, 880}, {x + 110, 760}, 50); });
            Tiled(250, [&](float x) { Awning(cv, {x, 1170}, 190, kRed); });
            Tiled(870, [&](float x) { Awning(cv, {x, 1170}, 190, kSky); });
            break;
        }
        case PlaceLayer::Ground: {
            GroundStrip(cv, 1160, {}, Hex(0xB9A27E), Hex(0xD9C8A8), Hex(0xCDBB98));
            // cobbles, a whole number of them across so the pattern repeats
            const int across = 20;
            const float cw = W / across;
            for (int row = 0; row < 12; ++row) {
                // Cobbles fade with depth: row 0 is at full strength, row 5 at y = 1396 has about
                // 0.35, and from row 7 on the lower limit of 0.12 holds.
                float y = 1196 + row * 40.f, fade = std::clamp(1 - (y - 1200) / 300, 0.12f, 1.f);
                for (int i = 0; i < across; ++i) {
                    // Odd rows are shifted by half a stone. The stone that then crosses the right
                    // edge comes back at the left through Tiled, so the bond is unbroken.
                    float x = (i + (row % 2) * 0.5f) * cw;
                    Tiled(x, [&](float tx) {
                        cv.Fill(RoundBox({tx, y}, cw - 8, 32, 12), Hex(0xB9A27E, 0.55f * fade));
                        cv.Fill(RoundBox({tx - 2, y - 3}, cw - 14, 22, 9), Hex(0xE6D8BC, 0.7f * fade));
                    });
                }
            }
            break;
        }
    }
}

// ---- Shell Beach -----------------------------------------------------------------------

void Lighthouse(Canvas& cv, V base, float s, float line) {
    // `base` is at the water line in the middle of the rocks, and all parts are inked as one
    // silhouette. The glow is laid over the ink but under the fills, so it lights the air round
    // the lamp room without tinting the tower.
    Shape rocks = Union({Ellipse(base + V{-80 * s, -10 * s}, 120 * s, 60 * s),
                         Ellipse(base + V{70 * s, 0}, 130 * s, 50 * s), Circle(base + V{0, -30 * s}, 70 * s)});
    Shape tower = Polygon({base + V{-62 * s, -60 * s}, base + V{62 * s, -60 * s}, base + V{42 * s, -420 * s},
                           base + V{-42 * s, -420 * s}});
    Shape room = RoundBox(base + V{0, -460 * s}, 76 * s, 70 * s, 8 * s);
    Shape cap = Polygon({base + V{-56 * s, -494 * s}, base + V{56 * s, -494 * s}, base + V{0, -560 * s}});
    Shape deck = RoundBox(base + V{0, -424 * s}, 120 * s, 18 * s, 6 * s);
    Ink(cv, Union({rocks, tower, room, cap, deck}), line);
    cv.Glow(base + V{0, -460 * s}, 150 * s, Hex(0xFFE9A0, 0.7f));
    cv.Fill(rocks, Hex(0x8E93A8));
    cv.Fill(Ellipse(base + V{-90 * s, -30 * s}, 70 * s, 24 * s), Hex(0xA9AEC2));
    // Rings of 90 units counted up from the base: red up to 90, white to 180, red to 270 and so
    // on. The tower starts 60 up, so the lowest red ring shows only 30 of its height and the index
    // is never negative.
    cv.Fill(tower, [=](V p) { return static_cast<int>(std::floor((base.y - p.y) / (90 * s))) % 2 ? kWhite : kRed; });
    cv.Fill(Intersect(tower, Rect(base.x + 14 * s, base.y - 430 * s, base.x + 80 * s, base.y)), Hex(0x2B2350, 0.12f));
    cv.Fill(room, Hex(0xFFE9A0));
    cv.Fill(Rect(base.x - 4 * s, base.y - 495 * s, base.x + 4 * s, base.y - 425 * s), kInk);
    cv.Fill(deck, kInk);
    cv.Fill(cap, kRed);
}

void PalmTree(Canvas& cv, V base, float s) {
    std::vector<V> trunk;
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.f;
        // The height grows evenly and the sideways shift with the square of t, so the trunk leaves
        // the ground upright and bends more towards its top, ending at {90, -520} units.
        trunk.push_back(base + V{90 * s * t * t, -520 * s * t});
    }
    Shape stem = TaperPath(trunk, 54 * s, 30 * s);
    V top = trunk.back();
    Shape fronds = Circle(top, 1);
    const float angles[] = {-170, -140, -105, -70, -35, -5, 25};
    for (float a : angles) {
        V d = Rotate({1, 0}, Radians(a));
        std::vector<V> f;
        for (int i = 0; i <= 8; ++i) {
            float t = i / 8.f;
            // A frond is a straight ray plus a drop that grows with the square of t, so it leaves
            // the crown in its own direction and then hangs. The one at -35 degrees would end
            // about 132 units up, and the drop of 90 brings it to 42.
            f.push_back(top + d * (230 * s * t) + V{0, 90 * s * t * t});
        }
        fronds = Union(fronds, TaperPath(f, 50 * s, 8 * s));
    }
    Ink(cv, Union(stem, fronds), kLine);
    cv.Fill(stem, Hex(0xC08A50));
    for (int i = 1; i < 10; ++i)
        cv.Fill(Intersect(stem, Circle(trunk[i], 30 * s)), [](V) { return Hex(0x9C6B3C, 0.35f); });
    cv.Fill(fronds, kLeaf);
    for (float a : angles) {
        V d = Rotate({1, 0}, Radians(a));
        std::vector<V> f;
        for (int i = 0; i <= 8; ++i) {
            float t = i / 8.f;
            // The midrib repeats the frond's curve with a reach of 220 instead of 230, so it stops
            // just short of the leaf's tip. Change the angles or the drop in both loops together.
            f.push_back(top + d * (220 * s * t) + V{0, 90 * s * t * t});
        }
        cv.Fill(Path(f, 6 * s), kLeafDark);
    }
    for (V d : {V{-20, 20}, V{14, 26}, V{0, 8}}) cv.Outlined(Circle(top + d * s, 20 * s), Hex(0x7A4E2A), kInk, 4);
}

void Gull(Canvas& cv, V c, float s, Rgba col) {
    cv.Fill(Union(Arc(c + V{-20 * s, 0}, 22 * s, Radians(200), Radians(320), 7 * s),
                  Arc(c + V{20 * s, 0}, 22 * s, Radians(220), Radians(340), 7 * s)),
            col);
}

void Shell(Canvas& cv, V c, float s, Rgba col) {
    // A circle cut off flat at 8 units below `c`, joined to a small box that forms the hinge. The
    // five ribs start at that hinge and spread upwards.
    Shape sh =
        Union(Intersect(Circle(c + V{0, 10 * s}, 30 * s), Rect(c.x - 40 * s, c.y - 30 * s, c.x + 40 * s, c.y + 8 * s)),
              RoundBox(c + V{0, 10 * s}, 22 * s, 12 * s, 4 * s));
    cv.Outlined(sh, col, kInk, 3);
    for (int i = -2; i <= 2; ++i)
        cv.Fill(Capsule(c + V{0, 12 * s}, c + V{i * 11 * s, -14 * s}, 3 * s), Shade(col, -0.15f));
}

void Starfish(Canvas& cv, V c, float s, float turn) {
    cv.Outlined(Grow(Star(c, 26 * s, 11 * s, 5, turn), 3 * s), kOrange, kInk, 3);
    cv.Fill(Circle(c, 4 * s), Hex(0xFFD166));
}

void Beach(Canvas& cv, PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x52B0EC)}, {800, Hex(0x9FDBFF)}, {1000, Hex(0xE6F7FF)}});
            SkySun(cv, {240, 380}, 80);
            Clouds(cv, {{{760, 300}, 0.8f}, {{980, 620}, 0.5f}});
            for (V g : {V{600, 520}, V{680, 470}, V{520, 600}}) Gull(cv, g, 1.2f, Hex(0x4A4270));
            break;
        case PlaceLayer::Far:
            cv.Fill(Rect(0, 940, W, H), Down(Hex(0x2EB5C9), Hex(0x3FD0CF), 940, 1100));
            for (int i = 0; i < 14; ++i) {
                // A fixed scatter without a generator: the rows repeat every five and the
                // remainder spreads x over the width. For i = 8 that is y = 1050 and 1096 % 1080 =
                // 16, whose left half is completed by tiling.
                float y = 960 + (i % 5) * 30.f, x = (i * 137) % 1080;
                Tiled(x, [&](float tx) { cv.Fill(Capsule({tx - 40, y}, {tx + 40, y}, 5), Hex(0xFFFFFF, 0.45f)); });
            }
            Tiled(850, [&](float x) { Lighthouse(cv, {x, 1010}, 1.0f, 4); });
            break;
        case PlaceLayer::Near: {
            cv.Fill(Band(1090, {{3, 10, 0.4f}, {5, 4, 1.0f}}), Hex(0x6FE0D6));
            // Foam and sand have the same ripples, 12 apart, so the white edge keeps its height
            // along the whole shore. The shallow water before them has ripples of its own.
            cv.Fill(Band(1128, {{4, 8, 1.4f}}), Hex(0xFFFFFF, 0.9f));
            cv.Fill(Band(1140, {{4, 8, 1.4f}}), Hex(0xF5E0A8));
            Tiled(170, [&](float x) { PalmTree(cv, {x, 1160}, 1.15f); });
            Tiled(420, [&](float x) {
                cv.Outlined(Union(Ellipse({x, 1150}, 70, 34), Ellipse({x + 60, 1160}, 44, 24)), Hex(0x9AA0B4), kInk, 5);
                cv.Fill(Ellipse({x - 14, 1138}, 40, 12), Hex(0xB9C0D0));
            });
            break;
        }
        case PlaceLayer::Ground: {
            GroundStrip(cv, 1160, {{3, 6, 0.3f}}, Hex(0xE9CC86), Hex(0xFFE6A8), Hex(0xF8DC9A));
            Rng rng(51);
            const Rgba shells[] = {Hex(0xFFB3CB), kCream, Hex(0xFFD1A0)};
            for (int i = 0; i < 9; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1220, 1400)};
                Tiled(c.x, [&](float x) { Shell(cv, {x, c.y}, rng.Uniform(0.8f, 1.2f), shells[i % 3]); });
            }
            for (int i = 0; i < 3; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1230, 1390)};
                float turn = rng.Uniform(0, 1);
                Tiled(c.x, [&](float x) { Starfish(cv, {x, c.y}, 1.1f, turn); });
            }
            for (int i = 0; i < 60; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1200, 1880)};
                Tiled(c.x, [&](float x) { cv.Fill(Circle({x, c.y}, 3), Hex(0xE0C080, 0.6f)); });
            }
            break;
        }
    }
}

// ---- Open Sea --------------------------------------------------------------------------

void WaveCrests(Canvas& cv, float base, const std::vector<Ripple>& r, Rgba foam, float width) {
    // A ribbon where the vertical distance to the wave is at most half the width. Being vertical,
    // it gets thinner on steep parts of the wave. `r` is a reference but [=] copies the vector it
    // refers to, so the shape holds its own ripples. Amplitudes plus half the width must stay
    // under the 80 the box allows; the largest use here needs 20 + 6 + 6 = 32.
    Shape crest{[=](V p) { return std::fabs(p.y - Wavy(p.x, base, r)) - width * 0.5f; },
                Box{0, base - 80, W, base + 80}};
    cv.Fill(crest, foam);
}

void Sea(Canvas& cv, PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x3E9BE0)}, {700, Hex(0x86CCF8)}, {1000, Hex(0xE3F6FF)}});
            SkySun(cv, {820, 360}, 74);
            Clouds(cv, {{{200, 320}, 1.0f},
                        {{560, 520}, 0.75f},
                        {{940, 680}, 0.6f},
                        {{340, 800}, 0.45f},
                        {{760, 880}, 0.35f}});
            break;
        case PlaceLayer::Far:
            for (V isle : {V{230, 1000}, V{700, 1000}, V{760, 1000}}) {
                // The x of an isle doubles as its kind. The comparison is exact because 760 is
                // stored without rounding; moving that isle means changing this number too. The
                // small isle is also the one without a palm, through the r > 40 test below.
                float r = isle.x == 760 ? 30.f : 52.f;
                Tiled(isle.x, [&](float x) {
                    cv.Fill(Ellipse({x, isle.y}, r * 1.8f, r * 0.7f), Hex(0x6FB86A));
                    cv.Fill(Ellipse({x - r * 0.3f, isle.y - r * 0.4f}, r * 0.8f, r * 0.5f), Hex(0x86C974));
                    if (r > 40) {
                        cv.Fill(Taper({x + 10, isle.y - 20}, {x + 22, isle.y - 90}, 8, 5), Hex(0x8A6A4A));
                        for (int k = 0; k < 5; ++k)
                            cv.Fill(Ellipse(V{x + 22, isle.y - 92} + Rotate({22, 0}, Radians(-160 + k * 40.f)), 22, 7,
                                            Radians(-160 + k * 40.f)),
                                    Hex(0x5FA54E));
                    }
                });
            }
            // The water is painted after the isles and starts at their centre line, so it hides
            // their lower halves.
            cv.Fill(Rect(0, 1000, W, H), Down(Hex(0x2F7FC0), Hex(0x3A8FD0), 1000, 1100));
            for (int i = 0; i < 16; ++i) {
                float y = 1014 + (i % 4) * 18.f, x = (i * 211) % 1080;
                Tiled(x, [&](float tx) { cv.Fill(Capsule({tx - 30, y}, {tx + 30, y}, 3), Hex(0xFFFFFF, 0.35f)); });
            }
            break;
        case PlaceLayer::Near:
            cv.Fill(Band(1050, {{6, 10, 0.3f}, {2, 6, 1.0f}}), Down(Hex(0x338BCF), Hex(0x3A86C0), 1040, 1120));
            // Crests take the same base and ripples as the band before them, and have to be drawn
            // before the next band so that the nearer wave can cover them.
            WaveCrests(cv, 1050, {{6, 10, 0.3f}, {2, 6, 1.0f}}, Hex(0xFFFFFF, 0.5f), 5);
            cv.Fill(Band(1100, {{5, 14, 2.3f}, {2, 8, 0.2f}}), Down(Hex(0x3A96D8), Hex(0x3A86C0), 1090, 1200));
            WaveCrests(cv, 1100, {{5, 14, 2.3f}, {2, 8, 0.2f}}, Hex(0xFFFFFF, 0.7f), 7);
            break;
        case PlaceLayer::Ground: {
            std::vector<Ripple> r{{4, 20, 0.8f}, {7, 6, 2.0f}};
            cv.Fill(Band(1160, r), Down(Hex(0x5BB8F0), Hex(0x3A86C0), 1150, H - 300));
            WaveCrests(cv, 1160, r, kWhite, 12);
            for (int k = 0; k < 4; ++k) {  // foam caps on the tops of the rollers
                float x = (k + 0.125f) * W / 4;
                Tiled(x, [&](float tx) {
                    float y = Wavy(tx, 1160, r);
                    cv.Fill(Ellipse({tx, y - 2}, 50, 12), kWhite);
                    cv.Fill(Circle({tx + 44, y - 8}, 10), kWhite);
                });
            }
            // rows of little rolling crests, smaller and fainter further down
            for (int row = 0; row < 4; ++row) {
                const int across = 7 + row;
                // This `r` is the arc's radius and hides the ripple list of the same name for the
                // rest of the loop. Rows go from 34 to 25 in radius and from 0.75 to 0.3 in
                // opacity.
                const float y = 1240 + row * 60.f, r = 34 - row * 3.f, a = 0.75f - row * 0.15f;
                for (int i = 0; i < across; ++i) {
                    float x = (i + 0.5f * (row % 2)) * W / across;
                    Tiled(x, [&](float tx) {
                        // The centre lies one radius below y, so the top of each arc is at y
                        // whatever its radius.
                        cv.Fill(Arc({tx, y + r}, r, Radians(205), Radians(335), 7), Hex(0xFFFFFF, a));
                    });
                }
            }
            Rng rng(61);
            for (int i = 0; i < 12; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1230, 1420)};
                float w = rng.Uniform(30, 80);
                Tiled(c.x, [&](float x) { cv.Fill(Capsule({x - w, c.y}, {x + w, c.y}, 6), Hex(0xFFFFFF, 0.35f)); });
            }
            for (int i = 0; i < 8; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1480, 1860)};
                float w = rng.Uniform(40, 90);
                Tiled(c.x, [&](float x) { cv.Fill(Capsule({x - w, c.y}, {x + w, c.y}, 6), Hex(0xFFFFFF, 0.15f)); });
            }
            break;
        }
    }
}

// ---- Rocky Cove ------------------------------------------------------------------------

void Rainbow(Canvas& cv, V c, float r, float a) {
    // Six half circles, outermost first, 22 apart and drawn with a thickness of 23, so no sky
    // shows between them. The angles from pi to 2 pi are the upper half. The innermost radius is r
    // - 110.
    const Rgba bands[] = {Hex(0xFF6F61), Hex(0xFF9F1C), Hex(0xFFD166), Hex(0x8BD35A), Hex(0x5BB8F0), Hex(0x9B6BDF)};
    for (int i = 0; i < 6; ++i) cv.Fill(Arc(c, r - i * 22.f, kPi, 2 * kPi, 23), Alpha(bands[i], a));
}

// Three ellipses make a stone: a shadow that is a little larger and lower, the stone, and a
// highlight at the upper left. `alpha` scales all three, so a faint scatter stays in balance.
// Size, turn and colour are settled before tiling.
void Pebbles(Canvas& cv, std::uint32_t seed, int count, float y0, float y1, float size, float alpha) {
    Rng rng(seed);
    const Rgba cols[] = {Hex(0xA9AEC2), Hex(0x8E93A8), Hex(0xC9C2B0), Hex(0xB5BFD0), Hex(0xD6CBB5)};
    for (int i = 0; i < count; ++i) {
        V c{rng.Uniform(0, W), rng.Uniform(y0, y1)};
        float r = rng.Uniform(0.6f, 1.2f) * size, turn = rng.Uniform(-0.4f, 0.4f);
        Rgba col = cols[i % 5];
        Tiled(c.x, [&](float x) {
            cv.Fill(Ellipse({x, c.y + r * 0.25f}, r * 1.45f, r * 0.8f, turn), Hex(0x5A5670, 0.35f * alpha));
            cv.Fill(Ellipse({x, c.y}, r * 1.4f, r * 0.75f, turn), Alpha(col, alpha));
            cv.Fill(Ellipse({x - r * 0.3f, c.y - r * 0.25f}, r * 0.6f, r * 0.25f, turn), Hex(0xFFFFFF, 0.35f * alpha));
        });
    }
}

void Cove(Canvas& cv, PlaceLayer layer) {
    // the cliffs' top edge: high at the left, a gap for the sea in the middle
    auto cliffTop = [](float x) {
        float u = x / W;
        // The cosine term is 0 at 0.62 of the width, giving y = 680, and 1 half a width away at
        // 0.12, giving y = 400. The two small sines add at most 40 either way, so the edge stays
        // between 360 and 720.
        float h = 680 - 280 * (0.5f - 0.5f * std::cos(2 * kPi * (u - 0.62f)));  // lowest near 0.62 of the width
        return h + 26 * std::sin(x * 2 * kPi * 7 / W) + 14 * std::sin(x * 2 * kPi * 13 / W + 1);
    };
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x7E92BE)}, {700, Hex(0xB7C8E2)}, {1100, Hex(0xEAF0F8)}});
            Tiled(690, [&](float x) { Rainbow(cv, {x, 980}, 420, 0.32f); });
            Clouds(cv, {{{200, 280}, 1.0f}, {{620, 380}, 0.8f}, {{950, 560}, 0.6f}}, Hex(0xF2F5FA), Hex(0xC8D0E0));
            break;
        case PlaceLayer::Far: {
            Shape cliffs = Below(cliffTop, 0, W, H);
            cv.Fill(cliffs, Down(Hex(0x9A9FB4), Hex(0x7C8198), 400, 1100));
            // Each stratum darkens everything below its own wavy top, so the faint layers add up
            // and the foot of the cliff, under all five, is the darkest.
            for (int i = 0; i < 5; ++i)  // rock strata
                cv.Fill(Intersect(cliffs, Band(560 + i * 110.f, {{3, 20, i * 1.3f}, {7, 8, i * 0.7f}})),
                        Hex(0x2B2350, 0.06f));
            for (int i = 0; i < 8; ++i) {
                float x = i * W / 8 + 40;
                Tiled(x, [&](float tx) {
                    cv.Fill(Capsule({tx, cliffTop(tx) + 40}, {tx + 30, cliffTop(tx) + 260}, 6), Hex(0x6E7390, 0.5f));
                });
            }
            // grass on the cliff tops
            Shape grass{[=](V p) { return std::fabs(p.y - cliffTop(p.x) - 6) - 12; }, Box{0, 300, W, 800}};
            cv.Fill(grass, Hex(0x8BB86A));
            // the dark round mouth of the cave
            Tiled(250, [&](float x) {
                // The ellipse is cut flat at 1060, and the water painted at the end of this case
                // begins round 1040, so the cut is hidden.
                Shape mouth = Intersect(Ellipse({x, 1000}, 120, 150), Rect(x - 130, 820, x + 130, 1060));
                cv.Fill(Grow(mouth, 14), Hex(0x6E7390));
                cv.Fill(mouth, Hex(0x2B2350));
                cv.Fill(Intersect(mouth, Ellipse({x + 30, 1000}, 90, 120)), Hex(0x1B1536));
            });
            cv.Fill(Band(1040, {{3, 6, 0.3f}}), Down(Hex(0x8FAAC4), Hex(0x7FA0BC), 1040, 1120));
            break;
        }
        case PlaceLayer::Near: {
            cv.Fill(Band(1070, {{2, 4, 0.3f}}), Down(Hex(0x9BB8CE), Hex(0x7FA7C2), 1070, 1180));
            Rng rng(71);
            for (int i = 0; i < 12; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1090, 1160)};
                float w = rng.Uniform(30, 60);
                Tiled(c.x, [&](float x) { cv.Fill(Capsule({x - w, c.y}, {x + w, c.y}, 4), Hex(0xFFFFFF, 0.45f)); });
            }
            auto rock = [&](V c, float s) {
                Shape r = Union({Ellipse(c, 90 * s, 60 * s), Ellipse(c + V{60 * s, 20 * s}, 60 * s, 40 * s),
                                 Circle(c + V{-30 * s, -30 * s}, 50 * s)});
                // Cuts the rock flat 40 units below its centre; the pale line of foam at the end
                // of this lambda is laid on the same height.
                r = Intersect(r, Rect(c.x - 200 * s, c.y - 200 * s, c.x + 200 * s, c.y + 40 * s));
                Ink(cv, r, 5);
                cv.Fill(r, Hex(0x8E93A8));
                // The shade is where the rock overlaps a copy of itself moved right and down,
                // which leaves a lit rim along the upper left. The boulder in Cave is shaded in
                // the same way.
                cv.Fill(Intersect(r, Moved(r, {18 * s, 14 * s})), Hex(0x767B92));
                cv.Fill(Ellipse(c + V{-40 * s, -44 * s}, 30 * s, 12 * s, -0.3f), Hex(0xFFFFFF, 0.25f));
                cv.Fill(Capsule(c + V{-90 * s, 40 * s}, c + V{120 * s, 40 * s}, 8), Hex(0xFFFFFF, 0.6f));
            };
            Tiled(820, [&](float x) { rock({x, 1120}, 1.0f); });
            Tiled(520, [&](float x) { rock({x, 1100}, 0.55f); });
            break;
        }
        case PlaceLayer::Ground:
            // A foam edge 6 above the ground strip with the same ripples, so it stays an even line
            // where water meets the pebbles.
            cv.Fill(Band(1166, {{3, 6, 0.6f}}), Hex(0xFFFFFF, 0.8f));
            GroundStrip(cv, 1172, {{3, 6, 0.6f}}, Hex(0xB5AC98), Hex(0xD6CFC0), Hex(0xCFC7B6));
            Pebbles(cv, 72, 70, 1200, 1420, 16, 1);
            Pebbles(cv, 73, 24, 1460, 1880, 14, 0.45f);
            break;
    }
}

// ---- Glow Cave -------------------------------------------------------------------------

void Crystal(Canvas& cv, V base, float h, float w, float lean, Rgba col, float line) {
    // The crystal is laid out upright round `base` and each corner is turned by `lean`, so it
    // tilts about its foot. The shoulders are at 0.78 of the height. Two facets then share a ridge
    // that ends at 0.8: the right one darker, the left one with a pale sheen. A `line` of 0 leaves
    // out the ink.
    V tip = base + Rotate({0, -h}, lean);
    V l = base + Rotate({-w / 2, 0}, lean), r = base + Rotate({w / 2, 0}, lean);
    V lt = l + Rotate({0, -h * 0.78f}, lean), rt = r + Rotate({0, -h * 0.78f}, lean);
    Shape c = Polygon({l, r, rt, tip, lt});
    // The glow comes first so that it surrounds the crystal without washing over its ink and
    // facets.
    cv.Glow(base + Rotate({0, -h * 0.5f}, lean), h * 0.9f, Alpha(col, 0.35f));
    if (line > 0) Ink(cv, c, line);
    cv.Fill(c, col);
    cv.Fill(Polygon({base, r, rt, tip, base + Rotate({0, -h * 0.8f}, lean)}), Shade(col, -0.18f));
    cv.Fill(Polygon({l + (base - l) * 0.3f, base, base + Rotate({0, -h * 0.8f}, lean), lt + (tip - lt) * 0.3f}),
            Hex(0xFFFFFF, 0.25f));
}

void Stalactite(Canvas& cv, V top, float len, float w, Rgba col, bool drip) {
    cv.Fill(Polygon({top + V{-w / 2, 0}, top + V{w / 2, 0}, top + V{0, len}}), col);
    if (drip) {
        // The drop hangs 12 below the tip: a circle with a small triangle on top, melted together.
        // Its size is fixed and does not follow the length of the stalactite.
        Shape d = SmoothUnion(Circle(top + V{0, len + 34}, 9),
                              Polygon({top + V{0, len + 12}, top + V{7, len + 30}, top + V{-7, len + 30}}), 4);
        cv.Fill(d, Hex(0x9FE6FF, 0.9f));
    }
}

void Cave(Canvas& cv, PlaceLayer layer) {
    // The lower edge of the roof, between 190 and 310. Both the Far and the Near layer use it, so
    // their ceilings follow the same line, and its 2 and 5 cycles keep it seamless.
    auto ceiling = [](float x) {
        return 250 + 40 * std::sin(x * 2 * kPi * 2 / W + 0.5f) + 20 * std::sin(x * 2 * kPi * 5 / W);
    };
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x1B1536)}, {500, Hex(0x2E2560)}, {1100, Hex(0x4A3D85)}});
            // the soft light of the far opening
            Tiled(860, [&](float x) {
                cv.Glow({x, 930}, 460, Hex(0xC9B8FF, 0.55f));
                cv.Glow({x, 960}, 200, Hex(0xFFF4D6, 0.6f));
            });
            break;
        case PlaceLayer::Far: {
            // the ceiling hangs over everything, calm and dark at the very top
            cv.Fill(Subtract(Rect(0, 0, W, 700), Below(ceiling, 0, W, 800)), Hex(0x1B1536));
            Rng rng(81);
            for (int i = 0; i < 14; ++i) {
                float x = rng.Uniform(0, W), len = rng.Uniform(60, 170);
                Tiled(x, [&](float tx) {
                    Stalactite(cv, {tx, ceiling(tx) - 10}, len, len * 0.35f, Hex(0x241C48), false);
                });
            }
            // back walls and columns
            cv.Fill(Band(900, {{2, 60, 0.8f}, {5, 20, 0.2f}}), Hex(0x3A2F6E));
            for (int i = 0; i < 3; ++i) {
                float x = 120 + i * 330.f;
                // Leaves the far opening clear, whose light the Sky layer puts at x = 860. Of the
                // columns at 120, 450 and 780 the last is only 80 away and is dropped.
                if (std::fabs(x - 860) < 200) continue;
                Tiled(x, [&](float tx) {
                    cv.Fill(Union(Taper({tx, 1100}, {tx, 400}, 110, 60), Taper({tx, 200}, {tx, 460}, 90, 40)),
                            Hex(0x31275F));
                });
            }
            for (int i = 0; i < 9; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(860, 1040)};
                Rgba col = i % 2 ? Hex(0x6FD3FF) : Hex(0xFF8FD1);
                float h = rng.Uniform(40, 80);
                Tiled(c.x, [&](float x) {
                    // The colour takes in 45 percent of the back wall's tone and there is no ink,
                    // so these crystals sink into the distance compared with the ones in the Near
                    // layer.
                    Crystal(cv, {x, c.y}, h, h * 0.4f, rng.Uniform(-0.3f, 0.3f),
                            Alpha(Mix(col, Hex(0x3A2F6E), 0.45f), 1), 0);
                });
            }
            cv.Fill(Band(1020, {{3, 16, 1.0f}}), Hex(0x43377A));
            break;
        }
        case PlaceLayer::Near: {
            Rng rng(82);
            for (int i = 0; i < 8; ++i) {
                float x = i * W / 8 + rng.Uniform(-30, 30), len = rng.Uniform(120, 260);
                bool drip = i % 2 == 0;
                Tiled(x, [&](float tx) {
                    float top = ceiling(tx) - 60;
                    // The inked triangle has to match the one Stalactite fills: 0.22 of the length
                    // to each side here, a full width of 0.44 there. The right half is darkened
                    // afterwards with the same corners.
                    Shape st = Polygon({{tx - len * 0.22f, top}, {tx + len * 0.22f, top}, {tx, top + len}});
                    Ink(cv, st, 5);
                    Stalactite(cv, {tx, top}, len, len * 0.44f, Hex(0x3B2F6B), drip);
                    cv.Fill(Polygon({{tx, top}, {tx + len * 0.22f, top}, {tx, top + len}}), Hex(0x2E2560));
                });
            }
            // Painted after the stalactites, and ending 50 above the ceiling line while they start
            // 60 above it, so it hides their flat tops.
            cv.Fill(Subtract(Rect(0, 0, W, 600), Below([&](float x) { return ceiling(x) - 50; }, 0, W, 700)),
                    Hex(0x1B1536));
            cv.Fill(Band(1120, {{2, 20, 0.3f}, {5, 6, 1.2f}}), Hex(0x4E4290));
            // Two shorter crystals lean to opposite sides and the tall one is drawn last, so it
            // stands in front of both feet.
            auto cluster = [&](V c, float s, Rgba col) {
                Crystal(cv, c + V{-50 * s, 0}, 150 * s, 56 * s, -0.4f, col, 5);
                Crystal(cv, c + V{50 * s, 0}, 130 * s, 50 * s, 0.45f, col, 5);
                Crystal(cv, c, 230 * s, 70 * s, 0.05f, col, 5);
            };
            Tiled(120, [&](float x) { cluster({x, 1150}, 1.1f, Hex(0x6FD3FF)); });
            Tiled(730, [&](float x) { cluster({x, 1140}, 0.8f, Hex(0xFF8FD1)); });
            Tiled(980, [&](float x) { cluster({x, 1160}, 0.6f, Hex(0x6FD3FF)); });
            auto boulder = [&](V c, float s) {
                Shape b = Intersect(Union(Ellipse(c, 110 * s, 70 * s), Ellipse(c + V{70 * s, 10 * s}, 70 * s, 50 * s)),
                                    Rect(c.x - 200 * s, c.y - 200 * s, c.x + 200 * s, c.y + 20 * s));
                Ink(cv, b, 5);
                cv.Fill(b, Hex(0x5A4C9C));
                cv.Fill(Intersect(b, Moved(b, {16 * s, 14 * s})), Hex(0x4A3D85));
                cv.Fill(Ellipse(c + V{-40 * s, -40 * s}, 40 * s, 14 * s, -0.2f), Hex(0xFFFFFF, 0.18f));
            };
            Tiled(420, [&](float x) { boulder({x, 1160}, 1.0f); });
            break;
        }
        case PlaceLayer::Ground: {
            GroundStrip(cv, 1165, {{2, 8, 0.9f}}, Hex(0x6A5CA8), Hex(0x57499A), Hex(0x3F3378));
            Rng rng(83);
            for (int i = 0; i < 8; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1230, 1400)};
                Rgba col = i % 2 ? Hex(0x6FD3FF) : Hex(0xFF8FD1);
                float h = rng.Uniform(36, 60);
                Tiled(c.x, [&](float x) { Crystal(cv, {x, c.y}, h, h * 0.45f, rng.Uniform(-0.4f, 0.4f), col, 4); });
            }
            for (int i = 0; i < 5; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1250, 1420)};
                Tiled(c.x, [&](float x) {
                    cv.Fill(Ellipse({x, c.y}, 90, 16), Hex(0x9FE6FF, 0.25f));
                    cv.Fill(Capsule({x - 40, c.y - 3}, {x + 10, c.y - 3}, 4), Hex(0xFFFFFF, 0.3f));
                });
            }
            break;
        }
    }
}

// ---- Frosty Peaks ----------------------------------------------------------------------

void Snowflake(Canvas& cv, V c, float r, float a) {
    // Three bars through the centre make six arms 60 degrees apart. The wide blue pass is finished
    // before the narrow white one begins; in a single loop a later blue bar would cut across the
    // white centre.
    for (int i = 0; i < 3; ++i) {
        V d = Rotate({r, 0}, i * kPi / 3 + 0.3f);
        cv.Fill(Capsule(c - d, c + d, r * 0.28f), Hex(0x9FC6EA, a));
    }
    for (int i = 0; i < 3; ++i) {
        V d = Rotate({r, 0}, i * kPi / 3 + 0.3f);
        cv.Fill(Capsule(c - d, c + d, r * 0.14f), Hex(0xFFFFFF, a));
    }
}

void Snow(Canvas& cv, PlaceLayer layer) {
    // a jagged range: peaks at fixed places across the width
    auto range = [](float x, int seed, float base, float height) {
        // The generator is made afresh for each x, so each call sees the same five peaks. A
        // generator kept between calls would give another range for each column.
        Rng rng(seed);
        const int peaks = 5;
        float best = base;
        for (int i = 0; i < peaks; ++i) {
            // Each peak keeps to its own fifth of the width, between 20 and 80 percent of it, so
            // two tips cannot fall together.
            float px = (i + rng.Uniform(0.2f, 0.8f)) * W / peaks, h = rng.Uniform(0.6f, 1) * height,
                  slope = rng.Uniform(0.9f, 1.5f);
            // The copies one width to either side let a slope run over the edge and go on at the
            // other.
            for (float dx : {-W, 0.f, W}) best = std::min(best, base - h + std::fabs(x - px - dx) * slope);
        }
        return best;
    };
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x8CC8F2)}, {800, Hex(0xC4E4FA)}, {1100, Hex(0xEEF7FF)}});
            SkySun(cv, {820, 360}, 64);
            Clouds(cv, {{{220, 340}, 0.8f}, {{640, 520}, 0.55f}});
            break;
        case PlaceLayer::Far: {
            auto back = [&](float x) { return range(x, 91, 1000, 560); };
            auto front = [&](float x) { return range(x, 92, 1060, 400); };
            Shape b = Below(back, 0, W, H), f = Below(front, 0, W, H);
            cv.Fill(b, Hex(0xA9BEDD));
            // Removing everything from about 110 below the ridge leaves the snow as a cover that
            // follows it. The lower edge is a fine wave of 57 cycles, whole like the others so
            // that it repeats. The front range does the same with 90 and 64.
            cv.Fill(Subtract(b, Below([&](float x) { return back(x) + 110 + 18 * std::sin(x * 2 * kPi * 57 / W); }, 0,
                                      W, H)),
                    Hex(0xF4F9FF));
            cv.Fill(f, Hex(0x7F9BC4));
            cv.Fill(Subtract(f, Below([&](float x) { return front(x) + 90 + 16 * std::sin(x * 2 * kPi * 64 / W); }, 0,
                                      W, H)),
                    kWhite);
            // shade on the right of each slope
            cv.Fill(f, [&](V p) { return Hex(0x2B2350, front(p.x + 3) < front(p.x - 3) ? 0.12f : 0.f); });
            break;
        }
        case PlaceLayer::Near: {
            std::vector<Ripple> slope{{1, 50, 0.4f}, {3, 14, 1.1f}};
            cv.Fill(Band(1040, slope), Hex(0xDCEBFA));
            cv.Fill(Band(1056, slope), kWhite);
            const float xs[] = {80, 210, 640, 760, 980};
            const float ss[] = {1.6f, 1.2f, 1.35f, 1.8f, 1.1f};
            for (int i = 0; i < 5; ++i)
                Tiled(xs[i], [&](float x) {
                    // The pines stand 30 below the slope's edge and are drawn after it, so their
                    // feet rest on the snow. The wave is the same `slope` the bands use.
                    Pine(cv, {x, Wavy(x, 1056, slope) + 30}, ss[i], Hex(0x3F8F6A), Hex(0x2E7358), true, kLine);
                });
            Rng rng(93);
            for (int i = 0; i < 30; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(220, 1100)};
                float r = rng.Uniform(6, 14);
                Tiled(c.x, [&](float x) { Snowflake(cv, {x, c.y}, r, 0.9f); });
            }
            break;
        }
        case PlaceLayer::Ground: {
            GroundStrip(cv, 1162, {{2, 10, 0.2f}, {5, 4, 1.0f}}, Hex(0xC9DDF2), Hex(0xF4F9FF), Hex(0xE6F0FB));
            Rng rng(94);
            for (int i = 0; i < 10; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1220, 1400)};
                float w = rng.Uniform(60, 140);
                Tiled(c.x, [&](float x) { cv.Fill(Ellipse({x, c.y}, w, 10), Hex(0xC9DDF2, 0.6f)); });
            }
            for (int i = 0; i < 16; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1200, 1420)};
                Tiled(c.x, [&](float x) {
                    cv.Fill(Star({x, c.y}, 9, 2, 4), Hex(0xFFFFFF));
                    cv.Fill(Circle({x, c.y}, 2), Hex(0x9FC6EA));
                });
            }
            break;
        }
    }
}

// ---- Cloud Meadow at night -------------------------------------------------------------

void NightCloud(Canvas& cv, V c, float s, Rgba col, Rgba shade) { Cloud(cv, c, s, col, shade); }

// Sky, hill and meadow use dark tones of the day scenes' parts. The moon is placed at the left of
// the Sky layer, and the light on the hill in the Far layer comes from that side; move them
// together.
void CloudMeadow(Canvas& cv, PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x120E2E)}, {600, Hex(0x28296A)}, {1150, Hex(0x45508F)}});
            Stars(cv, 101, 120, 200, 1000);
            Tiled(280, [&](float x) {
                V c{x, 470};
                cv.Glow(c, 330, Hex(0xFFF3C4, 0.35f));
                cv.Fill(Circle(c, 118), Hex(0xFFF3C4));
                // The disc minus a slightly smaller one moved up and to the left leaves a soft
                // crescent of shade at the lower right.
                cv.Fill(Subtract(Circle(c, 118), Circle(c + V{-14, -14}, 112)), Hex(0xEAD9A0));
                for (V d : {V{-40, -30}, V{30, 20}, V{-10, 60}, V{52, -46}})
                    cv.Fill(Circle(c + d, 16 - d.y * 0.05f), Hex(0xEAD9A0));
            });
            break;
        case PlaceLayer::Far: {
            // Sunrise Hill, dark and tall behind the meadow
            auto hill = [](float x) {
                // Adding 1 keeps the position positive for x just left of the picture, since fmod
                // keeps the sign of its first argument.
                float u = std::fmod(x / W + 1, 1.f);
                // The shorter way round to the top of the hill at 0.72 of the width, never more
                // than 0.5. At x = 0.02 W the direct distance is 0.7, so 0.3 is used and the hill
                // is at about 480 + 135 = 615. This is what makes the slope meet itself at the
                // seam.
                float d = std::min(std::fabs(u - 0.72f), 1 - std::fabs(u - 0.72f));
                return 480 + 1500 * d * d + 12 * std::sin(x * 2 * kPi * 29 / W);
            };
            cv.Fill(Below(hill, 0, W, H), Down(Hex(0x231E52), Hex(0x2E2A66), 560, 1000));
            // The lit side starts 30 below the edge, leaving a dark rim. Its opacity is 0.35 on
            // the left and fades to nothing over the last 120 before the hilltop.
            cv.Fill(Below([&](float x) { return hill(x) + 30; }, 0, W, H),
                    [&](V p) { return Hex(0x3A3478, 0.35f * std::clamp((0.72f * W - p.x) / 120, 0.f, 1.f)); });
            // a sea of clouds far below
            Rng rng(102);
            for (int i = 0; i < 14; ++i) {
                V c{i * W / 14, 1010 + rng.Uniform(-20, 20)};
                float s = rng.Uniform(0.7f, 1.0f);
                Tiled(c.x, [&](float x) { NightCloud(cv, {x, c.y}, s, Hex(0x8A8FD0), Hex(0x6A6CB0)); });
            }
            // Closes the area under the clouds' lower parts with one flat tone, from 1040 to the
            // bottom.
            cv.Fill(Rect(0, 1040, W, H), Hex(0x7A7EC0));
            break;
        }
        case PlaceLayer::Near: {
            cv.Fill(Band(1110, {{1, 24, 2.0f}, {3, 8, 0.5f}}), Hex(0x2F5A5E));
            auto bush = [&](V c, float s) {
                Shape b = Union({Circle(c + V{-40 * s, 0}, 44 * s), Circle(c + V{20 * s, -16 * s}, 56 * s),
                                 Circle(c + V{70 * s, 4 * s}, 38 * s)});
                b = Intersect(b, Rect(c.x - 200 * s, c.y - 200 * s, c.x + 200 * s, c.y + 30 * s));
                Ink(cv, b, 5);
                cv.Fill(b, Hex(0x2E6660));
                // Here the copy is moved up and to the left and painted lighter, so the darker
                // base tone remains along the lower right.
                cv.Fill(Intersect(b, Moved(b, {-12 * s, -14 * s})), Hex(0x3C7D72));
            };
            Tiled(170, [&](float x) { bush({x, 1140}, 1.0f); });
            Tiled(830, [&](float x) { bush({x, 1136}, 1.3f); });
            Tiled(560, [&](float x) { NightCloud(cv, {x, 1080}, 0.8f, Hex(0xA6A9E0), Hex(0x8A8FD0)); });
            Rng rng(103);
            for (int i = 0; i < 18; ++i) {  // fireflies
                V c{rng.Uniform(0, W), rng.Uniform(820, 1120)};
                Tiled(c.x, [&](float x) {
                    cv.Glow({x, c.y}, 18, Hex(0xFFE39A, 0.8f));
                    cv.Fill(Circle({x, c.y}, 3.5f), Hex(0xFFF4D6));
                });
            }
            break;
        }
        case PlaceLayer::Ground: {
            GroundStrip(cv, 1162, {{2, 8, 1.4f}, {5, 4, 0.3f}}, Hex(0x2B5552), Hex(0x3A6B63), Hex(0x2C5250));
            Tufts(cv, 104, 22, 1200, 1410, 1.2f, Hex(0x2B5552));
            Rng rng(105);
            for (int i = 0; i < 14; ++i) {
                V c{rng.Uniform(0, W), rng.Uniform(1210, 1400)};
                Tiled(c.x, [&](float x) { Daisy(cv, {x, c.y}, 0.75f, Hex(0xE6E0FF), Hex(0xFFE39A)); });
            }
            Tufts(cv, 106, 8, 1480, 1860, 1.0f, Hex(0x33605A));
            break;
        }
    }
}

// ---- Sunrise Hill ----------------------------------------------------------------------

void Sunrise(Canvas& cv, PlaceLayer layer) {
    switch (layer) {
        case PlaceLayer::Sky:
            Gradient(cv, {{0, Hex(0x4B3F93)},
                          {450, Hex(0xA45FA6)},
                          {780, Hex(0xFF8A82)},
                          {1000, Hex(0xFFB36B)},
                          {1150, Hex(0xFFE39A)}});
            Tiled(540, [&](float x) { cv.Glow({x, 1080}, 720, Hex(0xFFE39A, 0.55f)); });
            Stars(cv, 111, 24, 200, 440);
            Clouds(cv, {{{200, 560}, 0.7f}, {{860, 480}, 0.55f}}, Hex(0xFFD1C1), Hex(0xE9A0B0));
            break;
        case PlaceLayer::Far: {
            // a sea of fluffy clouds, lit pink and gold from below the horizon
            Rng rng(112);
            for (int row = 0; row < 3; ++row)
                for (int i = 0; i < 10; ++i) {
                    // Three rows, each 50 lower, shifted by 0.4 of a step, slightly smaller and
                    // further towards violet. They are painted from the back, so a lower row
                    // overlaps the one above it.
                    V c{(i + row * 0.4f) * W / 10, 940.f + row * 50 + rng.Uniform(-14, 14)};
                    float s = rng.Uniform(0.7f, 1.0f) - row * 0.05f;
                    Rgba lit = Mix(Hex(0xFFE2C8), Hex(0xFFC6B8), row * 0.4f),
                         shade = Mix(Hex(0xE9A6B8), Hex(0xC99AC8), row * 0.4f);
                    Tiled(c.x, [&](float x) { Cloud(cv, {x, c.y}, s, lit, shade); });
                }
            cv.Fill(Rect(0, 1060, W, H), Hex(0xD9A8C8));
            break;
        }
        case PlaceLayer::Near: {
            cv.Fill(Band(1120, {{1, 30, 1.6f}, {3, 8, 0.2f}}), Down(Hex(0x8CB95A), Hex(0x6FA04A), 1090, 1200));
            Rng rng(113);
            const Rgba petals[] = {Hex(0xFFB3CB), kWhite, kSun};
            for (int i = 0; i < 12; ++i) {
                V c{rng.Uniform(0, W), 0};
                // The height needs the x that was just drawn, so it is set in a second step: 10 to
                // 40 below the hill's edge. The ripples repeat those of the band above and must
                // change with them.
                c.y = Wavy(c.x, 1120, {{1, 30, 1.6f}, {3, 8, 0.2f}}) + rng.Uniform(10, 40);
                Tiled(c.x, [&](float x) { Daisy(cv, {x, c.y}, 0.8f, petals[i % 3]); });
            }
            Tiled(120, [&](float x) { Cloud(cv, {x, 1090}, 0.7f, Hex(0xFFE8D6), Hex(0xF0B4C0)); });
            break;
        }
        case PlaceLayer::Ground: {
            GroundStrip(cv, 1162, {{2, 6, 0.8f}}, Hex(0x6A9A44), Hex(0x86B856), Hex(0x74A84C));
            // the one patch of rich brown earth, in the middle, where the seed goes
            V c{540, 1226};
            cv.Fill(Ellipse(c + V{0, 4}, 200, 46), Hex(0x4A3020));
            cv.Fill(Ellipse(c, 190, 40), Hex(0x7A4E2A));
            for (int i = -2; i <= 2; ++i)
                cv.Fill(
                    Capsule(c + V{-150.f + std::abs(i) * 20, i * 12.f}, c + V{150.f - std::abs(i) * 20, i * 12.f}, 6),
                    Hex(0x5A3420));
            Rng rng(114);
            for (int i = 0; i < 16; ++i)
                cv.Fill(Circle(c + V{rng.Uniform(-150, 150), rng.Uniform(-26, 26)}, rng.Uniform(3, 6)), Hex(0x9C6B3C));
            Tufts(cv, 115, 16, 1290, 1420, 1.2f, Hex(0x6A9A44));
            Tufts(cv, 116, 6, 1480, 1860, 1.0f, Hex(0x7DAF50));
            break;
        }
    }
}

}  // namespace

const std::vector<PlaceArt>& CampaignPlaces() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the language makes that first construction safe between threads. A new place needs a
    // painter that handles all four layers and an entry here, and the entries keep the order in
    // which they are written.
    static const std::vector<PlaceArt> places = {
        {"meadow", Meadow},   {"woods", Woods}, {"river", River}, {"village", Village}, {"beach", Beach},
        {"sea", Sea},         {"cove", Cove},   {"cave", Cave},   {"snow", Snow},       {"cloudMeadow", CloudMeadow},
        {"sunrise", Sunrise},
    };
    return places;
}

}  // namespace zedu::art
