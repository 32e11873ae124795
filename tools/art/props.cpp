/*
 * Draws the campaign's props from code, one painter function for each, and lists them with their
 * design sizes. PropCanvas makes a canvas with a margin round the design, and a painter reads its
 * width and its foot point back from that canvas, so nearly all positions are offsets from the
 * bottom centre with y growing downwards. A painter builds its shapes first, usually lays one ink
 * silhouette under the lot, then fills from back to front, so the order of the calls decides what
 * hides what. Random details come from generators with fixed seeds. CampaignProps builds the whole
 * list once and hands it to the story props to extend.
 */
#include "art/props.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "art/level_kit.h"
#include "art/story_props.h"

namespace zedu::art {
namespace {

using namespace kit;

constexpr float kL = 8;  // the ink line of props, the friends' own weight at this size

// A line of 0 is passed for parts whose edge the silhouette under them already draws; parts that
// lie inside the silhouette need a line of their own.
void O(Canvas& cv, const Shape& s, Rgba c, float line = kL) { cv.Outlined(s, c, kInk, line); }

// The width of a prop's design (the canvas adds a margin on each side).
float DesignWidth(const Canvas& cv) { return cv.Bounds().x1 - kPropMargin; }

// The bottom centre of a prop's picture, a little above the edge so the outline fits.
V Foot(const Canvas& cv) { return {DesignWidth(cv) * 0.5f, cv.Bounds().y1 - kL - 2.f}; }

void Eye(Canvas& cv, V c, float r, bool closed = false) {
    if (closed) {
        // Angles run clockwise on screen because y points down, so 20 to 160 degrees is the lower
        // part of the circle and the closed lid hangs as a soft curve.
        cv.Fill(Arc(c, r, Radians(20), Radians(160), r * 0.45f), kInk);
        return;
    }
    cv.Fill(Circle(c, r), kInk);
    // The glint stays inside the pupil: for r = 10 its centre is about 5 away and its radius 3.8,
    // so it ends a little over 1 short of the edge.
    cv.Fill(Circle(c + V{-r * 0.35f, -r * 0.35f}, r * 0.38f), kWhite);
}
// Half transparent, so it has to go on after the face colour it tints.
void Cheek(Canvas& cv, V c, float r) { cv.Fill(Ellipse(c, r, r * 0.6f), Hex(0xFF8FB1, 0.55f)); }
// c is the centre of the circle the mouth is cut from, not the mouth itself: the lowest point lies
// about r below c.
void Smile(Canvas& cv, V c, float r) { cv.Fill(Arc(c, r, Radians(30), Radians(150), r * 0.35f), kInk); }

void AlarmClock(Canvas& cv) {
    V f = Foot(cv);
    // On the 200 x 210 design the foot is at (100, 200), so the dial's centre is at (100, 108) and
    // its radius of 74 leaves 18 below for the legs.
    V c = f + V{0, -92};
    Shape bells = Union(Circle(c + V{-56, -62}, 28), Circle(c + V{56, -62}, 28));
    Shape legs = Union(Capsule(c + V{-40, 60}, c + V{-56, 88}, 14), Capsule(c + V{40, 60}, c + V{56, 88}, 14));
    Shape body = Circle(c, 74);
    Ink(cv, Union({bells, legs, body, Capsule(c + V{0, -70}, c + V{0, -88}, 14)}), kL);
    cv.Fill(legs, kInk);
    cv.Fill(bells, kRed);
    cv.Fill(Capsule(c + V{0, -70}, c + V{0, -88}, 14), kSteelDark);
    cv.Fill(body, kRed);
    // What a copy moved up and to the left does not cover is a crescent at the lower right: about
    // 13 thick on the diagonal, nothing on the opposite side. Many props get their shade this way,
    // as if lit from the upper left.
    cv.Fill(Subtract(body, Circle(c + V{-8, -8}, 72)), kCoralShade);
    O(cv, Circle(c, 54), kCream, 5);
    for (int i = 0; i < 12; ++i) {
        V d{std::cos(i * kPi / 6), std::sin(i * kPi / 6)};
        // Twelve ticks 30 degrees apart; i % 3 is 0 at 3, 6, 9 and 12 o'clock, which get the
        // thicker mark.
        cv.Fill(Capsule(c + d * 44, c + d * 48, i % 3 ? 4 : 7), kInk);
    }
    cv.Fill(Capsule(c, c + V{0, -36}, 8), kInk);
    cv.Fill(Capsule(c, c + V{26, 12}, 8), kInk);
    cv.Fill(Circle(c, 7), kRed);
    Shine(cv, c + V{-40, -34}, 14, 8, -0.8f, 0.45f);
}

void Backpack(Canvas& cv) {
    V f = Foot(cv);
    Shape roll = RoundBox(f + V{0, -262}, 200, 52, 26);
    // SmoothUnion rounds the joint between box and ellipse, where a plain Union would leave a
    // corner, so the bag bulges softly at the bottom.
    Shape body = SmoothUnion(RoundBox(f + V{0, -122}, 220, 230, 70), Ellipse(f + V{0, -40}, 120, 40), 20);
    Ink(cv, Union(roll, body), kL);
    cv.Fill(body, kOrange);
    cv.Fill(Subtract(body, Moved(body, {-14, -6})), Hex(0xD97706));
    O(cv, RoundBox(f + V{0, -196}, 200, 60, 28), Hex(0xFFB347), 5);
    O(cv, RoundBox(f + V{0, -90}, 140, 96, 26), Hex(0xE58A12), 5);
    cv.Fill(Capsule(f + V{-50, -110}, f + V{50, -110}, 5), kInk);
    O(cv, Circle(f + V{0, -160}, 9), kSun, 4);
    // The roll is painted after the body and the pockets, and without a line, since it was part of
    // the silhouette.
    O(cv, roll, kSky, 0);
    // Two straps, 60 to either side of the middle. They run from -290 to -234 and the roll from
    // -288 to -236, so each overlaps it by 2 at both ends and seems to wrap round it.
    for (int i = -1; i <= 1; i += 2)
        cv.Fill(Rect(f.x + i * 60 - 8, f.y - 290, f.x + i * 60 + 8, f.y - 234), Hex(0x7A4E2A));
    cv.Fill(Ellipse(f + V{-70, -262}, 10, 24), Hex(0x3A86C0));
    // a leek of bread and a spoon poke out of the top pocket
    O(cv, Capsule(f + V{70, -220}, f + V{96, -270}, 20), Hex(0xE7B36A), 5);
    Shine(cv, f + V{-70, -150}, 10, 34, 0, 0.3f);
}

void Birdhouse(Canvas& cv) {
    V f = Foot(cv);
    float w = static_cast<float>(DesignWidth(cv));
    // The branch is placed from the top of the canvas and the house from the foot, and the ropes
    // join the two. A taller design therefore only lengthens the ropes.
    Shape branch = Union(Taper({0, 30}, {w, 44}, 44, 30), Taper({w * 0.75f, 40}, {w * 0.9f, 10}, 16, 8));
    Shape ropes =
        Union(Capsule({w * 0.5f - 40, 44}, f + V{-40, -250}, 6), Capsule({w * 0.5f + 40, 44}, f + V{40, -250}, 6));
    Shape body = RoundBox(f + V{0, -96}, 150, 180, 10);
    Shape roof = Polygon({f + V{-110, -170}, f + V{110, -170}, f + V{0, -280}});
    Ink(cv, Union({branch, ropes, body, roof}), kL);
    cv.Fill(ropes, Hex(0xC08A50));
    cv.Fill(branch, kBark);
    cv.Fill(Ellipse({w * 0.9f, 12}, 24, 12, -0.4f), kLeaf);
    cv.Fill(Ellipse({w * 0.2f, 24}, 24, 11, 0.4f), kLeafDark);
    cv.Fill(body, kWoodLight);
    // Three seams split the 150 wide front into four boards, at -38, -1 and 36 from the middle.
    for (int i = 1; i < 4; ++i)
        cv.Fill(Rect(f.x - 75 + i * 37.f, f.y - 180, f.x - 72 + i * 37.f, f.y - 6), Hex(0x7A4E2A, 0.35f));
    O(cv, Circle(f + V{0, -110}, 28), Hex(0x3B2A4A), 5);
    // Both ends of the capsule are the same point, which makes it a round peg.
    O(cv, Capsule(f + V{0, -58}, f + V{0, -58}, 14), kWoodDark, 4);
    O(cv, roof, kRed);
    cv.Fill(Polygon({f + V{0, -270}, f + V{100, -174}, f + V{0, -174}}), kCoralShade);
}

void BigBox(Canvas& cv) {
    V f = Foot(cv);
    Rgba card = Hex(0xC8925A), cardDark = Hex(0xA8733F), inside = Hex(0x7A4E2A);
    // The box is drawn in oblique view: the front is a true rectangle, and edges going back shift
    // by depth to the right and up, so (x1, top) leads to (x1 + 50, top - 50).
    float x0 = f.x - 220, x1 = f.x + 180, top = f.y - 260, depth = 50;
    Shape front = Rect(x0, top, x1, f.y);
    Shape side = Polygon({{x1, top}, {x1 + depth, top - depth}, {x1 + depth, f.y - depth}, {x1, f.y}});
    Shape back = Polygon({{x0, top}, {x0 + depth, top - depth}, {x1 + depth, top - depth}, {x1, top}});
    Shape flapL = Polygon({{x0, top}, {x0 + depth, top - depth}, {x0 - 20, top - 100}, {x0 - 60, top - 40}});
    Shape flapF = Polygon({{x0, top}, {x1, top}, {x1 + 10, top + 0}, {x0 + 10, top + 0}});
    Shape flapR = Polygon({{x1, top}, {x1 + depth, top - depth}, {x1 + depth + 10, top + 40}, {x1 + 10, top + 80}});
    Ink(cv, Union({front, side, back, flapL, flapR, flapF}), kL);
    // The inside goes down first, and the front comes after the flaps and the side because its own
    // outline has to lie over them.
    cv.Fill(back, inside);
    cv.Fill(flapL, card);
    cv.Fill(side, cardDark);
    cv.Fill(flapR, card);
    cv.Outlined(front, card, kInk, 5);
    cv.Fill(Rect(f.x - 40, top, f.x + 10, f.y), Hex(0xE6C08A, 0.8f));
    cv.Fill(Union(Capsule({x0 + 40, f.y - 60}, {x0 + 90, f.y - 60}, 6),
                  Capsule({x0 + 40, f.y - 80}, {x0 + 70, f.y - 80}, 6)),
            Hex(0x7A4E2A, 0.4f));
    // "this way up" arrows
    for (int i = 0; i < 2; ++i) {
        // The arrows stand 40 apart. a is the bottom of an arrow: the stem rises 50 from it and
        // the tip of the head is 64 above it.
        V a{x1 - 90 + i * 40.f, f.y - 110};
        cv.Fill(Union(Capsule(a, a + V{0, -50}, 8), Polygon({a + V{-16, -40}, a + V{16, -40}, a + V{0, -64}})),
                Hex(0x7A4E2A, 0.5f));
    }
}

void CableCar(Canvas& cv) {
    V f = Foot(cv);
    float w = static_cast<float>(DesignWidth(cv));
    // The cable rises from y = 40 at the left edge to 20 at the right, so it passes the middle at
    // 30, the height of the pulley on the next line. Move one and the other must follow.
    Shape cable = Capsule({0, 40}, {w, 20}, 8);
    Shape arm = Union(Capsule(f + V{0, -330}, {w * 0.5f, 30}, 12), Circle({w * 0.5f, 30}, 20));
    Shape car = RoundBox(f + V{0, -160}, 340, 300, 50);
    Shape roof = RoundBox(f + V{0, -318}, 260, 40, 16);
    Ink(cv, Union({cable, arm, car, roof}), kL);
    cv.Fill(cable, Hex(0x3B3355));
    cv.Fill(arm, kSteelDark);
    cv.Fill(Circle({w * 0.5f, 30}, 12), kSteel);
    cv.Fill(roof, kCoralShade);
    cv.Fill(car, kRed);
    // The rectangle is far larger than the strip wanted; Intersect trims it to the car, so the
    // shade follows the rounded corners. The cream stripe works the same way.
    cv.Fill(Intersect(car, Rect(f.x + 90, 0, w, f.y)), kCoralShade);
    cv.Fill(Intersect(car, Rect(0, f.y - 60, w, f.y - 44)), kCream);
    for (int i = -1; i <= 1; ++i) {
        V c = f + V{i * 100.f, -190};
        O(cv, Circle(c, 40), Hex(0xBDE6FF), 6);
        // 200 to 260 degrees is the upper left of the pane, where the light comes from.
        cv.Fill(Arc(c, 26, Radians(200), Radians(260), 8), Hex(0xFFFFFF, 0.8f));
    }
    Shine(cv, f + V{-130, -250}, 10, 30, 0, 0.35f);
}

void Crab(Canvas& cv) {
    V f = Foot(cv);
    Shape legs = Nothing();
    // Three legs a side, mirrored by the sign of x. Each further leg starts 8 lower and steps 6
    // wider, so the feet land at 92, 98 and 104 from the middle.
    for (int i = 0; i < 3; ++i) {
        legs = Union(
            legs, Path({f + V{-40, -40 + i * 8.f}, f + V{-80 - i * 6.f, -30 + i * 6.f}, f + V{-92 - i * 6.f, 0}}, 10));
        legs = Union(legs,
                     Path({f + V{40, -40 + i * 8.f}, f + V{80 + i * 6.f, -30 + i * 6.f}, f + V{92 + i * 6.f, 0}}, 10));
    }
    Shape arms = Union(Path({f + V{-50, -56}, f + V{-78, -80}, f + V{-76, -100}}, 14),
                       Path({f + V{50, -56}, f + V{78, -80}, f + V{76, -100}}, 14));
    auto claw = [&](V c, float flip) {
        // The wedge cut from the circle is the open pincer. flip is the side it opens to: 1 for
        // the left claw and -1 for the right, so both open inwards.
        return Subtract(Circle(c, 26), Polygon({c, c + V{flip * 30, -40}, c + V{flip * 40, -10}}));
    };
    Shape claws = Union(claw(f + V{-76, -118}, 1), claw(f + V{76, -118}, -1));
    Shape stalks = Union(Capsule(f + V{-18, -72}, f + V{-22, -104}, 8), Capsule(f + V{18, -72}, f + V{22, -104}, 8));
    Shape body = Ellipse(f + V{0, -46}, 66, 40);
    // Ink gets the union, so no line runs between legs, claws and body. The weight is four fifths
    // of the usual one, 6.4, as the animal is small.
    Ink(cv, Union({legs, arms, claws, stalks, body, Circle(f + V{-22, -108}, 12), Circle(f + V{22, -108}, 12)}),
        kL * 0.8f);
    cv.Fill(Union({legs, arms, claws, stalks}), kRed);
    cv.Fill(body, kRed);
    cv.Fill(Intersect(body, Ellipse(f + V{0, -24}, 70, 24)), kCoralShade);
    for (float x : {-22.f, 22.f}) {
        cv.Fill(Circle(f + V{x, -108}, 12), kWhite);
        // Both pupils move 2 to the right and down, not mirrored, so the eyes look the same way.
        cv.Fill(Circle(f + V{x + 2, -106}, 6), kInk);
    }
    Smile(cv, f + V{0, -50}, 14);
    Cheek(cv, f + V{-36, -40}, 9);
    Cheek(cv, f + V{36, -40}, 9);
}

void Fluff(std::vector<V>& out, V c, float rx, float ry, int n) {
    for (int i = 0; i < n; ++i) {
        // Points sit at equal steps of angle, starting at the right; they are appended, so what
        // out already holds stays.
        float a = i * 2 * kPi / n;
        out.push_back(c + V{std::cos(a) * rx, std::sin(a) * ry});
    }
}
// A fluffy blob: an ellipse with a scalloped rim.
Shape FluffyEllipse(V c, float rx, float ry, float bump) {
    Shape s = Ellipse(c, rx - bump * 0.5f, ry - bump * 0.5f);
    std::vector<V> rim;
    // About 3.1 * (rx + ry) is the length of the rim, so neighbouring bumps sit roughly one bump
    // radius apart and overlap. The dog's body, 200 x 72 with bumps of 22, gets 38 of them; small
    // blobs get at least 8.
    Fluff(rim, c, rx - bump * 0.6f, ry - bump * 0.6f, std::max(8, static_cast<int>((rx + ry) * 3.1f / bump)));
    // The circles' centres lie 0.6 of a bump inside the given radii, so the outline reaches 0.4 of
    // a bump beyond them: 200 becomes about 209.
    for (V p : rim) s = Union(s, Circle(p, bump));
    return s;
}

void Dog(Canvas& cv) {
    V f = Foot(cv);
    Rgba fur = kWhite, furShade = Hex(0xE3EAF4), ear = Hex(0xE8D8BE);
    // The dog lies along the ground facing left: head, snout and paws are to the left of the foot
    // point, the tail is at the far right.
    Shape body = FluffyEllipse(f + V{40, -76}, 200, 72, 22);
    Shape tail = FluffyEllipse(f + V{236, -130}, 44, 32, 14);
    Shape paws = Union(FluffyEllipse(f + V{-170, -22}, 62, 24, 10), FluffyEllipse(f + V{-80, -20}, 56, 22, 10));
    Shape head = FluffyEllipse(f + V{-140, -160}, 92, 82, 16);
    Shape snout = Ellipse(f + V{-196, -130}, 50, 36);
    Shape ears = Union(Ellipse(f + V{-214, -150}, 28, 58, 0.35f), Ellipse(f + V{-62, -150}, 28, 58, -0.35f));
    Ink(cv, Union({body, tail, paws, head, snout, ears}), kL);
    cv.Fill(tail, fur);
    cv.Fill(body, fur);
    cv.Fill(Intersect(body, Ellipse(f + V{40, -20}, 210, 36)), furShade);
    cv.Fill(paws, fur);
    // Two toe lines for each paw; they have to follow the paws' fill.
    for (float x : {-210.f, -196.f, -118.f, -104.f}) cv.Fill(Capsule(f + V{x, -12}, f + V{x, -26}, 4), Hex(0xC9D3E2));
    cv.Fill(head, fur);
    // The ears go over the head without a line, and the snout over both with one, since much of it
    // lies inside the silhouette, where no edge is drawn.
    O(cv, ears, ear, 0);
    O(cv, snout, fur, 5);
    Eye(cv, f + V{-170, -182}, 10, true);
    Eye(cv, f + V{-104, -182}, 10, true);
    cv.Fill(Ellipse(f + V{-214, -146}, 20, 14), kInk);
    cv.Fill(Ellipse(f + V{-220, -150}, 7, 4), Hex(0xFFFFFF, 0.6f));
    // Two arcs of radius 14 with their centres 28 apart touch at x = -192 and form the mouth.
    cv.Fill(Union(Arc(f + V{-206, -118}, 14, Radians(10), Radians(170), 5),
                  Arc(f + V{-178, -118}, 14, Radians(10), Radians(170), 5)),
            kInk);
    Cheek(cv, f + V{-150, -140}, 12);
    O(cv, Capsule(f + V{-92, -96}, f + V{-40, -100}, 16), kRed, 4);  // its collar
    O(cv, Circle(f + V{-66, -84}, 11), kSun, 3);
    // sleepy "z"s
    for (int i = 0; i < 2; ++i) {
        V z = f + V{-60.f + i * 40, -240.f - i * 30};
        // The second letter is 40 further right, 30 higher and three quarters the size; its stroke
        // shrinks with it.
        float s = 1 - i * 0.25f;
        cv.Fill(Path({z, z + V{24 * s, 0}, z + V{0, 24 * s}, z + V{24 * s, 24 * s}}, 6 * s), kSkyShade);
    }
}

void Dolphin(Canvas& cv) {
    V f = Foot(cv);
    // its body arcs out of the water, tail down at the left, head diving at the right
    const V centre = f + V{0, -40};
    // The last argument gives 30 steps, so the spine has 31 points, 0 at the tail and 30 at the
    // head; the indices used further down rely on that.
    std::vector<V> spine = ArcPoints(centre, 150, 250, Radians(195), Radians(320), 30);
    // Half the body's thickness along t, which is 0 at the tail: 8 there, growing to 54 at about t
    // = 0.63, where t to the power of 1.5 is one half, and thinning again towards the nose. The
    // exponent moves the thickest part forward.
    auto radius = [](float t) { return 8 + 46 * std::pow(std::sin(kPi * std::pow(t, 1.5f)), 0.8f); };
    // A hand-made shape: a signed distance, negative inside, and a box that has to hold all of it.
    // The box allows 60 round the spine, more than the greatest radius of 54. The spine is
    // captured by value, so the shape does not depend on this function's locals.
    Shape body{[spine, radius](V p) {
                   float best = 1e9f;
                   for (std::size_t i = 1; i < spine.size(); ++i) {
                       V a = spine[i - 1], ba = spine[i] - a, pa = p - a;
                       // h is how far along the segment the nearest point lies, held to 0..1 so a
                       // point past an end measures to that end. t then counts segments along the
                       // whole spine: h = 0.5 on the 15th of 30 gives 14.5 / 30.
                       float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.f, 1.f);
                       float t = (i - 1 + h) / (spine.size() - 1);
                       best = std::min(best, Len(pa - ba * h) - radius(t));
                   }
                   return best;
               },
               BoxAround(spine, 60)};
    // Unit vector from the arc's centre through spine point i: plus is the side of the back, minus
    // the belly. along gives the direction towards the head there, taken from the neighbours on
    // both sides and held in range at the ends. Fins, face and beak are placed with these two.
    auto out = [&](int i) {
        V d = spine[i] - centre;
        return d * (1 / Len(d));
    };
    auto along = [&](int i) {
        V d = spine[std::min(i + 1, 30)] - spine[std::max(i - 1, 0)];
        return d * (1 / Len(d));
    };
    V nose = spine[29];
    Shape beak = Capsule(nose, nose + along(29) * 40, 24);
    Shape fin = Polygon({spine[14] + out(14) * 40 - along(14) * 30, spine[18] + out(18) * 40,
                         spine[14] + out(14) * 100 - along(14) * 40});
    // The flipper hangs 52 in from the spine on the belly side and is turned from the body's own
    // direction at that point, so it follows if the arc changes.
    Shape flipper =
        Ellipse(spine[23] - out(23) * 52 - along(23) * 10, 32, 13, std::atan2(along(23).y, along(23).x) - 0.8f);
    V tail = spine[0];
    Shape flukes = Union(Ellipse(tail + V{-34, 6}, 40, 14, 0.5f), Ellipse(tail + V{8, 20}, 40, 14, 1.9f));
    Ink(cv, Union({body, beak, fin, flipper, flukes}), kL);
    Rgba grey = Hex(0x8FA2BE), dark = Hex(0x6F82A0), belly = Hex(0xDCE6F2);
    cv.Fill(Union({fin, flipper, flukes}), dark);
    Shape whole = Union(body, beak);
    cv.Fill(whole, grey);
    cv.Fill(Intersect(whole, Circle(centre, 222)), belly);  // the pale underside, inside the arc
    cv.Fill(Intersect(whole, Subtract(Circle(centre, 270), Circle(centre, 256))), Hex(0xFFFFFF, 0.3f));
    Eye(cv, nose - along(29) * 30 + out(29) * 10, 9);
    Smile(cv, nose + along(29) * 6 - out(29) * 8, 14);
    Cheek(cv, nose - along(29) * 36 - out(29) * 12, 9);
    // the splash it leaps from
    Shape water = Union({Ellipse(f + V{0, -20}, 200, 26), Circle(f + V{-140, -40}, 24), Circle(f + V{-100, -52}, 18),
                         Circle(f + V{110, -46}, 22), Circle(f + V{160, -34}, 16)});
    // The water goes over the finished dolphin and hides the lowest tip of the flukes.
    O(cv, water, Hex(0x8CCEF6), 6);
    cv.Fill(Ellipse(f + V{0, -14}, 170, 14), kSky);
    for (V d : {V{-170, -90}, V{-130, -116}, V{170, -96}, V{140, -124}}) O(cv, Circle(f + d, 9), Hex(0xBDE6FF), 4);
}

void Duck(Canvas& cv) {
    // The beak reaches 158 to the left and the tail 126 to the right; moving the foot by 16 puts
    // the whole duck in the middle.
    V f = Foot(cv) + V{16, 0};
    Shape body =
        SmoothUnion(Ellipse(f + V{10, -70}, 110, 66), Polygon({f + V{90, -90}, f + V{126, -150}, f + V{120, -70}}), 20);
    Shape neck = Capsule(f + V{-50, -110}, f + V{-60, -170}, 56);
    Shape head = Circle(f + V{-64, -184}, 50);
    Shape beak = Ellipse(f + V{-124, -174}, 34, 15, 0.1f);
    Shape feet = Union(Ellipse(f + V{-20, -4}, 28, 10), Ellipse(f + V{40, -4}, 28, 10));
    Ink(cv, Union({body, neck, head, beak, feet}), kL);
    // Feet and beak come before the body and the head, which then cover the places where they
    // join.
    cv.Fill(feet, kOrange);
    cv.Fill(beak, kOrange);
    cv.Fill(Capsule(f + V{-150, -172}, f + V{-100, -170}, 3), Hex(0xC46A0C));
    cv.Fill(Union({body, neck, head}), kWhite);
    cv.Fill(Intersect(body, Ellipse(f + V{10, -20}, 120, 30)), Hex(0xE3EAF4));
    // The wing lies wholly on the body, so it carries its own line.
    O(cv, Ellipse(f + V{30, -86}, 60, 32, -0.3f), Hex(0xEEF2F8), 5);
    Eye(cv, f + V{-74, -196}, 9);
    Cheek(cv, f + V{-60, -170}, 11);
    // a little bonnet-blue ribbon, for a mother
    O(cv, Capsule(f + V{-94, -140}, f + V{-30, -134}, 12), kSky, 4);
}

void FlourSack(Canvas& cv) {
    V f = Foot(cv);
    // The ellipse and the box both end at the foot line; together they give a round sack with a
    // flat, settled bottom.
    Shape sack = SmoothUnion(Ellipse(f + V{0, -110}, 110, 110), RoundBox(f + V{0, -40}, 220, 80, 36), 30);
    Shape neck = Polygon({f + V{-30, -210}, f + V{30, -210}, f + V{16, -240}, f + V{-16, -240}});
    Shape top = Union({Ellipse(f + V{-26, -262}, 24, 32, -0.5f), Ellipse(f + V{26, -262}, 24, 32, 0.5f),
                       Ellipse(f + V{0, -270}, 20, 34)});
    Ink(cv, Union({sack, neck, top}), kL);
    cv.Fill(Union(top, neck), Hex(0xF4EEE0));
    cv.Fill(sack, Hex(0xF4EEE0));
    cv.Fill(Subtract(sack, Moved(sack, {-16, -10})), Hex(0xDCD2BC));
    // The tie lies across the joint between the neck and the gathered top at -240 and hides it.
    O(cv, RoundBox(f + V{0, -238}, 76, 16, 8), kRed, 4);
    // a wheat ear stamped on the front
    cv.Fill(Capsule(f + V{0, -60}, f + V{0, -150}, 6), kSunShade);
    // Four pairs of grains, 22 apart from -150 down to -84, tilted by opposite angles on the two
    // sides of the stem.
    for (int i = 0; i < 4; ++i) {
        cv.Fill(Ellipse(f + V{-12, -150.f + i * 22}, 8, 14, -0.5f), kSunShade);
        cv.Fill(Ellipse(f + V{12, -150.f + i * 22}, 8, 14, 0.5f), kSunShade);
    }
    cv.Fill(Circle(f + V{80, -20}, 14), Hex(0xFFFFFF, 0.9f));
    cv.Fill(Circle(f + V{100, -12}, 9), Hex(0xFFFFFF, 0.9f));
}

void Frog(Canvas& cv) {
    V f = Foot(cv);
    // The wedge cut from the middle to the rim makes the notch of the leaf.
    Shape pad = Subtract(Ellipse(f + V{0, -30}, 150, 34), Polygon({f + V{0, -30}, f + V{160, -60}, f + V{160, -20}}));
    // The pad is outlined and finished before the frog is inked, so the frog's own line falls on
    // top of it.
    O(cv, pad, Hex(0x4FA63C), 6);
    cv.Fill(Ellipse(f + V{-10, -34}, 120, 22), Hex(0x6CC551));
    Shape body = Ellipse(f + V{0, -110}, 86, 70);
    Shape legs = Union(Ellipse(f + V{-70, -62}, 46, 26), Ellipse(f + V{70, -62}, 46, 26));
    Shape eyes = Union(Circle(f + V{-42, -176}, 30), Circle(f + V{42, -176}, 30));
    Ink(cv, Union({body, legs, eyes}), kL);
    Rgba green = Hex(0x6FB04A), dark = Hex(0x4E8A36);
    cv.Fill(legs, dark);
    cv.Fill(body, green);
    cv.Fill(eyes, green);
    cv.Fill(Ellipse(f + V{0, -84}, 56, 38), Hex(0xD6EBA0));
    for (float x : {-42.f, 42.f}) {
        cv.Fill(Circle(f + V{x, -176}, 18), kWhite);
        // The pupils sit 2 below the eyes' centres, which leaves room for the lids drawn over the
        // top from 200 to 340 degrees.
        cv.Fill(Circle(f + V{x, -174}, 9), kInk);
        cv.Fill(Arc(f + V{x, -176}, 20, Radians(200), Radians(340), 8), green);  // old, heavy lids
    }
    cv.Fill(Arc(f + V{0, -150}, 40, Radians(30), Radians(150), 6), kInk);
    Cheek(cv, f + V{-52, -124}, 12);
    Cheek(cv, f + V{52, -124}, 12);
    // a wise old frog's grey eyebrows
    cv.Fill(Capsule(f + V{-64, -208}, f + V{-24, -214}, 8), Hex(0xDCE3F0));
    cv.Fill(Capsule(f + V{24, -214}, f + V{64, -208}, 8), Hex(0xDCE3F0));
}

void Goat(Canvas& cv) {
    V f = Foot(cv);
    Shape legs = Nothing();
    // The same four x values place the hooves further down; keep the two lists alike.
    for (float x : {-80.f, -40.f, 50.f, 90.f}) legs = Union(legs, Capsule(f + V{x, -100}, f + V{x, -14}, 22));
    Shape body = FluffyEllipse(f + V{10, -140}, 120, 62, 16);
    Shape tail = Ellipse(f + V{130, -180}, 16, 24, 0.6f);
    Shape head = Ellipse(f + V{-110, -230}, 48, 56, 0.3f);
    Shape neck = Capsule(f + V{-70, -150}, f + V{-100, -210}, 50);
    Shape horns = Union(Path({f + V{-120, -278}, f + V{-130, -316}, f + V{-110, -330}}, 14),
                        Path({f + V{-92, -276}, f + V{-90, -314}, f + V{-70, -322}}, 14));
    Shape ears = Union(Ellipse(f + V{-164, -250}, 28, 12, 0.4f), Ellipse(f + V{-60, -252}, 28, 12, -0.4f));
    Shape beard = Polygon({f + V{-140, -190}, f + V{-110, -186}, f + V{-130, -150}});
    Ink(cv, Union({legs, body, tail, head, neck, horns, ears, beard}), kL);
    cv.Fill(legs, Hex(0xEEF2F8));
    for (float x : {-80.f, -40.f, 50.f, 90.f}) cv.Fill(RoundBox(f + V{x, -18}, 22, 20, 6), Hex(0x5A5670));
    cv.Fill(horns, Hex(0xC9B48A));
    // Parts of the same colour are filled as one shape. The head is filled later, over the upper
    // end of the neck.
    cv.Fill(Union({body, tail, neck, ears}), kWhite);
    cv.Fill(Intersect(body, Ellipse(f + V{10, -96}, 120, 30)), Hex(0xE3EAF4));
    cv.Fill(head, kWhite);
    cv.Fill(beard, Hex(0xE3EAF4));
    cv.Fill(Ellipse(f + V{-164, -250}, 16, 6, 0.4f), Hex(0xFFB3CB));
    cv.Fill(Ellipse(f + V{-60, -252}, 16, 6, -0.4f), Hex(0xFFB3CB));
    Eye(cv, f + V{-128, -240}, 8);
    Eye(cv, f + V{-90, -242}, 8);
    cv.Fill(Ellipse(f + V{-120, -196}, 14, 8), Hex(0xFFB3CB));
    Cheek(cv, f + V{-80, -214}, 10);
    O(cv, Circle(f + V{-76, -170}, 14), kSun, 4);  // a bell on its collar
    // The band comes after the bell and covers its top, so the bell seems to hang from it.
    cv.Fill(Capsule(f + V{-100, -180}, f + V{-54, -170}, 8), kRed);
}

void GoldenSeed(Canvas& cv) {
    V f = Foot(cv);
    V c = f + V{0, -46};
    // There is no separate silhouette here: the seed is a single shape with its own line, and the
    // glow has to lie behind it.
    cv.Glow(c, 60, Hex(0xFFE39A, 0.9f));
    Shape seed = SmoothUnion(Circle(c + V{0, 14}, 30), Polygon({c + V{0, -52}, c + V{24, 4}, c + V{-24, 4}}), 12);
    O(cv, seed, kGoldDark, 5);
    // The dark gold is the base; the lighter gold leaves it bare along the lower right edge. The
    // seed is small, so the shift is only 4 and 3.
    cv.Fill(Intersect(seed, Moved(seed, {-4, -3})), kGold);
    Shine(cv, c + V{-10, 8}, 6, 16, 0.2f, 0.6f);
    // Four points with a very small inner radius turn the star into a sparkle.
    O(cv, Star(c + V{40, -40}, 12, 3, 4), kWhite, 2);
    O(cv, Star(c + V{-38, -22}, 8, 2, 4), kWhite, 2);
}

// f is the point on the ground and s scales the offsets from it, so the feet stay on the ground at
// any size. look decides the eye: true is open, false closed.
void Hedgehog(Canvas& cv, V f, float s, bool look) {
    Shape spines = Nothing();
    for (int i = 0; i < 11; ++i) {
        // Eleven spines from 190 to 350 degrees, over the back from left to right. Each is a
        // triangle with its base corners at 62 and its tip at 90 from the middle, before scaling.
        float a = Radians(190 + i * 16.f);
        V d{std::cos(a), std::sin(a)};
        spines = Union(spines, Polygon({f + V{10 * s, -56 * s} + Rotate(d, -0.25f) * (62 * s),
                                        f + V{10 * s, -56 * s} + d * (90 * s),
                                        f + V{10 * s, -56 * s} + Rotate(d, 0.25f) * (62 * s)}));
    }
    spines = Union(spines, Ellipse(f + V{10 * s, -52 * s}, 78 * s, 52 * s));
    Shape face = Ellipse(f + V{-58 * s, -36 * s}, 40 * s, 32 * s, -0.2f);
    Shape nose = Circle(f + V{-96 * s, -40 * s}, 9 * s);
    Shape feet = Union(Ellipse(f + V{-30 * s, -6 * s}, 20 * s, 9 * s), Ellipse(f + V{40 * s, -6 * s}, 20 * s, 9 * s));
    // The line scales with the animal, but not below 0.7: the smallest one, at 0.65, gets 5.6
    // instead of 5.2.
    Ink(cv, Union({spines, face, nose, feet}), kL * std::max(0.7f, s));
    cv.Fill(feet, Hex(0xE8C9A0));
    cv.Fill(spines, Hex(0x8A5A33));
    cv.Fill(Intersect(spines, Moved(spines, {-10 * s, -10 * s})), Hex(0xA8733F));
    cv.Fill(face, Hex(0xF2D6B0));
    cv.Fill(nose, kInk);
    Eye(cv, f + V{-66 * s, -44 * s}, 7 * s, !look);
    Cheek(cv, f + V{-54 * s, -26 * s}, 8 * s);
    (void)look;
}
void Hedgehogs(Canvas& cv) {
    V f = Foot(cv);
    // The three are painted from left to right, later ones over earlier ones; the last and
    // smallest has its eye closed.
    Hedgehog(cv, f + V{-110, 0}, 1.2f, true);
    Hedgehog(cv, f + V{90, 0}, 0.8f, true);
    Hedgehog(cv, f + V{210, 0}, 0.65f, false);
}

void Hut(Canvas& cv) {
    V f = Foot(cv);
    Shape walls = Rect(f.x - 230, f.y - 300, f.x + 230, f.y);
    Shape roof = Polygon({f + V{-300, -290}, f + V{300, -290}, f + V{0, -520}});
    Shape chimney = Rect(f.x + 120, f.y - 540, f.x + 180, f.y - 380);
    // The snow is a larger triangle than the roof, 316 against 300 to each side, with blobs along
    // the eaves, so it covers the roof but for the strip painted back further down.
    Shape snowRoof = Union(Polygon({f + V{-316, -282}, f + V{316, -282}, f + V{0, -540}}),
                           Union({Circle(f + V{-260, -290}, 26), Circle(f + V{-150, -286}, 22),
                                  Circle(f + V{60, -286}, 24), Circle(f + V{220, -290}, 26)}));
    Shape snowCap = RoundBox(f + V{150, -552}, 84, 30, 15);
    Ink(cv, Union({walls, roof, chimney, snowRoof, snowCap}), kL);
    cv.Fill(chimney, Hex(0x8E93A8));
    cv.Fill(walls, Hex(0xB5773A));
    for (int i = 0; i < 7; ++i) {  // log courses
        // Seven logs 42 apart and 36 thick, from -20 up to -272; the 6 between them lets the
        // darker wall show as a joint.
        float y = f.y - 20 - i * 42.f;
        cv.Fill(RoundBox({f.x, y}, 460, 36, 18), Hex(0xC98A4A));
        cv.Fill(Circle({f.x - 228, y}, 18), Hex(0xE0B07A));
        cv.Fill(Circle({f.x + 228, y}, 18), Hex(0xE0B07A));
    }
    cv.Fill(snowRoof, kWhite);
    cv.Fill(Polygon({f + V{0, -540}, f + V{316, -282}, f + V{0, -282}}), Hex(0xE3EEFA));
    // The roof ends at -290, so only -300 to -290 is left of this band: a thin board under the
    // snow.
    cv.Fill(Intersect(roof, Rect(0, f.y - 300, DesignWidth(cv) * 1.f, f.y - 282)), Hex(0x7A4E2A));
    cv.Fill(snowCap, kWhite);
    // The circle's radius is half the door's width of 100, which turns the top into an arch.
    Shape door = Union(Rect(f.x - 130, f.y - 190, f.x - 30, f.y), Circle(f + V{-80, -190}, 50));
    O(cv, door, Hex(0x7A4E2A), 6);
    cv.Fill(Circle(f + V{-50, -100}, 8), kSun);
    Shape window = RoundBox(f + V{120, -170}, 110, 100, 12);
    O(cv, window, Hex(0xFFE39A), 6);
    // The glow is laid over the pane but before the bars, so the bars stay dark.
    cv.Glow(f + V{120, -170}, 70, Hex(0xFFF4D6, 0.6f));
    cv.Fill(Union(Rect(f.x + 116, f.y - 220, f.x + 124, f.y - 120), Rect(f.x + 65, f.y - 174, f.x + 175, f.y - 166)),
            kWoodDark);
    cv.Fill(Union({Circle(f + V{-180, -6}, 30), Circle(f + V{-140, -4}, 22), Circle(f + V{200, -6}, 32)}), kWhite);
    for (int i = 0; i < 3; ++i)
        cv.Fill(Circle(f + V{170.f + i * 24, -586.f - i * 20}, 14.f + i * 4), Hex(0xE3EAF4, 0.8f - i * 0.2f));
}

void Ladder(Canvas& cv) {
    V f = Foot(cv);
    float h = static_cast<float>(cv.Bounds().y1);
    V b0 = f + V{-90, 0}, b1 = f + V{20, 0};
    // Both rails share this vector, so they are parallel and the rungs between them are level. At
    // a height of 820 the rails climb 790, from y = 810 to 20.
    V lean{70, -(h - 30)};
    Shape rails = Union(Capsule(b0, b0 + lean, 22), Capsule(b1, b1 + lean, 22));
    Shape all = rails;
    for (int i = 1; i < 11; ++i) {
        // Ten rungs at 1/11 to 10/11 of the way, which leaves the same gap at the two ends as
        // between the rungs.
        float t = i / 11.f;
        all = Union(all, Capsule(b0 + lean * t, b1 + lean * t, 16));
    }
    Ink(cv, all, kL);
    cv.Fill(all, kWoodLight);
    for (int i = 1; i < 11; ++i) {
        float t = i / 11.f;
        // A stripe 4 below the middle of each rung, ending 8 short on both sides. It uses the same
        // t as the rungs above.
        cv.Fill(Capsule(b0 + lean * t + V{8, 4}, b1 + lean * t + V{-8, 4}, 5), kWood);
    }
    cv.Fill(
        Union(Capsule(b0 + V{-5, -10}, b0 + lean + V{-5, 10}, 5), Capsule(b1 + V{-5, -10}, b1 + lean + V{-5, 10}, 5)),
        Hex(0xF2C489));
}

void Lantern(Canvas& cv) {
    V f = Foot(cv);
    // This glow is the light round the lantern and has to come first. A second one follows on the
    // glass, since the fills would cover whatever was drawn before them.
    cv.Glow(f + V{0, -100}, 120, Hex(0xFFE39A, 0.8f));
    Shape ring = Subtract(Circle(f + V{0, -212}, 16), Circle(f + V{0, -212}, 7));
    Shape cap = Polygon({f + V{-50, -160}, f + V{50, -160}, f + V{26, -196}, f + V{-26, -196}});
    Shape glass = RoundBox(f + V{0, -90}, 84, 120, 16);
    Shape base = RoundBox(f + V{0, -16}, 110, 26, 10);
    Ink(cv, Union({ring, cap, glass, base}), kL);
    cv.Fill(ring, Hex(0x3B3355));
    cv.Fill(glass, Hex(0xFFE9A0));
    cv.Glow(f + V{0, -90}, 50, Hex(0xFFFFFF, 0.9f));
    Shape flame = SmoothUnion(Circle(f + V{0, -76}, 15), Polygon({f + V{0, -120}, f + V{13, -82}, f + V{-13, -82}}), 8);
    cv.Fill(flame, kOrange);
    // Growing by a negative amount shrinks: the yellow core is the flame drawn in by 6 all round.
    cv.Fill(Grow(flame, -6), kSun);
    for (int i = -1; i <= 1; i += 2)
        cv.Fill(Rect(f.x + i * 24 - 4, f.y - 150, f.x + i * 24 + 4, f.y - 30), Hex(0x3B3355));
    // Cap and collar follow the bars and hide their upper ends.
    cv.Fill(cap, Hex(0x4A3F6B));
    cv.Fill(RoundBox(f + V{0, -154}, 104, 16, 7), Hex(0x3B3355));
    cv.Fill(base, Hex(0x4A3F6B));
}

void Log(Canvas& cv) {
    V f = Foot(cv);
    float r = 90;
    // The far end of the trunk is rounded by an ellipse of half axes 44 and r, the near end is a
    // shape of its own because the cut face has another colour. Both use the same axes, so the log
    // keeps one thickness.
    Shape body = Union(Rect(f.x - 300, f.y - 2 * r, f.x + 300, f.y), Ellipse(f + V{-300, -r}, 44, r));
    Shape branch = Taper(f + V{100, -150}, f + V{170, -220}, 36, 20);
    Shape end = Ellipse(f + V{300, -r}, 44, r);
    Ink(cv, Union({body, branch, end}), kL);
    cv.Fill(branch, kBark);
    cv.Fill(Ellipse(f + V{190, -230}, 26, 12, -0.6f), kLeaf);
    cv.Fill(body, kBark);
    cv.Fill(Intersect(body, Rect(0, f.y - 60, DesignWidth(cv) * 1.f, f.y)), Hex(0x6E4526));
    // Five bark strokes 110 apart; the odd ones sit 40 lower so they do not line up.
    for (int i = 0; i < 5; ++i)
        cv.Fill(
            Capsule(f + V{-250.f + i * 110, -130.f + (i % 2) * 40}, f + V{-180.f + i * 110, -126.f + (i % 2) * 40}, 6),
            Hex(0x5A3A20));
    // moss on top
    cv.Fill(Intersect(body, Union({Ellipse(f + V{-150, -2 * r}, 120, 22), Ellipse(f + V{120, -2 * r + 4}, 90, 18)})),
            Hex(0x6CA44A));
    O(cv, end, Hex(0xE0B07A), 0);
    // Three growth rings, each an ellipse at k of the face's size less one that is 5 smaller both
    // ways. At k = 0.25 that is 11 x 22.5 less 6 x 17.5.
    for (float k : {0.75f, 0.5f, 0.25f})
        cv.Fill(Subtract(Ellipse(f + V{300, -r}, 44 * k, r * k), Ellipse(f + V{300, -r}, 44 * k - 5, r * k - 5)),
                Hex(0xB5773A));
}

void MagpieNest(Canvas& cv) {
    V f = Foot(cv);
    // Cutting the ellipse at -100 leaves the lower bowl, and the flat ellipse added next gives it
    // a rim.
    Shape nest = Intersect(Ellipse(f + V{0, -70}, 170, 74), Rect(0, f.y - 100, DesignWidth(cv) * 1.f, f.y));
    nest = Union(nest, Ellipse(f + V{0, -100}, 170, 30));
    // the hoard heaped in the bowl: coins, buttons, a spoon, a ring, a key, beads
    O(cv, Circle(f + V{-30, -146}, 26), kGold, 5);
    O(cv, Ellipse(f + V{40, -148}, 30, 20, 0.3f), kSteel, 5);  // a lid
    O(cv, Capsule(f + V{60, -130}, f + V{104, -184}, 10), kSteel, 5);
    O(cv, Ellipse(f + V{108, -190}, 15, 20, 0.6f), kSteel, 5);
    O(cv, Circle(f + V{-100, -138}, 22), kGold, 5);
    O(cv, Rim(Circle(f + V{-66, -170}, 16), 9), kGold, 4);  // a ring
    O(cv, Circle(f + V{116, -134}, 18), kSky, 5);
    O(cv, Star(f + V{-128, -138}, 20, 9), kPink, 4);
    O(cv, Union({Capsule(f + V{-10, -160}, f + V{34, -186}, 8), Capsule(f + V{28, -182}, f + V{36, -170}, 7),
                 Circle(f + V{-16, -156}, 14)}),
      kGoldDark, 4);  // a key
    cv.Fill(Circle(f + V{-16, -156}, 5), Hex(0x9C6B3C));
    O(cv, Circle(f + V{76, -136}, 12), kMint, 4);
    O(cv, Circle(f + V{-144, -124}, 11), kCoral, 4);
    Shine(cv, f + V{-40, -158}, 8, 4, -0.6f, 0.7f);
    Shine(cv, f + V{-108, -148}, 6, 4, -0.6f, 0.7f);
    Shine(cv, f + V{32, -156}, 10, 4, 0.3f, 0.6f);
    cv.Fill(Union(Circle(f + V{110, -136}, 3), Circle(f + V{122, -136}, 3)), Hex(0x2B2350, 0.8f));  // buttonholes
    O(cv, Star(f + V{14, -212}, 14, 4, 4), kWhite, 2);
    O(cv, Star(f + V{-86, -176}, 10, 3, 4), kWhite, 2);
    // The nest is inked and filled after the hoard, against the usual order, so the treasures sink
    // into the bowl instead of floating on it.
    Ink(cv, nest, kL);
    cv.Fill(nest, Hex(0x9C6B3C));
    // The seed is fixed and the draws follow one another: one more draw in the loop would change
    // the twigs after it.
    Rng rng(5);
    for (int i = 0; i < 26; ++i) {
        V a = f + V{rng.Uniform(-160, 160), rng.Uniform(-120, -20)};
        // Odd twigs are turned by half a circle, so they run to the left and the even ones to the
        // right, each tilted by up to 0.4.
        V b = a + Rotate({rng.Uniform(40, 80), 0}, rng.Uniform(-0.4f, 0.4f) + (i % 2 ? kPi : 0));
        // Twigs are trimmed 2 inside the nest's edge, so its outline stays unbroken. Two in three
        // are dark, the third is lighter.
        cv.Fill(Intersect(Capsule(a, b, 6), Grow(nest, -2)), i % 3 ? Hex(0x7A4E2A) : Hex(0xC08A50));
    }
}

void Map(Canvas& cv) {
    V f = Foot(cv);
    // spread on the ground, seen from a little above
    std::vector<V> quad{f + V{-150, -150}, f + V{150, -150}, f + V{190, 0}, f + V{-190, 0}};
    // The far edge is 300 wide and the near edge 380, which gives the view from above.
    Shape sheet = Polygon(quad);
    Shape rollL = Taper(f + V{-150, -160}, f + V{-198, 8}, 26, 32);
    Shape rollR = Taper(f + V{150, -160}, f + V{198, 8}, 26, 32);
    Ink(cv, Union({sheet, rollL, rollR}), kL);
    cv.Fill(sheet, Hex(0xFFF0C8));
    // The middle fold widens by the same ratio as the sheet: 50 * 190 / 150 is about 63.
    cv.Fill(Polygon({f + V{-50, -150}, f + V{50, -150}, f + V{63, 0}, f + V{-63, 0}}), Hex(0xF2DFB0));
    cv.Fill(Polygon({f + V{-130, -60}, f + V{-60, -110}, f + V{-40, -40}, f + V{-100, -10}}), Hex(0xA8D86A, 0.8f));
    cv.Fill(Ellipse(f + V{90, -100}, 40, 16), Hex(0x8CCEF6));
    std::vector<V> path;
    for (int i = 0; i <= 40; ++i) {
        float t = i / 40.f;
        // The route goes from (-140, -30) to (130, -120) with one full sine wave laid over it.
        path.push_back(f + V{-140 + 270 * t, -30 - 90 * t + 30 * std::sin(t * 2 * kPi)});
    }
    // Taking every third of the 41 points turns the line into 14 dots.
    for (std::size_t i = 0; i < path.size(); i += 3) cv.Fill(Ellipse(path[i], 6, 4), kInk);
    cv.Fill(rollL, Hex(0xE6D3AC));
    cv.Fill(rollR, Hex(0xE6D3AC));
}

void Mole(Canvas& cv) {
    V f = Foot(cv);
    Shape hill = Intersect(Ellipse(f + V{0, -10}, 110, 60), Rect(0, 0, DesignWidth(cv) * 1.f, f.y));
    // The body ends at f.y - 40, inside the hill, and the hill is filled after it, so the mole
    // seems to stick out of the ground. The paws are filled later still and rest on the soil.
    Shape body = Intersect(Ellipse(f + V{0, -90}, 56, 70), Rect(0, 0, DesignWidth(cv) * 1.f, f.y - 40));
    Shape paws = Union(Ellipse(f + V{-44, -56}, 22, 14, -0.3f), Ellipse(f + V{44, -56}, 22, 14, 0.3f));
    Ink(cv, Union({hill, body, paws}), kL);
    cv.Fill(body, Hex(0x6B6E84));
    cv.Fill(Ellipse(f + V{0, -80}, 34, 40), Hex(0x8E91A6));
    cv.Fill(hill, Hex(0x8A5A33));
    // The darker soil is the hill cut with its copy moved down and to the left, which leaves a
    // lighter edge at the upper right.
    cv.Fill(Intersect(hill, Moved(hill, {-10, 12})), Hex(0x7A4E2A));
    for (V d : {V{-60, -30}, V{40, -20}, V{70, -40}}) cv.Fill(Circle(f + d, 8), Hex(0x5A3420));
    cv.Fill(paws, Hex(0xFFB3CB));
    cv.Outlined(Ellipse(f + V{0, -118}, 18, 13), Hex(0xFF8FB1), kInk, 4);
    Eye(cv, f + V{-24, -136}, 6, true);
    Eye(cv, f + V{24, -136}, 6, true);
    Cheek(cv, f + V{-30, -112}, 8);
    Cheek(cv, f + V{30, -112}, 8);
}

void Net(Canvas& cv) {
    V f = Foot(cv);
    float h = static_cast<float>(cv.Bounds().y1);
    // The hoop is placed from the top of the canvas and the handle starts at the foot, so a taller
    // design gives a longer handle.
    V hoop{f.x + 10, 90};
    Shape handle = Capsule(f + V{-20, 0}, hoop + V{0, 60}, 18);
    Shape bag = SmoothUnion(Ellipse(hoop + V{20, 50}, 62, 70, 0.3f), Circle(hoop, 64), 10);
    Ink(cv, Union(handle, bag), kL);
    cv.Fill(handle, kWood);
    cv.Fill(Capsule(f + V{-24, -10}, hoop + V{-4, 70}, 5), kWoodLight);
    cv.Fill(bag, Hex(0xFFFFFF, 0.75f));
    cv.Fill(Subtract(bag, Circle(hoop, 58)), [](V p) {
        // Stripes of 3 in every 20 along both diagonals make the mesh; between them the colour is
        // fully transparent. fmod keeps the sign of its first argument, so 1000 is added to keep
        // p.x - p.y positive, and as a multiple of 20 it does not shift the pattern.
        float a = std::fmod(p.x + p.y + 1000, 20.f), b = std::fmod(p.x - p.y + 1000, 20.f);
        return (a < 3 || b < 3) ? Hex(0x9AA0B4) : Hex(0, 0);
    });
    // A wide ink ring with a narrower grey one on it gives the hoop a line on both sides.
    cv.Fill(Arc(hoop, 62, 0, 2 * kPi, 14), kInk);
    cv.Fill(Arc(hoop, 62, 0, 2 * kPi, 7), Hex(0x5A6275));
    (void)h;
}

void Owl(Canvas& cv) {
    V f = Foot(cv);
    Shape stump = Union(Rect(f.x - 100, f.y - 150, f.x + 100, f.y), Ellipse(f + V{0, -150}, 100, 24));
    Shape roots = Union(Polygon({f + V{-100, 0}, f + V{-140, 0}, f + V{-100, -50}}),
                        Polygon({f + V{100, 0}, f + V{140, 0}, f + V{100, -50}}));
    // The stump is finished before the owl is inked, so the owl's line runs over it.
    Ink(cv, Union(stump, roots), kL);
    cv.Fill(Union(stump, roots), kBark);
    cv.Fill(Rect(f.x + 40, f.y - 150, f.x + 100, f.y), Hex(0x6E4526));
    cv.Fill(Ellipse(f + V{0, -150}, 92, 18), Hex(0xE0B07A));
    cv.Fill(Subtract(Ellipse(f + V{0, -150}, 60, 11), Ellipse(f + V{0, -150}, 54, 8)), Hex(0xB5773A));
    // A second anchor, 170 up on the stump: moving o moves the bird and leaves the stump.
    V o = f + V{0, -170};
    Shape body = Ellipse(o + V{0, -90}, 82, 100);
    Shape ears = Union(Polygon({o + V{-70, -150}, o + V{-30, -170}, o + V{-64, -210}}),
                       Polygon({o + V{70, -150}, o + V{30, -170}, o + V{64, -210}}));
    Shape wings = Union(Ellipse(o + V{-70, -80}, 26, 60, 0.2f), Ellipse(o + V{70, -80}, 26, 60, -0.2f));
    Ink(cv, Union({body, ears, wings}), kL);
    Rgba brown = Hex(0x9C6B3C), light = Hex(0xE8C9A0);
    cv.Fill(ears, brown);
    cv.Fill(body, brown);
    cv.Fill(wings, Hex(0x7A4E2A));
    cv.Fill(Ellipse(o + V{0, -60}, 50, 56), light);
    // Three rows of three breast feathers, 22 apart across and 24 down.
    for (int i = 0; i < 3; ++i)
        for (int j = -1; j <= 1; ++j)
            cv.Fill(Arc(o + V{j * 22.f, -80.f + i * 24}, 8, Radians(20), Radians(160), 4), Hex(0x9C6B3C));
    // the round spectacles
    for (float x : {-32.f, 32.f}) {
        cv.Fill(Circle(o + V{x, -130}, 30), Hex(0xF4E6CE));
        cv.Fill(Circle(o + V{x, -130}, 13), kInk);
        cv.Fill(Circle(o + V{x - 4, -134}, 5), kWhite);
        // A full circle: the frame goes on after the eye and lies over the edge of the pale disc.
        cv.Fill(Arc(o + V{x, -130}, 30, 0, 2 * kPi, 6), kInk);
    }
    cv.Fill(Capsule(o + V{-4, -132}, o + V{4, -132}, 6), kInk);
    cv.Outlined(Polygon({o + V{-10, -104}, o + V{10, -104}, o + V{0, -84}}), kSun, kInk, 3);
    for (float x : {-20.f, 0.f, 20.f}) cv.Fill(Capsule(o + V{x, 6}, o + V{x, -4}, 8), kOrange);
}

void Raft(Canvas& cv) {
    V f = Foot(cv);
    Shape logs = Nothing();
    // Five logs 22 apart but 44 thick, so each overlaps the next by half. The odd ones are 30
    // shorter, which makes the ends uneven.
    for (int i = 0; i < 5; ++i) logs = Union(logs, RoundBox(f + V{0, -30.f - i * 22}, 620 - (i % 2) * 30.f, 44, 22));
    Ink(cv, logs, kL);
    // Counting down paints the highest, farthest log first, so the nearer ones cover it. The shape
    // must be the same as in the loop above, or the fill would not match the silhouette.
    for (int i = 4; i >= 0; --i) {
        Shape log = RoundBox(f + V{0, -30.f - i * 22}, 620 - (i % 2) * 30.f, 44, 22);
        cv.Outlined(log, i % 2 ? kWood : kWoodLight, kInk, 4);
        cv.Fill(Capsule(f + V{-260, -36.f - i * 22}, f + V{240, -36.f - i * 22}, 4), Hex(0xFFFFFF, 0.2f));
        // The cut end sits 14 in from the right end of the log: at 310 - 14 for an even log and
        // 295 - 14 for an odd one.
        cv.Outlined(Ellipse(f + V{(310 - (i % 2) * 15.f) - 14, -30.f - i * 22}, 12, 20), Hex(0xE0B07A), kInk, 3);
    }
    for (float x : {-200.f, 200.f}) {
        // The band runs from -144 to -4 and so spans the whole stack of logs, -140 to -8; four
        // slanted turns, 34 apart, make it rope.
        O(cv, RoundBox(f + V{x, -74}, 36, 140, 8), Hex(0xC08A50), 4);
        for (int k = 0; k < 4; ++k)
            cv.Fill(Capsule(f + V{x - 16, -130.f + k * 34}, f + V{x + 16, -118.f + k * 34}, 4), Hex(0x8A5A33));
    }
}

void Rowboat(Canvas& cv) {
    V f = Foot(cv);
    // Only the lower half of the ellipse is kept; its centre is 150 up and its half height 150, so
    // the keel just touches the foot line.
    Shape hull = Intersect(Ellipse(f + V{0, -150}, 290, 150), Rect(0, f.y - 150, DesignWidth(cv) * 1.f, f.y));
    Shape gunwale = RoundBox(f + V{0, -150}, 600, 26, 13);
    hull = Union(hull, gunwale);
    Ink(cv, hull, kL);
    cv.Fill(hull, kWood);
    // Plank seams 4 high and 36 apart, trimmed to the hull so they shorten with its curve.
    for (int i = 1; i < 4; ++i)
        cv.Fill(Intersect(hull, Rect(0, f.y - 150 + i * 36.f, DesignWidth(cv) * 1.f, f.y - 146 + i * 36.f)), kWoodDark);
    cv.Fill(Intersect(hull, Rect(0, f.y - 140, DesignWidth(cv) * 1.f, f.y - 110)), kSky);
    cv.Outlined(gunwale, kWoodLight, kInk, 4);
    // the empty rowlocks where oars would sit
    for (float x : {-120.f, 120.f}) O(cv, Arc(f + V{x, -166}, 14, kPi, 2 * kPi, 7), kSteelDark, 3);
    O(cv, Circle(f + V{240, -100}, 16), kCream, 4);
    // The rope starts at the ring's edge and ends on the foot line, 300 to the right of the
    // middle.
    cv.Fill(Path({f + V{254, -96}, f + V{290, -60}, f + V{300, 0}}, 6), Hex(0xC08A50));
}

void Sailboat(Canvas& cv) {
    V f = Foot(cv);
    Shape hull = Polygon({f + V{-290, -170}, f + V{290, -170}, f + V{210, -20}, f + V{-220, -20}});
    // Blending in a flat ellipse takes the hard corners off the bottom edge.
    hull = SmoothUnion(hull, Ellipse(f + V{0, -30}, 200, 20), 20);
    Shape mast = Capsule(f + V{0, -170}, f + V{0, -720}, 16);
    Shape sail = Polygon({f + V{18, -700}, f + V{18, -200}, f + V{270, -200}});
    Shape jib = Polygon({f + V{-18, -640}, f + V{-18, -200}, f + V{-220, -200}});
    Ink(cv, Union({hull, mast, sail, jib}), kL);
    cv.Fill(mast, kWood);
    cv.Fill(sail, kWhite);
    // The copy moved to the right leaves a white strip of 20 along the mast.
    cv.Fill(Intersect(sail, Moved(sail, {20, 0})), Hex(0xEEF4FB));
    cv.Fill(jib, Hex(0xF4F7FC));
    // the patches
    O(cv, RoundBox(f + V{110, -330}, 70, 60, 4, 0.1f), kSky, 4);
    O(cv, RoundBox(f + V{-90, -290}, 50, 44, 4, -0.15f), kCoral, 4);
    // Four stitches, 8 high, across the patch's upper edge at -360.
    for (int i = 0; i < 4; ++i) cv.Fill(Capsule(f + V{80.f + i * 18, -364}, f + V{80.f + i * 18, -356}, 4), kInk);
    // The hull follows the mast and the sails and covers the mast's foot.
    cv.Fill(hull, kWhite);
    cv.Fill(Intersect(hull, Rect(0, f.y - 136, DesignWidth(cv) * 1.f, f.y - 112)), kSky);
    cv.Fill(Intersect(hull, Rect(0, f.y - 60, DesignWidth(cv) * 1.f, f.y)), Hex(0xDCE6F2));
    cv.Fill(Ellipse(f + V{0, 0}, 260, 12), Hex(0xE9CC86, 0.8f));
}

void Sandcastle(Canvas& cv) {
    V f = Foot(cv);
    Rgba sand = Hex(0xF2CF7E), shade = Hex(0xD9AF5A);
    auto tower = [&](V base, float w, float h) {
        // base is the middle of the tower's bottom edge, so a tower can stand on the ground or on
        // the wall.
        Shape t = Rect(base.x - w / 2, base.y - h, base.x + w / 2, base.y);
        // Three battlements, each a fifth of the width, begin two fifths apart: for w = 90 they
        // start at 0, 36 and 72, and the last ends flush at 90. They dip 2 into the tower so no
        // gap can show.
        for (int i = 0; i < 3; ++i)
            t = Union(t, Rect(base.x - w / 2 + i * w / 2.5f, base.y - h - 22, base.x - w / 2 + i * w / 2.5f + w / 5,
                              base.y - h + 2));
        return t;
    };
    Shape wall = Rect(f.x - 180, f.y - 140, f.x + 180, f.y);
    // The inner towers start at -130, 10 below the top of the wall, so they join it without a
    // seam.
    Shape towers = Union({tower(f + V{-170, 0}, 90, 220), tower(f + V{170, 0}, 90, 220),
                          tower(f + V{-60, -130}, 80, 130), tower(f + V{60, -130}, 80, 130)});
    Ink(cv, Union(wall, towers), kL);
    cv.Fill(Union(wall, towers), sand);
    cv.Fill(Intersect(Union(wall, towers), Rect(0, f.y - 40, DesignWidth(cv) * 1.f, f.y)), shade);
    for (float x : {-170.f, 170.f}) O(cv, RoundBox(f + V{x, -150}, 26, 40, 13), Hex(0x7A5A3A), 3);
    for (float x : {-60.f, 60.f}) O(cv, RoundBox(f + V{x, -210}, 22, 34, 11), Hex(0x7A5A3A), 3);
    O(cv, Union(Rect(f.x - 40, f.y - 90, f.x + 40, f.y), Circle(f + V{0, -90}, 40)), Hex(0x7A5A3A), 4);
    // a flag and shells
    cv.Fill(Capsule(f + V{60, -280}, f + V{60, -360}, 5), kInk);
    O(cv, Polygon({f + V{62, -360}, f + V{120, -340}, f + V{62, -320}}), kRed, 3);
    O(cv, Circle(f + V{-120, -60}, 10), kPink, 3);
    O(cv, Circle(f + V{130, -80}, 9), kCream, 3);
    // A scatter without random numbers: the two remainders jump about but come out the same in
    // each run. i = 7 gives x = -160 + 51 and y = -20 - 69.
    for (int i = 0; i < 20; ++i) cv.Fill(Circle(f + V{-160.f + (i * 53) % 320, -20.f - (i * 37) % 190}, 3), shade);
}

void Signpost(Canvas& cv) {
    V f = Foot(cv);
    Shape post = Rect(f.x - 20, f.y - 560, f.x + 20, f.y);
    // The two boards are mirror images, 140 apart in height; each reaches 30 past the middle to
    // lie across the whole post.
    Shape right = Polygon({f + V{-30, -520}, f + V{130, -520}, f + V{170, -470}, f + V{130, -420}, f + V{-30, -420}});
    Shape left = Polygon({f + V{30, -380}, f + V{-130, -380}, f + V{-170, -330}, f + V{-130, -280}, f + V{30, -280}});
    Ink(cv, Union({post, right, left}), kL);
    cv.Fill(post, kWood);
    // The post's shade is filled before the boards, so it stops where they cross the post.
    cv.Fill(Rect(f.x + 6, f.y - 560, f.x + 20, f.y), kWoodDark);
    cv.Outlined(right, kWoodLight, kInk, 0);
    cv.Outlined(left, kWoodLight, kInk, 0);
    cv.Fill(Union(Capsule(f + V{-20, -500}, f + V{120, -500}, 4), Capsule(f + V{-120, -300}, f + V{20, -300}, 4)),
            Hex(0xC98F4E));
    // a sun on the right, a moon on the left
    V s = f + V{66, -470};
    for (int i = 0; i < 8; ++i) {
        // Eight rays 45 degrees apart, from 26 to 36; the sun's disc of 20 leaves a gap before
        // them.
        V d = Rotate({1, 0}, i * kPi / 4);
        cv.Fill(Capsule(s + d * 26, s + d * 36, 6), kOrange);
    }
    O(cv, Circle(s, 20), kSun, 4);
    V m = f + V{-66, -330};
    // The crescent is a disc less a slightly smaller one moved to the upper right, which leaves
    // the lower left.
    O(cv, Subtract(Circle(m, 30), Circle(m + V{14, -10}, 26)), Hex(0xFFE9A0), 4);
    cv.Fill(Union(Circle(f + V{0, -540}, 6), Circle(f + V{0, -340}, 6)), kSteelDark);
    Tuft(cv, f + V{-26, 0}, 1.3f, kLeafDark);
    Tuft(cv, f + V{30, 0}, 1.0f, kLeaf);
}

void SleepySun(Canvas& cv) {
    V f = Foot(cv);
    // The disc's radius is 200 and its centre 206 up, so it ends 6 above the foot.
    V c = f + V{0, -206};
    float r = 200;
    // A tiny circle to start the union from; the disc hides it later.
    Shape rays = Circle(c, 1);
    for (int i = 0; i < 14; ++i) {
        float a = i * kPi / 7 + 0.1f;
        V d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        // d.y is positive downwards, so this drops the three of the fourteen rays that point most
        // nearly at the ground.
        if (d.y > 0.8f) continue;  // it sits on the ground
        // n is at right angles to d and spreads the base to 60. The base starts 10 inside the
        // disc, which is painted over it, so no seam shows.
        rays = Union(rays, Polygon({c + d * (r - 10) + n * 30, c + d * (r + 50), c + d * (r - 10) - n * 30}));
    }
    Ink(cv, rays, kL);
    cv.Fill(rays, kOrange);
    O(cv, Circle(c, r), kSun);
    cv.Fill(Intersect(Circle(c, r), Circle(c + V{-14, -14}, r - 10)), Hex(0xFFDB6E));
    // the blue nightcap, flopped over to one side
    Shape cap = Polygon({c + V{-170, -90}, c + V{150, -120}, c + V{200, -250}, c + V{280, -200}});
    cap = SmoothUnion(Intersect(cap, Rect(0, 0, DesignWidth(cv) * 1.f, c.y - 60)), Circle(c + V{70, -190}, 80), 30);
    // What lies within r - 30 of the sun's centre is cut away, so the cap overlaps just the outer
    // 30 of the disc and leaves the face free.
    cap = Intersect(cap, Subtract(Rect(0, 0, DesignWidth(cv) * 1.f, cv.Bounds().y1 * 1.f), Circle(c, r - 30)));
    Shape brim = Capsule(c + V{-176, -96}, c + V{160, -140}, 40);
    Shape pom = FluffyEllipse(c + V{270, -190}, 40, 40, 12);
    Ink(cv, Union({cap, brim, pom}), kL);
    cv.Fill(cap, Hex(0x3A76C8));
    // Six spots 60 apart in two alternating rows; the cap trims those that reach past its edge.
    for (int i = 0; i < 6; ++i)
        cv.Fill(Intersect(cap, Circle(c + V{-60.f + i * 60, -180.f + (i % 2) * 30}, 9)), Hex(0xFFF4D6));
    cv.Fill(brim, kWhite);
    cv.Fill(pom, kWhite);
    Eye(cv, c + V{-70, 10}, 26, true);
    Eye(cv, c + V{70, 10}, 26, true);
    cv.Fill(Ellipse(c + V{0, 90}, 20, 14), Hex(0xC9483D));
    Cheek(cv, c + V{-120, 60}, 30);
    Cheek(cv, c + V{120, 60}, 30);
}

void Snowman(Canvas& cv) {
    V f = Foot(cv);
    // Three balls of radius 120, 90 and 66 that overlap: the middle one reaches 30 into the base
    // and the head 16 into the middle one.
    Shape base = Circle(f + V{0, -120}, 120);
    Shape mid = Circle(f + V{0, -300}, 90);
    Shape head = Circle(f + V{0, -440}, 66);
    Shape arms = Union(Path({f + V{-80, -320}, f + V{-160, -380}, f + V{-190, -420}}, 10),
                       Path({f + V{80, -320}, f + V{160, -360}, f + V{190, -410}}, 10));
    arms = Union(
        arms, Union(Capsule(f + V{-160, -380}, f + V{-190, -380}, 8), Capsule(f + V{160, -360}, f + V{180, -334}, 8)));
    Ink(cv, Union({base, mid, head, arms}), kL);
    cv.Fill(arms, kBark);
    // From the bottom up, so each ball covers the top of the one below. Pointers avoid copying the
    // shapes.
    for (const Shape* s : {&base, &mid, &head}) {
        cv.Fill(*s, kWhite);
        cv.Fill(Subtract(*s, Moved(*s, {-16, -14})), Hex(0xDCEBFA));
    }
    cv.Fill(Ellipse(f + V{0, -4}, 130, 10), Hex(0xDCEBFA));
    for (int i = 0; i < 3; ++i) cv.Fill(Circle(f + V{0, -330.f + i * 40}, 10), kInk);
    Eye(cv, f + V{-24, -456}, 10);
    Eye(cv, f + V{24, -456}, 10);
    cv.Outlined(Polygon({f + V{-8, -440}, f + V{-8, -420}, f + V{60, -428}}), kOrange, kInk, 3);
    // Five coals 14 apart; the outer ones rise by 3 for each step from the middle, from -404 to
    // -410, so the mouth smiles.
    for (int i = -2; i <= 2; ++i) cv.Fill(Circle(f + V{i * 14.f, -404.f + std::abs(i) * -3.f}, 4), kInk);
    Cheek(cv, f + V{-42, -420}, 12);
    Cheek(cv, f + V{42, -420}, 12);
    // the scarf, one end hanging
    Shape scarf =
        Union(Intersect(Ellipse(f + V{0, -376}, 76, 26), Rect(0, f.y - 400, DesignWidth(cv) * 1.f, f.y - 350)),
              RoundBox(f + V{44, -330}, 34, 90, 8, -0.15f));
    // The scarf goes on after the balls and hides the place where the head meets the middle one;
    // its stripes are trimmed to its shape.
    O(cv, scarf, kRed, 5);
    for (int i = 0; i < 3; ++i)
        cv.Fill(Intersect(scarf, Rect(0, f.y - 370.f + i * 26, DesignWidth(cv) * 1.f, f.y - 360.f + i * 26)), kLeaf);
}

void Sprout(Canvas& cv) {
    V f = Foot(cv);
    Shape earth = Intersect(Ellipse(f + V{0, -10}, 100, 36), Rect(0, 0, DesignWidth(cv) * 1.f, f.y));
    // The stem starts at -30, inside the mound, whose top is at -46, so it has no loose end.
    Shape stem = Path({f + V{0, -30}, f + V{-4, -80}, f + V{4, -120}}, 12);
    Shape leaves = Union(Ellipse(f + V{-40, -130}, 42, 20, -0.4f), Ellipse(f + V{44, -134}, 42, 20, 0.4f));
    Ink(cv, Union({earth, stem, leaves}), kL);
    cv.Fill(earth, Hex(0x7A4E2A));
    // The lighter soil leaves the darker base showing along the lower right.
    cv.Fill(Intersect(earth, Moved(earth, {-8, -10})), Hex(0x9C6B3C));
    cv.Fill(stem, kLeafDark);
    cv.Fill(leaves, kLeaf);
    cv.Fill(Union(Capsule(f + V{-70, -136}, f + V{-10, -124}, 4), Capsule(f + V{74, -142}, f + V{14, -126}, 4)),
            kLeafDark);
    Shine(cv, f + V{-50, -138}, 12, 5, -0.4f, 0.4f);
}

void SunTree(Canvas& cv) {
    V f = Foot(cv);
    // The glow has to come before the silhouette, so that it shines out from behind the crown.
    cv.Glow(f + V{0, -580}, 330, Hex(0xFFE39A, 0.7f));
    Shape trunk =
        Union({Taper(f, f + V{0, -380}, 70, 44), Taper(f + V{0, -260}, f + V{-90, -400}, 26, 16),
               Taper(f + V{0, -300}, f + V{80, -430}, 26, 16), Polygon({f + V{-60, 0}, f + V{60, 0}, f + V{0, -80}})});
    // Five overlapping circles make the crown. As one shape they get a single outline, and the
    // loop below can ask it whether a point is inside.
    Shape crown = Union({Circle(f + V{-140, -520}, 110), Circle(f + V{140, -520}, 110), Circle(f + V{0, -640}, 170),
                         Circle(f + V{-60, -470}, 100), Circle(f + V{80, -460}, 90)});
    Ink(cv, Union(trunk, crown), kL);
    cv.Fill(trunk, kBark);
    cv.Fill(crown, Hex(0xF2B233));
    cv.Fill(Union(Circle(f + V{-30, -670}, 140), Circle(f + V{-150, -540}, 80)), Hex(0xFFD23F));
    Rng rng(8);
    for (int i = 0; i < 26; ++i) {  // golden leaves catching the light
        V c = f + V{rng.Uniform(-230, 230), rng.Uniform(-780, -400)};
        // crown gives a distance, negative inside: a leaf is dropped unless its centre is at least
        // 14 deep. The tilt is drawn after this test, so a skipped leaf takes two random numbers
        // and a kept one three.
        if (crown(c) > -14) continue;
        cv.Fill(Ellipse(c, 16, 9, rng.Uniform(0, kPi)), Hex(0xFFF0A0, 0.8f));
    }
    cv.Fill(Circle(f + V{-60, -740}, 34), Hex(0xFFFFFF, 0.3f));
    // a new golden seed hangs in it
    V s = f + V{110, -430};
    cv.Glow(s, 60, Hex(0xFFFFFF, 0.8f));
    // Built like the seed in GoldenSeed, a disc with a point melted in, but smaller and in a
    // single gold.
    O(cv, SmoothUnion(Circle(s + V{0, 10}, 22), Polygon({s + V{0, -34}, s + V{17, 4}, s + V{-17, 4}}), 8), kGold, 5);
}

void Tent(Canvas& cv) {
    V f = Foot(cv);
    Shape body = Polygon({f + V{-270, 0}, f + V{270, 0}, f + V{0, -380}});
    Shape pole = Capsule(f + V{0, -380}, f + V{0, -420}, 12);
    Shape ropes = Union(Capsule(f + V{-180, -130}, f + V{-280, 0}, 5), Capsule(f + V{180, -130}, f + V{280, 0}, 5));
    Ink(cv, Union({body, pole, ropes}), kL);
    cv.Fill(ropes, Hex(0xC08A50));
    cv.Fill(pole, kWoodDark);
    // The pennant is tied to the middle of the pole's box, 400 above the foot, so it follows if
    // the pole moves.
    O(cv, Polygon({pole.bounds.Center() + V{4, -10}, pole.bounds.Center() + V{60, 0}, pole.bounds.Center() + V{4, 10}}),
      kRed, 3);
    cv.Fill(body, kLeaf);
    cv.Fill(Polygon({f + V{0, -380}, f + V{270, 0}, f + V{40, 0}}), kLeafDark);
    Shape door = Polygon({f + V{-100, 0}, f + V{100, 0}, f + V{0, -240}});
    cv.Fill(door, Hex(0x2E4A3A));
    // The doorway is filled dark first; this flap then covers part of its left side, as if it were
    // folded back.
    O(cv, Polygon({f + V{-100, 0}, f + V{-40, 0}, f + V{0, -240}}), kLeafLight, 4);
    // A thick line along the ground closes the lower edges of body, doorway and flap together.
    cv.Fill(Capsule(f + V{-270, 0}, f + V{270, 0}, 10), kInk);
    for (float x : {-290.f, 290.f}) cv.Fill(Capsule(f + V{x, -6}, f + V{x, 6}, 10), kWoodDark);
}

void Tortoise(Canvas& cv) {
    V f = Foot(cv);
    Shape legs = Union({Ellipse(f + V{-100, -24}, 34, 30), Ellipse(f + V{90, -24}, 34, 30),
                        Ellipse(f + V{-40, -18}, 30, 24), Ellipse(f + V{140, -40}, 24, 14)});
    // The dome is the part of the ellipse above f.y - 40. The rim, from -61 to -31, is painted
    // later and hides the cut.
    Shape shell = Intersect(Ellipse(f + V{20, -70}, 160, 130), Rect(0, 0, DesignWidth(cv) * 1.f, f.y - 40));
    Shape rim = RoundBox(f + V{20, -46}, 330, 30, 15);
    Shape neck = Capsule(f + V{-110, -60}, f + V{-150, -120}, 60);
    Shape head = Ellipse(f + V{-166, -150}, 52, 44);
    Shape beard =
        Union(Polygon({f + V{-210, -130}, f + V{-140, -124}, f + V{-190, -30}}), Ellipse(f + V{-186, -124}, 30, 16));
    Ink(cv, Union({legs, shell, rim, neck, head, beard}), kL);
    Rgba skin = Hex(0x9DBF7A), skinDark = Hex(0x7FA35E);
    cv.Fill(legs, skinDark);
    cv.Fill(Union(neck, head), skin);
    // Filled after the legs and the neck, so they seem to come out from under the shell.
    cv.Fill(shell, Hex(0x8A6A3A));
    // the shell's plates
    for (V d : {V{-60, -110}, V{20, -150}, V{100, -110}, V{20, -80}})
        O(cv, RoundBox(f + d, 70, 50, 18), Hex(0xB58A4A), 4);
    O(cv, rim, Hex(0x6E4F2A), 0);
    cv.Fill(Ellipse(f + V{-100, -170}, 20, 10, -0.3f), Hex(0xFFFFFF, 0.25f));
    cv.Fill(beard, kWhite);
    // The strands start 12 apart and end 6 apart, drawing together towards the tip of the beard.
    for (int i = 0; i < 3; ++i)
        cv.Fill(Capsule(f + V{-190.f + i * 12, -110}, f + V{-186.f + i * 6, -50}, 3), Hex(0xDCE3F0));
    Eye(cv, f + V{-186, -160}, 8, true);
    cv.Fill(Capsule(f + V{-204, -178}, f + V{-170, -182}, 7), kWhite);  // bushy white eyebrow
    Cheek(cv, f + V{-150, -140}, 10);
}

void Trophy(Canvas& cv) {
    V f = Foot(cv);
    Shape base = RoundBox(f + V{0, -20}, 130, 40, 8);
    Shape stem = Polygon({f + V{-20, -40}, f + V{20, -40}, f + V{12, -100}, f + V{-12, -100}});
    // An ellipse with its top cut at -250 and its bottom at -90. The dark opening covers the upper
    // cut, and the stem reaches up to -100, so it overlaps the lower one.
    Shape cup = Intersect(Ellipse(f + V{0, -170}, 80, 90), Rect(0, f.y - 250, DesignWidth(cv) * 1.f, f.y - 90));
    // The handles mirror each other: an angle a becomes 180 - a, so 80 to 290 degrees on the left
    // turns into -110 to 100 on the right.
    Shape handles = Union(Arc(f + V{-80, -190}, 30, Radians(80), Radians(290), 14),
                          Arc(f + V{80, -190}, 30, Radians(-110), Radians(100), 14));
    Ink(cv, Union({base, stem, cup, handles}), kL);
    cv.Fill(base, Hex(0x7A4E2A));
    O(cv, RoundBox(f + V{0, -20}, 70, 16, 4), kGold, 0);
    cv.Fill(Union({stem, cup, handles}), kGold);
    // Moving the copy sideways only puts the shade along the right side and none at the bottom.
    cv.Fill(Subtract(cup, Moved(cup, {-14, 0})), kGoldDark);
    cv.Fill(Ellipse(f + V{0, -246}, 78, 10), kGoldDark);
    O(cv, Star(f + V{0, -180}, 26, 11), kSunLight, 3);
    Shine(cv, f + V{-44, -200}, 8, 26, 0.2f, 0.6f);
}

void Wagon(Canvas& cv) {
    V f = Foot(cv);
    Shape hay = Union({Ellipse(f + V{-40, -300}, 260, 110), Circle(f + V{-150, -340}, 90), Circle(f + V{60, -370}, 100),
                       Circle(f + V{-40, -400}, 80)});
    // The heap is cut flat at -190, 10 below the top of the bed, which is painted over the cut.
    hay = Intersect(hay, Rect(0, 0, DesignWidth(cv) * 1.f, f.y - 190));
    Shape bed = RoundBox(f + V{-40, -150}, 560, 100, 10);
    Shape shaft = Capsule(f + V{230, -120}, f + V{360, -90}, 18);
    Shape wheels = Union(Circle(f + V{-220, -80}, 80), Circle(f + V{140, -80}, 80));
    Ink(cv, Union({hay, bed, shaft, wheels}), kL);
    cv.Fill(hay, Hex(0xF2CF5B));
    Rng rng(6);
    for (int i = 0; i < 40; ++i) {
        V a = f + V{rng.Uniform(-280, 200), rng.Uniform(-460, -200)};
        // A straw must start at least 8 deep in the hay. Only its start is tested, so with a
        // length of 30 it may stick out.
        if (hay(a) > -8) continue;
        cv.Fill(Capsule(a, a + Rotate({30, 0}, rng.Uniform(-0.6f, 0.6f)), 4), Hex(0xD9AF3A));
    }
    cv.Fill(shaft, kWood);
    O(cv, bed, kRed, 0);
    for (int i = 0; i < 3; ++i)
        cv.Fill(Rect(f.x - 320, f.y - 186 + i * 30.f, f.x + 240, f.y - 182 + i * 30.f), kCoralShade);
    // The wheels come last and stand in front of the bed: a dark disc of 80, a lighter one of 64,
    // six spokes 60 degrees apart, and the hub over the point where they meet.
    for (V w : {f + V{-220, -80}, f + V{140, -80}}) {
        cv.Fill(Circle(w, 80), kWoodDark);
        cv.Fill(Circle(w, 64), kWoodLight);
        for (int k = 0; k < 6; ++k) cv.Fill(Capsule(w, w + Rotate({60, 0}, k * kPi / 3), 10), kWoodDark);
        cv.Outlined(Circle(w, 14), kSteelDark, kInk, 3);
    }
}

void WateringCan(Canvas& cv) {
    V f = Foot(cv);
    Shape spout = Taper(f + V{-60, -60}, f + V{-130, -170}, 22, 12);
    Shape rose = RoundBox(f + V{-136, -178}, 40, 22, 8, -0.8f);
    // Half a turn across the top, tipped slightly by the extra 0.05; both ends come down to the
    // top of the body.
    Shape handle = Arc(f + V{30, -130}, 54, kPi * 1.05f, kPi * 2.05f, 18);
    Shape body = RoundBox(f + V{30, -66}, 160, 132, 26);
    Ink(cv, Union({spout, rose, handle, body}), kL);
    cv.Fill(spout, kMintShade);
    cv.Fill(rose, kMint);
    cv.Fill(handle, kMintShade);
    // The body follows the spout and the handle and covers their roots.
    cv.Fill(body, kMint);
    cv.Fill(Intersect(body, Rect(f.x + 70, 0, DesignWidth(cv) * 1.f, f.y)), kMintShade);
    cv.Fill(Intersect(body, Rect(0, f.y - 104, DesignWidth(cv) * 1.f, f.y - 94)), Hex(0xFFFFFF, 0.4f));
    Shine(cv, f + V{-20, -60}, 8, 28, 0, 0.4f);
}

void Wheelbarrow(Canvas& cv) {
    V f = Foot(cv);
    Shape handles =
        Union(Capsule(f + V{60, -140}, f + V{220, -200}, 18), Capsule(f + V{40, -130}, f + V{200, -184}, 16));
    Shape legs = Capsule(f + V{100, -120}, f + V{120, -10}, 14);
    Shape tray = Polygon({f + V{-210, -210}, f + V{130, -210}, f + V{80, -100}, f + V{-130, -100}});
    Shape wheel = Circle(f + V{-130, -66}, 62);
    // The strut from the wheel's hub to the tray is passed in directly; its points must match the
    // fill further down.
    Ink(cv, Union({handles, legs, tray, wheel, Capsule(f + V{-130, -66}, f + V{-60, -110}, 14)}), kL);
    cv.Fill(handles, kWood);
    cv.Fill(legs, Hex(0x5F6A80));
    cv.Fill(Capsule(f + V{-130, -66}, f + V{-60, -110}, 14), Hex(0x5F6A80));
    cv.Fill(wheel, Hex(0x3B3355));
    cv.Fill(Circle(f + V{-130, -66}, 32), Hex(0x8C96AB));
    cv.Fill(Circle(f + V{-130, -66}, 10), Hex(0x3B3355));
    // The tray is filled after the wheel, the legs and the handles and hides the parts of them
    // behind it.
    cv.Fill(tray, kRed);
    cv.Fill(Polygon({f + V{-210, -210}, f + V{130, -210}, f + V{122, -190}, f + V{-200, -190}}), Hex(0xFF8A7A));
    cv.Fill(Polygon({f + V{-30, -190}, f + V{122, -190}, f + V{80, -100}, f + V{-30, -100}}), kCoralShade);
}

// A stretch of cave floor split by a crack too wide to step over: two slabs of rock and
// the dark drop between them, seen from the side.
void Crack(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv), h = 96, face = 28;  // the slab's height, and its top face
    Rgba rock = Hex(0x6A5CA8), rockDark = Hex(0x57499A), top = Hex(0x8A7CCB), deep = Hex(0x140F2B);
    // The box gives the slab its flat top, and the ellipse bends both ends down: at the surface
    // about 218 to each side of the middle is left, out of a half width of 339.
    Shape slab = Intersect(RoundBox(f + V{0, -h / 2}, w - 2 * kL - 6, h, 30), Ellipse(f, w / 2 - kL, h * 1.3f));
    // the gap, widest at the floor's surface, its two edges jagged all the way down
    Shape gap = Polygon({f + V{-78, -h - 20}, f + V{-52, -84}, f + V{-68, -64}, f + V{-32, -44}, f + V{-46, -22},
                         f + V{-18, 10}, f + V{24, 10}, f + V{10, -20}, f + V{38, -40}, f + V{20, -60},
                         f + V{54, -80}, f + V{40, -94}, f + V{82, -h - 20}});
    Shape halves = Subtract(slab, gap);
    // The gap is filled before the rock is inked, so the line of the lips lies over it. The colour
    // starts lighter at the surface and is fully deep from 50 further down.
    cv.Fill(Intersect(gap, Rect(0, f.y - h, w, f.y + kL)),
            [=](V p) { return Mix(Hex(0x2E2560), deep, std::clamp((p.y - (f.y - h)) / 50, 0.f, 1.f)); });
    Ink(cv, halves, kL);
    cv.Fill(halves, rock);
    cv.Fill(Intersect(halves, Rect(0, f.y - 36, w, f.y + 10)), rockDark);
    // What is left when the rock is taken away from itself 28 lower is a band along the edges that
    // face up. That is the top face, and it follows the jagged lips by itself.
    cv.Fill(Subtract(halves, Moved(halves, {0, face})), top);
    // The strip from 28 to 33 below the surface: a thin dark line where the top face ends.
    cv.Fill(Intersect(Moved(halves, {0, face}), Subtract(halves, Moved(halves, {0, face + 5}))),
            Hex(0x2B2350, 0.35f));
    // hairline cracks running off the gap, and the grain of the rock
    Shape lines = Union({Path({f + V{-60, -78}, f + V{-110, -72}, f + V{-140, -80}}, 4),
                         Path({f + V{46, -86}, f + V{96, -80}, f + V{120, -88}, f + V{150, -84}}, 4),
                         Path({f + V{-40, -34}, f + V{-90, -40}}, 4), Path({f + V{30, -30}, f + V{70, -24}}, 4)});
    cv.Fill(Intersect(lines, halves), Hex(0x2B2350, 0.6f));
    for (float x : {-250.f, -190.f, 200.f, 270.f})
        cv.Fill(Capsule(f + V{x, -50}, f + V{x + 40, -50}, 5), Hex(0x2B2350, 0.18f));
    Shine(cv, f + V{-230, -h + 12}, 60, 6, 0, 0.22f);
    Shine(cv, f + V{220, -h + 12}, 50, 6, 0, 0.22f);
    // loose stones on the lips, and a few tumbling in
    O(cv, Ellipse(f + V{-120, -h - 8}, 20, 12), Hex(0x9A90D0), 5);
    O(cv, Ellipse(f + V{150, -h - 6}, 14, 9), Hex(0x9A90D0), 5);
    // The radius is 6.2 for the stone at -58 and 5.3 for the one at -14, so they shrink as they
    // fall.
    for (V d : {V{-6, -58}, V{8, -34}, V{-2, -14}}) cv.Fill(Circle(f + d, 5 - d.y * 0.02f), Hex(0x6A5CA8, 0.8f));
}

