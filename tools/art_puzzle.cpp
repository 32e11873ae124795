// Paints the ten puzzle pictures: ten days of Zedu and Duzozi's story, in the flat,
// ink-outlined look of the rest of the game. Scenes are drawn in a 1000 x 1000 design
// space and scaled to the picture size.
//
//   tool_art_puzzle [--content-dir DIR]     (writes DIR/Puzzle/Pictures/; default: the project's content/)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "art/canvas.h"
#include "art/characters.h"
#include "art/tool_args.h"

namespace {

using namespace zedu::art;

// Builds each picture as a stack of flat shapes laid on one canvas from back to front, so the
// order of calls in a scene decides what hides what. Helpers draw recurring props at a given point
// and scale, and the scene functions place them with fixed coordinates, y growing downwards.
// Figures come from a Pose, and things they hold or wear are placed with HandOf or CentreOf on
// that same Pose after the figure is drawn. Scattered details use a generator local to the scene.
// At the end, main runs a table of scenes, giving each a fresh canvas.
const Rgba kInk = kCharacterInk;
const Rgba kWhite = Hex(0xFFFFFF);
// At a picture size of 588 this is about 3.5 pixels. Tree multiplies it by its own scale, so small
// trees get thinner ink, while most other props use it as it is.
constexpr float kLine = 6;  // the ink outline of props, in design units

// ---- props --------------------------------------------------------------------------------

void Cloud(Canvas& cv, V c, float s, Rgba col = Hex(0xFFFFFF)) {
    // Every offset and radius is multiplied by s, so the puffs keep overlapping at any scale. They
    // are joined into one shape before filling; with a translucent colour, separate fills would
    // show darker patches where the puffs overlap.
    Shape cloud = Union({RoundBox(c + V{0, 18 * s}, 220 * s, 56 * s, 28 * s), Circle(c + V{-50 * s, 0}, 42 * s),
                         Circle(c + V{10 * s, -25 * s}, 58 * s), Circle(c + V{65 * s, 5 * s}, 38 * s)});
    cv.Fill(cloud, col);
}

void Sun(Canvas& cv, V c, float r) {
    // Three translucent discs of 1.84, 1.56 and 1.28 times r lie on top of each other, so the glow
    // grows stronger towards the sun. The rays below end at 1.6 r, inside the widest disc.
    for (int i = 3; i >= 1; --i) cv.Fill(Circle(c, r * (1 + 0.28f * i)), Hex(0xFFF3B0, 0.18f));
    for (int i = 0; i < 12; ++i) {
        float a = i * 2 * kPi / 12;
        V d{std::cos(a), std::sin(a)};
        cv.Fill(Capsule(c + d * (r * 1.25f), c + d * (r * 1.6f), r * 0.16f), Hex(0xFFD166, 0.9f));
    }
    // Drawn last, so the solid disc covers the middle of the halo discs.
    cv.Fill(Circle(c, r), Hex(0xFFD166));
}

// The base is the point where the trunk meets the ground, and the tree grows upwards from it
// through negative y. The trunk goes 5 * s below that point, so it can sink a little into the
// ground.
void Tree(Canvas& cv, V base, float s, Rgba leaves = Hex(0x6CC551), Rgba dark = Hex(0x4FA63C)) {
    cv.Outlined(RoundBox(base + V{0, -60 * s}, 30 * s, 130 * s, 10 * s), Hex(0x9C6B3C), kInk, kLine * s);
    // The three circles are joined first so that ink runs only round the whole crown and not
    // through it. The crown is painted after the trunk and reaches below the trunk's top at -125 *
    // s, which hides that end.
    Shape crown = Union({Circle(base + V{-40 * s, -150 * s}, 56 * s), Circle(base + V{42 * s, -145 * s}, 52 * s),
                         Circle(base + V{0, -195 * s}, 72 * s)});
    cv.Outlined(crown, dark, kInk, kLine * s);
    cv.Fill(Grow(Union(Circle(base + V{-10 * s, -200 * s}, 56 * s), Circle(base + V{-40 * s, -158 * s}, 38 * s)), 0),
            leaves);
    cv.Fill(Circle(base + V{-26 * s, -222 * s}, 18 * s), Hex(0xFFFFFF, 0.25f));
}

void Pine(Canvas& cv, V base, float s, Rgba col, Rgba snow = {}) {
    cv.Fill(Rect(base.x - 9 * s, base.y - 30 * s, base.x + 9 * s, base.y), Hex(0x6B4226));
    for (int i = 0; i < 3; ++i) {
        // Each tier starts 45 * s above the last but is 90 * s tall, so tiers overlap by half and
        // leave no gap. With s = 1 the half-widths are 80, 62 and 44, and the tip ends 205 above
        // the base.
        float y = base.y - 25 * s - i * 45 * s, w = (80 - i * 18) * s;
        cv.Fill(Polygon({{base.x - w, y}, {base.x + w, y}, {base.x, y - 90 * s}}), col);
        // A snow colour with zero alpha means a bare tree. The cap starts 58/90 of the way up the
        // tier, where the tier's half-width is about 0.356 * w, so a cap of 0.35 * w stays just
        // inside the green.
        if (snow.a > 0)
            cv.Fill(Polygon({{base.x - w * 0.35f, y - 58 * s}, {base.x + w * 0.35f, y - 58 * s}, {base.x, y - 90 * s}}),
                    snow);
    }
}

// The point c is the middle of the blossom, not the root: the stem hangs 40 * s below it. The stem
// goes first so that the petals and the yellow centre cover its top.
void Flower(Canvas& cv, V c, float s, Rgba petal) {
    cv.Fill(Capsule(c, c + V{0, 40 * s}, 5 * s), Hex(0x3A8D44));
    for (int i = 0; i < 5; ++i) {
        float a = i * 2 * kPi / 5;
        // The angle serves twice: it places the petal 11 * s from the centre and turns the
        // ellipse, so that its longer axis points outwards.
        cv.Fill(Ellipse(c + V{std::cos(a), std::sin(a)} * (11 * s), 10 * s, 6 * s, a), petal);
    }
    cv.Fill(Circle(c, 7 * s), Hex(0xFFD166));
}

// Takes the caller's generator by reference and draws four numbers for each star. Changing the
// count therefore also moves everything the scene places from that generator afterwards, such as
// the gold stars and fireflies in ShootingStars.
void Stars(Canvas& cv, Rng& rng, int count, float maxY) {
    for (int i = 0; i < count; ++i)
        cv.Fill(Circle({rng.Uniform(0, 1000), rng.Uniform(0, maxY)}, rng.Uniform(1.2f, 3.4f)),
                Hex(0xFFF4D6, rng.Uniform(0.45f, 1)));
}

void Hills(Canvas& cv, float y, float amp, float freq, float phase, Rgba col) {
    // Fills from the wave down to the bottom of the design space, so a hill hides whatever was
    // drawn there before and scenes must call this from the farthest ridge to the nearest. The
    // curve stays within amp of y, and since y grows downwards, a positive sine makes a dip.
    cv.Fill(Below([=](float x) { return y + amp * std::sin(x * freq + phase); }, 0, 1000, 1000), col);
}

// A cone party hat on a figure's head, tipped by `degrees`.
void PartyHat(Canvas& cv, Who who, const Pose& pose, float degrees, Rgba col, Rgba stripe) {
    const V c = CentreOf(who, pose);
    const float r = pose.size, a = Radians(degrees);
    // Hat points are given in units of the figure's size, measured from its centre with up as
    // negative y, then turned about that centre. The hat thus scales with the pose and slides
    // round the head when tipped. For size 110 the tip at 1.62 lies about 178 units from the
    // centre.
    auto at = [&](V local) { return c + Rotate(local * r, a); };
    Shape cone = Polygon({at({-0.36f, -0.86f}), at({0.36f, -0.86f}), at({0, -1.62f})});
    cv.Outlined(cone, col, kInk, kLine);
    // The stripe is a straight bar wider than the hat, and intersecting it with the cone trims its
    // ends to the sloping sides.
    cv.Fill(Intersect(cone, Capsule(at({-0.4f, -1.12f}), at({0.4f, -1.12f}), r * 0.1f)), stripe);
    cv.Outlined(Circle(at({0, -1.64f}), r * 0.1f), stripe, kInk, kLine * 0.8f);
}

// ---- the ten scenes -----------------------------------------------------------------------

// 1. A picnic on a summer meadow.
void Picnic(Canvas& cv) {
    // The gradient ends at 600 because the first ridge, 560 with an amplitude of 40, never dips
    // lower than that; the hills cover everything beneath.
    cv.VerticalGradient(Hex(0x8ED1FC), Hex(0xE3F6FF), 0, 600);
    Sun(cv, {820, 150}, 70);
    Cloud(cv, {220, 150}, 1.0f);
    Cloud(cv, {560, 250}, 0.65f);
    Hills(cv, 560, 40, 0.006f, 1.0f, Hex(0xA8D86A));
    Tree(cv, {150, 640}, 1.15f);
    // Painted after the big tree so that this nearer ridge, at about y 643 there, covers the foot
    // of the trunk. The smaller tree comes after it and stands in front.
    Hills(cv, 660, 30, 0.009f, 2.4f, Hex(0x7DC352));
    Tree(cv, {900, 650}, 0.75f, Hex(0x8BD35A), Hex(0x6CC551));
    // the blanket: red and cream checks in perspective
    std::vector<V> blanket{{170, 760}, {830, 760}, {930, 960}, {70, 960}};
    Shape cloth = Polygon(blanket);
    cv.Outlined(cloth, Hex(0xFFF4D6), kInk, kLine);
    cv.Fill(cloth, [](V p) {
        // Undoes the perspective: t runs from 0 at the far edge to 1 at the near edge, and half is
        // the cloth's half-width at that depth, 330 to 430. So u runs from -1 to 1 in every row.
        // These numbers must follow the corners of the blanket if those move.
        float t = (p.y - 760) / 200, half = 330 + 100 * t, u = (p.x - 500) / half;
        // Gives eight columns and four rows. At (500, 760) u is 0, so cx is 8 and cy is 0, an even
        // sum that leaves the cream showing; at x = 590 cx becomes 9 and the check is red.
        int cx = static_cast<int>(std::floor(u * 4 + 8)), cy = static_cast<int>(std::floor(t * 4));
        return ((cx + cy) % 2) ? Hex(0xFF6F61) : Hex(0xFF6F61, 0.0f);
    });
    // the basket, lid open
    cv.Outlined(Arc({500, 790}, 70, kPi, 2 * kPi, 14), Hex(0xB5773A), kInk, kLine * 0.6f);
    // Drawn over the handle, whose ends at y 790 lie just below the basket's top edge at 785 and
    // so disappear behind it.
    cv.Outlined(RoundBox({500, 835}, 190, 100, 18), Hex(0xD9963F), kInk, kLine);
    for (int i = 0; i < 3; ++i) cv.Fill(Rect(420, 808 + i * 26.f, 580, 816 + i * 26.f), Hex(0xB5773A));
    // sandwiches, apples and a jug
    cv.Outlined(Polygon({{250, 900}, {340, 900}, {295, 850}}), Hex(0xFFE3A3), kInk, kLine);
    cv.Fill(Capsule({268, 888}, {322, 888}, 10), Hex(0x8BD35A));
    cv.Outlined(Circle({700, 905}, 26), Hex(0xFF6F61), kInk, kLine);
    cv.Outlined(Circle({756, 915}, 22), Hex(0x8BD35A), kInk, kLine);
    cv.Fill(Capsule({700, 880}, {706, 866}, 6), Hex(0x6B4226));
    cv.Outlined(RoundBox({620, 870}, 50, 80, 14), Hex(0x5BB8F0, 0.9f), kInk, kLine);
    // The fixed number keeps the scatter the same from run to run. Adding or removing a draw in
    // the loop shifts all the flowers after it.
    Rng rng(1);
    const Rgba petals[] = {Hex(0xFF6B9A), Hex(0xFFFFFF), Hex(0xC77DFF), Hex(0xFF9F1C)};
    for (int i = 0; i < 18; ++i) {
        V c{rng.Uniform(20, 980), rng.Uniform(640, 730)};
        // The gaps are centred on the x of the two poses' feet, 300 and 710, and must move with
        // them. A skipped flower does not draw its size, so changing the gaps also changes the
        // flowers that come later.
        if (std::fabs(c.x - 300) < 150 || std::fabs(c.x - 710) < 140) continue;  // not behind the two
        Flower(cv, c, rng.Uniform(0.7f, 1.1f), petals[i % 4]);
    }
    // Zedu holds up a sandwich, Duzozi waves
    Pose zedu{.feet = {300, 770}, .size = 120, .armLeft = 20, .armRight = 135, .face = {.lookX = 0.6f}};
    Pose duzozi{.feet = {710, 770}, .size = 112, .armLeft = 150, .armRight = 30, .face = {.lookX = -0.6f}};
    // Both shadows go down before either figure, so that neither shadow can fall across a body.
    DrawShadow(cv, zedu);
    DrawShadow(cv, duzozi);
    DrawCharacter(cv, Who::Zedu, zedu);
    DrawCharacter(cv, Who::Duzozi, duzozi);
    // Asking for the hand with the very pose that was drawn keeps the sandwich in it when the
    // arm's angle changes. The last argument picks the hand: false for the one armRight moves,
    // true for the one armLeft moves.
    V hand = HandOf(Who::Zedu, zedu, false);
    cv.Outlined(Polygon({hand + V{-40, -10}, hand + V{40, -10}, hand + V{0, -70}}), Hex(0xFFE3A3), kInk, kLine);
    cv.Fill(Capsule(hand + V{-24, -22}, hand + V{24, -22}, 9), Hex(0x8BD35A));
    // a butterfly
    cv.Outlined(Ellipse({520, 420}, 24, 15, -0.5f), Hex(0xFF9F1C), kInk, 4);
    cv.Outlined(Ellipse({546, 420}, 24, 15, 0.5f), Hex(0xFFC94A), kInk, 4);
}

// 2. A kite on a windy hill.
void Kite(Canvas& cv) {
    cv.VerticalGradient(Hex(0x5BB8F0), Hex(0xD8F1FF), 0, 700);
    Cloud(cv, {160, 260}, 0.9f);
    Cloud(cv, {780, 520}, 0.7f);
    Cloud(cv, {520, 120}, 0.5f, Hex(0xFFFFFF, 0.8f));
    for (int i = 0; i < 3; ++i)  // birds far off
        cv.Fill(Union(Arc({300.f + i * 50, 420.f - i * 20}, 14, kPi * 1.1f, kPi * 1.5f, 4),
                      Arc({328.f + i * 50, 420.f - i * 20}, 14, kPi * 1.5f, kPi * 1.9f, 4)),
                Hex(0x2B2350, 0.7f));
    Hills(cv, 720, 50, 0.005f, 2.2f, Hex(0x9CD66A));
    cv.Fill(Ellipse({380, 1060}, 620, 340), Hex(0x6CC551));
    // Lays a shade over the same ellipse, so it ends exactly at the hill's edge. Its alpha is 0 up
    // to x = 500, 0.125 at 750 and 0.25 at 1000; the clamp keeps it from going negative on the
    // left.
    cv.Fill(Ellipse({380, 1060}, 620, 340), [](V p) {
        return Hex(0x4FA63C, 0.25f * std::clamp((p.x - 500) / 500, 0.f, 1.f));
    });
    Tree(cv, {880, 800}, 0.8f);
    Rng rng(2);
    for (int i = 0; i < 30; ++i) {  // grass tufts
        V c{rng.Uniform(30, 960), rng.Uniform(780, 990)};
        cv.Fill(Polygon({c + V{-8, 0}, c + V{8, 0}, c + V{2, -22}}), Hex(0x4FA63C));
    }
    // Zedu flies the kite; Duzozi cheers
    Pose zedu{.feet = {330, 780}, .size = 110, .armLeft = 20, .armRight = 150, .tilt = -4,
              .face = {.lookX = 0.8f, .lookY = -0.8f, .mouth = Mouth::Open}};
    Pose duzozi{.feet = {560, 850}, .size = 100, .armLeft = 160, .armRight = 160,
                .face = {.lookX = 0.6f, .lookY = -0.6f, .eyesClosed = false}};
    DrawShadow(cv, zedu);
    DrawShadow(cv, duzozi);
    DrawCharacter(cv, Who::Zedu, zedu);
    DrawCharacter(cv, Who::Duzozi, duzozi);
    // the kite, its string and tail
    const V kite{760, 210};
    V hand = HandOf(Who::Zedu, zedu, false);
    // A shape made by hand from a distance function, negative inside, and a box that must enclose
    // it. The x of p gives its share t of the way from hand to kite, and q is the string's point
    // there, sagging by up to 60 halfway. This needs the hand to be left of the kite and below it:
    // equal x would divide by zero. The 80 units below the hand leave room for the sag.
    Shape string = {[=](V p) {
                        float t = std::clamp((p.x - hand.x) / (kite.x - hand.x), 0.f, 1.f);
                        V q = hand + (kite - hand) * t + V{0, 60 * std::sin(t * kPi)};
                        return Len(p - q) - 1.6f;
                    },
                    Box{hand.x, kite.y, kite.x, hand.y + 80}};
    cv.Fill(string, Hex(0x2B2350, 0.8f));
    // The end of one tail piece uses the same formula as the start of the next, with i + 1, so the
    // pieces join. The first starts 140 below the kite's middle, which is the lower corner of the
    // diamond.
    for (int i = 0; i < 4; ++i) {
        V a = kite + V{-i * 24.f + 20 * std::sin(i * 1.3f), 140.f + i * 46};
        V b = kite + V{-(i + 1) * 24.f + 20 * std::sin((i + 1) * 1.3f), 140.f + (i + 1) * 46};
        cv.Fill(Capsule(a, b, 4), kInk);
        // The corners are listed crosswise on purpose: the outline crosses itself and makes a bow.
        // Listed in order round the edge they would make a plain rectangle.
        cv.Outlined(Polygon({b + V{-14, -10}, b + V{14, 10}, b + V{14, -10}, b + V{-14, 10}}),
                    i % 2 ? Hex(0xFFC94A) : Hex(0xFF6F61), kInk, 3);
    }
    // The diamond is painted after the string and tail to cover their ends. Two opposite quarters
    // are then recoloured, and the two spars, drawn last, hide the seams between the colours.
    std::vector<V> diamond{kite + V{0, -110}, kite + V{80, 0}, kite + V{0, 140}, kite + V{-80, 0}};
    cv.Outlined(Polygon(diamond), Hex(0xFF6F61), kInk, kLine);
    cv.Fill(Polygon({kite + V{0, -110}, kite + V{80, 0}, kite}), Hex(0xFFC94A));
    cv.Fill(Polygon({kite + V{0, 140}, kite + V{-80, 0}, kite}), Hex(0xFFC94A));
    cv.Fill(Capsule(kite + V{0, -110}, kite + V{0, 140}, 5), kInk);
    cv.Fill(Capsule(kite + V{-80, 0}, kite + V{80, 0}, 5), kInk);
}

// 3. Waiting for the bus in the rain.
void RainyBusStop(Canvas& cv) {
    cv.VerticalGradient(Hex(0x7D8FB3), Hex(0xB9C6DD), 0, 650);
    Cloud(cv, {200, 110}, 1.3f, Hex(0x95A3C3));
    Cloud(cv, {620, 80}, 1.5f, Hex(0xA3B0CD));
    Cloud(cv, {900, 160}, 1.0f, Hex(0x8E9CBD));
    // houses far off
    for (int i = 0; i < 6; ++i) {
        // Houses are 150 wide at steps of 180, leaving gaps of 30, and their heights repeat as
        // 180, 240 and 300. The windows hang from the roof line, 30 below it, so they follow the
        // height.
        float x = i * 180.f - 30, h = 180 + (i % 3) * 60.f;
        cv.Fill(Rect(x, 650 - h, x + 150, 650), Hex(0x8A98B8));
        for (int k = 0; k < 2; ++k) cv.Fill(Rect(x + 25 + k * 60.f, 680 - h, x + 65 + k * 60.f, 720 - h), Hex(0xFFE39A, 0.8f));
    }
    // pavement and road
    cv.Fill(Rect(0, 650, 1000, 760), Hex(0xC9CCD8));
    cv.Fill(Rect(0, 760, 1000, 1000), Hex(0x5E6278));
    for (int i = 0; i < 5; ++i) cv.Fill(RoundBox({100 + i * 220.f, 880}, 110, 14, 7), Hex(0xFFF4D6, 0.8f));
    // the shelter
    cv.Outlined(Rect(80, 330, 620, 360), Hex(0x43C59E), kInk, kLine);
    cv.Fill(Rect(95, 360, 605, 700), Hex(0xD8F1FF, 0.35f));
    cv.Outlined(Rect(90, 360, 108, 720), Hex(0x6A5CA8), kInk, 4);
    cv.Outlined(Rect(592, 360, 610, 720), Hex(0x6A5CA8), kInk, 4);
    cv.Outlined(Rect(150, 600, 550, 624), Hex(0xB5773A), kInk, 4);  // the bench
    // the stop's sign
    cv.Outlined(Rect(756, 330, 770, 740), Hex(0x8E88A8), kInk, 4);
    cv.Outlined(Circle({763, 320}, 52), Hex(0xFFC94A), kInk, kLine);
    cv.Outlined(RoundBox({763, 320}, 50, 34, 8), Hex(0x5BB8F0), kInk, 4);
    cv.Fill(Rect(742, 335, 784, 342), kInk);
    // Duzozi in the shelter, Zedu outside under a big umbrella
    Pose duzozi{.feet = {340, 700}, .size = 92, .armLeft = 15, .armRight = 15, .face = {.lookX = 0.9f, .mouth = Mouth::Flat}};
    Pose zedu{.feet = {650, 740}, .size = 100, .armLeft = 110, .armRight = 20, .face = {.lookX = -0.5f, .lookY = -0.4f}};
    DrawCharacter(cv, Who::Duzozi, duzozi);
    V hand = HandOf(Who::Zedu, zedu, true);
    DrawCharacter(cv, Who::Zedu, zedu);
    V top = hand + V{0, -240};
    cv.Fill(Capsule(hand, top, 8), kInk);
    // The hook's centre is 18 to the right of the hand and its radius is also 18, so its left end
    // meets the handle. Angles from 0 to pi are the lower half, because y grows downwards.
    cv.Outlined(Arc(hand + V{18, 0}, 18, 0, kPi, 8), kInk, kInk, 0);
    // Keeps the upper half of an ellipse centred 40 below the handle's top. The rectangle clears
    // the dome by 10 at the top and at both sides, so only its bottom edge cuts.
    Shape canopy = Intersect(Ellipse(top + V{0, 40}, 190, 120), Rect(top.x - 200, top.y - 90, top.x + 200, top.y + 40));
    cv.Outlined(canopy, Hex(0xFFC94A), kInk, kLine);
    cv.Fill(canopy, [top](V p) {
        // Splits the dome into wedges round the ellipse's centre, the same 40 below top. Above
        // that centre atan2 runs from -pi to 0, so adding pi gives 0 to pi and five bands from
        // left to right; bands 1 and 3 turn red and the others keep the yellow.
        int band = static_cast<int>(std::floor((std::atan2(p.y - top.y - 40, p.x - top.x) + kPi) / (kPi / 5)));
        return band % 2 ? Hex(0xFF6F61) : Hex(0xFF6F61, 0.0f);
    });
    // puddles, each with a ring
    for (V c : {V{200, 800}, V{560, 930}, V{880, 820}}) {
        cv.Fill(Ellipse(c, 90, 20), Hex(0x8FA8D8, 0.6f));
        cv.Fill(Grow(Subtract(Ellipse(c, 40, 9), Ellipse(c, 32, 6)), 0), Hex(0xFFFFFF, 0.7f));
    }
    Rng rng(3);
    // Drawn after everything else, so that the rain also passes in front of the figures and the
    // shelter. Each drop leans 10 to the left over a fall of 36.
    for (int i = 0; i < 160; ++i) {  // the rain
        V a{rng.Uniform(-50, 1000), rng.Uniform(0, 1000)};
        cv.Fill(Capsule(a, a + V{-10, 36}, 3), Hex(0xE3F0FF, 0.6f));
    }
}

// 4. A night of shooting stars, watched from a hill.
void ShootingStars(Canvas& cv) {
    cv.VerticalGradient(Hex(0x141040), Hex(0x4B3C8C), 0, 760);
    Rng rng(4);
    Stars(cv, rng, 160, 700);
    for (int i = 0; i < 8; ++i) {
        V c{rng.Uniform(40, 960), rng.Uniform(40, 560)};
        cv.Glow(c, 26, Hex(0xFFE9A8, 0.5f));
        cv.Fill(Star(c, 12, 5), Hex(0xFFF4D6));
    }
    // the moon
    cv.Glow({160, 150}, 150, Hex(0xFFF4D6, 0.25f));
    // A crescent: the circle taken away is centred up and to the right, which leaves the lit part
    // at the lower left.
    cv.Fill(Subtract(Circle({160, 150}, 70), Circle({196, 124}, 60)), Hex(0xFFF4D6));
    // three shooting stars with fading trails
    const V heads[] = {{720, 180}, {560, 330}, {880, 400}};
    for (int i = 0; i < 3; ++i) {
        // The offsets are (-260, -130), (-220, -110) and (-180, -90). All have the same slope, so
        // the trails run parallel while getting shorter.
        V h = heads[i], tail = h + V{-260.f + i * 40, -130.f + i * 20};
        Shape trail = Taper(tail, h, 2, 16);
        cv.Fill(trail, [h, tail](V p) {
            // Is 1 at the head and 0 at the tail, so the trail is at alpha 0.45 halfway along. The
            // clamp covers points at the rounded ends that lie farther from the head than the tail
            // does.
            float t = std::clamp(1 - Len(p - h) / Len(tail - h), 0.f, 1.f);
            return Hex(0xFFE9A8, t * 0.9f);
        });
        cv.Glow(h, 30, Hex(0xFFF4D6, 0.7f));
        cv.Fill(Star(h, 16, 7, 5, 0.3f), Hex(0xFFF4D6));
    }
    // the hill, a lantern, fireflies
    cv.Fill(Ellipse({500, 1080}, 700, 330), Hex(0x2A2260));
    cv.Fill(Ellipse({900, 1000}, 300, 190), Hex(0x221B52));
    for (int i = 0; i < 4; ++i) Pine(cv, {780 + i * 60.f, 850 + (i % 2) * 12.f}, 0.7f, Hex(0x181344));
    // the blanket they sit on
    cv.Outlined(RoundBox({440, 905}, 520, 70, 24), Hex(0x5BB8F0), kInk, kLine);
    cv.Fill(RoundBox({440, 905}, 520, 70, 24), [](V p) {
        return (static_cast<int>(p.x / 40) % 2) ? Hex(0x3A86C0, 0.6f) : Hex(0x3A86C0, 0.0f);
    });
    Pose zedu{.feet = {330, 900}, .size = 110, .armLeft = 30, .armRight = 120,
              .face = {.lookX = 0.5f, .lookY = -1, .mouth = Mouth::Oh}};
    Pose duzozi{.feet = {560, 900}, .size = 100, .armLeft = 165, .armRight = 25,
                .face = {.lookX = 0.4f, .lookY = -1, .mouth = Mouth::Open}};
    DrawCharacter(cv, Who::Zedu, zedu);
    DrawCharacter(cv, Who::Duzozi, duzozi);
    // the lantern's light
    cv.Glow({760, 880}, 120, Hex(0xFFC94A, 0.35f));
    cv.Outlined(RoundBox({760, 880}, 48, 64, 12), Hex(0xFFE39A), kInk, kLine);
    cv.Outlined(Arc({760, 848}, 18, kPi, 2 * kPi, 5), kInk, kInk, 0);
    // Uses the same generator as the stars above, so their number affects where the fireflies
    // land. Coming last, a firefly may glow in front of a figure.
    for (int i = 0; i < 12; ++i) {
        V c{rng.Uniform(40, 960), rng.Uniform(760, 990)};
        cv.Glow(c, 14, Hex(0xFFF59D, 0.6f));
        cv.Fill(Circle(c, 3.5f), Hex(0xFFF59D));
    }
}

// 5. Baking a cake in the kitchen.
void BakingCake(Canvas& cv) {
    cv.Fill(Rect(0, 0, 1000, 1000), Hex(0xFFF4D6));
    cv.Fill(Rect(0, 0, 1000, 1000), [](V p) {  // tiled wall
        int cx = static_cast<int>(p.x / 80), cy = static_cast<int>(p.y / 80);
        return ((cx + cy) % 2) ? Hex(0xFFE3A3, 0.6f) : Hex(0xFFE3A3, 0.0f);
    });
    // the window with a sunny garden
    cv.Outlined(RoundBox({250, 250}, 300, 260, 20), Hex(0x8ED1FC), kInk, kLine * 1.5f);
    // The garden's circle is cut with the same rounded box as the window, which keeps it inside
    // the frame. Both boxes must be changed together.
    cv.Fill(Intersect(Circle({300, 420}, 150), RoundBox({250, 250}, 300, 260, 20)), Hex(0x8BD35A));
    cv.Fill(Circle({320, 190}, 36), Hex(0xFFD166));
    cv.Fill(Rect(244, 120, 256, 380), kInk);
    cv.Fill(Rect(100, 244, 400, 256), kInk);
    cv.Outlined(RoundBox({250, 390}, 340, 30, 10), Hex(0xFF6F61), kInk, kLine);
    // shelves with jars
    cv.Outlined(Rect(600, 200, 950, 220), Hex(0xB5773A), kInk, 4);
    const Rgba lids[] = {Hex(0xFF6F61), Hex(0x43C59E), Hex(0x5BB8F0), Hex(0xFFC94A)};
    for (int i = 0; i < 4; ++i) {
        cv.Outlined(RoundBox({650 + i * 85.f, 160}, 60, 70, 12), Hex(0xFFFFFF, 0.85f), kInk, 4);
        cv.Fill(RoundBox({650 + i * 85.f, 122}, 66, 16, 6), lids[i]);
    }
    // the counter
    cv.Outlined(Rect(-10, 700, 1010, 740), Hex(0xE6D3AC), kInk, kLine);
    cv.Fill(Rect(0, 740, 1000, 1000), Hex(0x6A5CA8));
    for (int i = 0; i < 4; ++i) {
        cv.Outlined(RoundBox({125 + i * 250.f, 870}, 220, 220, 18), Hex(0x7B6DBA), kInk, 4);
        cv.Fill(RoundBox({125 + i * 250.f, 790}, 60, 12, 6), Hex(0xFFC94A));
    }
    // Zedu in a chef's hat whisks, Duzozi licks the spoon
    Pose zedu{.feet = {260, 700}, .size = 120, .armLeft = 30, .armRight = 70, .face = {.lookX = 0.6f, .mouth = Mouth::Open}};
    Pose duzozi{.feet = {800, 700}, .size = 110, .armLeft = 30, .armRight = 125, .face = {.lookX = -0.7f, .eyesClosed = true}};
    DrawCharacter(cv, Who::Zedu, zedu);
    DrawCharacter(cv, Who::Duzozi, duzozi);
    V head = CentreOf(Who::Zedu, zedu);
    // Unlike PartyHat, these offsets are plain design units fitted to Zedu's size of 120: the band
    // spans 110 to 160 above the centre and so overlaps the top of the head. Changing his size
    // means refitting them.
    Shape hat = Union({RoundBox(head + V{0, -135}, 150, 50, 10), Circle(head + V{-48, -180}, 45),
                       Circle(head + V{0, -205}, 52), Circle(head + V{48, -180}, 45)});
    cv.Outlined(hat, kWhite, kInk, kLine);
    // the bowl and the whisk
    V hand = HandOf(Who::Zedu, zedu, false);
    cv.Fill(Capsule(hand, hand + V{50, -110}, 10), Hex(0x8E88A8));
    // The bowl is an ellipse cut off at y = 640, where its half-width is about 107.5. The batter
    // drawn next is 110 wide on each side, so it covers the straight cut.
    cv.Outlined(Intersect(Ellipse({430, 680}, 120, 90), Rect(300, 640, 560, 780)), Hex(0x5BB8F0), kInk, kLine);
    cv.Fill(Ellipse({430, 642}, 110, 22), Hex(0xFFE3A3));
    // flour puffs
    for (V c : {V{380, 590}, V{440, 570}, V{500, 600}}) cv.Fill(Circle(c, 26), Hex(0xFFFFFF, 0.7f));
    // the cake
    cv.Outlined(RoundBox({630, 650}, 200, 90, 16), Hex(0xFFB3C7), kInk, kLine);
    cv.Outlined(RoundBox({630, 585}, 160, 60, 16), Hex(0xFFF4D6), kInk, kLine);
    // The dots sit on the seam between the tiers, where the upper one ends at 615 and the lower
    // begins at 605.
    for (int i = 0; i < 4; ++i) cv.Fill(Circle({560 + i * 46.f, 612}, 12), Hex(0xFFFFFF));
    for (int i = 0; i < 3; ++i) cv.Outlined(Circle({585 + i * 45.f, 548}, 17), Hex(0xFF4D5E), kInk, 4);
    cv.Outlined(Ellipse({630, 698}, 140, 14), Hex(0xFFFFFF), kInk, 4);
    // Duzozi's spoon
    V spoon = HandOf(Who::Duzozi, duzozi, false);
    cv.Outlined(Capsule(spoon, spoon + V{-30, -90}, 12), Hex(0xB5773A), kInk, 3);
    cv.Outlined(Ellipse(spoon + V{-38, -112}, 20, 28, -0.3f), Hex(0xB5773A), kInk, 4);
    cv.Fill(Ellipse(spoon + V{-40, -118}, 10, 14, -0.3f), Hex(0xFFB3C7));
}

// 6. A day at the beach: the sandcastle.
void Beach(Canvas& cv) {
    cv.VerticalGradient(Hex(0x4CC9F0), Hex(0xCAF0F8), 0, 470);
    Sun(cv, {820, 140}, 65);
    Cloud(cv, {260, 130}, 0.8f);
    cv.Fill(Rect(0, 450, 1000, 680), Hex(0x1FA4D8));
    // Odd rows are shifted by 100, half the spacing of 200, so that the crests do not line up in
    // columns.
    for (int i = 0; i < 5; ++i)
        for (int k = 0; k < 5; ++k)
            cv.Fill(Arc({60 + k * 200.f + (i % 2) * 100, 490 + i * 36.f}, 24, 1.15f * kPi, 1.85f * kPi, 5),
                    Hex(0xFFFFFF, 0.5f));
    // a sailboat far out
    cv.Outlined(Polygon({{560, 450}, {700, 450}, {676, 478}, {584, 478}}), Hex(0xFF6F61), kInk, 4);
    cv.Outlined(Polygon({{630, 300}, {630, 440}, {700, 440}}), kWhite, kInk, 4);
    cv.Outlined(Polygon({{622, 320}, {622, 440}, {570, 440}}), Hex(0xFFC94A), kInk, 4);
    // foam and sand
    Hills(cv, 660, 20, 0.008f, 0.4f, Hex(0xFFFFFF, 0.85f));
    // The sand repeats the foam's wave exactly, only 15 lower, which leaves an even white edge
    // along the shore. Amplitude, frequency and phase must stay equal in both calls.
    Hills(cv, 675, 20, 0.008f, 0.4f, Hex(0xF6D7A7));
    // the umbrella
    cv.Fill(Capsule({860, 960}, {830, 560}, 10), Hex(0xEDEDED));
    Shape canopy = Intersect(Ellipse({830, 610}, 170, 100, -0.15f), Rect(640, 480, 1010, 620));
    cv.Outlined(canopy, Hex(0xFF6F61), kInk, kLine);
    cv.Fill(canopy, [](V p) {
        // Angles are taken round the canopy's centre, (830, 610), so these numbers must follow the
        // ellipse. A band is 30 degrees wide, which gives six across the upper half, alternating
        // between red and white.
        int band = static_cast<int>(std::floor((std::atan2(p.y - 610, p.x - 830) + kPi) / (kPi / 6)));
        return band % 2 ? Hex(0xFFFFFF) : Hex(0xFFFFFF, 0.0f);
    });
    // the sandcastle
    Rgba sand = Hex(0xE9B872);
    cv.Outlined(Rect(380, 760, 620, 900), sand, kInk, kLine);
    for (float x : {380.f, 540.f}) {
        cv.Outlined(Rect(x - 20, 680, x + 100, 900), sand, kInk, kLine);
        // Three blocks, each 28 wide, at steps of 46: the first begins at the tower's left edge, x
        // - 20, and the last ends at its right edge, x + 100.
        for (int k = 0; k < 3; ++k) cv.Outlined(Rect(x - 20 + k * 46.f, 650, x + 8 + k * 46.f, 686), sand, kInk, kLine);
    }
    cv.Outlined(RoundBox({500, 870}, 60, 70, 28), Hex(0x9C6B3C), kInk, 4);
    cv.Fill(Capsule({440, 650}, {440, 580}, 5), kInk);
    cv.Outlined(Polygon({{442, 580}, {492, 595}, {442, 612}}), Hex(0xFF6F61), kInk, 3);
    // Zedu with his bucket, Duzozi in a swim ring
    Pose zedu{.feet = {210, 900}, .size = 105, .armLeft = 20, .armRight = 60, .face = {.lookX = 0.7f}};
    Pose duzozi{.feet = {760, 930}, .size = 100, .armLeft = 120, .armRight = 140, .face = {.lookX = -0.6f, .mouth = Mouth::Open}};
    DrawShadow(cv, zedu);
    DrawShadow(cv, duzozi);
    DrawCharacter(cv, Who::Zedu, zedu);
    DrawCharacter(cv, Who::Duzozi, duzozi);
    V hand = HandOf(Who::Zedu, zedu, false);
    cv.Outlined(Polygon({hand + V{-30, 10}, hand + V{30, 10}, hand + V{22, 70}, hand + V{-22, 70}}), Hex(0x5BB8F0), kInk, kLine);
    cv.Fill(Arc(hand + V{0, 10}, 30, kPi, 2 * kPi, 5), kInk);
    V mid = CentreOf(Who::Duzozi, duzozi) + V{0, 98};
    // The hole is moved up by 6, so the ring is 28 thick at the front and 16 at the back, which
    // makes it look seen from above. It is painted over Duzozi, and the figure shows through the
    // hole.
    Shape ring = Subtract(Ellipse(mid, 130, 40), Ellipse(mid + V{0, -6}, 86, 18));
    cv.Outlined(ring, Hex(0xFF6F61), kInk, kLine);
    cv.Fill(ring, [mid](V p) { return std::fabs(p.x - mid.x) > 60 && std::fabs(p.x - mid.x) < 100 ? kWhite : Alpha(kWhite, 0); });
    // a shell and a starfish
    cv.Outlined(Star({600, 960}, 34, 15), Hex(0xFF9F6B), kInk, 4);
    cv.Outlined(Intersect(Circle({120, 975}, 30), Rect(80, 940, 160, 975)), Hex(0xFFB3C7), kInk, 4);
}

// 7. Building a snowman.
void Snowman(Canvas& cv) {
    cv.VerticalGradient(Hex(0x9CC9F0), Hex(0xE6F3FF), 0, 620);
    Hills(cv, 560, 40, 0.006f, 0.8f, Hex(0xF1F6FF));
    for (int i = 0; i < 7; ++i)
        Pine(cv, {60 + i * 150.f, 600 + (i % 2) * 20.f}, 0.8f + 0.15f * (i % 3), Hex(0x2C9274), Hex(0xFFFFFF));
    Hills(cv, 680, 30, 0.009f, 2.0f, Hex(0xFFFFFF));
    // Repeats the curve of the Hills call just above to tint the same snow, so the two must be
    // changed together. The blue starts at y = 700 and reaches an alpha of 0.5 at the bottom.
    cv.Fill(Below([](float x) { return 680 + 30 * std::sin(x * 0.009f + 2.0f); }, 0, 1000, 1000),
            [](V p) { return Hex(0xCADCF2, std::clamp((p.y - 700) / 600, 0.f, 0.6f)); });
    // the snowman
    V base{520, 900};
    // The balls are drawn from the bottom up and overlap by 30 and then 12 units, each covering
    // the ink at the top of the one below. The green scarf later hides the join under the head.
    cv.Outlined(Circle(base + V{0, -80}, 110), kWhite, kInk, kLine);
    cv.Outlined(Circle(base + V{0, -240}, 80), kWhite, kInk, kLine);
    cv.Outlined(Circle(base + V{0, -370}, 62), kWhite, kInk, kLine);
    cv.Outlined(RoundBox(base + V{0, -428}, 150, 22, 8), kInk, kInk, 0);
    cv.Outlined(RoundBox(base + V{0, -475}, 90, 90, 10), kInk, kInk, 0);
    cv.Fill(Rect(base.x - 45, base.y - 460, base.x + 45, base.y - 445), Hex(0xFF6F61));
    cv.Fill(Circle(base + V{-22, -380}, 8), kInk);
    cv.Fill(Circle(base + V{22, -380}, 8), kInk);
    cv.Outlined(Polygon({base + V{0, -362}, base + V{60, -350}, base + V{0, -345}}), Hex(0xFF9F1C), kInk, 3);
    for (int i = 0; i < 3; ++i) cv.Fill(Circle(base + V{0, -270.f + i * 40}, 8), kInk);
    cv.Outlined(RoundBox(base + V{0, -312}, 130, 28, 12), Hex(0x43C59E), kInk, 4);
    cv.Outlined(RoundBox(base + V{40, -270}, 28, 80, 10, -0.2f), Hex(0x43C59E), kInk, 4);
    cv.Fill(Capsule(base + V{-70, -250}, base + V{-170, -330}, 9), Hex(0x6B4226));
    cv.Fill(Capsule(base + V{70, -250}, base + V{170, -320}, 9), Hex(0x6B4226));
    // Zedu in a red scarf, Duzozi in a woolly hat carrying a snowball
    Pose zedu{.feet = {200, 930}, .size = 105, .armLeft = 150, .armRight = 40, .face = {.lookX = 0.8f, .mouth = Mouth::Open}};
    Pose duzozi{.feet = {820, 930}, .size = 98, .armLeft = 90, .armRight = 30, .face = {.lookX = -0.8f}};
    DrawShadow(cv, zedu);
    DrawShadow(cv, duzozi);
    DrawCharacter(cv, Who::Zedu, zedu);
    DrawCharacter(cv, Who::Duzozi, duzozi);
    V zc = CentreOf(Who::Zedu, zedu);
    const float zr = zedu.size;  // a curved band under the smile, and its loose end
    // The scarf is the lower part of a large ring centred above the head, trimmed by a circle
    // slightly larger than the body. For a size of 105 the ring's middle line passes about 71
    // below the centre, and the trim circle has a radius of 113.
    Shape scarf = Intersect(Circle(zc, zr + 8), Arc(zc + V{0, -zr * 1.1f}, zr * 1.78f, 0, kPi, zr * 0.3f));
    cv.Outlined(scarf, Hex(0xFF6F61), kInk, 4);
    cv.Outlined(RoundBox(zc + V{zr * 0.45f, zr * 0.95f}, 34, 90, 12, -0.2f), Hex(0xFF6F61), kInk, 4);
    V dc = CentreOf(Who::Duzozi, duzozi);
    // A circle a little larger than the head, cut off straight at 52 above its centre. The brim
    // drawn next spans 41 to 71 above the centre and covers the cut.
    Shape hat = Intersect(Circle(dc + V{0, -10}, duzozi.size + 6), Rect(dc.x - 200, dc.y - 200, dc.x + 200, dc.y - 52));
    cv.Outlined(hat, Hex(0x5BB8F0), kInk, kLine);
    cv.Outlined(RoundBox(dc + V{0, -56}, duzozi.size * 1.9f, 30, 15), Hex(0xFFF4D6), kInk, 4);
    cv.Outlined(Circle(dc + V{0, -duzozi.size - 26}, 22), Hex(0xFFF4D6), kInk, 4);
    cv.Outlined(Circle(HandOf(Who::Duzozi, duzozi, true) + V{-20, -20}, 34), kWhite, kInk, 4);
    Rng rng(7);
    for (int i = 0; i < 90; ++i)
        cv.Fill(Circle({rng.Uniform(0, 1000), rng.Uniform(0, 990)}, rng.Uniform(3, 8)), Hex(0xFFFFFF, 0.9f));
}

// 8. The treehouse at sunset.
void Treehouse(Canvas& cv) {
    cv.VerticalGradient(Hex(0xFF9A76), Hex(0xFFE3A3), 0, 700);
    cv.Fill(Circle({800, 560}, 120), Hex(0xFFF4D6, 0.6f));
    cv.Fill(Circle({800, 560}, 80), Hex(0xFFD166));
    Cloud(cv, {200, 160}, 0.9f, Hex(0xFFC2A8));
    Cloud(cv, {760, 260}, 0.6f, Hex(0xFFC2A8));
    Hills(cv, 700, 35, 0.007f, 1.2f, Hex(0x8BD35A));
    // the great tree: trunk, branches, a crown in three greens
    cv.Outlined(Polygon({{330, 1000}, {370, 560}, {450, 560}, {500, 1000}}), Hex(0x9C6B3C), kInk, kLine);
    cv.Outlined(Capsule({400, 620}, {250, 520}, 40), Hex(0x9C6B3C), kInk, kLine);
    Shape crown = Union({Circle({410, 300}, 210), Circle({230, 380}, 130), Circle({590, 380}, 140), Circle({420, 150}, 140)});
    cv.Outlined(crown, Hex(0x4FA63C), kInk, kLine);
    cv.Fill(Union(Circle({360, 230}, 130), Circle({240, 350}, 80)), Hex(0x6CC551));
    cv.Fill(Circle({320, 170}, 40), Hex(0xFFFFFF, 0.2f));
    // the house on its platform
    cv.Outlined(Rect(220, 600, 620, 630), Hex(0xB5773A), kInk, kLine);
    cv.Outlined(Rect(270, 440, 570, 600), Hex(0xE6A15A), kInk, kLine);
    for (int i = 0; i < 4; ++i) cv.Fill(Rect(270, 470 + i * 36.f, 570, 474 + i * 36.f), Hex(0xB5773A, 0.7f));
    cv.Outlined(Polygon({{240, 450}, {600, 450}, {420, 330}}), Hex(0xFF6F61), kInk, kLine);
    cv.Outlined(RoundBox({470, 510}, 150, 130, 16), Hex(0x3A2E6E), kInk, kLine);
    cv.Outlined(RoundBox({340, 540}, 70, 110, 12), Hex(0x9C6B3C), kInk, 4);
    cv.Fill(Circle({362, 545}, 6), Hex(0xFFC94A));
    // Duzozi looks out of the window
    DrawHead(cv, Who::Duzozi, {400, 395, 540, 575}, {.lookX = 0.8f, .lookY = 0.6f, .mouth = Mouth::Open}, 0.15f, true);
    // Repaints a strip of wall over the lower edge of the window so that the head seems to stand
    // behind it; the sill then covers the strip's lower part. The colour has to match the wall's.
    cv.Fill(Rect(395, 560, 545, 578), Hex(0xE6A15A));
    cv.Outlined(Rect(385, 570, 555, 584), Hex(0xB5773A), kInk, 4);
    // the rope ladder
    for (float x : {540.f, 600.f}) cv.Fill(Capsule({x, 615}, {x + 10, 930}, 6), Hex(0xD9963F));
    for (int i = 0; i < 7; ++i) cv.Outlined(Rect(536, 650 + i * 42.f, 612, 660 + i * 42.f), Hex(0xB5773A), kInk, 3);
    // Zedu waves from the grass
    Rng rng(8);
    for (int i = 0; i < 40; ++i) {
        V c{rng.Uniform(30, 980), rng.Uniform(740, 960)};
        if ((c.x > 300 && c.x < 520) || (c.x > 650 && c.y > 760)) continue;  // not on the trunk or behind Zedu
        Flower(cv, c, 0.8f, i % 2 ? Hex(0xFF6B9A) : kWhite);
    }
    Pose zedu{.feet = {790, 950}, .size = 105, .armLeft = 150, .armRight = 40, .face = {.lookX = -0.6f, .lookY = -0.8f}};
    DrawShadow(cv, zedu);
    DrawCharacter(cv, Who::Zedu, zedu);
}

// 9. Rowing on the lake.
void BoatOnLake(Canvas& cv) {
    cv.VerticalGradient(Hex(0x8ED1FC), Hex(0xFFF4D6), 0, 520);
    Sun(cv, {180, 150}, 60);
    Cloud(cv, {700, 150}, 0.9f);
    // mountains with snowy tops
    cv.Fill(Polygon({{-50, 520}, {220, 210}, {460, 520}}), Hex(0x8E88A8));
    cv.Fill(Polygon({{300, 520}, {620, 160}, {960, 520}}), Hex(0x6A5CA8));
    cv.Fill(Polygon({{220, 210}, {180, 256}, {205, 250}, {232, 268}, {258, 252}}), kWhite);
    cv.Fill(Polygon({{620, 160}, {570, 218}, {604, 210}, {630, 230}, {668, 214}}), kWhite);
    // The trees stand at 540 or 550, and the lake painted next begins at 540, so the water hides
    // the feet of the lower ones.
    for (int i = 0; i < 12; ++i) Pine(cv, {i * 90.f, 540 + (i % 2) * 10.f}, 0.55f, Hex(0x2C9274));
    // the lake, with ripples and the sun's glitter
    cv.Fill(Rect(0, 540, 1000, 1000), [](V p) { return Mix(Hex(0x5BB8F0), Hex(0x3A86C0), (p.y - 540) / 460); });
    Rng rng(9);
    for (int i = 0; i < 26; ++i) {
        float x = rng.Uniform(0, 950), y = rng.Uniform(580, 990);
        cv.Fill(Capsule({x, y}, {x + rng.Uniform(30, 90), y}, 4), Hex(0xFFFFFF, 0.35f));
    }
    // ducks
    for (V d : {V{800, 640}, V{870, 660}}) {
        cv.Outlined(Ellipse(d, 34, 20), Hex(0xFFE39A), kInk, 4);
        cv.Outlined(Circle(d + V{-26, -26}, 15), Hex(0xFFE39A), kInk, 4);
        cv.Fill(Polygon({d + V{-40, -28}, d + V{-54, -22}, d + V{-40, -18}}), Hex(0xFF9F1C));
        cv.Fill(Circle(d + V{-30, -30}, 3), kInk);
    }
    // the two in the boat: the hull is drawn over their feet
    Pose zedu{.feet = {410, 800}, .size = 95, .armLeft = 60, .armRight = 60, .feetShown = false, .face = {.lookX = 0.6f}};
    Pose duzozi{.feet = {610, 800}, .size = 90, .armLeft = 20, .armRight = 150, .feetShown = false,
                .face = {.lookX = -0.4f, .mouth = Mouth::Open}};
    DrawCharacter(cv, Who::Zedu, zedu);
    DrawCharacter(cv, Who::Duzozi, duzozi);
    V oarL = HandOf(Who::Zedu, zedu, true), oarR = HandOf(Who::Zedu, zedu, false);
    cv.Outlined(Capsule(oarL, oarL + V{-180, 120}, 12), Hex(0xB5773A), kInk, 4);
    cv.Outlined(Ellipse(oarL + V{-190, 128}, 40, 16, 0.6f), Hex(0xB5773A), kInk, 4);
    cv.Outlined(Capsule(oarR, oarR + V{60, 110}, 12), Hex(0xB5773A), kInk, 4);
    // The lower half of an ellipse, from y 770 to 910. It comes after the figures and the oars, so
    // it hides the bodies down to their base at y 800 and the parts of the oars that cross it.
    Shape hull = Intersect(Ellipse({510, 770}, 340, 140), Rect(160, 770, 860, 920));
    cv.Outlined(hull, Hex(0xFF6F61), kInk, kLine);
    cv.Fill(Intersect(hull, Rect(160, 770, 860, 800)), Hex(0xFFF4D6));
    cv.Fill(Ellipse({510, 925}, 320, 18), Hex(0x2B2350, 0.25f));
    for (int i = 0; i < 4; ++i)
        cv.Fill(Arc({260 + i * 160.f, 945}, 40, 1.1f * kPi, 1.9f * kPi, 5), Hex(0xFFFFFF, 0.6f));
}

// 10. A birthday party.
void Birthday(Canvas& cv) {
    cv.VerticalGradient(Hex(0x6A5CA8), Hex(0x8E7CCF), 0, 700);
    cv.Fill(Rect(0, 0, 1000, 700), [](V p) {  // wallpaper stripes
        return (static_cast<int>(p.x / 60) % 2) ? Hex(0xFFFFFF, 0.06f) : Hex(0xFFFFFF, 0.0f);
    });
    cv.Fill(Rect(0, 700, 1000, 1000), Hex(0xB5773A));
    for (int i = 0; i < 6; ++i) cv.Fill(Rect(0, 730 + i * 48.f, 1000, 734 + i * 48.f), Hex(0x9C6B3C));
    // bunting across the top
    const Rgba flags[] = {Hex(0xFF6F61), Hex(0xFFC94A), Hex(0x43C59E), Hex(0x5BB8F0)};
    // The bunting's cord and its flags both use this curve, which keeps the flags attached. It
    // hangs from y = 70 at the sides to 130 in the middle, and with its thickness stays inside the
    // box from 60 to 140 given below.
    auto rope = [](float x) { return 70 + 60 * std::sin(x / 1000 * kPi); };
    cv.Fill(Shape{[rope](V p) { return std::fabs(p.y - rope(p.x)) - 2.5f; }, Box{0, 60, 1000, 140}}, kInk);
    for (int i = 0; i < 12; ++i) {
        float x = 40 + i * 82.f, y = rope(x);
        cv.Outlined(Polygon({{x - 30, y}, {x + 30, y}, {x, y + 70}}), flags[i % 4], kInk, 4);
    }
    // balloons on strings
    const V balloons[] = {{110, 300}, {200, 240}, {840, 260}, {920, 330}};
    for (int i = 0; i < 4; ++i) {
        V b = balloons[i];
        cv.Fill(Capsule(b + V{0, 60}, b + V{(i % 2 ? 10.f : -10.f), 520}, 3), Hex(0xFFF4D6, 0.8f));
        cv.Outlined(Ellipse(b, 50, 62), flags[(i + 1) % 4], kInk, kLine);
        cv.Fill(Ellipse(b + V{-16, -22}, 10, 18, 0.4f), Hex(0xFFFFFF, 0.5f));
    }
    // the table and the cake
    cv.Outlined(Rect(230, 700, 770, 730), Hex(0xFFF4D6), kInk, kLine);
    cv.Outlined(Polygon({{250, 730}, {750, 730}, {730, 820}, {270, 820}}), Hex(0xFF6F61), kInk, kLine);
    cv.Outlined(RoundBox({500, 640}, 260, 110, 20), Hex(0xFFB3C7), kInk, kLine);
    cv.Outlined(RoundBox({500, 560}, 200, 80, 20), Hex(0xFFF4D6), kInk, kLine);
    for (int i = 0; i < 5; ++i) cv.Fill(Circle({410 + i * 45.f, 600}, 13), Hex(0xFFFFFF));
    // A candle spans y 470 to 520, standing on the cake's top at 520, and the flame reaches down
    // to 472 so that it touches the candle. The glow goes first to lie behind the flame.
    for (int i = 0; i < 4; ++i) {
        float x = 440 + i * 40.f;
        cv.Outlined(RoundBox({x, 495}, 14, 50, 5), flags[i], kInk, 3);
        cv.Glow({x, 455}, 30, Hex(0xFFE39A, 0.8f));
        cv.Fill(Ellipse({x, 458}, 8, 14), Hex(0xFFC94A));
    }
    // presents
    auto present = [&](V c, float w, float h, Rgba box, Rgba ribbon) {
        cv.Outlined(RoundBox(c, w, h, 8), box, kInk, kLine);
        cv.Fill(Rect(c.x - 8, c.y - h / 2, c.x + 8, c.y + h / 2), ribbon);
        cv.Outlined(Union(Ellipse(c + V{-20, -h / 2 - 12}, 22, 12, 0.5f), Ellipse(c + V{20, -h / 2 - 12}, 22, 12, -0.5f)),
                    ribbon, kInk, 4);
    };
    present({120, 900}, 130, 110, Hex(0x5BB8F0), Hex(0xFFC94A));
    present({900, 910}, 110, 90, Hex(0xFFC94A), Hex(0xFF6F61));
    // Zedu and Duzozi in party hats, cheering
    Pose zedu{.feet = {250, 960}, .size = 110, .armLeft = 160, .armRight = 150, .face = {.lookX = 0.6f, .mouth = Mouth::Open}};
    Pose duzozi{.feet = {760, 960}, .size = 104, .armLeft = 150, .armRight = 160, .face = {.eyesClosed = true}};
    DrawCharacter(cv, Who::Zedu, zedu);
    DrawCharacter(cv, Who::Duzozi, duzozi);
    // The hats must follow the figures they sit on, and each call needs the same Who and Pose that
    // were used to draw that figure.
    PartyHat(cv, Who::Zedu, zedu, 0, Hex(0x43C59E), Hex(0xFFC94A));
    PartyHat(cv, Who::Duzozi, duzozi, 32, Hex(0xFF6F61), Hex(0xFFF4D6));
    Rng rng(10);
    for (int i = 0; i < 60; ++i) {  // confetti
        V c{rng.Uniform(0, 1000), rng.Uniform(150, 980)};
        float turn = rng.Uniform(0, kPi);
        // All three numbers are drawn before this test, so leaving out a piece does not move the
        // others. The radius of 150 exceeds both sizes, 110 and 104, which keeps confetti off the
        // bodies.
        if (Len(c - CentreOf(Who::Zedu, zedu)) < 150 || Len(c - CentreOf(Who::Duzozi, duzozi)) < 150) continue;
        cv.Fill(RoundBox(c, 16, 8, 3, turn), flags[i % 4]);
    }
}

// Ties an output file to its scene. The scene function receives just a canvas and draws in design
// units, so a picture can change size without any change to its scene.
struct Picture {
    const char* file;
    int size;
    void (*paint)(Canvas&);
};

}  // namespace

