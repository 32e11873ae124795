/*
 * Draws the clothes of a jointed character, and the wardrobe screen's own pictures, as canvases.
 * OutfitPicture looks an outfit up by number in a constant table, binds its colours to the drawing
 * functions, and then either draws one part on a canvas of its own size or assembles several into
 * an icon. The drawing functions take the top-left corner of their part, so the same code serves
 * both uses. OutfitNumbers lists the numbers a kind has, and OutfitMembers pairs member names with
 * the picture names that OutfitPicture accepts. The tables are constant and the lookups change
 * nothing, so calls can come in any order.
 */
#include "art/outfits.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace zedu::art {
namespace {

const Rgba kInk = Hex(0x2B2350);
const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kSkin = Hex(0x43C59E);  // Duzozi's own green, where a piece leaves the limb bare
const Rgba kCream = Hex(0xFFF4D6);
const Rgba kCreamShade = Hex(0xE6D3AC);
const Rgba kSun = Hex(0xFFC94A);
const Rgba kSunShade = Hex(0xD9961E);
const Rgba kSunLight = Hex(0xFFE39A);
const Rgba kMint = Hex(0x43C59E);
const Rgba kMintShade = Hex(0x2C9274);
const Rgba kDusk = Hex(0x463B78);
constexpr float kLine = 7;   // the skeleton pictures' outline
constexpr float kJoint = 28; // a limb's joint, below its picture's top

V At(V o, float x, float y) { return {o.x + x, o.y + y}; }


// Picture pixels of a part, shifted by `o` (its top-left on the canvas it is drawn into).

// ---- Pieces -----------------------------------------------------------------------------

enum class Pattern { Plain, Stripes, Star, Buttons, Stars, Sailor, Bolt, Hearts };

// The trim colours the collar, the hem and, with long sleeves, the cuffs. The accent matters only
// when the pattern is not Plain.
struct ShirtLook {
    Rgba main, sleeve, trim;
    // Affects the lower arm alone: when false it is drawn in the skin colour, while the upper arm
    // always takes the sleeve colour.
    bool longSleeves = false;
    Pattern pattern = Pattern::Plain;
    Rgba accent = kWhite;
};

// The trim is the waistband and the cuff of a long leg. Short legs keep the upper leg in the main
// colour and leave the lower one bare.
struct PantLook {
    Rgba main, trim, shoe, sole;
    bool longLegs = false;
    Pattern pattern = Pattern::Plain;
    Rgba accent = kWhite;
    bool boots = false;
};

// Paints `pattern` inside `shape` (already filled) around the centre `mid`.
void PatternIn(Canvas& c, const Shape& shape, Pattern pattern, Rgba accent, V mid, float size) {
    switch (pattern) {
        case Pattern::Plain: break;
        case Pattern::Stripes: {
            // Bands are measured by distance from the middle, so they mirror above and below it.
            // With size 52 the step is 11.44: colour runs to 11.44 px either side of the middle,
            // then comes a gap to 22.88, then colour again. The added ten steps are five whole
            // periods and do not shift the bands. The shape is shrunk by 2 px to keep the stripes
            // off its edge.
            float step = size * 0.22f;
            c.Fill(Intersect(shape, Grow(shape, -2)), [=](V p) {
                float k = std::fmod(std::fabs(p.y - mid.y) + step * 10, step * 2);
                return k < step ? accent : Rgba{};
            });
            break;
        }
        case Pattern::Star: c.Fill(Intersect(shape, Star(mid, size * 0.36f, size * 0.16f)), accent); break;
        case Pattern::Buttons:
            // The offsets are fractions of the size, so at 52 the buttons sit about 14.6 px apart
            // with a radius of about 3.6.
            for (float dy : {-0.28f, 0.0f, 0.28f}) c.Fill(Intersect(shape, Circle({mid.x, mid.y + dy * size}, size * 0.07f)), accent);
            c.Fill(Intersect(shape, Rect(mid.x - 2, mid.y - size, mid.x + 2, mid.y + size)), Alpha(kInk, 0.35f));
            break;
        case Pattern::Stars:
            // Fixed offsets rather than random ones, so that a garment looks the same each time it
            // is drawn.
            for (V d : {V{-0.3f, -0.2f}, V{0.28f, 0.05f}, V{-0.1f, 0.32f}, V{0.1f, -0.35f}})
                c.Fill(Intersect(shape, Star({mid.x + d.x * size, mid.y + d.y * size}, size * 0.11f, size * 0.05f)), accent);
            break;
        case Pattern::Sailor: {
            Shape collar = Polygon({{mid.x - size * 0.62f, mid.y - size}, {mid.x + size * 0.62f, mid.y - size},
                                    {mid.x, mid.y - size * 0.05f}});
            c.Fill(Intersect(shape, collar), accent);
            c.Fill(Intersect(shape, Subtract(Grow(collar, -7), Grow(collar, -12))), kWhite);
            break;
        }
        case Pattern::Bolt:
            c.Fill(Intersect(shape, Polygon({{mid.x + size * 0.08f, mid.y - size * 0.42f}, {mid.x - size * 0.22f, mid.y + size * 0.06f},
                                             {mid.x - size * 0.02f, mid.y + size * 0.04f}, {mid.x - size * 0.1f, mid.y + size * 0.42f},
                                             {mid.x + size * 0.22f, mid.y - size * 0.08f}, {mid.x + size * 0.02f, mid.y - size * 0.06f}})),
                   accent);
            break;
        case Pattern::Hearts:
            for (V d : {V{-0.25f, -0.1f}, V{0.25f, 0.2f}}) {
                V h{mid.x + d.x * size, mid.y + d.y * size};
                // A heart is two overlapping circles and a triangle pointing down, all sized from
                // r, with its tip 2.2 * r below the circles' centres.
                float r = size * 0.07f;
                c.Fill(Intersect(shape, Union({Circle({h.x - r * 0.7f, h.y}, r), Circle({h.x + r * 0.7f, h.y}, r),
                                               Polygon({{h.x - r * 1.6f, h.y + r * 0.3f}, {h.x + r * 1.6f, h.y + r * 0.3f},
                                                        {h.x, h.y + r * 2.2f}})})),
                       accent);
            }
            break;
    }
}

// 140 x 124, the neck at the top centre (as the skeleton's Body).
void ShirtBody(Canvas& c, V o, const ShirtLook& s) {
    // The tee spans y 12 to 116 in a picture 124 high and keeps 12 px free at each side, which is
    // room for the 7 px outline. The pattern goes on before the collar and hem, so that these
    // cover it.
    Shape tee = RoundBox(At(o, 70, 64), 116, 104, 26);
    c.Outlined(tee, s.main, kInk, kLine);
    PatternIn(c, tee, s.pattern, s.accent, At(o, 70, 66), 52);
    // The circle's centre lies above the tee's top edge, so the clip leaves only a shallow scoop,
    // reaching down to y = 30.
    c.Fill(Intersect(tee, Circle(At(o, 70, 6), 24)), kSkin);  // the collar opening
    c.Fill(Arc(At(o, 70, 8), 25, Radians(20), Radians(160), 7), s.trim);
    c.Fill(Intersect(tee, RoundBox(At(o, 70, 118), 120, 12, 3)), s.trim);  // hem
}

// A limb hanging from its joint: w wide picture, `length` between the joints.
void Limb(Canvas& c, V o, int w, float length, float r0, float r1, Rgba color) {
    // r0 and r1 are radii while Taper takes full widths, hence the doubling. For the upper arm the
    // joints fall at (28, 28) and (28, 68); with end radii 19 and 17 and the 7 px line, the
    // drawing runs from y = 2 to 92 in a picture 94 high.
    V a = At(o, w * 0.5f, kJoint), b = At(o, w * 0.5f, kJoint + length);
    c.Outlined(Taper(a, b, r0 * 2, r1 * 2), color, kInk, kLine);
}

// A limb whose lower end shows a cuff of `cuff` colour.
void CuffedLimb(Canvas& c, V o, int w, float length, float r0, float r1, Rgba color, Rgba cuff) {
    Limb(c, o, w, length, r0, r1, color);
    V b = At(o, w * 0.5f, kJoint + length);
    // This must be the same taper that Limb draws, since it clips the cuff; a wider one would let
    // the cuff colour run over the outline. The cuff starts 4 px above the lower joint and takes
    // in the rounded end.
    Shape limb = Taper(At(o, w * 0.5f, kJoint), b, r0 * 2, r1 * 2);
    c.Fill(Intersect(limb, Rect(b.x - 40, b.y - 4, b.x + 40, b.y + 40)), cuff);
}

void ArmUpper(Canvas& c, V o, const ShirtLook& s) { Limb(c, o, 56, 40, 19, 17, s.sleeve); }
void ArmLower(Canvas& c, V o, const ShirtLook& s) {
    if (s.longSleeves) CuffedLimb(c, o, 44, 36, 13, 12, s.sleeve, s.trim);
    else Limb(c, o, 44, 36, 13, 12, kSkin);
}

// 132 x 70
void PantBody(Canvas& c, V o, const PantLook& p) {
    // The shorts leave 10 px at the sides and 9 px above and below, enough for the outline. As on
    // the shirt, the band is filled after the pattern so that it stays plain.
    Shape shorts = RoundBox(At(o, 66, 35), 112, 52, 14);
    c.Outlined(shorts, p.main, kInk, kLine);
    PatternIn(c, shorts, p.pattern, p.accent, At(o, 66, 38), 40);
    c.Fill(Intersect(shorts, RoundBox(At(o, 66, 14), 116, 10, 2)), p.trim);  // waistband
}
void LegUpper(Canvas& c, V o, const PantLook& p) {
    Limb(c, o, 60, 44, 20, 19, p.main);
    // Only the patterns that scatter or repeat go on down the legs; the others stay on the hips.
    // The taper matches the limb above, 40 and 38 being twice the radii 20 and 19, and so keeps
    // the pattern off the outline.
    if (p.pattern == Pattern::Stripes || p.pattern == Pattern::Stars) {
        Shape leg = Taper(At(o, 30, kJoint), At(o, 30, kJoint + 44), 40, 38);
        PatternIn(c, leg, p.pattern, p.accent, At(o, 30, kJoint + 22), 40);
    }
}
void LegLower(Canvas& c, V o, const PantLook& p) {
    // A bare lower leg ends here, so a pattern is never painted on skin.
    if (!p.longLegs) return Limb(c, o, 48, 40, 15, 14, kSkin);
    CuffedLimb(c, o, 48, 40, 15, 14, p.main, p.trim);
    if (p.pattern == Pattern::Stripes || p.pattern == Pattern::Stars) {
        // This shape is 34 long against the limb's 40, so the pattern ends 6 px higher than the
        // leg does.
        Shape leg = Taper(At(o, 24, kJoint), At(o, 24, kJoint + 34), 30, 28);
        PatternIn(c, leg, p.pattern, p.accent, At(o, 24, kJoint + 14), 36);
    }
}
// 86 x 60; the ankle at the top centre, toes to `toes` (-1 left, 1 right).
void Shoe(Canvas& c, V o, const PantLook& p, float toes) {
    // toes is both a sign and a factor, so it should be -1 or 1. It pushes the toe ellipse one way
    // and the heel circle the other: their centres are at x 49 and 39 for 1, and at 37 and 47 for
    // -1.
    Shape shoe = Union(Ellipse(At(o, 43 + toes * 6, 32), 34, 17), Circle(At(o, 43 - toes * 4, 22), 15));
    // The boot's shaft joins the shape before the outline is drawn, so that foot and shaft share
    // one silhouette.
    if (p.boots) shoe = Union(shoe, RoundBox(At(o, 43 - toes * 3, 16), 34, 30, 8));
    c.Outlined(shoe, p.shoe, kInk, kLine);
    c.Fill(Intersect(shoe, RoundBox(At(o, 43, 46), 80, 10, 2)), p.sole);
    if (!p.boots) c.Fill(Intersect(shoe, Circle(At(o, 43 + toes * 14, 28), 4)), Alpha(p.sole, 0.8f));
}

// ---- Hats: 150 x 90, the brim's middle at (75, 80) on the head's crown -----------------

using HatDraw = std::function<void(Canvas&, V)>;

void Beanie(Canvas& c, V o) {
    // The box ends at y = 80, which cuts the ellipse off flat at the brim line. The other domed
    // hats are cut in the same way.
    Shape cap = Intersect(Ellipse(At(o, 75, 76), 62, 58), RoundBox(At(o, 75, 40), 140, 80, 2));
    c.Outlined(cap, kSun, kInk, kLine);
    c.Fill(RoundBox(At(o, 75, 74), 126, 18, 8), kSunShade);
    for (float x : {35.0f, 55.0f, 75.0f, 95.0f, 115.0f}) c.Fill(RoundBox(At(o, x, 74), 4, 14, 2), Alpha(kInk, 0.18f));
    c.Outlined(Circle(At(o, 75, 19), 12), Hex(0xFF8A5C), kInk, 5);  // the bobble
}
void Cap(Canvas& c, V o) {
    Rgba red = Hex(0xFF6F61);
    Shape dome = Intersect(Ellipse(At(o, 70, 78), 58, 50), RoundBox(At(o, 70, 48), 130, 66, 2));
    Shape peak = Ellipse(At(o, 118, 74), 30, 9, Radians(-8));
    // Dome and peak are outlined together so that no line parts them. The white stripe is then
    // clipped to the dome alone, which keeps the peak plain.
    c.Outlined(Union(dome, peak), red, kInk, kLine);
    c.Fill(Intersect(dome, Rect(o.x, o.y + 40, o.x + 150, o.y + 50)), kWhite);
    c.Fill(Circle(At(o, 70, 28), 7), Hex(0xC9483D));
}
void FlowerCrown(Canvas& c, V o) {
    // The garland is the top of a large circle centred below the picture, at y = 150. With y
    // running down, 270 degrees points straight up, so the arc from 235 to 305 is even about the
    // middle.
    c.Outlined(Arc(At(o, 75, 150), 78, Radians(235), Radians(305), 8), Hex(0x5FAE3E), kInk, 4);
    const Rgba petals[] = {Hex(0xFF8FB1), kSun, Hex(0xB98CFF), Hex(0xFF8FB1), kSun};
    for (int i = 0; i < 5; ++i) {
        // Uses the garland's centre and radius, so that the flowers sit on it. The angles are 238,
        // 254, 270, 286 and 302, which puts the third flower at (75, 72).
        float a = Radians(238 + i * 16);
        V f = At(o, 75 + std::cos(a) * 78, 150 + std::sin(a) * 78);
        Shape flower = Union({Circle({f.x - 8, f.y}, 8), Circle({f.x + 8, f.y}, 8), Circle({f.x, f.y - 8}, 8), Circle({f.x, f.y + 8}, 8)});
        c.Outlined(flower, petals[i], kInk, 4);
        c.Fill(Circle(f, 5), Hex(0xFFE39A));
    }
}
void PartyHat(Canvas& c, V o) {
    Shape cone = Polygon({{o.x + 40, o.y + 82}, {o.x + 110, o.y + 82}, {o.x + 78, o.y + 14}});
    c.Outlined(cone, Hex(0xB98CFF), kInk, kLine);
    c.Fill(cone, [=](V p) {
        // Slanted stripes, coloured for 9 of every 22 px. Measuring from o makes them move with
        // the hat, and the added 200 keeps the value positive within the cone, as fmod of a
        // negative number is negative and would count as stripe.
        float k = std::fmod(p.y - o.y + 200 + (p.x - o.x) * 0.4f, 22);
        return k < 9 ? Hex(0xFFC94A) : Rgba{};
    });
    c.Outlined(Circle(At(o, 78, 12), 10), Hex(0xFF6F61), kInk, 4);
}
void SunHat(Canvas& c, V o) {
    Rgba straw = Hex(0xF2CF7A), band = Hex(0x5BB8F0);
    Shape brim = Ellipse(At(o, 75, 74), 72, 14);
    Shape crown = Intersect(Ellipse(At(o, 75, 72), 42, 40), RoundBox(At(o, 75, 50), 100, 60, 2));
    c.Outlined(Union(brim, crown), straw, kInk, kLine);
    c.Fill(Intersect(crown, Rect(o.x, o.y + 56, o.x + 150, o.y + 66)), band);
    c.Fill(Circle(At(o, 102, 60), 7), Hex(0xFF8FB1));
}
void TopHat(Canvas& c, V o) {
    Rgba black = Hex(0x3A3358);
    Shape brim = Ellipse(At(o, 75, 78), 58, 9);
    Shape crown = RoundBox(At(o, 75, 44), 68, 70, 6);
    c.Outlined(Union(brim, crown), black, kInk, kLine);
    c.Fill(Intersect(crown, Rect(o.x, o.y + 62, o.x + 150, o.y + 72)), Hex(0xFF6F61));
    c.Fill(RoundBox(At(o, 62, 36), 8, 40, 4), Alpha(kWhite, 0.25f));
}
void Crown(Canvas& c, V o) {
    // Three points with two dips between them. The balls drawn at the end repeat the coordinates
    // of the points, so the two must be changed together.
    Shape body = Polygon({{o.x + 30, o.y + 82}, {o.x + 120, o.y + 82}, {o.x + 126, o.y + 26}, {o.x + 102, o.y + 52},
                          {o.x + 75, o.y + 14}, {o.x + 48, o.y + 52}, {o.x + 24, o.y + 26}});
    c.Outlined(body, kSun, kInk, kLine);
    c.Fill(Intersect(body, Rect(o.x, o.y + 66, o.x + 150, o.y + 82)), kSunShade);
    c.Fill(Circle(At(o, 75, 60), 8), Hex(0xFF6F61));
    c.Fill(Circle(At(o, 50, 64), 5), Hex(0x5BB8F0));
    c.Fill(Circle(At(o, 100, 64), 5), Hex(0x43C59E));
    for (V t : {V{24, 26}, V{75, 14}, V{126, 26}}) c.Outlined(Circle(At(o, t.x, t.y), 6), kSunLight, kInk, 3);
}
void Bow(Canvas& c, V o) {
    Rgba pink = Hex(0xFF8FB1);
    c.Outlined(Union(Ellipse(At(o, 52, 62), 26, 16, Radians(-20)), Ellipse(At(o, 98, 62), 26, 16, Radians(20))), pink, kInk, kLine);
    // The knot comes last to cover the place where the two loops overlap.
    c.Outlined(Circle(At(o, 75, 64), 11), Hex(0xFF6F9A), kInk, 4);
}

// ---- Skeleton placement of the pieces (skeleton pixels, y up), for the icons -------------

struct PieceBox {
    float cx, cy;  // the picture's centre
    int w, h;
};
// From the bones and attachments of content/Skeletons/Duzozi.json.
const PieceBox kBody{0, 172, 140, 124}, kArmUpperL{-60, 173, 56, 94}, kArmLowerL{-60, 137, 44, 86},
    kArmUpperR{60, 173, 56, 94}, kArmLowerR{60, 137, 44, 86}, kHips{0, 112, 132, 70}, kLegUpperL{-28, 82, 60, 100},
    kLegLowerL{-28, 42, 48, 92}, kLegUpperR{28, 82, 60, 100}, kLegLowerR{28, 42, 48, 92}, kShoeL{-32, 24, 86, 60},
    kShoeR{32, 24, 86, 60};

using PieceDraw = std::function<void(Canvas&, V)>;
// A part's drawing function with its place on the character. Icon works out the corner to pass to
// draw from the box, whose size must match what draw paints.
struct Piece {
    PieceBox box;
    PieceDraw draw;
};

// The pieces assembled as on the character, fitted into a 256 x 256 icon.
Canvas Icon(const std::vector<Piece>& pieces) {
    // The bounds start inside out, so that the first piece sets all four. There must be at least
    // one piece, or they stay that way and the scale comes out negative.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Piece& p : pieces) {
        x0 = std::min(x0, p.box.cx - p.box.w * 0.5f);
        x1 = std::max(x1, p.box.cx + p.box.w * 0.5f);
        y0 = std::min(y0, p.box.cy - p.box.h * 0.5f);
        y1 = std::max(y1, p.box.cy + p.box.h * 0.5f);
    }
    const float size = std::max(x1 - x0, y1 - y0);
    // The longer side fills 228 of the 256 px, leaving 14 at each end. The shirt's pieces span 176
    // by 140, so the scale is about 1.295.
    const float scale = 228 / size;
    Canvas c(256, 256, scale);
    // The canvas's middle in skeleton pixels, as the pieces are drawn in those units and scaled by
    // the canvas. For the shirt it is about 98.8, which puts the body's top-left corner at about
    // (28.8, 28.8).
    const float half = 128 / scale;
    // The list's order is the painting order, so later pieces cover earlier ones.
    for (const Piece& p : pieces) {
        // Skeleton y runs up, picture y down; the group is centred on the icon.
        V topLeft{half + (p.box.cx - p.box.w * 0.5f) - (x0 + x1) * 0.5f, half - (p.box.cy + p.box.h * 0.5f) + (y0 + y1) * 0.5f};
        p.draw(c, topLeft);
    }
    return c;
}