// A tall rounded door of glowing crystal set in the cave's rock; no handle, no keyhole.
void CrystalDoor(Canvas& cv) {
    V f = Foot(cv);
    const float arch = -410;  // where the rock's round top starts
    // The wall's half width equals the radius of the circle at arch, so the sides run smoothly
    // into the round top; the small circles roughen the outline. The door is built the same way
    // with 118.
    Shape rock = Union({Rect(f.x - 196, f.y + arch, f.x + 196, f.y), Circle(f + V{0, arch}, 196),
                        Circle(f + V{-172, -120}, 34), Circle(f + V{174, -260}, 30), Circle(f + V{-140, -520}, 44),
                        Circle(f + V{150, -500}, 40), Circle(f + V{10, -596}, 26)});
    Shape door = Union(Rect(f.x - 118, f.y - 390, f.x + 118, f.y), Circle(f + V{0, -390}, 118));
    Ink(cv, rock, kL);
    cv.Fill(rock, Hex(0x5A4C9C));
    cv.Fill(Subtract(rock, Moved(rock, {-18, -14})), Hex(0x4A3D85));
    for (V d : {V{-150, -300}, V{150, -140}, V{-120, -470}, V{120, -430}})
        cv.Fill(Capsule(f + d, f + d + V{34, 8}, 6), Hex(0x2B2350, 0.3f));
    Shine(cv, f + V{-120, -560}, 34, 12, -0.5f, 0.18f);
    cv.Glow(f + V{0, -300}, 200, Hex(0xC9B8FF, 0.7f));
    // the crystal: violet below melting into blue at the top, cut into facets
    Rgba violet = Hex(0x9B6BDF), blue = Hex(0x6FA8FF);
    // The door gets an ink of its own, since it lies inside the rock's silhouette and would have
    // no edge otherwise.
    Ink(cv, door, kL);
    // The mix is 0 at 500 above the foot and 1 at 20 above it, held at both ends; half and half is
    // reached at 260.
    cv.Fill(door, [=](V p) { return Mix(blue, violet, std::clamp((p.y - (f.y - 500)) / 480, 0.f, 1.f)); });
    const V apex = f + V{0, -430}, mid = f + V{6, -200};
    const std::vector<std::vector<V>> facets = {
        {apex, f + V{-118, -390}, f + V{-118, -260}, mid},
        {apex, f + V{118, -390}, f + V{118, -300}, mid},
        {mid, f + V{-118, -260}, f + V{-118, 0}, f + V{-30, 0}},
        {mid, f + V{118, -300}, f + V{118, 0}, f + V{60, 0}},
        {apex, f + V{-40, -508}, f + V{50, -500}},
    };
    const Rgba tints[] = {Hex(0xFFFFFF, 0.22f), Hex(0x2B2350, 0.14f), Hex(0x2B2350, 0.1f), Hex(0xFFFFFF, 0.16f),
                          Hex(0xFFFFFF, 0.3f)};
    // Facet i takes tint i, so the two lists must keep the same length. Trimming to the door keeps
    // the straight-edged facets within the arch.
    for (std::size_t i = 0; i < facets.size(); ++i) cv.Fill(Intersect(door, Polygon(facets[i])), tints[i]);
    // The edges run through the same points as the facets, so a moved corner has to change in both
    // places.
    Shape edges = Union({Path({f + V{-40, -508}, apex, mid, f + V{-30, 0}}, 4), Path({apex, f + V{50, -500}}, 4),
                         Path({f + V{-118, -390}, apex, f + V{118, -390}}, 4), Path({f + V{-118, -260}, mid}, 4),
                         Path({mid, f + V{118, -300}}, 4), Path({mid, f + V{60, 0}}, 4)});
    cv.Fill(Intersect(edges, door), Hex(0xFFFFFF, 0.45f));
    // A thin bright ring that follows the door's outline a little way in.
    cv.Fill(Rim(Grow(door, -12), 6), Hex(0xFFFFFF, 0.35f));
    cv.Glow(f + V{0, -280}, 110, Hex(0xFFFFFF, 0.45f));
    Shine(cv, f + V{-70, -400}, 10, 40, 0.3f, 0.5f);
    for (auto [d, r] : {std::pair{V{-60, -470}, 16.f}, {V{70, -330}, 12.f}, {V{-50, -140}, 10.f}, {V{60, -80}, 14.f}})
        O(cv, Star(f + d, r, r * 0.25f, 4), kWhite, 2);
    // little crystals growing at the foot of the rock
    for (auto [x, hh, lean] : {std::tuple{-168.f, 70.f, -0.3f}, {-140.f, 44.f, 0.2f}, {160.f, 56.f, 0.3f}}) {
        // The corners are turned about b by the same lean, so the crystal tilts as one piece. Its
        // shoulders sit at three quarters of the height: 52.5 for hh = 70.
        V b = f + V{x, 0}, tip = b + Rotate({0, -hh}, lean);
        Shape c = Polygon({b + Rotate({-14, 0}, lean), b + Rotate({14, 0}, lean), b + Rotate({14, -hh * 0.75f}, lean),
                           tip, b + Rotate({-14, -hh * 0.75f}, lean)});
        O(cv, c, Hex(0x6FD3FF), 4);
        cv.Fill(Polygon({b, b + Rotate({14, 0}, lean), b + Rotate({14, -hh * 0.75f}, lean), tip}),
                Hex(0x2B2350, 0.15f));
    }
}

