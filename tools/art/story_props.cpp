#include "art/story_props.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "art/level_kit.h"

namespace zedu::art {
namespace {

using namespace kit;

constexpr float kL = 8;  // the props' ink line (props.cpp draws with the same)

void O(Canvas& cv, const Shape& s, Rgba c, float line = kL) { cv.Outlined(s, c, kInk, line); }

// The width of a prop's design (the canvas adds a margin on each side).
float DesignWidth(const Canvas& cv) { return cv.Bounds().x1 - kPropMargin; }

// The bottom centre of a prop's picture, a little above the edge so the outline fits.
V Foot(const Canvas& cv) { return {DesignWidth(cv) * 0.5f, cv.Bounds().y1 - kL - 2.f}; }

// A small four-point twinkle.
void Twinkle(Canvas& cv, V c, float r, Rgba col = kWhite) { O(cv, Star(c, r, r * 0.28f, 4), col, 2); }

const Rgba kSnowShade = Hex(0xDCEBFA);
const Rgba kSnowLine = Hex(0xC4D8F0);
const Rgba kIce = Hex(0xBDE6FF);

// The highest point of a shape above x (its top edge), searched from y0 down to y1.
float TopAt(const Shape& s, float x, float y0, float y1) {
    for (float y = y0; y < y1; y += 2)
        if (s({x, y}) < 0) return y;
    return y1;
}

// A long soft heap of snow across the path: two swells merging into one mound that runs out into
// the ground at both ends, the wind's ripples along its back.
void Snowdrift(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv);
    // u runs -1..1 along it: round on top, flaring out at the feet
    auto height = [](float u) {
        float bell = std::pow(std::max(0.f, 1 - std::pow(std::abs(u), 3.5f)), 1.6f);
        float swells = 1 + 0.13f * std::exp(-std::pow((u + 0.38f) / 0.22f, 2.f)) +
                       0.17f * std::exp(-std::pow((u - 0.24f) / 0.26f, 2.f));
        return 290 * bell * swells;
    };
    const float half = w * 0.5f - kL - 6;
    Shape heap = Below([=](float x) { return f.y - height((x - f.x) / half); }, f.x - half, f.x + half, f.y);
    // a twig of a buried bush pokes out near the top
    const float twigX = f.x - 44, twigY = TopAt(heap, twigX, 0, f.y);
    Shape twig = Union(Path({{twigX, twigY + 20}, {twigX - 10, twigY - 34}, {twigX - 34, twigY - 58}}, 9),
                       Capsule({twigX - 8, twigY - 26}, {twigX + 16, twigY - 50}, 7));
    O(cv, twig, kBark, 5);
    Ink(cv, heap, kL);
    cv.Fill(heap, kWhite);
    cv.Fill(Subtract(heap, Moved(heap, {-22, -16})), kSnowShade);
    cv.Fill(Intersect(heap, Ellipse(f + V{20, 10}, 330, 44)), kSnowShade);
    // the wind's ripples, running along its back under the top edge
    for (auto [x0, x1, down] :
         {std::tuple{-250.f, -70.f, 46.f}, {-30.f, 210.f, 60.f}, {-130.f, 70.f, 150.f}, {120.f, 250.f, 190.f}}) {
        std::vector<V> pts;
        for (int i = 0; i <= 16; ++i) {
            float x = f.x + x0 + (x1 - x0) * i / 16;
            pts.push_back({x, TopAt(heap, x, 0, f.y) + down + 14 * std::sin(kPi * i / 16)});
        }
        cv.Fill(Intersect(TaperPath(pts, 7, 3), Grow(heap, -12)), kSnowLine);
    }
    // a few lumps rolled off at its foot
    for (auto [d, r] : {std::pair{V{-300, -18}, 22.f}, {V{-264, -12}, 14.f}, {V{306, -16}, 18.f}}) {
        Shape lump = Circle(f + d, r);
        O(cv, lump, kWhite, 5);
        cv.Fill(Subtract(lump, Moved(lump, {-5, -5})), kSnowShade);
    }
    for (auto [d, r] :
         {std::pair{V{-180, -200}, 12.f}, {V{120, -250}, 14.f}, {V{230, -110}, 9.f}, {V{-40, -110}, 10.f}})
        Twinkle(cv, f + d, r, kIce);
}

// A giant snowball, rolled up out of the snow: lumpy at the rim, clumps pressed into it, a twig,
// a leaf and a pebble picked up on the way.
void Snowball(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv);
    const V c = f + V{0, -190};
    const float r = 194;
    Shape ball = Circle(c, r);
    for (auto [a, s] :
         {std::pair{200.f, 22.f}, {238.f, 18.f}, {275.f, 24.f}, {335.f, 18.f}, {20.f, 20.f}, {160.f, 18.f}})
        ball = Union(ball, Circle(c + Rotate({r - 8, 0}, Radians(a)), s));
    const V d = Rotate({1, 0}, Radians(-42));  // where a twig sticks out of it
    ball = Union(ball, Circle(c + d * 184, 26));
    ball = Intersect(ball, Rect(0, 0, w, f.y));           // heavy: it sits a little flattened
    cv.Fill(Ellipse(f + V{0, -4}, 230, 14), kSnowShade);  // the snow it pressed flat
    Shape twig = Union(Taper(c + d * 150, c + d * 256, 14, 8), Taper(c + d * 226, c + d * 226 + V{38, 6}, 9, 6));
    O(cv, twig, kBark, 6);
    Ink(cv, ball, kL);
    cv.Fill(ball, kWhite);
    cv.Fill(Subtract(ball, Moved(ball, {-26, -22})), kSnowShade);
    // clumps of snow pressed in as it rolled
    for (auto [o, cr, a0] : {std::tuple{V{-70, -90}, 40.f, 20.f},
                             {V{60, -20}, 50.f, 10.f},
                             {V{-110, 40}, 36.f, 30.f},
                             {V{20, 100}, 44.f, 0.f},
                             {V{110, -120}, 30.f, 30.f},
                             {V{-20, -150}, 30.f, 10.f}})
        cv.Fill(Arc(c + o, cr, Radians(a0), Radians(a0 + 100), 6), kSnowLine);
    // a leaf and a pebble picked up on the way
    O(cv, Ellipse(c + V{-96, 70}, 26, 12, -0.6f), kLeaf, 5);
    cv.Fill(Capsule(c + V{-116, 84}, c + V{-78, 56}, 3), kLeafDark);
    O(cv, Ellipse(c + V{70, 124}, 16, 12, 0.3f), kStone, 5);
    Shine(cv, c + V{64, 120}, 5, 3, 0.3f, 0.5f);
    // loose snow crumbs at its foot
    for (auto [o, s] : {std::pair{V{-206, -14}, 14.f}, {V{-180, -9}, 9.f}, {V{200, -12}, 12.f}})
        O(cv, Circle(f + o, s), kWhite, 5);
    Twinkle(cv, c + V{-110, -110}, 16, kIce);
    Twinkle(cv, c + V{-74, -150}, 9, kIce);
}