// ---- The outfits, by number --------------------------------------------------------------

struct ShirtArt {
    // Compared as text, so "01" matches and "1" does not.
    const char* number;
    ShirtLook look;
};
// The values are given by position: main, sleeve, trim, long sleeves, pattern, accent. Fields left
// off a row's end take ShirtLook's defaults. OutfitNumbers returns the numbers in the order of
// these rows.
const ShirtArt kShirts[] = {
    {"01", {Hex(0xFF8A5C), Hex(0xFF8A5C), Hex(0xD9643E)}},
    {"02", {Hex(0x5BB8F0), Hex(0x5BB8F0), Hex(0x3A86C0), false, Pattern::Stripes, kWhite}},
    {"03", {Hex(0xE8574B), Hex(0xE8574B), Hex(0xB53B32), true, Pattern::Plain}},
    {"04", {Hex(0x6CC46A), Hex(0x6CC46A), Hex(0x4A9A48), true, Pattern::Star, kSun}},
    {"05", {Hex(0xFFD23F), Hex(0xFFD23F), Hex(0xE0A52E), true, Pattern::Buttons, Hex(0x3A86C0)}},
    {"06", {Hex(0xF7F3EA), Hex(0xF7F3EA), Hex(0x2F4A9E), false, Pattern::Sailor, Hex(0x2F4A9E)}},
    {"07", {Hex(0x6A5CA8), Hex(0x6A5CA8), Hex(0x463B78), true, Pattern::Stars, kSun}},
    {"08", {Hex(0xF2B632), Hex(0xF2B632), Hex(0xC98A1E), true, Pattern::Bolt, Hex(0xE8574B)}},
};

