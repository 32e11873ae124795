/*
 * Draws the campaign's item pictures from geometric shapes and offers them in a table that pairs a
 * name with its drawing function. A caller makes a canvas with IconCanvas and hands it to the
 * function of an entry of CampaignIcons; the function paints in design units of roughly 0 to 256,
 * with y running down. Painting goes back to front, so the order of the calls decides what hides
 * what. A typical drawing inks the union of its parts first, which gives one outline round the
 * whole silhouette, then fills the parts over it. The drawings share no changing state.
 */
#include "art/icons.h"

#include <cmath>

#include "art/level_kit.h"

namespace zedu::art {
namespace {

using namespace kit;

// The default width for O and the one most drawings pass to Ink for the silhouette; lines inside a
// picture are mostly thinner literals of 3 to 5. Spring and LifeRing compute their hand-made ink
// from this value, so they follow a change while the literals stay as they are.
constexpr float kL = 7;  // the icon's ink line

// Outlines and fills one shape in a single step, so a part drawn this way gets its own line even
// where it lies on top of another part. Callers pass a line of 0 for parts whose edge was already
// inked with the silhouette, such as the sticks of Drum or the cuff of Sock.
void O(Canvas& cv, const Shape& s, Rgba c, float line = kL) { cv.Outlined(s, c, kInk, line); }
// Stripes across a shape: `a` and `b` alternating every `w` units along direction `dir`.
std::function<Rgba(V)> Stripes(Rgba a, Rgba b, float w, V dir) {
    // Projects the point on `dir`, counts whole bands of `w` and picks the colour by the parity of
    // the count. The added 1000 is even, so it does not swap the colours. With w 22 and dir {0,
    // 1}, y = 10 gives 1000 and colour a, y = 30 gives 1001 and colour b. `dir` is not normalised:
    // a longer vector makes narrower bands. The captures are copies because the returned function
    // outlives this call.
    return [=](V p) { return static_cast<int>(std::floor(Dot(p, dir) / w + 1000)) % 2 ? b : a; };
}

// The bells and legs are filled before the body, so the round case hides their inner ends and they
// seem to stand behind it.
void AlarmClock(Canvas& cv) {
    Shape bells = Union(Circle({70, 62}, 32), Circle({186, 62}, 32));
    Shape legs = Union(Capsule({76, 200}, {58, 226}, 16), Capsule({180, 200}, {198, 226}, 16));
    Shape body = Circle({128, 140}, 86);
    Ink(cv, Union({bells, legs, body, Capsule({128, 56}, {128, 38}, 14)}), kL);
    cv.Fill(legs, kInk);
    cv.Fill(Capsule({128, 56}, {128, 38}, 14), kSteelDark);
    cv.Fill(bells, kRed);
    Shine(cv, {60, 50}, 10, 6, -0.6f);
    Shine(cv, {176, 50}, 10, 6, -0.6f);
    cv.Fill(body, kRed);
    // Cutting a slightly smaller circle, shifted up and to the left, out of the body leaves a
    // crescent at the lower right. Its thickest point is about 15 units: 86 - (84 - 12.8). This
    // puts the shade opposite the shine at the upper left, the light direction that many of the
    // icons share.
    cv.Fill(Subtract(body, Circle({120, 130}, 84)), kCoralShade);
    O(cv, Circle({128, 142}, 62), kCream, 5);
    for (int i = 0; i < 12; ++i) {
        // Since y runs down, growing angles turn clockwise, starting at three o'clock for i = 0.
        // The multiples of three are therefore the marks at 3, 6, 9 and 12, and they get the thick
        // stroke of 8.
        V d{std::cos(i * kPi / 6), std::sin(i * kPi / 6)};
        cv.Fill(Capsule(V{128, 142} + d * 50, V{128, 142} + d * 54, i % 3 ? 4 : 8), kInk);
    }
    // The long hand points straight up and the short one about 24 degrees below the horizontal, so
    // the clock reads a little before four. The red hub comes last to cover the joint of the
    // hands.
    cv.Fill(Capsule({128, 142}, {128, 100}, 9), kInk);
    cv.Fill(Capsule({128, 142}, {160, 156}, 9), kInk);
    cv.Fill(Circle({128, 142}, 8), kRed);
    Shine(cv, {84, 96}, 16, 9, -0.8f, 0.45f);
}

// Ring, shank, stock, arms and flukes are joined into one shape before the outline is drawn, so no
// ink line crosses the joints. The arc runs from just past 0 to just short of kPi, which is the
// lower half because y runs down.
void Anchor(Canvas& cv) {
    Rgba grey = Hex(0x5F6A80);
    Shape ring = Subtract(Circle({128, 48}, 24), Circle({128, 48}, 11));
    Shape anchor = Union({ring, Capsule({128, 70}, {128, 210}, 24), Capsule({86, 96}, {170, 96}, 20),
                          Arc({128, 140}, 72, 0.15f, kPi - 0.15f, 24), Polygon({{34, 150}, {82, 128}, {70, 176}}),
                          Polygon({{222, 150}, {174, 128}, {186, 176}})});
    O(cv, anchor, grey);
    cv.Fill(Capsule({122, 84}, {122, 190}, 6), Hex(0xFFFFFF, 0.25f));
    cv.Fill(Intersect(ring, Circle({120, 40}, 14)), Hex(0xFFFFFF, 0.3f));
}

void Apple(Canvas& cv) {
    Shape body = SmoothUnion(Circle({100, 146}, 64), Circle({156, 146}, 64), 20);
    body = Subtract(body, Circle({128, 66}, 16));
    Shape stem = Capsule({128, 88}, {138, 52}, 12);
    Shape leaf = Ellipse({170, 62}, 30, 14, -0.45f);
    Ink(cv, Union({body, stem, leaf}), kL);
    cv.Fill(stem, kWoodDark);
    cv.Fill(body, kRed);
    // Subtracting a copy moved up and to the left leaves only the strip along the lower right
    // edge, here up to 12 units wide at the side and 10 at the bottom. The strip follows the
    // outline of whatever shape it is made from, so it needs no change when the body does. Other
    // drawings shade in the same way.
    cv.Fill(Subtract(body, Moved(body, {-12, -10})), kCoralShade);
    cv.Fill(leaf, kLeaf);
    cv.Fill(Capsule({150, 70}, {190, 54}, 3), kLeafDark);
    Shine(cv, {84, 120}, 18, 28, 0.5f, 0.5f);
}

void Backpack(Canvas& cv) {
    Rgba orange = kOrange, dark = Hex(0xD97706);
    // The angles from kPi to 2 * kPi sweep over the top of the circle, because y runs down.
    // Handles elsewhere in these drawings use the same half turn.
    Shape handle = Arc({128, 58}, 28, kPi, 2 * kPi, 12);
    // Each strap spans 24 units, from x 40 to 64 on the left, and the body starts at x 48. The
    // body is drawn later and covers the inner part, so only about 8 units of each strap look out
    // at the side. Here every large part has its own outline, which makes the drawing order matter
    // for the lines too.
    Shape straps = Union(RoundBox({52, 150}, 24, 110, 10), RoundBox({204, 150}, 24, 110, 10));
    Shape body = RoundBox({128, 142}, 160, 184, 50);
    O(cv, handle, kWoodDark);
    O(cv, straps, dark);
    O(cv, body, orange);
    O(cv, RoundBox({128, 92}, 150, 50, 24), Hex(0xFFB347), 5);
    O(cv, RoundBox({128, 180}, 104, 70, 20), dark, 5);
    cv.Fill(Capsule({92, 168}, {164, 168}, 5), kInk);
    O(cv, Circle({128, 112}, 8), kSun, 4);
    Shine(cv, {74, 120}, 8, 30, 0, 0.35f);
}

void Balloon(Canvas& cv) {
    std::vector<V> string;
    // Samples the string as one and a half sine waves, 18 units to either side, while it falls
    // from y 186 to 246. The sine is zero at both ends, so the string starts and ends on the
    // middle axis below the knot.
    for (int i = 0; i <= 30; ++i) {
        float t = i / 30.f;
        string.push_back({128 + 18 * std::sin(t * 3 * kPi), 186 + t * 60});
    }
    cv.Fill(Path(string, 5), kInk);
    Shape body = Ellipse({128, 100}, 68, 82);
    // The tip of the knot at y 176 reaches into the body, whose lower edge is at 182. The body is
    // filled after the knot and hides the tip, so the two join without a gap.
    Shape knot = Polygon({{116, 192}, {140, 192}, {128, 176}});
    Ink(cv, Union(body, knot), kL);
    cv.Fill(knot, kCoralShade);
    cv.Fill(body, kRed);
    cv.Fill(Subtract(body, Moved(body, {-10, -10})), kCoralShade);
    Shine(cv, {98, 68}, 14, 24, 0.5f, 0.6f);
}

void Banana(Canvas& cv) {
    std::vector<V> curve = ArcPoints({128, 20}, 110, 170, Radians(150), Radians(30), 30);
    std::vector<Shape> parts;
    // thick in the middle, thin at the ends
    Shape banana{[curve](V p) {
                     // A distance function for a stroke of changing width: for every piece of the
                     // curve it finds the nearest point, takes the distance to it and subtracts
                     // the local radius. The smallest result wins, and a negative one means the
                     // point lies inside.
                     float best = 1e9f;
                     for (std::size_t i = 1; i < curve.size(); ++i) {
                         V a = curve[i - 1], ba = curve[i] - a, pa = p - a;
                         // The position along the piece is clamped to 0..1, so a point beyond an
                         // end is measured to that end and not to the endless line. Two equal
                         // neighbouring points in the curve would make the divisor zero.
                         float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.f, 1.f);
                         float t = (i - 1 + h) / (curve.size() - 1);
                         // The radius is 6 at both ends and 36 in the middle, where the sine is 1.
                         // The box given with the shape pads the curve by 40; raise it along with
                         // these numbers, or it no longer contains the whole banana.
                         float r = 6 + 30 * std::sin(t * kPi);
                         best = std::min(best, Len(pa - ba * h) - r);
                     }
                     return best;
                 },
                 BoxAround(curve, 40)};
    Shape stem = Capsule(curve.back(), curve.back() + V{14, -22}, 13);
    Ink(cv, Union(banana, stem), kL);
    cv.Fill(stem, kWoodDark);
    cv.Fill(banana, Hex(0xFFD84A));
    // The overlap with a copy moved 16 units down leaves out a strip along the upper edge, so the
    // darker yellow lies on the belly and the top stays light. This is the opposite of the
    // subtraction used for thin shade crescents.
    cv.Fill(Intersect(banana, Moved(banana, {0, 16})), Hex(0xF0B429));
    cv.Fill(Circle(curve.front(), 7), kWoodDark);
    // The highlight follows the same ellipse as the body but only from 118 to 62 degrees, a short
    // stretch round the middle. The centre and radii must stay equal to those of the curve above,
    // or the highlight leaves the middle of the fruit.
    cv.Fill(Path(ArcPoints({128, 20}, 110, 170, Radians(118), Radians(62), 12), 5), Hex(0xFFFFFF, 0.5f));
}

void Bell(Canvas& cv) {
    Shape handle = RoundBox({128, 40}, 30, 56, 12);
    Shape dome = SmoothUnion(Circle({128, 106}, 54), Polygon({{80, 110}, {176, 110}, {206, 196}, {50, 196}}), 20);
    Shape rim = RoundBox({128, 196}, 176, 26, 13);
    // The clapper spans y 206 to 238 and the rim reaches down to 209. Dome and rim are drawn after
    // it, so its top disappears behind the rim and only the lower part hangs out.
    Shape clapper = Circle({128, 222}, 16);
    Ink(cv, Union({handle, dome, rim, clapper}), kL);
    cv.Fill(handle, kWood);
    cv.Fill(Capsule({122, 22}, {122, 56}, 6), kWoodLight);
    cv.Fill(clapper, kGoldDark);
    cv.Fill(dome, kGold);
    cv.Fill(Subtract(dome, Moved(dome, {-14, 0})), kGoldDark);
    O(cv, rim, kGold, 5);
    Shine(cv, {100, 100}, 10, 34, 0.25f, 0.55f);
}

void Birdhouse(Canvas& cv) {
    Shape post = Rect(116, 190, 140, 244);
    Shape body = RoundBox({128, 150}, 128, 120, 10);
    Shape roof = Polygon({{36, 114}, {220, 114}, {128, 30}});
    Ink(cv, Union({post, body, roof}), kL);
    cv.Fill(post, kWoodDark);
    cv.Fill(body, kWoodLight);
    // The seams between the boards are 3 units wide at x 96, 128 and 160. They start at y 100,
    // above the lower edge of the roof at 114, and the roof drawn later covers their upper ends.
    for (int i = 1; i < 4; ++i) cv.Fill(Rect(64 + i * 32.f, 100, 67 + i * 32.f, 210), Hex(0x7A4E2A, 0.35f));
    O(cv, Circle({128, 148}, 24), Hex(0x3B2A4A), 5);
    O(cv, Capsule({128, 188}, {128, 188}, 12), kWoodDark, 4);
    O(cv, roof, kRed);
    // Darkens the right half of the roof from the ridge line on. The triangle stays a little
    // inside the roof so that it does not paint over the ink line.
    cv.Fill(Polygon({{128, 38}, {208, 110}, {128, 110}}), kCoralShade);
    Shine(cv, {92, 84}, 22, 6, -0.72f, 0.45f);
}

void Blanket(Canvas& cv) {
    // A woven check of 22 unit squares: both coordinates in an odd cell give the dark blue, one of
    // them the pale blue, neither white. The point (30, 10) has cells 101 and 100, so it is pale;
    // (30, 30) has 101 twice, so it is dark. The 100 is even and leaves the pattern where it is.
    auto gingham = [](V p) {
        bool u = static_cast<int>(std::floor(p.x / 22 + 100)) % 2, v = static_cast<int>(std::floor(p.y / 22 + 100)) % 2;
        return u && v ? Hex(0x3A86C0) : (u || v ? Hex(0x8CC8F2) : Hex(0xFFFFFF));
    };
    // three folds stacked, the top one drawn last
    for (int i = 2; i >= 0; --i) {
        // The folds lie at y 112, 152 and 192 and are 74 high, so neighbours overlap by 34 units.
        // The lower ones are 6 units narrower each, which makes the stack taper slightly towards
        // the bottom.
        Shape fold = RoundBox({128, 112 + i * 40.f}, 200 - i * 6.f, 74, 26);
        O(cv, fold, kWhite);
        // The pattern goes on a shape shrunk by 2 units, so it stays clear of the outline just
        // drawn.
        cv.Fill(Grow(fold, -2), gingham);
        // A shadow on the lower edge of this fold. The top fold ends at y 149, so of the band from
        // 134 to 160 only 15 units fall on it, and the intersection drops the rest. The offset
        // grows with i just as the fold does, so each fold gets the same shadow.
        cv.Fill(Intersect(fold, Rect(0, 134 + i * 40.f, 256, 160 + i * 40.f)), Hex(0x2B2350, 0.12f));
    }
    Shine(cv, {70, 96}, 26, 8, 0, 0.35f);
}

void Boat(Canvas& cv) {
    Shape water =
        Path({{30, 222}, {60, 214}, {90, 222}, {120, 214}, {150, 222}, {180, 214}, {210, 222}, {226, 218}}, 10);
    cv.Fill(water, kSky);
    Shape hull = Polygon({{34, 164}, {222, 164}, {190, 212}, {66, 212}});
    Shape mast = Capsule({128, 30}, {128, 166}, 10);
    Shape sail = Polygon({{140, 36}, {140, 150}, {214, 150}});
    Shape jib = Polygon({{116, 56}, {116, 150}, {52, 150}});
    Ink(cv, Union({hull, mast, sail, jib}), kL);
    cv.Fill(mast, kWood);
    cv.Fill(sail, kWhite);
    cv.Fill(Intersect(sail, Rect(0, 110, 256, 126)), kCoral);
    cv.Fill(jib, Hex(0xEEF4FB));
    // The hull is filled after the mast, so it covers the foot of the mast, which ends 2 units
    // below the deck line at y 164. The bands that follow are cut out of the hull shape and so end
    // exactly at its slanted sides.
    cv.Fill(hull, kWhite);
    cv.Fill(Intersect(hull, Rect(0, 178, 256, 190)), kSky);
    cv.Fill(Intersect(hull, Rect(0, 200, 256, 256)), Hex(0xDCE6F2));
}

void Book(Canvas& cv) {
    float turn = -0.12f;
    Shape pages = RoundBox({138, 134}, 136, 184, 10, turn);
    Shape cover = RoundBox({128, 128}, 140, 190, 12, turn);
    Ink(cv, Union(pages, Moved(cover, {0, 0})), kL);
    cv.Fill(Moved(pages, {6, 4}), kCream);
    for (int i = 0; i < 3; ++i) cv.Fill(Moved(RoundBox({200, 140}, 2, 170, 1, turn), {i * 4.f - 4, 0}), Hex(0xE6D3AC));
    O(cv, cover, kRed, 5);
    cv.Fill(Intersect(cover, RoundBox({70, 128}, 30, 200, 0, turn)), kCoralShade);
    O(cv, RoundBox({138, 92}, 70, 36, 6, turn), kCream, 4);
    cv.Fill(Capsule(V{114, 92} + V{0, 3}, V{160, 88}, 4), Hex(0xC9483D, 0.8f));
}

void Boots(Canvas& cv) {
    // Draws one boot from the point (x, y) at the ankle, with the toe pointing right. The smooth
    // union rounds the inner corner between shaft and foot instead of leaving a sharp notch.
    auto boot = [&](float x, float y, Rgba col) {
        Shape shaft = RoundBox({x, y - 48}, 62, 120, 14);
        Shape foot = RoundBox({x + 22, y + 4}, 106, 52, 24);
        Shape b = SmoothUnion(shaft, foot, 12);
        O(cv, b, col);
        // The foot reaches from y - 22 to y + 30, so cutting at y + 18 colours its lowest 12 units
        // as the sole. Taking it from the boot shape keeps the rounded corners.
        cv.Fill(Intersect(b, Rect(0, y + 18, 256, 256)), kWoodDark);
        O(cv, RoundBox({x, y - 104}, 74, 22, 10), Shade(col, -0.1f), 4);
        Shine(cv, {x - 16, y - 50}, 6, 30, 0, 0.5f);
    };
    boot(70, 186, Hex(0xFFD23F));
    // The second boot stands 80 units to the right and 20 lower and overlaps the toe of the first,
    // so it has to be drawn second to appear in front.
    boot(150, 206, Hex(0xFFC21A));
}

void CardboardBox(Canvas& cv) {
    Rgba card = Hex(0xC8925A), cardDark = Hex(0xA8733F), inside = Hex(0x7A4E2A);
    Shape front = Rect(54, 116, 202, 222);
    // The opening of the box, seen from above, filled with the dark inside colour. Its four
    // corners are repeated in the front, the side and the three flaps, so moving one of them means
    // changing each polygon that uses it, or a gap opens at the fold.
    Shape back = Polygon({{54, 116}, {82, 84}, {226, 84}, {202, 116}});
    Shape side = Polygon({{202, 116}, {226, 84}, {226, 190}, {202, 222}});
    Shape flapL = Polygon({{54, 116}, {82, 84}, {40, 52}, {18, 92}});
    Shape flapR = Polygon({{202, 116}, {226, 84}, {246, 120}, {222, 150}});
    Shape flapB = Polygon({{82, 84}, {226, 84}, {206, 46}, {96, 46}});
    Ink(cv, Union({front, back, side, flapL, flapR, flapB}), kL);
    cv.Fill(flapB, cardDark);
    cv.Fill(back, inside);
    cv.Fill(flapL, card);
    cv.Fill(flapR, cardDark);
    // Ink only runs round the union, so the edges between side and front need lines of their own.
    // They are 4 wide, thinner than the silhouette, and the front comes last so that its line
    // stays whole.
    cv.Outlined(side, cardDark, kInk, 4);
    cv.Outlined(front, card, kInk, 4);
    cv.Fill(Rect(110, 116, 146, 222), Hex(0xE6C08A, 0.8f));
    cv.Fill(Capsule({70, 206}, {96, 206}, 4), Hex(0x7A4E2A, 0.5f));
}

void Broom(Canvas& cv) {
    Shape handle = Capsule({196, 22}, {128, 150}, 18);
    Shape head = Polygon({{104, 140}, {152, 162}, {150, 240}, {30, 206}});
    head = SmoothUnion(head, Circle({128, 152}, 24), 10);
    Ink(cv, Union(handle, head), kL);
    cv.Fill(handle, kWood);
    cv.Fill(Capsule({190, 30}, {150, 106}, 5), kWoodLight);
    cv.Fill(head, Hex(0xF2C94C));
    for (int i = 0; i < 7; ++i) {
        // Seven bristle lines fan out as t goes from 0 to 1: their upper ends spread over 20 units
        // in x and their lower ends over 106. Both ends move with the same t, so the lines never
        // cross.
        float t = i / 6.f;
        cv.Fill(Capsule(V{118 + 20 * t, 170 + 4 * t}, V{44 + 106 * t, 208 + 28 * t}, 3), Hex(0xC99A2E));
    }
    // The binding is a slanted stroke cut with the head, so the red stops at the edge of the broom
    // however long the stroke is.
    cv.Fill(Intersect(head, Capsule({80, 120}, {180, 170}, 22)), kRed);
}

void BubbleWand(Canvas& cv) {
    Shape pot = RoundBox({100, 188}, 104, 92, 22);
    Shape lid = RoundBox({100, 142}, 84, 20, 8);
    Shape stick = Capsule({118, 146}, {170, 68}, 8);
    Shape loop = Subtract(Circle({180, 52}, 26), Circle({180, 52}, 15));
    Ink(cv, Union({pot, lid, stick, loop}), kL);
    cv.Fill(stick, kPurple);
    cv.Fill(loop, kPurple);
    // The film of the bubble has the radius of the hole in the loop, 15, and is partly
    // transparent, so what was painted inside the loop still shows through.
    cv.Fill(Circle({180, 52}, 15), Hex(0xBDE6FF, 0.6f));
    cv.Fill(pot, kPink);
    cv.Fill(Intersect(pot, Rect(0, 182, 256, 200)), Hex(0xFFFFFF, 0.6f));
    cv.Fill(lid, Hex(0xE0527F));
    Shine(cv, {70, 196}, 7, 20, 0, 0.45f);
    // Draws one bubble; the highlight scales with the radius, so all sizes look alike. For r = 28
    // it is an arc of radius 17.4 and width 6.2. The angles 190 to 260 lie in the upper left
    // quarter.
    auto bubble = [&](V c, float r) {
        O(cv, Circle(c, r), Hex(0xCDEBFF, 0.85f), 5);
        cv.Fill(Arc(c, r * 0.62f, Radians(190), Radians(260), r * 0.22f), Hex(0xFFFFFF, 0.9f));
    };
    bubble({66, 58}, 28);
    bubble({214, 118}, 22);
    bubble({46, 122}, 16);
}

void Bucket(Canvas& cv) {
    Shape handle = Arc({128, 96}, 76, kPi, 2 * kPi, 10);
    Shape body = Polygon({{48, 92}, {208, 92}, {186, 222}, {70, 222}});
    Ink(cv, Union(handle, body), kL);
    cv.Fill(handle, kSteelDark);
    cv.Fill(body, kSky);
    cv.Fill(Intersect(body, Rect(150, 0, 256, 256)), kSkyShade);
    O(cv, RoundBox({128, 94}, 176, 24, 12), Hex(0x8CCEF6), 5);
    // A flat dark ellipse on the rim suggests the opening. It must follow the rim, which would
    // otherwise cover it.
    cv.Fill(Ellipse({128, 94}, 78, 5), Hex(0x2B2350, 0.45f));
    cv.Fill(Intersect(body, Rect(0, 150, 256, 162)), Hex(0xFFFFFF, 0.45f));
    Shine(cv, {80, 140}, 6, 28, 0.1f, 0.5f);
}

void Cake(Canvas& cv) {
    Shape side = Polygon({{30, 200}, {226, 200}, {226, 100}, {30, 168}});
    Shape top = Polygon({{30, 168}, {226, 100}, {226, 84}, {30, 154}});
    Shape cherry = Circle({196, 70}, 22);
    Ink(cv, Union({side, top, cherry, Capsule({196, 52}, {214, 22}, 6)}), kL);
    cv.Fill(side, [](V p) {
        // The upper edge of the cut side slants from y 168 at x 30 up to y 100 at x 226. This is
        // the distance below that edge straight down, and the next line is the full height of the
        // side at the same x. The constants repeat the corners of `side` and must change together
        // with them.
        float u = p.y - (168 + (p.x - 30) * (100 - 168) / 196.f);  // depth below the top edge
        float h = 200 - (168 + (p.x - 30) * (100 - 168) / 196.f);
        // Working with a fraction of the height makes the layers follow the slant and grow thicker
        // to the right. At x = 128 the edge is at y 134 and the height is 66, so y = 160 gives 26
        // / 66 = 0.39, which falls in the first cream layer. The height runs from 32 to 100 across
        // the side, so the divisor is never zero there.
        float t = u / h;
        if (t < 0.3f) return Hex(0xFF9FBF);
        if (t < 0.42f) return Hex(0xFFF4D6);
        if (t < 0.72f) return Hex(0xFF9FBF);
        if (t < 0.84f) return Hex(0xFFF4D6);
        return Hex(0xFF9FBF);
    });
    cv.Fill(Polygon({{30, 200}, {226, 200}, {226, 190}, {30, 192}}), Hex(0xE0708F));
    cv.Fill(top, kWhite);
    for (int i = 0; i < 4; ++i) {
        // The drops of icing start on the slope of the top slab: y falls by 70 over 196 units, as
        // its upper edge does, and 12 more brings it close to the lower edge. At x = 60 that is
        // about 155. Every second drop hangs 8 units longer.
        float x = 60 + i * 44.f, y = 154 + (x - 30) * (84 - 154) / 196.f + 12;
        cv.Fill(Capsule({x, y}, {x, y + 12 + (i % 2) * 8.f}, 12), kWhite);
    }
    cv.Fill(Capsule({196, 52}, {214, 22}, 6), kLeafDark);
    cv.Fill(cherry, kRed);
    Shine(cv, {188, 62}, 6, 8, 0.5f, 0.6f);
}

void Carrot(Canvas& cv) {
    Shape leaves =
        Union({Ellipse({168, 58}, 16, 44, 0.5f), Ellipse({196, 74}, 14, 40, 1.2f), Ellipse({186, 44}, 12, 36, 0.85f)});
    Shape root = Taper({164, 96}, {56, 216}, 78, 14);
    Ink(cv, Union(leaves, root), kL);
    cv.Fill(leaves, kLeaf);
    cv.Fill(Ellipse({186, 44}, 8, 28, 0.85f), kLeafDark);
    cv.Fill(root, kOrange);
    // The overlap with a copy moved right and down shades the side turned away from the light; the
    // leaves were filled earlier, so the root covers their lower ends.
    cv.Fill(Intersect(root, Moved(root, {10, 12})), Hex(0xE5850F));
    for (int i = 0; i < 4; ++i) {
        // The grooves step down the root by (-24, 27), nearly parallel to its axis, which runs by
        // (-108, 120). Their starting points move in by 2 units per step, so the grooves get
        // shorter as the root narrows.
        V c = V{150, 112} + V{-24, 27} * static_cast<float>(i);
        cv.Fill(Capsule(c + V{-14 + i * 2.f, -12 + i * 2.f}, c + V{4, 4}, 5), Hex(0xC46A0C));
    }
}

void Coin(Canvas& cv) {
    Shape coin = Circle({128, 128}, 96);
    O(cv, coin, kGoldDark);
    cv.Fill(Circle({122, 122}, 94), kGold);
    cv.Fill(Arc({122, 122}, 72, 0, 2 * kPi, 6), kGoldDark);
    O(cv, Star({122, 124}, 46, 20, 5), kSunLight, 4);
    Shine(cv, {84, 80}, 22, 12, -0.75f, 0.55f);
}

void Comb(Canvas& cv) {
    Shape spine = RoundBox({128, 88}, 204, 50, 22);
    // The teeth are added to a copy of the spine, so one outline encloses the whole comb. The
    // spine is kept apart because the highlight below is cut from it alone. Each tooth starts at y
    // 92 and the spine ends at 113, so they overlap well.
    Shape teeth = spine;
    for (int i = 0; i < 11; ++i) teeth = Union(teeth, RoundBox({44 + i * 16.8f, 140}, 9, 96, 4.5f));
    Ink(cv, teeth, kL);
    cv.Fill(teeth, kPurple);
    cv.Fill(Intersect(spine, Rect(0, 60, 256, 80)), Hex(0xB58AF0));
    cv.Fill(Intersect(teeth, Rect(0, 150, 256, 256)), Hex(0x7E4FC4));
}

void Compass(Canvas& cv) {
    Shape loop = Subtract(Circle({128, 34}, 20), Circle({128, 34}, 9));
    Shape body = Circle({128, 136}, 96);
    Ink(cv, Union(loop, body), kL);
    cv.Fill(loop, Hex(0xC9923A));
    cv.Fill(body, Hex(0xE0A84A));
    cv.Fill(Subtract(body, Circle({120, 128}, 92)), Hex(0xB37A2A));
    O(cv, Circle({128, 136}, 72), kCream, 5);
    for (int i = 0; i < 8; ++i) {
        V d{std::cos(i * kPi / 4), std::sin(i * kPi / 4)};
        // Even steps are the four main directions and get a thicker, slightly longer tick than the
        // diagonals between them.
        cv.Fill(Capsule(V{128, 136} + d * 58, V{128, 136} + d * (i % 2 ? 64.f : 66.f), i % 2 ? 4 : 7), kInk);
    }
    Shape north = Polygon({{128, 70}, {148, 136}, {108, 136}});
    Shape south = Polygon({{128, 202}, {148, 136}, {108, 136}});
    // Both halves of the needle share the base from (108, 136) to (148, 136). Inking them together
    // puts a line round the whole needle but none across its middle; the hub covers the centre of
    // the joint.
    Ink(cv, Union(north, south), 3);
    cv.Fill(north, kRed);
    cv.Fill(south, kSteel);
    O(cv, Circle({128, 136}, 9), kGold, 3);
}

void Cookie(Canvas& cv) {
    Shape c = Circle({128, 130}, 94);
    O(cv, c, Hex(0xD39A5A));
    cv.Fill(Subtract(c, Moved(c, {-8, -8})), Hex(0xB37A3E));
    // A fixed seed makes the cookie look the same each time it is drawn. Every chip takes two
    // numbers from the generator, size then turn, so adding or removing a chip also changes the
    // crumbs drawn after the loop.
    Rng rng(7);
    const V chips[] = {{90, 90},   {150, 78},  {176, 130}, {112, 140}, {70, 160},
                       {146, 186}, {196, 178}, {100, 204}, {60, 112}};
    for (V p : chips) {
        float r = rng.Uniform(9, 13);
        cv.Fill(RoundBox(p, r * 2, r * 1.7f, r * 0.7f, rng.Uniform(0, 3)), Hex(0x5A3420));
        cv.Fill(Circle(p + V{-3, -3}, 3), Hex(0xFFFFFF, 0.25f));
    }
    // Both coordinates come from calls inside one braced list, which C++ evaluates from left to
    // right. Written as plain function arguments, their order would be open and the crumbs could
    // differ between compilers.
    for (int i = 0; i < 8; ++i) cv.Fill(Circle({rng.Uniform(60, 200), rng.Uniform(60, 200)}, 3), Hex(0xB37A3E));
}

void Drum(Canvas& cv) {
    Shape sticks = Union(Capsule({60, 26}, {150, 110}, 12), Capsule({196, 26}, {106, 110}, 12));
    Shape knobs = Union(Circle({58, 24}, 13), Circle({198, 24}, 13));
    Shape body = Union(RoundBox({128, 168}, 192, 104, 16), Ellipse({128, 118}, 96, 30));
    Ink(cv, Union(body, Union(sticks, knobs)), kL);
    cv.Fill(body, kRed);
    cv.Fill(Intersect(body, Rect(0, 200, 256, 256)), kCoralShade);
    cv.Fill(Intersect(body, Rect(0, 124, 256, 134)), kSun);
    cv.Fill(Intersect(body, Rect(0, 204, 256, 214)), kSun);
    for (int i = 0; i < 6; ++i) {
        float x = 40 + i * 35.f;
        cv.Fill(Capsule({x, 136}, {x + 17, 200}, 4), kCream);
        cv.Fill(Capsule({x + 17, 200}, {x + 35, 136}, 4), kCream);
    }
    O(cv, Ellipse({128, 118}, 94, 28), kCream, 4);
    // The sticks and knobs come after the drumhead so that their tips lie on it. They take no line
    // here because their edge is part of the silhouette inked at the start.
    O(cv, sticks, kWoodLight, 0);
    O(cv, knobs, kWood, 0);
}

void Earmuffs(Canvas& cv) {
    Shape band = Arc({128, 140}, 84, kPi, 2 * kPi, 18);
    O(cv, band, kPurple);
    cv.Fill(Arc({128, 140}, 88, kPi * 1.2f, kPi * 1.5f, 5), Hex(0xFFFFFF, 0.4f));
    // Each muff covers one end of the band, which stops at x 44 and 212, so the muffs have to be
    // drawn after it.
    auto muff = [&](V c) {
        Shape fluff = Circle(c, 40);
        // Ten small circles of radius 13 sit every 36 degrees at 34 units from the centre. They
        // reach out to 47, so they stand 7 units proud of the main circle of 40 and give a woolly
        // edge.
        for (int i = 0; i < 10; ++i) {
            float a = i * kPi / 5;
            fluff = Union(fluff, Circle(c + V{std::cos(a), std::sin(a)} * 34, 13));
        }
        O(cv, fluff, kPink);
        cv.Fill(Circle(c, 26), Hex(0xFFB3CB));
        Shine(cv, c + V{-10, -12}, 10, 7, -0.5f, 0.5f);
    };
    muff({46, 160});
    muff({210, 160});
}

void Fan(Canvas& cv) {
    const V pivot{128, 204};
    const int ribs = 9;
    const float a0 = Radians(200), a1 = Radians(340);
    // The polygon is a wedge between the two end directions, with its far corners well outside the
    // radius of 134, so the circle alone forms the curved rim. A circle of 34 round the pivot is
    // left out, and there the bare ribs show.
    Shape sector = Intersect(Circle(pivot, 134),
                             Subtract(Polygon({pivot, pivot + V{std::cos(a0), std::sin(a0)} * 260, pivot + V{0, -400},
                                               pivot + V{std::cos(a1), std::sin(a1)} * 260}),
                                      Circle(pivot, 34)));
    Ink(cv, Union(sector, Circle(pivot, 16)), kL);
    cv.Fill(sector, [=](V p) {
        // The angle from atan2 is negative above the pivot, so a full turn is added to bring it
        // into the range of a0 and a1, 200 to 340 degrees. It is then scaled to a panel number:
        // straight up is 270 degrees, 70 / 140 * 9 = 4.5, so panel 4, which is red. With an odd
        // number of panels both outer ones are red.
        float a = std::atan2(p.y - pivot.y, p.x - pivot.x);
        if (a < 0) a += 2 * kPi;
        int k = static_cast<int>((a - a0) / (a1 - a0) * ribs);
        return k % 2 ? kSun : kRed;
    });
    cv.Fill(Intersect(sector, Subtract(Circle(pivot, 134), Circle(pivot, 118))), Hex(0xFFFFFF, 0.35f));
    // Nine panels have ten borders, so the loop includes `ribs` itself. The lines use the same
    // division as the colours and fall exactly where these change.
    for (int i = 0; i <= ribs; ++i) {
        float a = a0 + (a1 - a0) * i / ribs;
        cv.Fill(Capsule(pivot, pivot + V{std::cos(a), std::sin(a)} * 130, 3), Hex(0x2B2350, 0.35f));
    }
    O(cv, Circle(pivot, 14), kWoodDark, 4);
    cv.Fill(Capsule(pivot, pivot + V{0, 28}, 10), kWoodDark);
}

void Feather(Canvas& cv) {
    // a gentle curve from the quill at bottom left to the tip at top right
    std::vector<V> spine;
    // Takes 31 points, so index k stands for t = k / 30; the notches and barbs below count on
    // that. The sine term lifts the middle by 40 units and is zero at both ends.
    for (int k = 0; k <= 30; ++k) {
        float t = k / 30.f;
        spine.push_back({52 + 160 * t, 214 - 180 * t - 40 * std::sin(t * kPi)});
    }
    // Half the width of the vane at t. The first 14 percent is bare quill; after that a sine hump
    // rises and falls, the power below 1 makes it fuller near its ends, and the last factor slims
    // it towards the tip. Its peak is about 33 units near the middle, inside the 44 by which the
    // box pads the spine.
    auto widthAt = [](float t) {
        return t < 0.14f ? 0.f : 40 * std::pow(std::sin((t - 0.14f) / 0.86f * kPi), 0.7f) * (1 - 0.3f * t);
    };
    Shape vane{[=](V p) {
                   float best = 1e9f;
                   for (std::size_t i = 1; i < spine.size(); ++i) {
                       V a = spine[i - 1], ba = spine[i] - a, pa = p - a;
                       float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.f, 1.f);
                       // Turns the piece and the position on it into the fraction along the whole
                       // spine: i = 16 and h = 0.5 give 15.5 / 30 = 0.52. Where the width is zero
                       // the result is the plain distance to the spine, never negative, so no vane
                       // appears there.
                       float t = (i - 1 + h) / (spine.size() - 1);
                       best = std::min(best, Len(pa - ba * h) - widthAt(t));
                   }
                   return best;
               },
               BoxAround(spine, 44)};
    // Two thin ellipses cut notches into the vane, one on each side of the spine. This has to
    // happen before the silhouette is inked, so that the outline follows the notches.
    vane = Subtract(vane, Ellipse(spine[12] + V{-30, -18}, 18, 5, -0.2f));
    vane = Subtract(vane, Ellipse(spine[19] + V{30, 18}, 18, 5, -0.2f));
    Shape quill = Path(spine, 6);
    Ink(cv, Union(vane, quill), kL);
    cv.Fill(vane, kWhite);
    cv.Fill(Intersect(vane, Moved(vane, {10, 12})), Hex(0xE3EAF4));
    for (int k = 6; k < 28; k += 3) {
        // The direction of the spine comes from the neighbours on both sides, so k must stay
        // between 1 and 29; the loop uses 6 to 27. It starts at t = 0.2, past the bare quill,
        // where the vane has a width.
        V a = spine[k], d = spine[k + 1] - spine[k - 1];
        d = d * (1 / Len(d));
        V n{-d.y, d.x};
        // Each barb reaches 80 percent of the local width and so ends short of the edge. Adding
        // half of that length along the spine slants both barbs of a pair towards the tip.
        float w = widthAt(k / 30.f) * 0.8f;
        cv.Fill(Capsule(a, a + n * w + d * (w * 0.5f), 3), Hex(0xC9D3E2));
        cv.Fill(Capsule(a, a - n * w + d * (w * 0.5f), 3), Hex(0xC9D3E2));
    }
    cv.Fill(quill, Hex(0xB9C3D3));
}