// A round grey pebble with its shade and shine.
void Pebble(Canvas& cv, V c, float r, float turn, Rgba col) {
    // The pebble is 15 percent wider and 8 percent flatter than a circle of radius r, then turned.
    Shape p = Ellipse(c, r * 1.15f, r * 0.92f, turn);
    O(cv, p, col, 6);
    // The crescent is cut from the pebble drawn in by 3, so it keeps clear of the outline. Its
    // shift grows with r, which shades small pebbles in proportion.
    cv.Fill(Intersect(Grow(p, -3), Subtract(p, Moved(p, {-r * 0.2f, -r * 0.22f}))), Shade(col, -0.16f));
    Shine(cv, c + V{-r * 0.38f, -r * 0.4f}, r * 0.32f, r * 0.16f, -0.5f + turn, 0.45f);
}

// A heap of round pebbles piled up against a small dark hole in a rock wall; the hole still
// shows between the top pebbles.
void PebbleHeap(Canvas& cv) {
    V f = Foot(cv);
    Shape wall = Intersect(Union({Ellipse(f + V{0, -120}, 294, 280), Circle(f + V{-200, -290}, 80),
                                  Circle(f + V{170, -310}, 70), Circle(f + V{-30, -370}, 40)}),
                           Rect(0, 0, DesignWidth(cv), f.y));
    // The hole's top is at -320, above the highest pebbles of the heap, so some of the dark stays
    // in sight whatever the jitter.
    Shape hole = Intersect(Ellipse(f + V{0, -120}, 150, 200), Rect(0, 0, DesignWidth(cv), f.y));
    Ink(cv, wall, kL);
    cv.Fill(wall, Hex(0x7E7A9C));
    cv.Fill(Subtract(wall, Moved(wall, {-22, -16})), Hex(0x66628A));
    for (V d : {V{-220, -200}, V{200, -180}, V{-160, -330}, V{120, -350}, V{230, -90}})
        cv.Fill(Capsule(f + d, f + d + V{40, 6}, 6), Hex(0x2B2350, 0.25f));
    Shine(cv, f + V{-160, -330}, 50, 14, -0.4f, 0.18f);
    Ink(cv, hole, 6);
    cv.Fill(hole, Hex(0x1B1536));
    cv.Fill(Intersect(hole, Ellipse(f + V{20, -120}, 110, 170)), Hex(0x0E0A20));
    // the heap: wide at the bottom, thinning to a few at the top
    const Rgba greys[] = {Hex(0xA9AEC2), Hex(0x9AA0B4), Hex(0xB5BFD0), Hex(0x8E93A8), Hex(0xC2C6D4)};
    struct Row {
        // y is the row's height from the foot, r the size of its pebbles, half how far the outer
        // ones lie from the middle.
        float y, r, half;
        int n;
    };
    // Listed from the top down and painted in that order, so lower pebbles lie in front of upper
    // ones.
    const Row rows[] = {{-262, 32, 60, 2}, {-206, 40, 130, 4}, {-138, 46, 190, 5}, {-58, 52, 230, 6}};
    Rng rng(12);
    int k = 0;
    for (const Row& row : rows)
        for (int i = 0; i < row.n; ++i) {
            // t runs from 0 to 1 across the row; a row of one goes to the middle, as n - 1 would
            // divide by zero. Four pebbles with half = 130 stand at -130, -43, 43 and 130 before
            // the jitter.
            float t = row.n == 1 ? 0.5f : i / (row.n - 1.f);
            V c = f + V{-row.half + 2 * row.half * t + rng.Uniform(-8, 8), row.y + rng.Uniform(-6, 6)};
            // k runs on from row to row, so the five greys keep taking turns and neighbours in a
            // row differ.
            Pebble(cv, c, row.r * rng.Uniform(0.9f, 1.1f), rng.Uniform(-0.4f, 0.4f), greys[k++ % 5]);
        }
    // a few small ones rolled away
    Pebble(cv, f + V{-270, -22}, 20, 0.2f, greys[1]);
    Pebble(cv, f + V{276, -18}, 16, -0.3f, greys[2]);
}