struct PantArt {
    const char* number;
    PantLook look;
};
const Rgba kCoral = Hex(0xFF6F61);
// The values are main, trim, shoe, sole, long legs, pattern, accent and boots. As boots comes
// last, a row that sets it must also spell out a pattern and an accent, even when the pattern is
// Plain.
const PantArt kPants[] = {
    {"01", {Hex(0x4F6BD8), Hex(0x3A52B0), kCream, kCoral}},
    {"02", {Hex(0xE8574B), Hex(0xB53B32), Hex(0xE8574B), kWhite}},
    {"03", {Hex(0x3E63B8), Hex(0x2D4A8E), Hex(0x9A6236), Hex(0x6E4226), true, Pattern::Plain, kWhite, true}},
    {"04", {Hex(0x6E9A4A), Hex(0x51763A), Hex(0x8A6A4A), Hex(0x5A4330), false, Pattern::Plain, kWhite, true}},
    {"05", {Hex(0xB8D8F8), Hex(0x7FA8D8), Hex(0xFF8FB1), Hex(0xE06A8E), true, Pattern::Stripes, Hex(0x7FA8D8)}},
    {"06", {Hex(0xFFD23F), Hex(0xE0A52E), Hex(0x43C59E), Hex(0x2C9274), true, Pattern::Plain, kWhite, true}},
    {"07", {Hex(0x6A5CA8), Hex(0x463B78), Hex(0xFFC94A), Hex(0xD9961E), true, Pattern::Stars, kSun}},
    {"08", {Hex(0xF2B632), Hex(0xC98A1E), Hex(0xFFE39A), Hex(0xD9961E), true, Pattern::Plain}},
};