void Fish(Canvas& cv) {
    Shape body = Ellipse({112, 128}, 84, 56);
    Shape tail = Polygon({{180, 128}, {238, 80}, {226, 128}, {238, 176}});
    Shape fin = Polygon({{84, 80}, {140, 76}, {118, 56}});
    Ink(cv, Union({body, tail, fin}), kL);
    // The tail and the fin are filled before the body, which overlaps both and hides their inner
    // edges.
    cv.Fill(tail, kSkyShade);
    cv.Fill(fin, kSkyShade);
    cv.Fill(body, kSky);
    cv.Fill(Intersect(body, Ellipse({112, 172}, 90, 40)), Hex(0xBDE6FF));
    // The arc lies on the right side of its centre, since its angles go from -0.9 to 0.9 round 0,
    // and marks the gill behind the eye.
    cv.Fill(Arc({82, 128}, 44, -0.9f, 0.9f, 5), kSkyShade);
    O(cv, Circle({60, 116}, 13), kWhite, 4);
    cv.Fill(Circle({57, 116}, 7), kInk);
    cv.Fill(Arc({40, 140}, 10, 0.3f, 1.6f, 4), kInk);
    O(cv, Ellipse({128, 150}, 22, 10, 0.5f), kSkyShade, 3);
}

void Flower(Canvas& cv) {
    Shape stem = Capsule({128, 130}, {128, 240}, 14);
    Shape leaves = Union(Ellipse({96, 200}, 34, 13, -0.5f), Ellipse({160, 186}, 34, 13, 0.5f));
    Ink(cv, Union(stem, leaves), kL);
    cv.Fill(stem, kLeafDark);
    cv.Fill(leaves, kLeaf);
    Shape petals = Circle({128, 96}, 30);
    // Ten ellipses, 36 degrees apart, each turned to point outwards. They reach from 21 to 75
    // units from the centre, and the starting circle of radius 30 closes the middle. The head is
    // outlined on its own after the stem, so it hides the top of the stem.
    for (int i = 0; i < 10; ++i) {
        float a = i * kPi / 5;
        petals = Union(petals, Ellipse(V{128, 96} + V{std::cos(a), std::sin(a)} * 48, 27, 14, a));
    }
    O(cv, petals, Hex(0xFFDB4D));
    for (int i = 0; i < 10; ++i) {
        float a = i * kPi / 5 + 0.05f;
        cv.Fill(Ellipse(V{128, 96} + V{std::cos(a), std::sin(a)} * 52, 14, 4, a), Hex(0xFFEE99, 0.8f));
    }
    O(cv, Circle({128, 96}, 28), kOrange, 4);
    Shine(cv, {118, 86}, 8, 5, -0.5f, 0.5f);
}