// A big friendly steamship on the water, heading right: a red and blue hull with
// portholes, white decks, a yellow funnel puffing smoke, bunting and a flag.
void BigShip(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv);
    // Growing the polygon by 18 rounds its corners and also moves the edges out: the bottom at -20
    // ends up at -2. The right end is higher, which makes it the bow.
    Shape hull = Grow(Polygon({f + V{-404, -196}, f + V{420, -234}, f + V{320, -20}, f + V{-356, -20}}), 18);
    Shape deck1 = RoundBox(f + V{-50, -262}, 500, 96, 18);
    Shape deck2 = RoundBox(f + V{-70, -346}, 300, 84, 16);
    Shape bridge = RoundBox(f + V{150, -330}, 120, 70, 14);
    Shape funnel = Polygon({f + V{-120, -384}, f + V{-20, -384}, f + V{-36, -478}, f + V{-128, -478}});
    Shape mast = Capsule(f + V{300, -230}, f + V{300, -470}, 12);
    Shape flag = Polygon({f + V{300, -470}, f + V{380, -458}, f + V{360, -440}, f + V{382, -420}, f + V{300, -428}});
    Ink(cv, Union({hull, deck1, deck2, bridge, funnel, mast, flag}), kL);
    cv.Fill(mast, kWood);
    O(cv, flag, kCoral, 0);
    cv.Fill(Polygon({f + V{300, -428}, f + V{382, -420}, f + V{360, -440}, f + V{330, -440}}), kCoralShade);
    // the bunting from the mast to the funnel, behind the decks
    std::vector<V> rope;
    for (int i = 0; i <= 20; ++i) {
        float t = i / 20.f;
        // The rope runs from x = 300 to -30 and hangs 40 lower in the middle, by half a sine wave.
        rope.push_back(f + V{300 - 330 * t, -460 + 40 * std::sin(t * kPi)});
    }
    cv.Fill(Path(rope, 4), kInk);
    const Rgba bunting[] = {kSun, kSky, kCoral, kMint};
    // Six pennants at i = 2, 5, 8, 11, 14 and 17, each hung on one piece of the rope with its tip
    // 26 below. i / 3 counts them from 0 to 5, so the fifth starts the four colours again.
    for (int i = 2; i < 19; i += 3) {
        V a = rope[i], b = rope[i + 1];
        V c = (a + b) * 0.5f + V{0, 26};
        O(cv, Polygon({a, b, c}), bunting[(i / 3) % 4], 3);
    }
    cv.Fill(funnel, kSun);
    // The bands are full-width rectangles trimmed to the funnel, so their ends follow its slanted
    // sides.
    cv.Fill(Intersect(funnel, Rect(0, f.y - 456, w, f.y - 428)), kRed);
    cv.Fill(Intersect(funnel, Rect(0, f.y - 490, w, f.y - 462)), Hex(0x3B3355));
    cv.Fill(Intersect(funnel, Rect(f.x - 52, 0, w, f.y)), Hex(0x2B2350, 0.15f));
    // decks and cabins
    for (const Shape* d : {&deck2, &bridge, &deck1}) {
        // The upper deck and the bridge are filled first and the long lower deck last, over their
        // feet.
        cv.Fill(*d, kWhite);
        cv.Fill(Subtract(*d, Moved(*d, {-10, -10})), Hex(0xDCE6F2));
    }
    for (int i = 0; i < 5; ++i) O(cv, RoundBox(f + V{-260.f + i * 86, -268}, 50, 40, 12), Hex(0xBDE6FF), 5);
    for (int i = 0; i < 3; ++i) O(cv, Circle(f + V{-170.f + i * 70, -350}, 18), Hex(0xBDE6FF), 5);
    O(cv, RoundBox(f + V{150, -334}, 84, 30, 8), Hex(0xBDE6FF), 5);
    // the lifebuoy on the deck rail
    V ring = f + V{170, -262};
    O(cv, Rim(Circle(ring, 24), 14), kWhite, 4);
    // Four red stripes of 0.6 radians, one at the start of each quarter turn.
    for (int i = 0; i < 4; ++i) cv.Fill(Arc(ring, 24, i * kPi / 2, i * kPi / 2 + 0.6f, 14), kRed);
    // the hull: blue topsides, a white band, red below
    cv.Fill(hull, Hex(0x3A76C8));
    cv.Fill(Intersect(hull, Rect(0, f.y - 110, w, f.y + 20)), kRed);
    cv.Fill(Intersect(hull, Rect(0, f.y - 124, w, f.y - 106)), kWhite);
    cv.Fill(Intersect(hull, Subtract(hull, Moved(hull, {0, 14}))), Hex(0xFFFFFF, 0.3f));  // the deck's edge
    for (int i = 0; i < 7; ++i) {
        // Seven portholes 90 apart, from -290 to 250, each a cream ring, a pane and a glint.
        V c = f + V{-290.f + i * 90, -158};
        O(cv, Circle(c, 20), kCream, 6);
        cv.Fill(Circle(c, 11), Hex(0xBDE6FF));
        cv.Fill(Arc(c, 7, Radians(200), Radians(260), 4), Hex(0xFFFFFF, 0.9f));
    }
    // the anchor at the bow
    V an = f + V{330, -150};
    // The parts are placed from an, the lower end of the shank: crossbar at -30, ring at -46, and
    // the curved arms round a centre at -14.
    Shape anchor = Union({Capsule(an, an + V{0, -40}, 7), Capsule(an + V{-12, -30}, an + V{12, -30}, 6),
                          Arc(an + V{0, -14}, 16, Radians(10), Radians(170), 6), Rim(Circle(an + V{0, -46}, 6), 4)});
    cv.Fill(anchor, kCream);
    // smoke puffing from the funnel, blown the way the flag flies
    for (auto [d, r] : {std::pair{V{-60, -492}, 18.f}, {V{-16, -500}, 22.f}, {V{34, -494}, 16.f}})
        O(cv, Circle(f + d, r), Hex(0xEEF2F8), 4);
    // the water it floats on, and the wave the bow pushes up
    Shape sea = Intersect(Below([=](float x) { return f.y - 46 + 7 * std::sin((x - f.x) * 2 * kPi / 96); }, 0, w, f.y),
                          RoundBox(f + V{0, -40}, w - 2 * kL - 4, 80, 30));
    Shape bowWave = Union(Circle(f + V{360, -56}, 22), Circle(f + V{396, -44}, 16));
    // The sea is painted over the hull, which reaches down to -2, so the ship sits in the water.
    // The surface swings 7 up and down around -46, with one crest for each 96 across. The bow wave
    // is outlined together with it, so no line parts them.
    O(cv, Union(sea, bowWave), Hex(0x8CCEF6), 6);
    cv.Fill(Intersect(sea, Rect(0, f.y - 24, w, f.y + 10)), kSky);
    for (float x : {-340.f, -180.f, 20.f, 210.f})
        cv.Fill(Capsule(f + V{x, -30}, f + V{x + 60, -30}, 5), Hex(0xFFFFFF, 0.6f));
    cv.Fill(bowWave, Hex(0xEAF6FF));
}