int main(int argc, char** argv) {
    ToolArgs args("tool_art_puzzle", "Paints the ten puzzle pictures.", "[--content-dir DIR]");
    // A value here means the run is to end at once with that exit status; without one, the
    // arguments are ready for use.
    if (auto status = args.Parse(argc, argv)) return *status;
    const std::filesystem::path out = args.content / "Puzzle" / "Pictures";
    // Painted at the size the board draws them on the canvas (three cells of 196 units); the
    // celebration shows them at 580 units. One picture is not in thirds, so that the board's
    // cutting of uneven sizes stays in use.
    const Picture pictures[] = {
        {"01.png", 588, Picnic},    {"02.png", 588, Kite},       {"03.png", 588, RainyBusStop},
        {"04.png", 588, ShootingStars}, {"05.png", 590, BakingCake}, {"06.png", 588, Beach},
        {"07.png", 588, Snowman},   {"08.png", 588, Treehouse},  {"09.png", 588, BoatOnLake},
        {"10.png", 588, Birthday},
    };
    int failed = 0;
    for (const Picture& p : pictures) {
        // The third argument is the scale from design units to pixels: for 588 it is 0.588, so the
        // design's middle at 500 lands on pixel 294. Each picture gets its own canvas, so nothing
        // carries over from the one before.
        Canvas canvas(p.size, p.size, p.size / 1000.f);
        p.paint(canvas);
        std::string error, file = (out / p.file).string();
        if (!canvas.Save(file, error)) {
            std::fprintf(stderr, "art_puzzle: %s: %s\n", file.c_str(), error.c_str());
            // A failed save is counted and the loop goes on, so one run reports each picture that
            // could not be written. The exit status is 1 if there was at least one.
            ++failed;
            continue;
        }
        std::printf("art_puzzle: wrote %s (%d x %d)\n", file.c_str(), p.size, p.size);
    }
    return failed ? 1 : 0;
}