void Fork(Canvas& cv) {
    Shape handle = Union(Capsule({128, 120}, {128, 236}, 28), Capsule({128, 100}, {128, 130}, 16));
    Shape head = RoundBox({128, 96}, 86, 40, 18);
    // Tines at x 98, 118, 138 and 158 are merged into the head before the outline is drawn, so the
    // line runs in and out between them.
    for (int i = 0; i < 4; ++i) head = Union(head, Capsule({98 + i * 20.f, 96}, {98 + i * 20.f, 24}, 12));
    Shape fork = Union(handle, head);
    O(cv, fork, kSteel);
    cv.Fill(Intersect(fork, Rect(134, 0, 256, 256)), kSteelDark);
    cv.Fill(Capsule({120, 150}, {120, 222}, 6), Hex(0xFFFFFF, 0.6f));
}

void GoldenSeed(Canvas& cv) {
    // The glow has to come first: drawn later it would wash over the seed and its outline.
    cv.Glow({128, 140}, 124, Hex(0xFFE39A, 0.9f));
    Shape seed = SmoothUnion(Circle({128, 156}, 58), Polygon({{128, 36}, {172, 128}, {84, 128}}), 24);
    O(cv, seed, kGoldDark);
    // The seed is first filled in the dark gold; the lighter gold then covers the overlap with a
    // copy shifted up and to the left. What stays dark is the strip at the lower right.
    cv.Fill(Intersect(seed, Moved(seed, {-8, -6})), kGold);
    cv.Fill(Path({{128, 70}, {120, 120}, {124, 180}}, 5), Hex(0xD9961E, 0.7f));
    Shine(cv, {104, 140}, 11, 30, 0.2f, 0.6f);
    auto sparkle = [&](V c, float r) {
        Shape s = Star(c, r, r * 0.28f, 4);
        O(cv, s, kWhite, 3);
    };
    sparkle({206, 70}, 22);
    sparkle({52, 84}, 16);
    sparkle({206, 196}, 14);
}