// A small sandy island with one palm tree, in the sea.
void Island(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv);
    Rgba sand = Hex(0xF2CF7E), sandShade = Hex(0xD9AF5A);
    // The mound is the part of the ellipse above f.y - 30; the sea covers that straight cut later.
    Shape mound = Intersect(Ellipse(f + V{-30, -40}, 260, 120), Rect(0, 0, w, f.y - 30));
    // the palm's trunk bends up and over to the right
    std::vector<V> trunkLine;
    for (int i = 0; i <= 16; ++i) {
        float t = i / 16.f;
        // The height grows evenly with t but the sideways part with t squared, so the trunk leaves
        // the ground upright and leans more and more: about 33 across at half height, 130 at the
        // top.
        trunkLine.push_back(f + V{-50 + 130 * t * t, -120 - 160 * t});
    }
    Shape trunk = TaperPath(trunkLine, 40, 24);
    V crown = trunkLine.back();
    Shape leaves = Nothing();
    // Seven fronds by angle, where negative is upwards; each follows nine points and narrows from
    // 30 to 6. The last points left and slightly down.
    for (float a : {-165.f, -130.f, -95.f, -58.f, -22.f, 10.f, 160.f}) {
        V d = Rotate({1, 0}, Radians(a));
        float len = 140;
        std::vector<V> leaf;
        for (int i = 0; i <= 8; ++i) {
            float t = i / 8.f;
            leaf.push_back(crown + d * (len * t) + V{0, 50 * t * t});  // each frond droops at its tip
        }
        leaves = Union(leaves, TaperPath(leaf, 30, 6));
    }
    Ink(cv, Union({mound, trunk, leaves}), kL);
    cv.Fill(trunk, kWood);
    for (int i = 2; i < 16; i += 2) {
        V a = trunkLine[i], b = trunkLine[i + 1];
        // n is at right angles to the trunk at this point, so the ring lies square across it; the
        // trunk trims the bar where it gets thinner.
        V n = Rotate((b - a) * (1 / Len(b - a)), kPi / 2);
        cv.Fill(Intersect(Capsule(a - n * 20, a + n * 20, 5), trunk), kWoodDark);
    }
    cv.Fill(mound, sand);  // the trunk's foot is buried in the sand
    cv.Fill(Intersect(mound, Subtract(mound, Moved(mound, {-20, -16}))), sandShade);
    cv.Fill(leaves, kLeaf);
    // Midribs for three of the fronds only, at angles close to theirs and trimmed to the leaves.
    for (float a : {-140.f, -60.f, 5.f})
        cv.Fill(Intersect(Capsule(crown, crown + Rotate({120, 0}, Radians(a)) + V{0, 30}, 4), leaves), kLeafDark);
    for (V d : {V{-14, 12}, V{14, 14}, V{0, 28}}) {
        O(cv, Circle(crown + d, 14), Hex(0x7A4E2A), 4);
        Shine(cv, crown + d + V{-4, -4}, 4, 3, 0, 0.4f);
    }
    // a starfish and a shell on the beach
    O(cv, Star(f + V{-170, -74}, 22, 10, 5, 0.2f), kCoral, 4);
    O(cv, Intersect(Circle(f + V{80, -56}, 16), Rect(0, 0, w, f.y - 52)), kPink, 4);
    Shine(cv, f + V{-110, -140}, 60, 10, -0.2f, 0.3f);
    // the sea all round, lapping at the sand
    Shape sea = Intersect(Below([=](float x) { return f.y - 48 + 7 * std::sin((x - f.x) * 2 * kPi / 110); }, 0, w, f.y),
                          RoundBox(f + V{0, -40}, w - 2 * kL - 4, 80, 34));
    // The sea goes over the foot of the mound, so it has to come after the sand and its shading.
    O(cv, sea, Hex(0x8CCEF6), 6);
    cv.Fill(Intersect(sea, Rect(0, f.y - 24, w, f.y + 10)), kSky);
    // Growing the mound by 12 makes the foam follow the shore; the other two shapes keep it on the
    // water and above f.y - 34.
    cv.Fill(Intersect(Grow(mound, 12), Intersect(sea, Rect(0, 0, w, f.y - 34))), Hex(0xFFFFFF, 0.8f));  // foam
    for (float x : {-300.f, 190.f, 270.f}) cv.Fill(Capsule(f + V{x, -30}, f + V{x + 50, -30}, 5), Hex(0xFFFFFF, 0.6f));
}