// The bare head's sprout, for the icon of the outfit without a hat.
void Sprout(Canvas& c, V o) {
    Shape stem = Capsule(At(o, 75, 86), At(o, 80, 40), 12);
    Shape leafL = Ellipse(At(o, 44, 36), 34, 16, Radians(25));
    Shape leafR = Ellipse(At(o, 108, 30), 34, 16, Radians(-25));
    // Stem and leaves have different colours but share one outline, so the ink is laid first under
    // the whole union and the parts are filled over it.
    c.Fill(Grow(Union({stem, leafL, leafR}), kLine), kInk);
    c.Fill(stem, Hex(0x5FAE3E));
    c.Fill(leafL, Hex(0x8BD35A));
    c.Fill(leafR, Hex(0x8BD35A));
}

struct HeadArt {
    const char* number;
    HatDraw hat;  // none: the head stays bare, its sprout on the icon
};
const HeadArt kHeads[] = {
    {"01", nullptr}, {"02", Cap},     {"03", Beanie}, {"04", Bow},   {"05", FlowerCrown},
    {"06", PartyHat}, {"07", SunHat}, {"08", TopHat}, {"09", Crown},
};
// Used on its own in an icon, where the centre cancels out and only the size counts: the 150 px
// width gives a scale of 1.52.
const PieceBox kHatBox{0, 226, 150, 90};