void Guitar(Canvas& cv) {
    float turn = Radians(30);
    V c{128, 128};
    // Lets the guitar be laid out upright, with the neck along negative y, and turns each point
    // about the centre. It places points only: a box or ellipse must also be given `turn`, or it
    // would stand straight at a turned position. The other tilted icons use the same pair.
    auto at = [&](V q) { return c + Rotate(q, turn); };
    Shape body = SmoothUnion(Circle(at({0, 46}), 64), Circle(at({0, -24}), 48), 20);
    Shape neck = Capsule(at({0, -30}), at({0, -112}), 24);
    Shape head = RoundBox(at({0, -122}), 36, 30, 8, turn);
    Ink(cv, Union({body, neck, head}), kL);
    cv.Fill(neck, kWoodDark);
    cv.Fill(head, Hex(0x5A3420));
    for (int i = 0; i < 3; ++i) cv.Fill(Circle(at({-22, -130 + i * 10.f}), 4), kSteel);
    cv.Fill(body, Hex(0xC97A3A));
    // The shift is turned as well, so the shade sticks to the same side of the guitar whatever the
    // angle.
    cv.Fill(Subtract(body, Moved(body, Rotate({-10, -6}, turn))), Hex(0x9C5A24));
    O(cv, Circle(at({0, 16}), 18), Hex(0x3B2A2A), 4);
    cv.Fill(RoundBox(at({0, 74}), 50, 10, 4, turn), Hex(0x5A3420));
    // Three strings 6 units apart run from the bridge at local y 74 over the sound hole to the
    // head. They come last so that nothing covers them.
    for (int i = -1; i <= 1; ++i) cv.Fill(Capsule(at({i * 6.f, 74}), at({i * 6.f, -118}), 2), Hex(0xF4F1EA));
}

void Hammer(Canvas& cv) {
    float turn = Radians(35);
    V c{128, 128};
    auto at = [&](V q) { return c + Rotate(q, turn); };
    Shape handle = Capsule(at({0, -50}), at({0, 110}), 30);
    Shape head = Union(RoundBox(at({6, -74}), 116, 52, 10, turn),
                       Polygon({at({-52, -98}), at({-80, -96}), at({-80, -52}), at({-52, -50})}));
    Ink(cv, Union(handle, head), kL);
    cv.Fill(handle, kWood);
    cv.Fill(Capsule(at({-6, -30}), at({-6, 100}), 7), kWoodLight);
    cv.Fill(Capsule(at({0, 50}), at({0, 110}), 30), kRed);
    // The head is filled after the handle and the red grip, and covers the upper end of the
    // handle, which stops inside it at local y -50.
    cv.Fill(head, Hex(0x8C96AB));
    cv.Fill(RoundBox(at({6, -88}), 106, 14, 6, turn), Hex(0xC6CEDB));
}

void Honey(Canvas& cv) {
    Shape dipper = Union(Capsule({150, 120}, {216, 30}, 12), Circle({222, 24}, 1));
    Shape jar = RoundBox({112, 160}, 148, 136, 40);
    Shape lid = RoundBox({112, 92}, 120, 28, 10);
    Ink(cv, Union({dipper, jar, lid}), kL);
    cv.Fill(dipper, kWood);
    cv.Fill(jar, Hex(0xF2A516));
    cv.Fill(Intersect(jar, Rect(0, 100, 256, 120)), Hex(0xFFD166));
    O(cv, lid, kWoodDark, 4);
    cv.Fill(Path({{60, 104}, {64, 126}, {70, 106}}, 10), Hex(0xF2A516));
    O(cv, RoundBox({112, 170}, 92, 56, 14), kCream, 4);
    Shape drop = SmoothUnion(Circle({112, 176}, 12), Polygon({{112, 150}, {122, 172}, {102, 172}}), 4);
    cv.Fill(drop, kGoldDark);
    Shine(cv, {58, 170}, 7, 28, 0, 0.45f);
    // the dipper's ribbed end sticks out of the jar
    Shape knob = Union(
        {Ellipse({206, 48}, 22, 14, -0.95f), Ellipse({196, 62}, 20, 12, -0.95f), Ellipse({216, 34}, 18, 10, -0.95f)});
    // The ribbed end is not part of the silhouette inked above, so it brings its own line. Drawn
    // last, it also covers the upper end of the stick.
    O(cv, knob, kWoodLight, 5);
}

void IceCream(Canvas& cv) {
    Shape cone = Polygon({{82, 128}, {174, 128}, {128, 244}});
    Shape scoop = Union({Circle({128, 96}, 60), Circle({92, 130}, 18), Circle({128, 136}, 20), Circle({164, 130}, 18)});
    Ink(cv, Union(cone, scoop), kL);
    cv.Fill(cone, Hex(0xE7B36A));
    // Two sets of seven slanted lines, 24 units apart, cross to form the wafer. They are longer
    // than the cone and are cut to it one by one. The scoop drawn afterwards covers the upper edge
    // of the cone.
    for (int i = -3; i <= 3; ++i) {
        cv.Fill(Intersect(cone, Capsule({128 + i * 24.f - 60, 120}, {128 + i * 24.f + 60, 250}, 4)), Hex(0xB9803E));
        cv.Fill(Intersect(cone, Capsule({128 + i * 24.f + 60, 120}, {128 + i * 24.f - 60, 250}, 4)), Hex(0xB9803E));
    }
    cv.Fill(scoop, kPink);
    cv.Fill(Subtract(scoop, Moved(scoop, {-8, -8})), Hex(0xE86F98));
    Shine(cv, {104, 72}, 16, 9, -0.6f, 0.55f);
    cv.Fill(Circle({140, 56}, 4), kRed);
    cv.Fill(Circle({160, 84}, 4), kSky);
    cv.Fill(Circle({112, 100}, 4), kSun);
}

void IceCube(Canvas& cv) {
    V c{128, 134};
    // The three visible faces meet in the point 4 units above the centre and share the edges that
    // lead to it. A change to one of these corners has to be made in each face that uses it.
    Shape top = Polygon({c + V{0, -96}, c + V{92, -50}, c + V{0, -4}, c + V{-92, -50}});
    Shape left = Polygon({c + V{-92, -50}, c + V{0, -4}, c + V{0, 96}, c + V{-92, 50}});
    Shape right = Polygon({c + V{92, -50}, c + V{0, -4}, c + V{0, 96}, c + V{92, 50}});
    Shape cube = Grow(Union({top, left, right}), -0);
    Ink(cv, Grow(cube, 6), kL);
    // Each face is grown by 5 units, so neighbours overlap and no ink shows through between them.
    // The order then decides the seams: the top goes over the right face, and that over the left.
    // The ink shape is grown by 6 and so stays just outside the faces.
    cv.Fill(Grow(left, 5), Hex(0xA9DDF7));
    cv.Fill(Grow(right, 5), Hex(0x7CC6EE));
    cv.Fill(Grow(top, 5), Hex(0xDDF3FF));
    cv.Fill(Capsule(c + V{-70, -34}, c + V{-70, 30}, 8), Hex(0xFFFFFF, 0.7f));
    cv.Fill(Capsule(c + V{-40, -60}, c + V{10, -84}, 8), Hex(0xFFFFFF, 0.8f));
    cv.Fill(Star(c + V{60, 10}, 14, 4, 4), Hex(0xFFFFFF, 0.9f));
}

void Key(Canvas& cv) {
    float turn = Radians(-30);
    V c{128, 134};
    auto at = [&](V q) { return c + Rotate(q, turn); };
    Shape bow = Subtract(Union(Circle(at({-66, 0}), 44), Circle(at({-66, 0}), 1)), Circle(at({-66, 0}), 18));
    Shape shaft = Capsule(at({-30, 0}), at({108, 0}), 24);
    Shape bit = Union(RoundBox(at({82, 26}), 22, 44, 4, turn), RoundBox(at({104, 22}), 18, 36, 4, turn));
    Ink(cv, Union({bow, shaft, bit}), kL);
    // All parts are filled as one shape in one colour, so no seam shows between bow, shaft and
    // bit. The darker collars go on afterwards.
    cv.Fill(Union({bow, shaft, bit}), kGold);
    cv.Fill(Capsule(at({-20, -4}), at({100, -4}), 6), kSunLight);
    cv.Fill(Arc(at({-66, 0}), 32, 3.6f, 5.2f, 7), kSunLight);
    cv.Fill(Union(RoundBox(at({-20, 0}), 10, 36, 4, turn), RoundBox(at({-6, 0}), 10, 32, 4, turn)), kGoldDark);
}

void Ladder(Canvas& cv) {
    Shape rails = Union(Capsule({80, 20}, {80, 238}, 22), Capsule({176, 20}, {176, 238}, 22));
    // Starts from the rails and adds the rungs, so the whole ladder is inked and filled as one
    // piece. The rungs are 100 wide and end near the middle of the rails at x 80 and 176, which
    // hides their rounded ends.
    Shape rungs = rails;
    for (int i = 0; i < 5; ++i) rungs = Union(rungs, RoundBox({128, 50 + i * 40.f}, 100, 16, 6));
    Ink(cv, rungs, kL);
    cv.Fill(rungs, kWoodLight);
    for (int i = 0; i < 5; ++i) cv.Fill(Rect(90, 56 + i * 40.f, 166, 58 + i * 40.f), kWood);
    cv.Fill(Union(Capsule({74, 26}, {74, 232}, 5), Capsule({170, 26}, {170, 232}, 5)), Hex(0xF2C489));
}

void Lantern(Canvas& cv) {
    // This first glow lies behind the lantern as a halo. The second, smaller one comes after the
    // glass and before the flame, so it brightens the glass from inside without covering the
    // flame.
    cv.Glow({128, 150}, 112, Hex(0xFFE39A, 0.8f));
    Shape ring = Subtract(Circle({128, 28}, 18), Circle({128, 28}, 8));
    Shape cap = Polygon({{80, 82}, {176, 82}, {150, 48}, {106, 48}});
    Shape glass = RoundBox({128, 146}, 92, 116, 18);
    Shape base = RoundBox({128, 212}, 120, 26, 10);
    Ink(cv, Union({ring, cap, glass, base}), kL);
    cv.Fill(ring, Hex(0x3B3355));
    cv.Fill(glass, Hex(0xFFE9A0));
    cv.Glow({128, 150}, 50, Hex(0xFFFFFF, 0.9f));
    Shape flame = SmoothUnion(Circle({128, 162}, 16), Polygon({{128, 118}, {142, 158}, {114, 158}}), 8);
    cv.Fill(flame, kOrange);
    cv.Fill(Grow(flame, -7), kSun);
    // The step of 2 skips 0, so there are two bars, centred on x 102 and 154, and the flame
    // between them stays free. Cap and base follow and cover the ends of the bars.
    for (int i = -1; i <= 1; i += 2) cv.Fill(Rect(128 + i * 26.f - 4, 88, 128 + i * 26.f + 4, 204), Hex(0x3B3355));
    cv.Outlined(cap, Hex(0x4A3F6B), kInk, 0);
    cv.Fill(RoundBox({128, 84}, 112, 16, 7), Hex(0x3B3355));
    cv.Fill(base, Hex(0x4A3F6B));
    cv.Fill(Capsule({96, 54}, {146, 54}, 4), Hex(0xFFFFFF, 0.25f));
}

void Leaf(Canvas& cv) {
    float turn = Radians(-45);
    V c{124, 120};
    // The blade is the lens shared by two circles of radius 124 whose centres lie 74 to either
    // side. Half its width is 124 - 74 = 50 and half its length is the root of 124² - 74², about
    // 99.5. The stem starts at 90, just inside the pointed end.
    Shape leaf = Intersect(Circle(c + Rotate({74, 0}, turn), 124), Circle(c + Rotate({-74, 0}, turn), 124));
    Shape stem = Capsule(c + Rotate({0, 90}, turn), c + Rotate({0, 130}, turn), 10);
    Ink(cv, Union(leaf, stem), kL);
    cv.Fill(stem, kLeafDark);
    cv.Fill(leaf, kLeaf);
    // This circle reaches 2 units past the middle line at the centre of the leaf, so it darkens
    // roughly one half, its edge bending away from the midrib towards both ends. The midrib drawn
    // next covers most of the border.
    cv.Fill(Intersect(leaf, Circle(c + Rotate({124, 0}, turn), 126)), kLeafDark);
    cv.Fill(Capsule(c + Rotate({0, -86}, turn), c + Rotate({0, 96}, turn), 6), Hex(0x3A8D44));
    for (int i = -2; i <= 2; ++i) {
        // Five pairs of veins spaced 28 units apart. The sideways reach is 36 for the middle pair
        // and drops by 6 per step to 24 for the outer ones, which follows the narrowing leaf.
        V a = c + Rotate({0, i * 28.f + 8}, turn);
        cv.Fill(Capsule(a, a + Rotate({-36 + std::abs(i) * 6.f, -26}, turn), 4), Hex(0x3A8D44));
        cv.Fill(Capsule(a, a + Rotate({36 - std::abs(i) * 6.f, -26}, turn), 4), Hex(0x3A8D44));
    }
}