// The baker's round brick oven, a fire glowing in its small arched mouth.
void Oven(Canvas& cv) {
    V f = Foot(cv);
    const float w = DesignWidth(cv);
    const float shoulder = -310;  // where the walls round into the dome
    Shape plinth = RoundBox(f + V{0, -32}, 440, 64, 12);
    // The dome's ellipse is as wide as the walls, 196 to each side, so they meet without a step;
    // its top is at -500.
    Shape body = Union(Rect(f.x - 196, f.y + shoulder, f.x + 196, f.y - 50), Ellipse(f + V{0, shoulder}, 196, 190));
    Shape mouth = Union(Rect(f.x - 74, f.y - 200, f.x + 74, f.y - 64), Circle(f + V{0, -200}, 74));
    // The mouth grown by 30 and cut level with its floor. This is still a solid shape: the mouth
    // painted over it later leaves only the arch.
    Shape archBricks = Subtract(Grow(mouth, 30), Rect(0, f.y - 64, w, f.y + 10));
    Shape door = Union(RoundBox(f + V{-118, -146}, 46, 150, 12), Circle(f + V{-118, -214}, 23));
    Ink(cv, Union({plinth, body, door}), kL);
    // bricks: staggered courses of warm red on paler mortar
    cv.Fill(body, Hex(0xE9B48E));
    cv.Fill(body, [=](V p) {
        const float course = 34, brick = 70;
        // row counts courses up from the foot and v is the height within one. Odd rows shift by
        // half a brick, 35, and 1000 keeps fmod's argument positive. Where v or u is 4 or less the
        // colour is transparent and the mortar below shows. 40 above the foot means row 1 and v =
        // 6, so brick unless u falls in a joint.
        float row = std::floor((f.y - p.y) / course);
        float v = (f.y - p.y) - row * course;
        float u = std::fmod(p.x - f.x + 1000 + (static_cast<int>(row) % 2) * brick * 0.5f, brick);
        return (v > 4 && u > 4) ? Hex(0xC9573E) : Hex(0, 0);
    });
    cv.Fill(Intersect(body, Subtract(body, Moved(body, {-26, -14}))), Hex(0x2B2350, 0.2f));
    Shine(cv, f + V{-110, -430}, 40, 16, -0.6f, 0.25f);
    cv.Glow(f + V{0, -150}, 190, Hex(0xFFB347, 0.55f));
    O(cv, archBricks, Hex(0xD9684A), 6);
    for (int i = 0; i <= 8; ++i) {  // the arch's wedge bricks
        // Nine joints from 180 to 360 degrees, 22.5 apart, reaching from 76 to 102 and so staying
        // just inside the arch, which spans 74 to 104.
        V d = Rotate({1, 0}, kPi + i * kPi / 8);
        V c = f + V{0, -200};
        cv.Fill(Capsule(c + d * 76, c + d * 102, 4), Hex(0xE9B48E));
    }
    // the fire inside
    Ink(cv, mouth, 6);
    cv.Fill(mouth, Hex(0x5A2A1E));
    cv.Fill(Intersect(mouth, Circle(f + V{0, -100}, 120)), [=](V p) {
        // 0 at the heart of the fire and 1 from 140 away, so yellow turns to red with the
        // distance.
        float d = std::min(Len(p - (f + V{0, -70})) / 140, 1.f);
        return Mix(Hex(0xFFD166), Hex(0xC9483D), d);
    });
    for (auto [x, hgt] : {std::pair{-40.f, 70.f}, {0.f, 100.f}, {40.f, 64.f}}) {
        V b = f + V{x, -80};
        Shape flame = SmoothUnion(Circle(b, 22), Polygon({b + V{0, -hgt}, b + V{18, -8}, b + V{-18, -8}}), 10);
        // The flame and its core are both trimmed to the mouth, so neither spills onto the bricks.
        cv.Fill(Intersect(flame, mouth), kOrange);
        cv.Fill(Intersect(Grow(flame, -8), mouth), kSun);
    }
    cv.Fill(Intersect(Rect(f.x - 70, f.y - 84, f.x + 70, f.y - 64), mouth), Hex(0x3B2030));  // the hearth
    for (float x : {-46.f, 6.f}) cv.Fill(Capsule(f + V{x, -80}, f + V{x + 40, -76}, 12), Hex(0x7A4E2A));  // logs
    // the little iron door, swung open to the left
    cv.Fill(door, Hex(0x4A3F6B));
    cv.Fill(Subtract(door, Moved(door, {-8, -6})), Hex(0x3B3355));
    for (float y : {-196.f, -110.f}) cv.Fill(Circle(f + V{-118, y}, 5), kSteelDark);
    // the stone plinth
    cv.Fill(plinth, kStone);
    cv.Fill(Intersect(plinth, Rect(0, f.y - 20, w, f.y + 10)), Hex(0x7C8198));
    for (float x : {-150.f, -50.f, 60.f, 160.f}) cv.Fill(Rect(f.x + x, f.y - 60, f.x + x + 4, f.y - 4), Hex(0x6E7390));
    cv.Fill(Intersect(plinth, Ellipse(f + V{0, -64}, 160, 60)), [=](V p) {  // firelight on the stone
        V d = p - (f + V{0, -64});
        // t is the distance in half axes: 0 in the middle, 1 on the edge of the ellipse. The alpha
        // falls with the square of 1 - t, from 0.45 to about 0.11 halfway and 0 at the edge, so
        // the light has no visible border.
        float t = std::min(std::sqrt(d.x * d.x / (160 * 160) + d.y * d.y / (60 * 60)), 1.f);
        return Hex(0xFFC94A, 0.45f * (1 - t) * (1 - t));
    });
}

}  // namespace