// A little camping stove: a red gas can, the burner with its blue flame, a pot on top.
void Stove(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv);
    Shape can = RoundBox(f + V{0, -32}, 144, 64, 22);
    Shape valve = Union(Capsule(f + V{66, -46}, f + V{92, -46}, 12), RoundBox(f + V{100, -46}, 14, 30, 6));
    Shape neck = RoundBox(f + V{0, -72}, 34, 22, 6);
    Shape burner = RoundBox(f + V{0, -88}, 84, 14, 7);
    Shape arms = Union(Path({f + V{-32, -88}, f + V{-64, -98}, f + V{-64, -136}}, 8),
                       Path({f + V{32, -88}, f + V{64, -98}, f + V{64, -136}}, 8));
    Shape pot = RoundBox(f + V{0, -168}, 140, 62, 16);
    Shape handles =
        Union(Capsule(f + V{-70, -184}, f + V{-94, -188}, 12), Capsule(f + V{70, -184}, f + V{94, -188}, 12));
    Shape lid = Union(Intersect(Ellipse(f + V{0, -198}, 74, 20), Rect(0, 0, w, f.y - 198)),
                      RoundBox(f + V{0, -199}, 154, 10, 5));
    Shape knob = Union(Capsule(f + V{0, -220}, f + V{0, -224}, 14), Capsule(f + V{0, -208}, f + V{0, -222}, 6));
    O(cv, arms, kSteelDark, 5);
    Ink(cv, Union({can, valve, neck, burner}), kL);
    cv.Fill(valve, kSteelDark);
    cv.Fill(RoundBox(f + V{100, -46}, 6, 22, 3), kSteel);
    cv.Fill(can, kRed);
    cv.Fill(Intersect(can, Rect(f.x + 40, 0, w, f.y)), kCoralShade);
    cv.Fill(Intersect(can, Rect(0, f.y - 42, w, f.y - 22)), kCream);
    // the flame on its label
    Shape mark =
        SmoothUnion(Circle(f + V{-30, -28}, 8), Polygon({f + V{-27, -50}, f + V{-22, -30}, f + V{-38, -30}}), 4);
    O(cv, mark, kOrange, 3);
    cv.Fill(Grow(Moved(mark, {0, 3}), -4), kSun);
    Shine(cv, f + V{-46, -54}, 20, 5, 0, 0.45f);
    cv.Fill(neck, kSteel);
    cv.Fill(burner, kSteelDark);
    cv.Fill(Intersect(burner, Rect(0, 0, w, f.y - 90)), kSteel);
    // the blue flame licking up under the pot: a ring of little cones, paler inside
    cv.Glow(f + V{0, -112}, 80, Hex(0x8CCEF6, 0.8f));
    const std::pair<float, float> tongues[] = {{-38, 26}, {-19, 38}, {0, 44}, {19, 38}, {38, 26}};
    Shape flame = Ellipse(f + V{0, -100}, 46, 8);
    Shape cores = Nothing();
    for (auto [x, h] : tongues) {
        V b = f + V{x, -98};
        V tip = b + Rotate({0, -h}, x * 0.006f);
        flame = Union(flame, Taper(b, tip, 18, 3));
        cores = Union(cores, Taper(b + V{0, -2}, b + (tip - b) * 0.55f, 8, 2));
    }
    O(cv, flame, Hex(0x5BB8F0), 3);
    cv.Fill(Grow(flame, -3), Hex(0x8CCEF6));
    cv.Fill(cores, Hex(0xE6F6FF));
    // the pot, its lid and the handles either side
    Ink(cv, Union({pot, handles, lid, knob}), kL);
    cv.Fill(handles, Hex(0x3B3355));
    cv.Fill(pot, kSteel);
    cv.Fill(Intersect(pot, Rect(f.x + 38, 0, w, f.y)), kSteelDark);
    cv.Fill(Intersect(pot, Rect(0, f.y - 150, w, f.y - 142)), Hex(0x2B2350, 0.3f));
    Shine(cv, f + V{-44, -172}, 7, 18, 0, 0.55f);
    cv.Fill(lid, kSteel);
    cv.Fill(Intersect(lid, Rect(0, f.y - 196, w, f.y)), kSteelDark);
    cv.Fill(knob, Hex(0x3B3355));
}