// Returns a pointer into the table itself, or null when no entry has that number. The array is
// taken by reference so that its length is known.
template <class Art, std::size_t N>
const Art* ByNumber(const Art (&all)[N], std::string_view number) {
    for (const Art& a : all)
        if (number == a.number) return &a;
    return nullptr;
}

// Draws one part at its own size and with no offset. The width and height must agree with the
// part's PieceBox, or the part would sit differently in the icon.
Canvas Drawn(int w, int h, const PieceDraw& draw) {
    Canvas c(w, h);
    draw(c, {0, 0});
    return c;
}

// Binds the look to each part once, so that the single pictures and the icon come from the same
// functions. Left and right arms share one picture. An unknown picture name gives nullopt.
std::optional<Canvas> ShirtPicture(const ShirtLook& look, std::string_view picture) {
    PieceDraw body = [look](Canvas& c, V o) { ShirtBody(c, o, look); };
    PieceDraw upper = [look](Canvas& c, V o) { ArmUpper(c, o, look); };
    PieceDraw lower = [look](Canvas& c, V o) { ArmLower(c, o, look); };
    if (picture == "Body") return Drawn(140, 124, body);
    if (picture == "ArmUpper") return Drawn(56, 94, upper);
    if (picture == "ArmLower") return Drawn(44, 86, lower);
    if (picture == "Icon")
        return Icon({{kBody, body}, {kArmUpperL, upper}, {kArmLowerL, lower}, {kArmUpperR, upper}, {kArmLowerR, lower}});
    return std::nullopt;
}