Canvas PropCanvas(const PropArt& prop, float scale) {
    // Two margins across but only one in height: the spare room is above the design, not below,
    // and painters keep off the bottom edge by starting from Foot. The origin at minus the margin
    // puts (0, 0) at the design's own corner, whatever the scale.
    const int w = static_cast<int>(std::lround((prop.width + 2 * kPropMargin) * scale));
    const int h = static_cast<int>(std::lround((prop.height + kPropMargin) * scale));
    return Canvas(w, h, scale, {-static_cast<float>(kPropMargin), -static_cast<float>(kPropMargin)});
}

const std::vector<PropArt>& CampaignProps() {
    // Id, design width, design height and painter. The size is more than a frame: painters take
    // the foot point and some lengths from it, so changing it moves or stretches the drawing.
    static const std::vector<PropArt> props = {
        {"alarmClock", 200, 210, AlarmClock},
        {"backpack", 280, 320, Backpack},
        {"bigShip", 900, 520, BigShip},
        {"birdhouse", 300, 420, Birdhouse},
        {"box", 540, 420, BigBox},
        {"cableCar", 460, 560, CableCar},
        {"crab", 240, 190, Crab},
        {"crack", 700, 120, Crack},
        {"crystalDoor", 420, 620, CrystalDoor},
        {"dog", 620, 300, Dog},
        {"dolphin", 440, 440, Dolphin},
        {"duck", 300, 270, Duck},
        {"flourSack", 270, 310, FlourSack},
        {"frog", 330, 250, Frog},
        {"goat", 380, 360, Goat},
        {"goldenSeed", 140, 150, GoldenSeed},
        {"hedgehog", 560, 220, Hedgehogs},
        {"hut", 680, 660, Hut},
        {"island", 700, 380, Island},
        {"ladder", 300, 820, Ladder},
        {"lantern", 160, 250, Lantern},
        {"log", 780, 260, Log},
        {"magpieNest", 400, 340, MagpieNest},
        {"map", 420, 200, Map},
        {"mole", 240, 190, Mole},
        {"net", 220, 560, Net},
        {"oven", 460, 520, Oven},
        {"owl", 300, 480, Owl},
        {"pebbleHeap", 600, 420, PebbleHeap},
        {"raft", 680, 180, Raft},
        {"rowboat", 640, 280, Rowboat},
        {"sailboat", 620, 760, Sailboat},
        {"sandcastle", 480, 400, Sandcastle},
        {"signpost", 380, 600, Signpost},
        {"sleepySun", 640, 600, SleepySun},
        {"snowman", 420, 580, Snowman},
        {"sprout", 230, 180, Sprout},
        {"sunTree", 700, 920, SunTree},
        {"tent", 620, 460, Tent},
        {"tortoise", 460, 300, Tortoise},
        {"trophy", 220, 280, Trophy},
        {"wagon", 760, 560, Wagon},
        {"wateringCan", 300, 230, WateringCan},
        {"wheelbarrow", 480, 300, Wheelbarrow},
    };
    // Built on the first call from a copy of the table that AddStoryProps then works on. Later
    // calls return the same list, so a reference to it or to an entry stays valid for the rest of
    // the run.
    static const std::vector<PropArt> all = [] {
        std::vector<PropArt> list = props;
        AddStoryProps(list);
        return list;
    }();
    return all;
}

}  // namespace zedu::art