void Lemon(Canvas& cv) {
    float turn = Radians(-20);
    // The two nubs sit at the ends of the long half axis of 92. Their offsets are rotated by the
    // same angle as the body, so they stay on its tips when the lemon is tilted.
    Shape lemon = Union({Ellipse({128, 132}, 92, 66, turn), Ellipse(V{128, 132} + Rotate({92, 0}, turn), 16, 12, turn),
                         Ellipse(V{128, 132} + Rotate({-92, 0}, turn), 16, 12, turn)});
    Shape leaf = Ellipse({186, 54}, 30, 13, -0.6f);
    Ink(cv, Union(lemon, leaf), kL);
    cv.Fill(leaf, kLeaf);
    cv.Fill(lemon, Hex(0xFFE14D));
    cv.Fill(Subtract(lemon, Moved(lemon, {-8, -10})), Hex(0xF2C21A));
    Shine(cv, {96, 104}, 26, 12, turn - 0.3f, 0.55f);
}

void LifeRing(Canvas& cv) {
    Shape ring = Subtract(Circle({128, 128}, 98), Circle({128, 128}, 44));
    O(cv, ring, kWhite);
    cv.Fill(Grow(ring, -1), [](V p) {
        // Eight sectors of 45 degrees, shifted by half a sector so that they are centred on the
        // axes. To the right the angle is 0 + 22.5, sector 0 and red; straight up it is -67.5,
        // which becomes 292.5, sector 6 and red as well. The diagonals come out white. Without the
        // added full turn, negative angles would fall into wrong sectors.
        float a = std::atan2(p.y - 128, p.x - 128) + kPi / 8;
        if (a < 0) a += 2 * kPi;
        return static_cast<int>(a / (kPi / 4)) % 2 ? kWhite : kRed;
    });
    cv.Fill(Arc({128, 128}, 70, 0, 2 * kPi, 4), Hex(0x2B2350, 0.25f));
    cv.Fill(Arc({128, 128}, 80, Radians(200), Radians(250), 10), Hex(0xFFFFFF, 0.5f));
    // Paints the inner line of the ring by hand: a band of width kL just inside the hole, filled
    // with ink and given no line of its own.
    Ink(cv, Subtract(Circle({128, 128}, 44), Circle({128, 128}, 44 - kL)), 0);
}

void Magnet(Canvas& cv) {
    // The arc has radius 62 and width 54, so it meets the legs, which are 54 wide and centred 62
    // units either side of x 128. Radius, width and leg positions have to change together, or a
    // step appears where they join at y 158.
    Shape u =
        Union({Arc({128, 158}, 62, kPi, 2 * kPi, 54), RoundBox({66, 178}, 54, 40, 0), RoundBox({190, 178}, 54, 40, 0)});
    Shape tips = Union(RoundBox({66, 214}, 54, 36, 6), RoundBox({190, 214}, 54, 36, 6));
    Ink(cv, Union(u, tips), kL);
    cv.Fill(u, kRed);
    cv.Fill(Arc({128, 158}, 76, kPi * 1.1f, kPi * 1.45f, 10), Hex(0xFFFFFF, 0.35f));
    cv.Outlined(tips, kSteel, kInk, 0);
    cv.Fill(Rect(39, 196, 93, 200), kInk);
    cv.Fill(Rect(163, 196, 217, 200), kInk);
    cv.Fill(Capsule({52, 206}, {52, 224}, 6), Hex(0xFFFFFF, 0.7f));
    cv.Fill(Capsule({176, 206}, {176, 224}, 6), Hex(0xFFFFFF, 0.7f));
}

void Magnifier(Canvas& cv) {
    Shape handle = Capsule({166, 166}, {226, 226}, 34);
    Shape rim = Circle({104, 104}, 78);
    Ink(cv, Union(handle, rim), kL);
    cv.Fill(handle, Hex(0x2F2A3F));
    cv.Fill(Capsule({170, 160}, {220, 210}, 8), Hex(0xFFFFFF, 0.2f));
    cv.Fill(rim, Hex(0x3B3355));
    cv.Fill(Circle({104, 104}, 60), Hex(0x5BB8F0));
    // A second fill over the same glass adds light that fades along the diagonal. Its strength is
    // (160 - x - y) / 120: about 0.27 at (64, 64) and zero wherever x + y is 160 or more, so the
    // lower right keeps the plain blue. The clamp stops negative opacity there.
    cv.Fill(Circle({104, 104}, 60),
            [](V p) { return Hex(0xBDE6FF, std::clamp((160 - p.x - p.y) / 120.f, 0.f, 0.8f)); });
    cv.Fill(Arc({104, 104}, 42, Radians(190), Radians(255), 12), Hex(0xFFFFFF, 0.85f));
    cv.Fill(Circle({132, 134}, 6), Hex(0xFFFFFF, 0.6f));
}

void Map(Canvas& cv) {
    // three folded panels, zigzag
    const float xs[] = {26, 94, 162, 230};
    const float top[] = {56, 40, 56, 40}, bottom[] = {210, 194, 210, 194};
    // Walks along the top from left to right and back along the bottom, so the corners go round
    // the map in order. The panels below are built from neighbouring entries i and i + 1, so three
    // panels need four entries in each array.
    Shape all = Polygon({{xs[0], top[0]},
                         {xs[1], top[1]},
                         {xs[2], top[2]},
                         {xs[3], top[3]},
                         {xs[3], bottom[3]},
                         {xs[2], bottom[2]},
                         {xs[1], bottom[1]},
                         {xs[0], bottom[0]}});
    Ink(cv, all, kL);
    for (int i = 0; i < 3; ++i) {
        Shape panel =
            Polygon({{xs[i], top[i]}, {xs[i + 1], top[i + 1]}, {xs[i + 1], bottom[i + 1]}, {xs[i], bottom[i]}});
        cv.Fill(panel, i % 2 ? Hex(0xF2DFB0) : Hex(0xFFF0C8));
    }
    cv.Fill(Polygon({{36, 170}, {70, 140}, {94, 150}, {94, 190}, {40, 200}}), Hex(0xA8D86A, 0.8f));
    cv.Fill(Ellipse({190, 92}, 26, 18), Hex(0x8CCEF6, 0.9f));
    std::vector<V> path;
    for (int i = 0; i <= 40; ++i) {
        float t = i / 40.f;
        path.push_back({50 + 140 * t, 170 - 90 * t + 40 * std::sin(t * 2 * kPi)});
    }
    // Takes every fourth of the 41 samples, which gives 11 separate dots instead of a solid line.
    for (std::size_t i = 0; i < path.size(); i += 4) cv.Fill(Circle(path[i], 5), kInk);
    V x{196, 150};
    cv.Fill(Union(Capsule(x + V{-18, -18}, x + V{18, 18}, 11), Capsule(x + V{18, -18}, x + V{-18, 18}, 11)), kRed);
}

void Mittens(Canvas& cv) {
    // Draws one mitten about its own centre, so both share a design and differ in place, tilt and
    // colour. The second is drawn over the first where they overlap.
    auto mitten = [&](V c, float turn, Rgba col) {
        auto at = [&](V q) { return c + Rotate(q, turn); };
        Shape hand =
            SmoothUnion(RoundBox(at({0, -10}), 76, 110, 38, turn), Ellipse(at({-44, 0}), 16, 30, turn - 0.5f), 10);
        Shape cuff = RoundBox(at({0, 62}), 84, 34, 12, turn);
        Ink(cv, Union(hand, cuff), kL);
        cv.Fill(hand, col);
        // The knitted stripes are wider than the hand and are cut to it, so they also run round
        // its edge. The cuff is filled afterwards.
        for (int i = 0; i < 3; ++i)
            cv.Fill(Intersect(hand, RoundBox(at({0, -30 + i * 22.f}), 90, 6, 3, turn)), Hex(0xFFFFFF, 0.35f));
        cv.Fill(cuff, kWhite);
        for (int i = -3; i <= 3; ++i) cv.Fill(Capsule(at({i * 10.f, 50}), at({i * 10.f, 74}), 3), Hex(0xC9D9EE));
    };
    mitten({82, 118}, -0.25f, Hex(0x4A8EE0));
    mitten({170, 138}, 0.2f, Hex(0x3A76C8));
}

void Moon(Canvas& cv) {
    // A slightly smaller disc, shifted to the upper right, is cut from the full one; what is left
    // is the crescent, and the star is placed in the opening.
    Shape moon = Subtract(Circle({118, 128}, 96), Circle({170, 96}, 84));
    O(cv, moon, Hex(0xFFE9A0));
    cv.Fill(Intersect(moon, Circle({130, 140}, 80)), Hex(0xFFF3C4));
    cv.Fill(Circle({66, 150}, 10), Hex(0xF2D27A));
    cv.Fill(Circle({92, 196}, 7), Hex(0xF2D27A));
    O(cv, Star({196, 170}, 20, 8, 5), kSunLight, 4);
}

void Net(Canvas& cv) {
    Shape handle = Capsule({40, 236}, {128, 128}, 18);
    V hoop{170, 84};
    Shape bag = SmoothUnion(Ellipse(hoop + V{6, 40}, 52, 62, 0.3f), Circle(hoop, 56), 10);
    Ink(cv, Union(handle, bag), kL);
    cv.Fill(handle, kWood);
    cv.Fill(Capsule({44, 226}, {120, 134}, 5), kWoodLight);
    cv.Fill(bag, Hex(0xFFFFFF, 0.75f));
    // Restricts the mesh to the part of the bag that hangs below the hoop; inside the hoop only
    // the pale cloth is seen.
    cv.Fill(Intersect(bag, Subtract(Grow(bag, 0), Circle(hoop, 56))), [](V p) {
        // Two sets of diagonal threads, one from x + y and one from x - y, each repeating every 18
        // and 3 wide. The added 1000 keeps the values positive: fmod keeps the sign of its
        // argument, and a negative result would always be below 3 and paint solid thread. Between
        // the threads the colour has no opacity, so the bag shows.
        float a = std::fmod(p.x + p.y + 1000, 18.f), b = std::fmod(p.x - p.y + 1000, 18.f);
        return (a < 3 || b < 3) ? Hex(0x9AA0B4) : Hex(0, 0);
    });
    // The hoop is drawn twice, 12 wide in ink and then 6 wide in grey, which leaves 3 units of ink
    // on either side. It comes last to cover the upper end of the mesh.
    cv.Fill(Arc(hoop, 56, 0, 2 * kPi, 12), kInk);
    cv.Fill(Arc(hoop, 56, 0, 2 * kPi, 6), Hex(0x5A6275));
}

void Oar(Canvas& cv) {
    float turn = Radians(-45);
    V c{128, 128};
    auto at = [&](V q) { return c + Rotate(q, turn); };  // the oar runs along local y
    Shape shaft = Capsule(at({0, -128}), at({0, 30}), 16);
    Shape grip = Capsule(at({0, -130}), at({0, -104}), 24);
    Shape blade = SmoothUnion(RoundBox(at({0, 84}), 50, 104, 24, turn), Capsule(at({0, 24}), at({0, 40}), 20), 16);
    Ink(cv, Union({shaft, grip, blade}), kL);
    cv.Fill(shaft, kWoodLight);
    cv.Fill(grip, kWoodDark);
    cv.Fill(blade, kWood);
    // The blade ends at local y 136 and this box begins at 110, so the red covers the outer 26
    // units. The white band next to it runs from 102 to 110 and touches it without a gap. Both
    // boxes are wider than the blade and are cut to it.
    cv.Fill(Intersect(blade, RoundBox(at({0, 128}), 60, 36, 0, turn)), kRed);
    cv.Fill(Intersect(blade, RoundBox(at({0, 106}), 60, 8, 0, turn)), kWhite);
    cv.Fill(Capsule(at({0, 46}), at({0, 96}), 5), kWoodDark);
    cv.Fill(Capsule(at({-4, -96}), at({-4, 24}), 4), Hex(0xFFFFFF, 0.4f));
}

void Paintbrush(Canvas& cv) {
    float turn = Radians(40);
    V c{128, 128};
    auto at = [&](V q) { return c + Rotate(q, turn); };
    Shape handle = Taper(at({0, -120}), at({0, 10}), 16, 28);
    Shape ferrule = RoundBox(at({0, 28}), 36, 40, 6, turn);
    Shape bristles = SmoothUnion(RoundBox(at({0, 62}), 38, 40, 10, turn), Circle(at({0, 92}), 12), 12);
    Ink(cv, Union({handle, ferrule, bristles}), kL);
    cv.Fill(handle, kSky);
    cv.Fill(Capsule(at({-4, -110}), at({-4, 0}), 4), Hex(0xFFFFFF, 0.4f));
    cv.Fill(ferrule, kSteel);
    cv.Fill(RoundBox(at({0, 20}), 36, 6, 2, turn), kSteelDark);
    cv.Fill(bristles, Hex(0x8A5A33));
    // The circle of paint is cut with the bristles, so only the tip is coloured and the edge of
    // the paint is curved.
    cv.Fill(Intersect(bristles, Circle(at({0, 92}), 26)), Hex(0xFFD23F));
    // a fresh dab of paint beside it
    Shape splat = Union({Circle({70, 200}, 26), Circle({100, 216}, 14), Circle({46, 220}, 10), Circle({58, 172}, 8)});
    O(cv, splat, Hex(0xFFD23F), 5);
    Shine(cv, {62, 192}, 9, 5, -0.5f, 0.6f);
}

void Pillow(Canvas& cv) {
    Shape pillow =
        Union({RoundBox({128, 132}, 200, 136, 56), Ellipse({36, 72}, 18, 12, 0.7f), Ellipse({220, 72}, 18, 12, -0.7f),
               Ellipse({36, 192}, 18, 12, -0.7f), Ellipse({220, 192}, 18, 12, 0.7f)});
    O(cv, pillow, kWhite);
    cv.Fill(Subtract(pillow, Moved(pillow, {-6, -10})), Hex(0xDCE3F0));
    cv.Fill(Path({{70, 150}, {100, 162}, {140, 160}}, 4), Hex(0xC9D3E2));
    cv.Fill(Path({{150, 110}, {176, 100}}, 4), Hex(0xC9D3E2));
    Shine(cv, {90, 100}, 30, 12, -0.1f, 0.7f);
}