// A bright yellow five-point star flying right and a little down, its golden tail streaming out
// behind it with sparkles.
void ShootingStar(Canvas& cv) {
    V f = Foot(cv);
    const float outer = 76, inner = 36, round = 10;
    // turned so one point leads the way and one points straight down, to stand on
    const V c = f + V{112, -(outer + round)};
    Shape star = Grow(Star(c, outer - round, inner - round * 0.5f, 5, Radians(33)), round);
    const V tailEnd = f + V{-192, -146};
    std::vector<V> line;
    for (int i = 0; i <= 16; ++i) {
        float t = i / 16.f;
        line.push_back(c + (tailEnd - c) * t + V{0, 22 * std::sin(t * kPi)});  // a slight bow
    }
    Shape tail = Intersect(TaperPath(line, 100, 12), Rect(0, 0, c.x, f.y));  // it ends under the star
    cv.Glow(c, 150, Hex(0xFFE39A, 0.8f));
    Ink(cv, tail, kL);
    cv.Fill(tail, [=](V p) {
        float t = std::clamp(Len(p - c) / Len(tailEnd - c), 0.f, 1.f);
        return Mix(kSun, kCream, t);
    });
    // streaks along it, brighter towards the star
    std::vector<V> upper, lower;
    for (std::size_t i = 0; i + 4 < line.size(); ++i) {
        float t = i / 16.f;
        upper.push_back(line[i] + V{0, -30 * (1 - t)});
        lower.push_back(line[i] + V{0, 28 * (1 - t)});
    }
    cv.Fill(Intersect(TaperPath(upper, 14, 4), tail), kSunLight);
    cv.Fill(Intersect(TaperPath(lower, 10, 3), tail), Hex(0xFFFFFF, 0.8f));
    cv.Fill(Intersect(TaperPath(line, 34, 6), tail), Hex(0xFFF6D8));
    // the star
    O(cv, star, kSun);
    cv.Fill(Subtract(star, Moved(star, {-9, -9})), Hex(0xFFA726));
    cv.Fill(Grow(Star(c + V{-4, -4}, outer * 0.42f, inner * 0.42f, 5, Radians(33)), 4), kSunLight);
    Shine(cv, c + V{-22, -30}, 12, 6, -0.6f, 0.7f);
    // sparkles flying off the tail
    for (auto [d, r] : {std::pair{V{-170, -178}, 14.f},
                        {V{-120, -94}, 11.f},
                        {V{-40, -190}, 16.f},
                        {V{10, -60}, 12.f},
                        {V{-200, -96}, 9.f},
                        {V{70, -186}, 10.f}})
        Twinkle(cv, f + d, r);
    for (V d : {V{-90, -174}, V{-150, -70}, V{-30, -80}, V{30, -196}}) O(cv, Circle(f + d, 5), kSunLight, 3);
}