std::optional<Canvas> PantPicture(const PantLook& look, std::string_view picture) {
    PieceDraw hips = [look](Canvas& c, V o) { PantBody(c, o, look); };
    PieceDraw upper = [look](Canvas& c, V o) { LegUpper(c, o, look); };
    PieceDraw lower = [look](Canvas& c, V o) { LegLower(c, o, look); };
    PieceDraw shoeL = [look](Canvas& c, V o) { Shoe(c, o, look, -1); };
    PieceDraw shoeR = [look](Canvas& c, V o) { Shoe(c, o, look, 1); };
    if (picture == "Hips") return Drawn(132, 70, hips);
    if (picture == "LegUpper") return Drawn(60, 100, upper);
    if (picture == "LegLower") return Drawn(48, 92, lower);
    if (picture == "ShoeLeft") return Drawn(86, 60, shoeL);
    if (picture == "ShoeRight") return Drawn(86, 60, shoeR);
    // The hips are listed last so that they cover the tops of the legs, and each shoe follows its
    // leg to cover the ankle.
    if (picture == "Icon")
        return Icon({{kLegUpperL, upper}, {kLegLowerL, lower}, {kShoeL, shoeL}, {kLegUpperR, upper}, {kLegLowerR, lower},
                     {kShoeR, shoeR}, {kHips, hips}});
    return std::nullopt;
}