void Plank(Canvas& cv) {
    float turn = Radians(-28);
    // The plank is 250 units long and fits the square because it is tilted: its corners reach
    // about 110 + 13 = 123 units sideways from the centre.
    Shape plank = RoundBox({128, 128}, 250, 56, 8, turn);
    O(cv, plank, kWoodLight);
    V c{128, 128};
    auto at = [&](V q) { return c + Rotate(q, turn); };
    cv.Fill(Intersect(plank, RoundBox(at({0, 20}), 260, 14, 0, turn)), kWood);
    cv.Fill(Path({at({-100, -10}), at({-40, -8}), at({-10, 2}), at({60, 0})}, 3), kWood);
    cv.Fill(Path({at({0, 10}), at({90, 12})}, 3), kWood);
    cv.Fill(Ellipse(at({30, -6}), 14, 6, turn), kWood);
    cv.Fill(Circle(at({-104, 0}), 5), kSteelDark);
    cv.Fill(Circle(at({104, 0}), 5), kSteelDark);
}

void Raincoat(Canvas& cv) {
    Rgba y = Hex(0xFFD23F), yd = Hex(0xE5B21A);
    Shape sleeves = Union(Taper({82, 96}, {34, 196}, 44, 34), Taper({174, 96}, {222, 196}, 44, 34));
    Shape body = Polygon({{86, 80}, {170, 80}, {200, 226}, {56, 226}});
    Shape hood = Ellipse({128, 70}, 52, 48);
    Ink(cv, Union({sleeves, body, hood}), kL);
    cv.Fill(sleeves, yd);
    cv.Fill(body, y);
    cv.Fill(hood, y);
    // The dark opening of the hood has an outline of its own because it lies inside the
    // silhouette. It has to follow the hood, which would cover it.
    O(cv, Ellipse({128, 78}, 32, 30), Hex(0x3B3355), 4);
    cv.Fill(Capsule({128, 110}, {128, 226}, 4), yd);
    for (int i = 0; i < 3; ++i) O(cv, Circle({142, 134 + i * 30.f}, 7), kSky, 3);
    cv.Fill(RoundBox({96, 188}, 34, 22, 6), yd);
    Shine(cv, {80, 150}, 6, 30, 0.2f, 0.4f);
}

void Rope(Canvas& cv) {
    Shape coil = Ellipse({128, 150}, 100, 62);
    Ink(cv, Union(coil, Path({{208, 170}, {232, 212}, {210, 236}}, 16)), kL);
    cv.Fill(Path({{208, 170}, {232, 212}, {210, 236}}, 16), kBark);
    cv.Fill(coil, Hex(0xC08A50));
    for (int i = 0; i < 4; ++i) {
        // Four nested ellipses form the coil: the half widths are 92, 70, 48 and 26, the half
        // heights 56, 43, 30 and 17.
        float rx = 92 - i * 22.f, ry = 56 - i * 13.f;
        cv.Fill(Arc({0, 0}, 1, 0, 0, 0), kInk);
        // The point is scaled so that the ellipse becomes a unit circle; the distance from that
        // circle times the smaller radius gives an approximate distance in design units. The
        // strand is therefore 7 units to either side at the top and bottom and somewhat thicker at
        // the left and right.
        Shape ring{[=](V p) {
                       V q{(p.x - 128) / rx, (p.y - 150) / ry};
                       return std::fabs(Len(q) - 1) * std::min(rx, ry) - 7;
                   },
                   Box{128 - rx - 10, 150 - ry - 10, 128 + rx + 10, 150 + ry + 10}};
        cv.Fill(ring, Hex(0xC08A50));
        cv.Fill(ring, [=](V p) {
            // The angle is taken in the scaled space, so the marks follow the ellipse. Multiplied
            // by 8 and cut into steps of 1.2, of which the first 0.35 is dark, it gives about 42
            // marks per ring. The 100 keeps the argument of fmod positive, since the angle alone
            // goes down to -kPi.
            float a = std::atan2((p.y - 150) / ry, (p.x - 128) / rx);
            return Hex(0x7A4E2A, std::fmod(a * (8 + i * 0) + 100, 1.2f) < 0.35f ? 0.55f : 0.f);
        });
        // Darkens a rim 3 units wide outside the strand, which separates it from its neighbours.
        cv.Fill(Subtract(Grow(ring, 3), ring), Hex(0x7A4E2A, 0.7f));
    }
    cv.Fill(Ellipse({128, 150}, 24, 12), Hex(0x5A3420));
    Shine(cv, {80, 120}, 20, 6, -0.3f, 0.3f);
}

void RubberDuck(Canvas& cv) {
    Shape body = SmoothUnion(Ellipse({124, 170}, 92, 56), Polygon({{200, 140}, {230, 108}, {216, 170}}), 16);
    Shape head = Circle({94, 92}, 48);
    Shape beak = Ellipse({40, 104}, 26, 14, 0.2f);
    Ink(cv, Union({body, head, beak}), kL);
    // The beak is filled before the head, and the head, starting at x 46, covers its inner end.
    cv.Fill(beak, kOrange);
    cv.Fill(Capsule({20, 106}, {58, 110}, 3), Hex(0xC46A0C));
    cv.Fill(body, Hex(0xFFD23F));
    cv.Fill(Intersect(body, Ellipse({124, 214}, 96, 30)), Hex(0xF0B429));
    cv.Fill(head, Hex(0xFFD23F));
    O(cv, Ellipse({146, 164}, 40, 22, -0.3f), Hex(0xF0B429), 4);
    cv.Fill(Circle({86, 80}, 9), kInk);
    cv.Fill(Circle({83, 77}, 3), kWhite);
    cv.Fill(Circle({108, 110}, 9), Hex(0xFF8FB1, 0.6f));
    Shine(cv, {104, 64}, 12, 7, -0.5f, 0.5f);
}

void Sack(Canvas& cv) {
    // empty, so it stands a little slumped, its open top folded over
    Shape body =
        SmoothUnion(Polygon({{70, 90}, {186, 90}, {214, 214}, {42, 214}}), RoundBox({128, 196}, 190, 44, 20), 24);
    Shape cuff = Polygon({{60, 70}, {100, 84}, {128, 68}, {160, 84}, {196, 70}, {190, 110}, {66, 110}});
    Ink(cv, Union(body, cuff), kL);
    cv.Fill(body, Hex(0xC08A50));
    cv.Fill(Subtract(body, Moved(body, {-14, -4})), Hex(0x9C6B3C));
    cv.Fill(Ellipse({128, 84}, 56, 12), Hex(0x5A3420));
    // This front fold comes after the dark ellipse of the opening and hides its lower part, so one
    // seems to look into the sack over its front edge.
    O(cv, Polygon({{66, 96}, {100, 106}, {128, 96}, {160, 106}, {190, 96}, {190, 122}, {66, 122}}), Hex(0xD9A56A), 4);
    cv.Fill(Path({{96, 140}, {110, 170}, {104, 200}}, 4), Hex(0x8A5A33));
    cv.Fill(Path({{168, 140}, {160, 184}}, 4), Hex(0x8A5A33));
    O(cv, RoundBox({150, 168}, 40, 36, 6, 0.15f), Hex(0xE0B77A), 4);
    // Four stitches 10 units apart, each 1.5 lower than the last. That is the slope of the patch,
    // which is turned by 0.15, so the row stays parallel to its upper edge.
    for (int i = 0; i < 4; ++i)
        cv.Fill(Capsule(V{134.f + i * 10, 150.f + i * 1.5f}, V{132.f + i * 10, 156.f + i * 1.5f}, 2.5f), kInk);
}

void Sandals(Canvas& cv) {
    auto sandal = [&](V c, float turn, Rgba sole, Rgba strap) {
        // Works like the other `at` helpers but about the centre passed in, so both sandals come
        // from one design with opposite tilts.
        auto at = [&](V q) { return c + Rotate(q, turn); };
        Shape s = SmoothUnion(Ellipse(at({0, -36}), 36, 48, turn), Ellipse(at({0, 46}), 30, 40, turn), 20);
        O(cv, s, sole);
        cv.Fill(Grow(s, -8), Shade(sole, 0.35f));
        Shape straps = Union(Path({at({0, -60}), at({-26, -6})}, 12), Path({at({0, -60}), at({26, -6})}, 12));
        // The straps lie within the sole, where its outline does not help them, so they get a
        // thinner ink line of their own.
        Ink(cv, straps, 4);
        cv.Fill(straps, strap);
        O(cv, Circle(at({0, -60}), 7), Shade(strap, -0.2f), 3);
    };
    sandal({86, 128}, -0.2f, Hex(0x5BB8F0), Hex(0xFF6F61));
    sandal({172, 132}, 0.2f, Hex(0x5BB8F0), Hex(0xFF6F61));
}

void Sandwich(Canvas& cv) {
    // a triangle half seen from the cut side: bread, lettuce, cheese, bread
    Shape topBread = Polygon({{30, 150}, {226, 150}, {128, 40}});
    // The triangle is shrunk by 6 here and grown by 6 again wherever it is used, which rounds its
    // corners while its sides stay about where they were.
    topBread = SmoothUnion(Grow(topBread, -6), Circle({128, 150}, 1), 2);
    // A wavy band: the middle line swings by 8 round y 160 and the band reaches 10 to either side,
    // so it stays between 142 and 178, inside its box. The largest of the three values decides,
    // which cuts the band off at x 24 and 232.
    Shape lettuce{[](V p) {
                      float y = 160 + 8 * std::sin(p.x / 10);
                      return std::max({std::fabs(p.y - y) - 10, 24 - p.x, p.x - 232});
                  },
                  Box{18, 140, 238, 180}};
    Shape cheese = Polygon({{30, 168}, {226, 168}, {212, 196}, {46, 184}});
    Shape bottom = RoundBox({128, 206}, 204, 34, 14);
    Ink(cv, Union({Grow(topBread, 6), lettuce, cheese, bottom}), kL);
    cv.Fill(bottom, Hex(0xD39A5A));
    cv.Fill(RoundBox({128, 202}, 188, 18, 8), Hex(0xFFE8B8));
    cv.Fill(cheese, kSun);
    cv.Fill(Circle({80, 178}, 5), kSunShade);
    cv.Fill(Circle({170, 182}, 6), kSunShade);
    cv.Fill(lettuce, kLeaf);
    // The crust uses the bread grown by 6 and the crumb the same shape shrunk by 6, so a crust
    // about 12 units wide remains all round.
    cv.Fill(Grow(topBread, 6), Hex(0xD39A5A));
    cv.Fill(Grow(topBread, -6), Hex(0xFFE8B8));
    Shine(cv, {110, 100}, 20, 8, -0.8f, 0.5f);
}

void Scarf(Canvas& cv) {
    // The arc goes clockwise from 150 degrees over the top to 390, which is 30 degrees one turn
    // on. Written as 30 the end would lie before the start.
    Shape loop = Arc({128, 86}, 56, Radians(150), Radians(390), 40);
    Shape endA = RoundBox({104, 168}, 46, 130, 10, 0.12f);
    Shape endB = RoundBox({156, 160}, 46, 120, 10, -0.22f);
    Shape scarf = Union({loop, endA, endB});
    Ink(cv, scarf, kL);
    // Each part of the scarf gets stripes in its own direction, so that they run across the cloth
    // as it bends. The front end is outlined first and then striped, and is drawn over the other
    // end.
    auto stripes = Stripes(kRed, kLeaf, 22, {0.2f, 1});
    cv.Fill(loop, Stripes(kRed, kLeaf, 22, {1, 0.3f}));
    cv.Fill(endB, Stripes(kRed, kLeaf, 22, {-0.3f, 1}));
    O(cv, endA, kRed, 4);
    cv.Fill(endA, stripes);
    for (int i = -2; i <= 2; ++i) {
        cv.Fill(Capsule({104 + i * 9.f - 4, 236}, {104 + i * 9.f - 4, 248}, 5), kRed);
        cv.Fill(Capsule({156 + i * 9.f + 14, 224}, {156 + i * 9.f + 16, 236}, 5), kLeaf);
    }
}

void Shovel(Canvas& cv) {
    float turn = Radians(28);
    V c{128, 128};
    auto at = [&](V q) { return c + Rotate(q, turn); };
    // The hole is a smaller box at the same centre and angle as the grip, so the handle keeps an
    // even frame when the shovel is tilted.
    Shape grip = Subtract(RoundBox(at({0, -104}), 64, 40, 14, turn), RoundBox(at({0, -104}), 36, 14, 6, turn));
    Shape shaft = Capsule(at({0, -86}), at({0, 20}), 18);
    Shape blade = SmoothUnion(Polygon({at({-36, 20}), at({36, 20}), at({36, 80}), at({0, 116}), at({-36, 80})}),
                              RoundBox(at({0, 20}), 26, 30, 6, turn), 4);
    Ink(cv, Union({grip, shaft, blade}), kL);
    cv.Fill(grip, kRed);
    cv.Fill(shaft, kRed);
    cv.Fill(Capsule(at({-4, -80}), at({-4, 10}), 4), Hex(0xFFFFFF, 0.35f));
    cv.Fill(blade, Hex(0x8C96AB));
    cv.Fill(Polygon({at({-28, 28}), at({-8, 28}), at({-8, 96}), at({-28, 80})}), Hex(0xC6CEDB));
    cv.Fill(RoundBox(at({0, 20}), 26, 10, 3, turn), kSteelDark);
}

void Skateboard(Canvas& cv) {
    float turn = Radians(-14);
    V c{128, 118};
    auto at = [&](V q) { return c + Rotate(q, turn); };
    auto wheel = [&](V q, Rgba col) {
        O(cv, Circle(at(q), 17), col, 5);
        cv.Fill(Circle(at(q), 6), kSteel);
    };
    // The far pair of wheels, drawn before the deck so that it partly hides them. The near pair
    // follows the deck and sits 20 units to the left and 6 lower, which gives the board its depth.
    wheel({-62, 40}, Hex(0xE0A84A));
    wheel({78, 40}, Hex(0xE0A84A));
    Shape deck = Union({RoundBox(at({0, 0}), 200, 26, 13, turn), Capsule(at({-96, 0}), at({-116, -14}), 26),
                        Capsule(at({96, 0}), at({116, -14}), 26)});
    cv.Fill(Union(RoundBox(at({-70, 18}), 40, 14, 4, turn), RoundBox(at({70, 18}), 40, 14, 4, turn)), kInk);
    O(cv, deck, kMint);
    cv.Fill(Intersect(deck, RoundBox(at({0, 8}), 260, 10, 0, turn)), kMintShade);
    cv.Fill(Capsule(at({-70, -4}), at({60, -4}), 4), Hex(0xFFFFFF, 0.4f));
    wheel({-82, 46}, kSun);
    wheel({58, 46}, kSun);
}