// A wide muddy puddle lying flat on the ground, seen from the side: a lumpy rim of wet mud round
// brown water that catches the sky.
void Puddle(Canvas& cv) {
    V f = Foot(cv);
    Rgba mud = Hex(0x7A4E2A), mudDark = Hex(0x5A3A20);
    Shape rim = Union(
        {Ellipse(f + V{-50, -38}, 196, 36), Ellipse(f + V{120, -34}, 136, 32), Ellipse(f + V{-186, -30}, 66, 28)});
    Shape splats =
        Union({Ellipse(f + V{-250, -10}, 12, 7), Ellipse(f + V{254, -12}, 9, 6), Ellipse(f + V{236, -50}, 7, 5)});
    Ink(cv, Union(rim, splats), kL);
    cv.Fill(splats, mud);
    cv.Fill(rim, mud);
    cv.Fill(Subtract(rim, Moved(rim, {0, -8})), mudDark);  // the near lip, in shade
    // the water, darker at its far edge, catching the sky
    Shape pool = Moved(Grow(rim, -12), {0, -2});
    cv.Fill(pool,
            [=](V p) { return Mix(Hex(0x7E5434), Hex(0xB08050), std::clamp((p.y - (f.y - 66)) / 44, 0.f, 1.f)); });
    cv.Fill(Intersect(Ellipse(f + V{-60, -42}, 130, 10), pool), Hex(0x8CCEF6, 0.6f));
    for (auto [x, y, len] : {std::tuple{-170.f, -48.f, 60.f}, {20.f, -28.f, 80.f}, {150.f, -46.f, 36.f}})
        cv.Fill(Intersect(Capsule(f + V{x, y}, f + V{x + len, y}, 5), pool), Hex(0xFFFFFF, 0.55f));
    // rings where a drop just fell
    V drop = f + V{110, -36};
    cv.Fill(Intersect(Rim(Ellipse(drop, 50, 10), 3), pool), Hex(0xD9A86A));
    cv.Fill(Intersect(Rim(Ellipse(drop, 24, 5), 3), pool), Hex(0xD9A86A));
    // a pebble by the edge and a tuft of grass
    O(cv, Ellipse(f + V{-236, -12}, 14, 10, -0.2f), kStone, 5);
    Shine(cv, f + V{-240, -16}, 5, 3, -0.2f, 0.5f);
    Tuft(cv, f + V{242, -4}, 1.2f, kLeafDark);
    Tuft(cv, f + V{226, -2}, 0.8f, kLeaf);
}