std::optional<Canvas> HeadPicture(const HeadArt& head, std::string_view picture) {
    // With no hat the test fails and "Hat" falls through to nullopt, while "Icon" still works by
    // drawing the sprout.
    if (picture == "Hat" && head.hat) return Drawn(150, 90, head.hat);
    if (picture == "Icon") return Icon({{kHatBox, head.hat ? head.hat : HatDraw(Sprout)}});
    return std::nullopt;
}

// The wardrobe's tab icons: a tee, a pair of shorts, a hat.
void TabIcons(std::vector<WardrobePicture>& out) {
    {
        Canvas c(96, 96);
        Shape tee = Union({RoundBox({48, 54}, 52, 56, 10), Polygon({{22, 28}, {74, 28}, {92, 46}, {80, 58}, {16, 58}, {4, 46}})});
        c.Outlined(tee, kCream, kInk, 5);
        c.Fill(Intersect(tee, Circle({48, 26}, 10)), kInk);
        out.push_back({"TabShirt", c});
    }
    {
        Canvas c(96, 96);
        Shape shorts = Union(RoundBox({48, 32}, 64, 24, 6), Union(RoundBox({31, 56}, 30, 40, 6), RoundBox({65, 56}, 30, 40, 6)));
        c.Outlined(shorts, kCream, kInk, 5);
        out.push_back({"TabPant", c});
    }
    {
        Canvas c(96, 96);
        // The rectangle ends at the circle's centre, y = 62, and so keeps the upper half as the
        // dome.
        Shape dome = Intersect(Circle({48, 62}, 34), Rect(0, 0, 96, 62));
        c.Outlined(Union({dome, Ellipse({48, 64}, 44, 10), Circle({48, 22}, 8)}), kCream, kInk, 5);
        out.push_back({"TabHead", c});
    }
}

// The sizes are all shares of r, so the coin keeps its look at any radius. The dark disc with a
// smaller gold one on top leaves a groove 0.12 * r wide, about 7 px at r = 58.
void Coin(Canvas& c, V mid, float r) {
    c.Outlined(Circle(mid, r), kSun, kSunShade, r * 0.12f);
    c.Fill(Circle(mid, r * 0.68f), kSunShade);
    c.Fill(Circle(mid, r * 0.56f), kSun);
    c.Fill(Star(mid, r * 0.36f, r * 0.16f), kSunLight);
}

}  // namespace