void Skis(Canvas& cv) {
    // Both skis use one design turned by opposite angles about the same centre, so they cross; the
    // one drawn second lies on top.
    auto ski = [&](float turn, Rgba col) {
        V c{128, 132};
        auto at = [&](V q) { return c + Rotate(q, turn); };
        Shape s = Union(RoundBox(at({0, 10}), 28, 200, 14, turn),
                        Path({at({0, -80}), at({0, -96}), at({-8, -112}), at({-18, -116})}, 28));
        O(cv, s, col);
        cv.Fill(Capsule(at({-5, -80}), at({-5, 100}), 5), Hex(0xFFFFFF, 0.35f));
        O(cv, RoundBox(at({0, 20}), 36, 30, 6, turn), Hex(0x3B3355), 3);
    };
    ski(Radians(-28), kRed);
    ski(Radians(28), Hex(0xFF5446));
}

void Soap(Canvas& cv) {
    Shape bar = RoundBox({118, 168}, 180, 100, 40, -0.08f);
    O(cv, bar, Hex(0xFF8FB1));
    cv.Fill(RoundBox({114, 156}, 150, 64, 30, -0.08f), Hex(0xFFB3CB));
    Shine(cv, {80, 146}, 22, 7, -0.08f, 0.6f);
    auto bubble = [&](V c, float r) {
        O(cv, Circle(c, r), Hex(0xCDEBFF, 0.85f), 5);
        cv.Fill(Arc(c, r * 0.62f, Radians(190), Radians(260), r * 0.22f), Hex(0xFFFFFF, 0.9f));
    };
    bubble({176, 72}, 32);
    bubble({104, 58}, 20);
}

void Sock(Canvas& cv) {
    Shape sock = SmoothUnion(Capsule({108, 40}, {108, 150}, 74), Capsule({108, 170}, {196, 186}, 70), 24);
    // Cuts the round top of the leg flat at y 30, where the cuff begins. Without it the leg would
    // stick out above the cuff.
    sock = Intersect(sock, Rect(0, 30, 256, 256));
    Shape cuff = Rect(66, 30, 150, 64);
    Ink(cv, Union(sock, cuff), kL);
    cv.Fill(sock, Stripes(kWhite, kRed, 22, {0, 1}));
    // Toe and heel are circles cut with the sock, so they follow its outline and cover the stripes
    // beneath.
    cv.Fill(Intersect(sock, Circle({200, 184}, 38)), kRed);
    cv.Fill(Intersect(sock, Circle({90, 182}, 34)), kRed);
    cv.Outlined(cuff, kWhite, kInk, 0);
    for (int i = 0; i < 5; ++i) cv.Fill(Rect(74 + i * 16.f, 34, 78 + i * 16.f, 60), Hex(0xE0E6F0));
}

void Sponge(Canvas& cv) {
    Shape side = Polygon({{40, 110}, {196, 110}, {222, 86}, {222, 180}, {196, 210}, {40, 210}});
    Shape top = Polygon({{40, 110}, {196, 110}, {222, 86}, {66, 86}});
    Shape front = Rect(40, 110, 196, 210);
    Ink(cv, Union({side, top, front}), kL);
    cv.Fill(side, Hex(0xE5B21A));
    cv.Fill(top, Hex(0xFFE680));
    cv.Fill(front, Hex(0xFFD23F));
    Rng rng(9);
    for (int i = 0; i < 14; ++i) {
        // The pores need no clipping: with a radius of at most 11 they stay between x 43 and 195,
        // and between about y 115 and 207, inside the front face. Enlarging either range could
        // push them over the edge. The fixed seed and the order of these calls keep the pattern
        // the same.
        V p{rng.Uniform(54, 184), rng.Uniform(124, 198)};
        float r = rng.Uniform(5, 11);
        cv.Fill(Ellipse(p, r, r * 0.8f), Hex(0xC99A14));
    }
    for (int i = 0; i < 5; ++i) cv.Fill(Ellipse({rng.Uniform(80, 200), rng.Uniform(92, 104)}, 8, 3), Hex(0xE5B21A));
}

void Spoon(Canvas& cv) {
    float turn = Radians(-35);
    V c{128, 128};
    auto at = [&](V q) { return c + Rotate(q, turn); };
    Shape bowl = Ellipse(at({0, -62}), 40, 56, turn);
    Shape handle = Taper(at({0, -10}), at({0, 118}), 16, 26);
    Ink(cv, Union(bowl, handle), kL);
    cv.Fill(handle, kWoodLight);
    cv.Fill(bowl, kWoodLight);
    cv.Fill(Ellipse(at({4, -58}), 28, 42, turn), Hex(0xC98F4E));
    Shine(cv, at({-10, -74}), 7, 16, turn, 0.5f);
    cv.Fill(Circle(at({0, 104}), 5), kWood);
}

void Spring(Canvas& cv) {
    const int turns = 7;
    const float top = 40, step = 26, rx = 70, ry = 16;
    for (int i = 0; i < turns; ++i) {  // the back half of each turn, darker
        V c{128, top + i * step};
        // A wider stroke in ink below a steel stroke of 14 leaves kL on either side. All back
        // halves are painted before any front half, so each front passes over the backs it meets.
        cv.Fill(Path(ArcPoints(c, rx, ry, kPi, 2 * kPi, 20), 14 + 2 * kL), kInk);
        cv.Fill(Path(ArcPoints(c, rx, ry, kPi, 2 * kPi, 20), 14), kSteelDark);
    }
    for (int i = 0; i < turns; ++i) {  // then the front half, light and shiny
        V c{128, top + i * step};
        std::vector<V> front = ArcPoints(c, rx, ry, 0, kPi, 20);
        // Tilts the front half so that the coil winds downwards: nothing is added at the right
        // end, x 198, and half a step, 13 units, at the left end, x 58.
        for (V& p : front) p.y += step * 0.5f * (1 - (p.x - (128 - rx)) / (2 * rx));
        cv.Fill(Path(front, 14 + 2 * kL), kInk);
        cv.Fill(Path(front, 14), kSteel);
        // The glint uses points 6 to 13 of the arc, the part round its middle. The arc therefore
        // must have at least 14 points, or the iterators would run past the end.
        cv.Fill(Path(std::vector<V>(front.begin() + 6, front.begin() + 14), 4), Hex(0xFFFFFF, 0.7f));
    }
}

void Stick(Canvas& cv) {
    Shape stick = Union({Taper({34, 222}, {222, 34}, 26, 18), Taper({120, 136}, {110, 96}, 12, 6)});
    Shape leaf = Ellipse({100, 86}, 18, 9, -0.9f);
    Ink(cv, Union(stick, leaf), kL);
    cv.Fill(stick, kBark);
    cv.Fill(Capsule({40, 210}, {214, 38}, 5), Hex(0xB07A4A));
    cv.Fill(leaf, kLeaf);
    cv.Fill(Ellipse({166, 90}, 9, 5, -0.8f), kWoodDark);
    cv.Fill(Ellipse({76, 180}, 8, 4, -0.8f), kWoodDark);
    O(cv, Circle({222, 34}, 9), Hex(0xD9B48A), 0);
}

void Straw(Canvas& cv) {
    std::vector<V> line{{100, 236}, {100, 100}, {108, 82}, {124, 70}, {200, 28}};
    Shape straw = Path(line, 30);
    Ink(cv, straw, kL);
    cv.Fill(straw, Stripes(kWhite, kCoral, 16, {0.6f, 0.8f}));
    for (int i = 0; i < 4; ++i) cv.Fill(Capsule({86, 100 - i * 7.f}, {114, 100 - i * 7.f}, 3), Hex(0x2B2350, 0.35f));
    cv.Fill(Capsule({92, 230}, {92, 120}, 5), Hex(0xFFFFFF, 0.5f));
    cv.Fill(Ellipse({200, 28}, 10, 14, 1.0f), Hex(0xE6D3AC));
}

void Sun(Canvas& cv) {
    V c{128, 128};
    Shape rays = Circle(c, 1);
    for (int i = 0; i < 12; ++i) {
        float a = i * kPi / 6;
        // `n` is at right angles to `d`, so each ray is a triangle with a base 32 wide. The
        // corners of the base lie 69.9 units from the centre, just inside the disc of radius 70
        // that is drawn later and hides them.
        V d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        rays = Union(rays, Polygon({c + d * 68 + n * 16, c + d * 118, c + d * 68 - n * 16}));
    }
    Ink(cv, rays, kL);
    cv.Fill(rays, kOrange);
    O(cv, Circle(c, 70), kSun);
    cv.Fill(Intersect(Circle(c, 70), Circle(c + V{-8, -8}, 64)), Hex(0xFFDB6E));
    Shine(cv, c + V{-28, -28}, 16, 9, -0.75f, 0.5f);
}

void Sunglasses(Canvas& cv) {
    Shape lensL = RoundBox({76, 132}, 92, 72, 30, 0.05f);
    Shape lensR = RoundBox({180, 132}, 92, 72, 30, -0.05f);
    Shape bridge = Arc({128, 128}, 20, kPi * 1.1f, kPi * 1.9f, 10);
    Shape arms = Union(Capsule({30, 112}, {16, 98}, 10), Capsule({226, 112}, {240, 98}, 10));
    Ink(cv, Union({lensL, lensR, bridge, arms}), kL);
    cv.Fill(Union({lensL, lensR, bridge, arms}), Hex(0x231D33));
    for (V c : {V{76, 132}, V{180, 132}}) {
        cv.Fill(Capsule(c + V{-28, -2}, c + V{-6, -22}, 9), Hex(0xFFFFFF, 0.55f));
        cv.Fill(Capsule(c + V{-8, 12}, c + V{4, 2}, 5), Hex(0xFFFFFF, 0.3f));
    }
}

void Tape(Canvas& cv) {
    // the loose end hangs straight down off the roll, with a torn zigzag edge
    Shape tail = Polygon(
        {{170, 128}, {212, 128}, {212, 226}, {204, 236}, {198, 226}, {191, 236}, {184, 226}, {177, 236}, {170, 226}});
    // The right edge of the roll is at x 118 + 94 = 212, the same as that of the loose end, so the
    // tape seems to leave the roll straight down. The roll is filled second and covers the start
    // of the loose end.
    Shape roll = Subtract(Circle({118, 124}, 94), Circle({118, 124}, 36));
    Ink(cv, Union(tail, roll), kL);
    cv.Fill(tail, Hex(0xF6DFA0));
    cv.Fill(Rect(176, 132, 184, 222), Hex(0xFFFFFF, 0.5f));
    cv.Fill(roll, Hex(0xF6DFA0));
    for (float r : {52.f, 64.f, 76.f}) cv.Fill(Arc({118, 124}, r, 0, 2 * kPi, 3), Hex(0xD9B45A, 0.8f));
    cv.Fill(Subtract(Circle({118, 124}, 44), Circle({118, 124}, 36)), kWood);
    // Inks the inside of the core by hand: a band 5 wide within the hole, with no extra line.
    Ink(cv, Subtract(Circle({118, 124}, 36), Circle({118, 124}, 31)), 0);
    cv.Fill(Arc({118, 124}, 84, Radians(195), Radians(255), 10), Hex(0xFFFFFF, 0.7f));
}

void Teacup(Canvas& cv) {
    Shape saucer = Ellipse({128, 206}, 110, 24);
    Shape cup = Intersect(Circle({118, 110}, 86), Rect(20, 120, 220, 256));
    cup = Intersect(cup, Rect(0, 120, 256, 200));
    Shape handle = Subtract(Circle({200, 150}, 26), Circle({200, 150}, 13));
    Ink(cv, Union({saucer, cup, handle}), kL);
    cv.Fill(saucer, kWhite);
    cv.Fill(Ellipse({128, 210}, 92, 14), Hex(0xDCE3F0));
    cv.Fill(handle, kWhite);
    cv.Fill(cup, kWhite);
    cv.Fill(Intersect(cup, Rect(0, 140, 256, 152)), kCoral);
    cv.Fill(Intersect(cup, Circle({160, 120}, 60)), Hex(0x000000, 0.0f));
    O(cv, Ellipse({118, 122}, 80, 14), Hex(0xA8642E), 4);
    Shine(cv, {70, 160}, 8, 20, 0.3f, 0.6f);
    for (int i = -1; i <= 1; ++i) {
        std::vector<V> steam;
        for (int k = 0; k <= 12; ++k) {
            float t = k / 12.f;
            // Three wisps rise from y 100 to 30, each a full sine wave. Adding i to the phase
            // gives each a different bend, so they do not look like copies. The two strokes below
            // leave 3 units of ink on either side.
            steam.push_back({118 + i * 34 + 10 * std::sin(t * 2 * kPi + i), 100 - t * 70});
        }
        cv.Fill(Path(steam, 12), kInk);
        cv.Fill(Path(steam, 6), kWhite);
    }
}

void Telescope(Canvas& cv) {
    Shape legs = Union(
        {Capsule({128, 150}, {74, 236}, 12), Capsule({128, 150}, {182, 236}, 12), Capsule({128, 150}, {128, 240}, 12)});
    float turn = Radians(-28);
    V c{120, 118};
    auto at = [&](V q) { return c + Rotate(q, turn); };
    Shape t1 = RoundBox(at({52, 0}), 92, 56, 8, turn);
    Shape t2 = RoundBox(at({-22, 0}), 70, 44, 6, turn);
    Shape t3 = RoundBox(at({-78, 0}), 52, 32, 5, turn);
    Ink(cv, Union({legs, t1, t2, t3}), kL);
    cv.Fill(legs, kWoodDark);
    // Goes from the thinnest tube to the thickest, so each one covers the end of the one that
    // slides into it. The list holds pointers to avoid copying the shapes.
    for (const Shape* s : {&t3, &t2, &t1}) O(cv, *s, Hex(0xE0A84A), 4);
    cv.Fill(RoundBox(at({96, 0}), 12, 60, 4, turn), Hex(0xB37A2A));
    cv.Fill(RoundBox(at({52, -14}), 80, 8, 4, turn), Hex(0xFFE39A));
    cv.Fill(RoundBox(at({-22, -10}), 60, 6, 3, turn), Hex(0xFFE39A));
    cv.Fill(Ellipse(at({100, 0}), 5, 24, turn), Hex(0x8CCEF6));
    O(cv, Circle({128, 150}, 10), Hex(0x3B3355), 3);
}