// A round bramble bush bristling with thorns, its thorny canes arching out of it and a few
// blackberries (one not ripe yet) on them.
void Bush(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv);
    const std::pair<V, float> lobes[] = {{{-96, -100}, 96}, {{98, -96}, 94}, {{-30, -176}, 104}, {{70, -164}, 90}};
    Shape body = Ellipse(f + V{0, -70}, 176, 70);
    for (auto [d, r] : lobes) body = Union(body, Circle(f + d, r));
    body = Intersect(body, Rect(0, 0, w, f.y));
    // thorns all round the outside, wherever a lobe's rim is the bush's edge
    Shape thorns = Nothing();
    for (auto [d, r] : lobes)
        for (int i = 0; i < 15; ++i) {
            V dir = Rotate({1, 0}, i * 2 * kPi / 15 + r * 0.01f);
            V p = f + d + dir * (r - 2);
            if (body(p + dir * 6) < 0 || p.y > f.y - 30) continue;
            V side{-dir.y, dir.x};
            thorns = Union(thorns, Polygon({p + side * 9 - dir * 6, p + dir * 17 + side * 3, p - side * 9 - dir * 6}));
        }
    // the canes, reddish and thorny, arching up out of the bush and over
    const Rgba cane = Hex(0x9A4A5A);
    std::vector<std::vector<V>> canes;
    for (auto [cc, rx, ry, a0, a1] : {std::tuple{V{-118, -126}, 72.f, 86.f, 310.f, 190.f},
                                      {V{124, -134}, 70.f, 80.f, 230.f, 355.f},
                                      {V{20, -250}, 70.f, 40.f, 200.f, 330.f}})
        canes.push_back(ArcPoints(f + cc, rx, ry, Radians(a0), Radians(a1), 18));
    Shape caneShapes = Nothing();
    for (const auto& pts : canes) {
        caneShapes = Union(caneShapes, TaperPath(pts, 12, 6));
        for (std::size_t i = 2; i + 1 < pts.size(); i += 3) {
            V along = pts[i + 1] - pts[i];
            along = along * (1 / Len(along));
            V out = Rotate(along, -kPi / 2);
            caneShapes =
                Union(caneShapes, Polygon({pts[i] - along * 5, pts[i] + out * 13 + along * 4, pts[i] + along * 5}));
        }
    }
    Ink(cv, Union({body, thorns, caneShapes}), kL);
    cv.Fill(thorns, kLeafDark);
    cv.Fill(body, kLeaf);
    cv.Fill(Subtract(body, Moved(body, {-18, -16})), kLeafDark);
    cv.Fill(Intersect(body, Ellipse(f + V{10, 0}, 190, 34)), Hex(0x3F8A30));
    // leaves in the tangle
    Rng rng(21);
    for (int i = 0; i < 22; ++i) {
        V c = f + V{rng.Uniform(-170, 170), rng.Uniform(-270, -40)};
        if (body(c) > -22) continue;
        float turn = rng.Uniform(0, kPi);
        cv.Fill(Ellipse(c, 18, 9, turn), i % 3 ? kLeafLight : kLeafDark);
        cv.Fill(Capsule(c - Rotate({12, 0}, turn), c + Rotate({12, 0}, turn), 2.5f), Hex(0x3F8A30));
    }
    cv.Fill(caneShapes, cane);
    for (const auto& pts : canes) cv.Fill(Path({pts.begin() + 1, pts.end() - 4}, 3), Hex(0xFFFFFF, 0.25f));
    // blackberries in little bunches, and one still red
    auto berry = [&](V c, Rgba col, Rgba dark) {
        Shape b = Circle(c, 14);
        Ink(cv, b, 5);
        cv.Fill(b, dark);
        for (V d : {V{-6, -6}, V{6, -6}, V{0, 1}, V{-7, 6}, V{7, 6}, V{0, -11}, V{-10, 0}, V{10, 0}})
            cv.Fill(Circle(c + d, 4.4f), col);
        for (V d : {V{-7, -8}, V{5, -8}, V{-2, -1}}) cv.Fill(Circle(c + d, 1.8f), Hex(0xFFFFFF, 0.7f));
    };
    auto bunch = [&](V at, std::initializer_list<V> offsets, Rgba col, Rgba dark) {
        for (V o : offsets) cv.Fill(Path({at, at + o * 0.5f + V{0, -6}, at + o}, 5), cane);
        for (V o : offsets) berry(at + o, col, dark);
        cv.Fill(Ellipse(at + V{-8, -6}, 14, 7, -0.5f), kLeafDark);
    };
    const Rgba black = Hex(0x4E2D70), blackDark = Hex(0x1E1030);
    bunch(f + V{-110, -160}, {V{-14, 22}, V{14, 26}}, black, blackDark);
    bunch(f + V{60, -236}, {V{0, 26}}, black, blackDark);
    bunch(f + V{130, -110}, {V{-12, 24}, V{14, 22}, V{0, 44}}, black, blackDark);
    bunch(f + V{-30, -96}, {V{0, 26}}, kRed, Hex(0x9A2A30));
}