// The lists are static, so the returned reference stays valid. Left and right limbs name the same
// picture, but the shoes have one each because their toes point opposite ways. An unknown kind
// gives the empty list.
const std::vector<OutfitMember>& OutfitMembers(std::string_view kind) {
    static const std::vector<OutfitMember> head{{"icon", "Icon"}, {"hat", "Hat"}};
    static const std::vector<OutfitMember> shirt{{"icon", "Icon"},
                                                 {"body", "Body"},
                                                 {"armLeftUpper", "ArmUpper"},
                                                 {"armLeftLower", "ArmLower"},
                                                 {"armRightUpper", "ArmUpper"},
                                                 {"armRightLower", "ArmLower"}};
    static const std::vector<OutfitMember> pant{{"icon", "Icon"},
                                                {"body", "Hips"},
                                                {"legLeftUpper", "LegUpper"},
                                                {"legLeftLower", "LegLower"},
                                                {"legRightUpper", "LegUpper"},
                                                {"legRightLower", "LegLower"},
                                                {"shoesLeft", "ShoeLeft"},
                                                {"shoesRight", "ShoeRight"}};
    static const std::vector<OutfitMember> none;
    return kind == "head" ? head : kind == "shirt" ? shirt : kind == "pant" ? pant : none;
}

std::vector<std::string> OutfitNumbers(std::string_view kind) {
    std::vector<std::string> out;
    // A generic lambda, as the three tables hold different types that share only the number field.
    // A kind that matches none of them leaves the result empty.
    auto add = [&](const auto& all) {
        for (const auto& a : all) out.emplace_back(a.number);
    };
    if (kind == "head") add(kHeads);
    if (kind == "shirt") add(kShirts);
    if (kind == "pant") add(kPants);
    return out;
}

// Gives nullopt when the kind, the number or the picture name is unknown, and also for the hat of
// a bare head.
std::optional<Canvas> OutfitPicture(std::string_view kind, std::string_view number, std::string_view picture) {
    if (kind == "shirt")
        if (const ShirtArt* a = ByNumber(kShirts, number)) return ShirtPicture(a->look, picture);
    if (kind == "pant")
        if (const PantArt* a = ByNumber(kPants, number)) return PantPicture(a->look, picture);
    if (kind == "head")
        if (const HeadArt* a = ByNumber(kHeads, number)) return HeadPicture(*a, picture);
    return std::nullopt;
}

std::vector<WardrobePicture> WardrobePictures() {
    std::vector<WardrobePicture> out;
    // The lip reaches y = 320 and the face, drawn over it, stops at 306, so 14 px of the lip show
    // as a raised edge. The ring is the face less a box 16 px smaller each way, making a border 8
    // px wide; an empty ring colour has no alpha and skips it.
    auto card = [&](const char* name, Rgba face, Rgba lip, Rgba ring) {
        Canvas c(260, 320);
        c.Fill(RoundBox({130, 166}, 252, 308, 40), lip);
        c.Fill(RoundBox({130, 156}, 252, 300, 40), face);
        if (ring.a > 0) c.Fill(Subtract(RoundBox({130, 156}, 252, 300, 40), RoundBox({130, 156}, 236, 284, 32)), ring);
        c.Fill(RoundBox({130, 118}, 212, 196, 30), Alpha(kWhite, 0.55f));  // the icon's well
        out.push_back({name, c, true, 56, 68, 56, 56});
    };
    card("CardNormal", kCream, kCreamShade, {});
    card("CardSelect", Hex(0xDDF7EC), kMintShade, kMint);
    {
        Canvas c(280, 340);
        // A border 12 px wide with a clear middle. The light line added below is 4 px wide and
        // starts 4 px in, so it runs along the centre of the border.
        Shape frame = Subtract(RoundBox({140, 170}, 276, 336, 50), RoundBox({140, 170}, 252, 312, 40));
        c.Fill(frame, kSun);
        c.Fill(Subtract(RoundBox({140, 170}, 268, 328, 46), RoundBox({140, 170}, 260, 320, 42)), kSunLight);
        out.push_back({"Frame", c, true, 56, 56, 56, 56});
    }
    // Built like the cards: the face sits 8 px higher than a lip of the same size, so 8 px of the
    // lip show beneath it.
    auto tab = [&](const char* name, Rgba face, Rgba lip) {
        Canvas c(300, 150);
        c.Fill(RoundBox({150, 80}, 292, 136, 50), lip);
        c.Fill(RoundBox({150, 72}, 292, 136, 50), face);
        out.push_back({name, c, true, 56, 64, 56, 56});
    };
    tab("TabNormal", kDusk, Hex(0x2E2656));
    tab("TabSelect", kSun, kSunShade);
    {
        Canvas c(128, 128);
        Coin(c, {64, 64}, 58);
        out.push_back({"Coin", c});
    }
    TabIcons(out);
    return out;
}

}  // namespace zedu::art