void Tent(Canvas& cv) {
    Shape tent = Polygon({{20, 214}, {236, 214}, {128, 44}});
    Ink(cv, Union(tent, Capsule({128, 44}, {128, 26}, 8)), kL);
    cv.Fill(Capsule({128, 44}, {128, 26}, 8), kWoodDark);
    cv.Fill(tent, kLeaf);
    cv.Fill(Polygon({{128, 44}, {236, 214}, {150, 214}}), kLeafDark);
    Shape door = Polygon({{88, 214}, {168, 214}, {128, 100}});
    cv.Fill(door, Hex(0x2E4A3A));
    // A light triangle over the left part of the dark doorway is the flap folded back; it shares
    // the upper corner with the door.
    cv.Fill(Polygon({{88, 214}, {118, 214}, {128, 100}}), kLeafLight);
    cv.Fill(Path({{128, 44}, {88, 214}}, 5), kInk);
    cv.Fill(Capsule({20, 214}, {236, 214}, 8), kInk);
    cv.Fill(Union(Capsule({14, 214}, {8, 232}, 6), Capsule({242, 214}, {248, 232}, 6)), kWoodDark);
}

void Towel(Canvas& cv) {
    Shape stack = RoundBox({128, 150}, 200, 120, 24);
    Shape flap = RoundBox({128, 114}, 200, 56, 24);
    Ink(cv, Union(stack, flap), kL);
    cv.Fill(stack, Hex(0xFF8FB1));
    cv.Fill(Intersect(stack, Rect(0, 176, 256, 190)), Hex(0xFFFFFF, 0.7f));
    cv.Fill(Intersect(stack, Rect(0, 196, 256, 200)), Hex(0xFFFFFF, 0.7f));
    O(cv, flap, Hex(0xFFA9C4), 4);
    cv.Fill(Intersect(flap, Rect(0, 120, 256, 130)), Hex(0xFFFFFF, 0.7f));
    // The fixed seed keeps the tufts in the same places each time. Their ranges stay inside the
    // towel, so they are not clipped.
    Rng rng(3);
    for (int i = 0; i < 26; ++i)
        cv.Fill(Circle({rng.Uniform(40, 216), rng.Uniform(92, 200)}, 2.5f), Hex(0xE86F98, 0.6f));
    for (int i = 0; i < 9; ++i) cv.Fill(Circle({36 + i * 23.f, 210}, 6), Hex(0xFF8FB1));
}

void Trumpet(Canvas& cv) {
    // The bell is symmetric about y 110 and its half height grows with the cube of t: 12 at x 150,
    // 18.5 halfway and 64 at x 236. It thus stays almost as slim as the tube, 22 wide, and then
    // flares. The last two terms close the shape at both ends.
    Shape bell{[](V p) {
                   float t = std::clamp((p.x - 150) / 86, 0.f, 1.f);
                   float r = 12 + 52 * t * t * t;
                   return std::max({std::fabs(p.y - 110) - r, 150 - p.x, p.x - 236});
               },
               Box{150, 40, 236, 180}};
    Shape tube = Union({Capsule({30, 110}, {160, 110}, 22),
                        Path({{70, 110}, {60, 140}, {80, 160}, {150, 160}, {170, 140}, {160, 112}}, 18)});
    Shape valves =
        Union({RoundBox({92, 82}, 16, 40, 4), RoundBox({116, 82}, 16, 40, 4), RoundBox({140, 82}, 16, 40, 4)});
    Shape mouth = Union(Capsule({20, 110}, {34, 110}, 14), Circle({16, 110}, 12));
    Ink(cv, Union({bell, tube, valves, mouth}), kL);
    cv.Fill(Union({bell, tube, mouth}), kGold);
    cv.Fill(valves, kGoldDark);
    cv.Fill(Union({Circle({92, 58}, 10), Circle({116, 58}, 10), Circle({140, 58}, 10)}), kSunLight);
    cv.Fill(Capsule({40, 104}, {150, 104}, 5), kSunLight);
    cv.Fill(Ellipse({234, 110}, 8, 60), kGoldDark);
    cv.Fill(Ellipse({230, 110}, 3, 50), Hex(0x9C6B1A));
    Shine(cv, {200, 84}, 16, 6, -0.4f, 0.6f);
}

void Umbrella(Canvas& cv) {
    Shape canopy = Intersect(Circle({128, 130}, 110), Rect(0, 0, 256, 130));
    // Four circles 55 units apart scallop the lower edge, which is 220 wide. At the edge, y 130,
    // each cut is 27.5 to either side, so neighbouring cuts just meet and leave points between
    // them. Spacing, radius and height belong together.
    for (int i = 0; i < 4; ++i) canopy = Subtract(canopy, Circle({45.5f + i * 55, 142}, 30));
    Shape handle = Union(Capsule({128, 120}, {128, 214}, 12), Arc({108, 214}, 20, 0, kPi, 12));
    Shape tip = Capsule({128, 20}, {128, 6}, 10);
    Ink(cv, Union({canopy, handle, tip}), kL);
    cv.Fill(handle, kWoodDark);
    cv.Fill(tip, kInk);
    cv.Fill(canopy, kRed);
    for (int i = 0; i < 2; ++i) {
        // The two values are close to the middles of the first and third scallop, so every second
        // panel is darkened. The triangles reach below the canopy and are cut to its scalloped
        // edge.
        float x0 = i ? 155.f : 46.f;
        Shape panel = Intersect(canopy, Polygon({{128, 20}, {x0 - 28, 160}, {x0 + 28, 160}}));
        cv.Fill(panel, kCoralShade);
    }
    cv.Fill(Arc({128, 130}, 92, Radians(200), Radians(240), 8), Hex(0xFFFFFF, 0.45f));
}

void WaterBottle(Canvas& cv) {
    Shape cap = RoundBox({128, 36}, 56, 34, 8);
    Shape neck = RoundBox({128, 62}, 50, 26, 6);
    Shape body = RoundBox({128, 148}, 96, 176, 32);
    Ink(cv, Union({cap, neck, body}), kL);
    cv.Fill(body, kSky);
    cv.Fill(Intersect(body, Rect(150, 0, 256, 256)), kSkyShade);
    cv.Fill(neck, Hex(0x8CCEF6));
    O(cv, cap, Hex(0x2F5FA8), 4);
    for (int i = 0; i < 4; ++i) cv.Fill(Rect(108 + i * 12.f, 24, 111 + i * 12.f, 48), Hex(0x24447A));
    O(cv, RoundBox({128, 160}, 98, 56, 4), kWhite, 0);
    cv.Fill(Ellipse({128, 160}, 24, 16), Hex(0x8CCEF6));
    cv.Fill(Ellipse({126, 158}, 10, 14, 0.5f), kSky);
    Shine(cv, {100, 110}, 7, 30, 0, 0.6f);
}

void WateringCan(Canvas& cv) {
    Shape spout = Taper({80, 170}, {24, 78}, 22, 12);
    Shape rose = RoundBox({20, 70}, 36, 22, 8, -0.8f);
    Shape handle = Arc({148, 98}, 46, kPi * 1.05f, kPi * 2.05f, 16);
    Shape body = RoundBox({148, 164}, 130, 112, 24);
    Ink(cv, Union({spout, rose, handle, body}), kL);
    cv.Fill(spout, kMintShade);
    cv.Fill(rose, kMint);
    cv.Fill(handle, kMintShade);
    // The body comes after the spout and the handle and covers the ends that run into it.
    cv.Fill(body, kMint);
    cv.Fill(Intersect(body, Rect(180, 0, 256, 256)), kMintShade);
    cv.Fill(Intersect(body, Rect(0, 132, 256, 140)), Hex(0xFFFFFF, 0.4f));
    for (int i = 0; i < 3; ++i) cv.Fill(Circle(V{10, 58} + V{i * 9.f, i * 9.f}, 3), kMintShade);
    for (int i = 0; i < 3; ++i) cv.Fill(Ellipse({20.f + i * 12, 112.f + i * 14}, 4, 8, 0.3f), kSky);
    Shine(cv, {112, 160}, 8, 24, 0, 0.4f);
}

void Wheelbarrow(Canvas& cv) {
    Shape handles = Union(Capsule({160, 140}, {246, 104}, 12), Capsule({150, 150}, {236, 120}, 10));
    Shape legs = Capsule({170, 160}, {182, 214}, 10);
    Shape tray = Polygon({{16, 96}, {196, 96}, {172, 164}, {60, 164}});
    Shape wheel = Circle({70, 196}, 36);
    Ink(cv, Union({handles, legs, tray, wheel, Capsule({70, 196}, {100, 150}, 10)}), kL);
    cv.Fill(handles, kWood);
    cv.Fill(legs, Hex(0x5F6A80));
    cv.Fill(Capsule({70, 196}, {100, 150}, 10), Hex(0x5F6A80));
    O(cv, wheel, Hex(0x3B3355), 0);
    cv.Fill(Circle({70, 196}, 18), Hex(0x8C96AB));
    cv.Fill(Circle({70, 196}, 6), Hex(0x3B3355));
    // The tray is filled after the handles, the leg and the wheel strut, so all of them seem to be
    // fixed underneath it.
    cv.Fill(tray, kRed);
    cv.Fill(Polygon({{16, 96}, {196, 96}, {190, 112}, {22, 112}}), Hex(0xFF8A7A));
    cv.Fill(Polygon({{120, 112}, {190, 112}, {172, 164}, {120, 164}}), kCoralShade);
}

void Whistle(Canvas& cv) {
    // The cord sweeps 280 degrees and is painted before the whistle, whose body and loop cover its
    // lower ends. Having its own wide ink stroke, it is not part of the silhouette below.
    std::vector<V> string = ArcPoints({176, 84}, 58, 62, Radians(120), Radians(400), 40);
    cv.Fill(Path(string, 12), kInk);
    cv.Fill(Path(string, 6), kCoral);
    Shape body = Union(Circle({106, 158}, 56), RoundBox({176, 124}, 110, 44, 10));
    Shape loop = Subtract(Circle({152, 112}, 14), Circle({152, 112}, 6));
    Ink(cv, Union(body, loop), kL);
    cv.Fill(loop, kSteelDark);
    cv.Fill(body, kSteel);
    cv.Fill(Intersect(body, Rect(0, 170, 256, 256)), kSteelDark);
    cv.Fill(RoundBox({204, 124}, 14, 44, 4), Hex(0x5F6A80));
    cv.Fill(RoundBox({150, 116}, 30, 10, 4), Hex(0x3B3355));
    Shine(cv, {84, 136}, 16, 10, -0.6f, 0.7f);
    Shine(cv, {160, 112}, 20, 4, 0, 0.6f);
}

}  // namespace

// Makes a square canvas whose scale fits the icon area plus the margin on both sides, and whose
// corner lies at (-14, -14) in design units. The margin leaves room for ink lines and glows that
// go beyond the icon area. If kIconSize were 256, 568 pixels would give 568 / 284 = 2 pixels per
// unit. The float margin also keeps the division from being an integer one.
Canvas IconCanvas(int pixels) {
    constexpr float kMargin = 14;  // design units on every side
    return Canvas(pixels, pixels, pixels / (kIconSize + 2 * kMargin), {-kMargin, -kMargin});
}

// The table is built on the first call and then kept, so the returned reference stays valid until
// the program ends. The drawing functions are local to this source, and an entry here is what
// makes one reachable from elsewhere. Entries are sorted by name; a name need not match its
// function, as "box" and CardboardBox show.
const std::vector<IconArt>& CampaignIcons() {
    static const std::vector<IconArt> icons = {
        {"alarmClock", AlarmClock},
        {"anchor", Anchor},
        {"apple", Apple},
        {"backpack", Backpack},
        {"balloon", Balloon},
        {"banana", Banana},
        {"bell", Bell},
        {"birdhouse", Birdhouse},
        {"blanket", Blanket},
        {"boat", Boat},
        {"book", Book},
        {"boots", Boots},
        {"box", CardboardBox},
        {"broom", Broom},
        {"bubbleWand", BubbleWand},
        {"bucket", Bucket},
        {"cake", Cake},
        {"carrot", Carrot},
        {"coin", Coin},
        {"comb", Comb},
        {"compass", Compass},
        {"cookie", Cookie},
        {"drum", Drum},
        {"earmuffs", Earmuffs},
        {"fan", Fan},
        {"feather", Feather},
        {"fish", Fish},
        {"flower", Flower},
        {"fork", Fork},
        {"goldenSeed", GoldenSeed},
        {"guitar", Guitar},
        {"hammer", Hammer},
        {"honey", Honey},
        {"iceCream", IceCream},
        {"iceCube", IceCube},
        {"key", Key},
        {"ladder", Ladder},
        {"lantern", Lantern},
        {"leaf", Leaf},
        {"lemon", Lemon},
        {"lifeRing", LifeRing},
        {"magnet", Magnet},
        {"magnifier", Magnifier},
        {"map", Map},
        {"mittens", Mittens},
        {"moon", Moon},
        {"net", Net},
        {"oar", Oar},
        {"paintbrush", Paintbrush},
        {"pillow", Pillow},
        {"plank", Plank},
        {"raincoat", Raincoat},
        {"rope", Rope},
        {"rubberDuck", RubberDuck},
        {"sack", Sack},
        {"sandals", Sandals},
        {"sandwich", Sandwich},
        {"scarf", Scarf},
        {"shovel", Shovel},
        {"skateboard", Skateboard},
        {"skis", Skis},
        {"soap", Soap},
        {"sock", Sock},
        {"sponge", Sponge},
        {"spoon", Spoon},
        {"spring", Spring},
        {"stick", Stick},
        {"straw", Straw},
        {"sun", Sun},
        {"sunglasses", Sunglasses},
        {"tape", Tape},
        {"teacup", Teacup},
        {"telescope", Telescope},
        {"tent", Tent},
        {"towel", Towel},
        {"trumpet", Trumpet},
        {"umbrella", Umbrella},
        {"waterBottle", WaterBottle},
        {"wateringCan", WateringCan},
        {"wheelbarrow", Wheelbarrow},
        {"whistle", Whistle},
    };
    return icons;
}

}  // namespace zedu::art