// A bird's nest of twigs in the fork of a short branch, two small speckled eggs in it.
void Nest(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv);
    Shape branch =
        Union({Taper(f + V{-132, -24}, f + V{128, -44}, 40, 26), Taper(f + V{36, -40}, f + V{118, -152}, 22, 10),
               Taper(f + V{-66, -30}, f + V{-124, -134}, 22, 10), Taper(f + V{-120, -26}, f + V{-144, -58}, 14, 8)});
    Shape leaves = Union({Ellipse(f + V{128, -166}, 26, 12, -0.9f), Ellipse(f + V{-136, -148}, 24, 11, 1.1f),
                          Ellipse(f + V{124, -66}, 22, 10, -0.5f)});
    Ink(cv, Union(branch, leaves), kL);
    cv.Fill(branch, kBark);
    cv.Fill(Intersect(branch, Rect(0, f.y - 36, w, f.y)), Hex(0x6E4526));
    cv.Fill(leaves, kLeaf);
    for (auto [a, b] : {std::pair{V{112, -154}, V{144, -178}}, {V{-122, -138}, V{-150, -158}}})
        cv.Fill(Capsule(f + a, f + b, 3), kLeafDark);
    // the nest, seen a little from above: a woven bowl with stray twigs sticking out
    const V c = f + V{-6, -92};
    Shape bowl =
        Union(Intersect(Ellipse(c + V{0, 6}, 108, 62), Rect(0, c.y - 22, w, f.y)), Ellipse(c + V{0, -22}, 110, 24));
    Shape strays = Union({Capsule(c + V{-96, -30}, c + V{-128, -50}, 8), Capsule(c + V{92, -36}, c + V{124, -54}, 8),
                          Capsule(c + V{-70, 48}, c + V{-106, 46}, 7), Capsule(c + V{84, 36}, c + V{118, 30}, 7),
                          Capsule(c + V{30, -40}, c + V{58, -62}, 7)});
    Shape nest = Union(bowl, strays);
    const Shape hollow = Ellipse(c + V{0, -24}, 88, 13);
    Ink(cv, nest, kL);
    cv.Fill(strays, Hex(0xC08A50));
    cv.Fill(bowl, Hex(0x9C6B3C));
    Rng rng(9);
    for (int i = 0; i < 34; ++i) {
        V a = c + V{rng.Uniform(-110, 110), rng.Uniform(-40, 62)};
        V b = a + Rotate({rng.Uniform(30, 60), 0}, rng.Uniform(-0.35f, 0.35f) + (i % 2 ? kPi : 0));
        cv.Fill(Intersect(Capsule(a, b, 5), Subtract(Grow(bowl, -2), hollow)), i % 3 ? Hex(0x7A4E2A) : Hex(0xC08A50));
    }
    cv.Fill(Subtract(bowl, Moved(bowl, {-12, -10})), Hex(0x2B2350, 0.18f));
    cv.Fill(hollow, Hex(0x5A3A20));
    // the eggs, sitting down in the hollow
    const Shape shown = Union(Rect(0, 0, w, c.y - 24), hollow);
    for (auto [d, turn] : {std::pair{V{-24, -38}, -0.15f}, {V{20, -34}, 0.25f}}) {
        Shape egg = Intersect(Ellipse(c + d, 19, 24, turn), shown);
        O(cv, egg, Hex(0xCDEBFA), 5);
        cv.Fill(Intersect(egg, Subtract(egg, Moved(egg, {-8, -6}))), Hex(0xA8CDEB));
        for (V s : {V{-6, -12}, V{5, -3}, V{-3, 5}, V{8, -15}}) cv.Fill(Circle(c + d + s, 2.6f), Hex(0x7C879C));
        Shine(cv, c + d + V{-7, -11}, 3.5f, 7, turn, 0.8f);
    }
    cv.Fill(Subtract(Rim(hollow, 4), Rect(0, 0, w, c.y - 24)), Hex(0x7A4E2A));
}

}  // namespace

void AddStoryProps(std::vector<PropArt>& list) {
    list.insert(list.end(), {
                                {"bush", 420, 320, Bush},
                                {"nest", 300, 200, Nest},
                                {"puddle", 520, 90, Puddle},
                                {"shootingStar", 420, 200, ShootingStar},
                                {"snowball", 420, 420, Snowball},
                                {"snowdrift", 700, 380, Snowdrift},
                                {"stove", 260, 240, Stove},
                            });
}

}  // namespace zedu::art
