/*
 * Builds the animals, the people, the sun and the moon as CreatureArt records: a tree of named
 * bones and a list of parts that can paint themselves. A builder function fills a Build with bones
 * and parts, and the face helpers add four eye pictures and four mouth pictures that share a slot,
 * the first of each marked as shown. Nothing is painted while building: each part keeps a closure
 * that runs later, so it has to own the values it uses. Bones and shapes share one set of creature
 * coordinates, with the feet near y = 0 and up negative, and parts are listed from back to front.
 * Creatures() builds the whole list on its first call and returns that same list afterwards.
 */
#include "art/creatures.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "art/characters.h"
#include "art/level_kit.h"

namespace zedu::art {
namespace {

using namespace kit;

// The second value makes the pink partly see-through, so a cheek takes on some of the fur or
// feather colour beneath it. Cheeks therefore have to be painted after the head's fill.
const Rgba kCheek = Hex(0xFF8FB1, 0.55f);
// The same red as the tongue in characters.cpp, which keeps its own private copy. Change both if
// the friends and the creatures are to keep matching tongues.
const Rgba kTongue = Hex(0xFF6F61);
const Rgba kZ = Hex(0x3A86C0);

// An arc of radius r, `width` thick, reaching `aperture` degrees each side of the direction
// `degrees` from straight down (0: a smile; 180: a frown, or a happy closed eye).
Shape Bend(V c, float r, float width, float aperture, float degrees = 0) {
    // With y pointing down, an angle of 90 degrees points at the ground, so that is the middle of
    // a plain smile. An aperture of 66 runs from 24 to 156 degrees; turning it by 180 gives 204 to
    // 336, the same curve over the top.
    float mid = kPi / 2 + Radians(degrees), half = Radians(aperture);
    return Arc(c, r, mid - half, mid + half, width);
}

// Shorthand for a shape with its own ink outline. Where several shapes should share one outline,
// the code calls Ink on their union first and then fills them separately, which leaves no line
// where they meet.
void O(Canvas& c, const Shape& s, Rgba fill, float line) { c.Outlined(s, fill, kCharacterInk, line); }

// ---- faces ------------------------------------------------------------------------------

enum class MouthStyle {
    Smile,  // the friends' mouth
    Beak,   // a small pointed beak
    Bill,   // a duck's broad bill
    Teeth,  // a smile over two big front teeth (the beaver)
};

// Everything a face needs in order to be painted. The positions are in the creature's coordinates,
// not relative to the face bone, so moving the bone's rest point does not move the drawing. Eyes
// and Mouth copy the whole struct into each picture, so changes made after those calls have no
// effect.
struct FaceSpec {
    // One entry per visible eye. The eye painters loop over this list, so a side view with one eye
    // needs no special case, and an empty list would paint no eyes.
    std::vector<V> eyes;  // one eye for a creature seen from the side
    float r = 14;         // eye radius
    V mouth;
    float w = 14;         // half the mouth's width
    MouthStyle style = MouthStyle::Smile;
    Rgba beak = kOrange;
    // Only the open eyes use this: the wide eyes keep their pupils centred, and the closed and
    // happy ones have none.
    float look = 0;       // where the pupils point, -1 left .. 1 right
};

// A fifth of the radius, held between 2.5 and 5 so that tiny eyes keep a visible outline and big
// ones do not get a heavy one. The butterfly's 6.5 would give 1.3 and is raised to 2.5; the sun's
// 30 would give 6 and is cut to 5.
float EyeLine(float r) { return std::clamp(r * 0.2f, 2.5f, 5.f); }

void EyesOpen(Canvas& c, const FaceSpec& f) {
    for (V at : f.eyes) {
        const float r = f.r;
        c.Outlined(Ellipse(at, r * 0.82f, r), kWhite, kCharacterInk, EyeLine(r));
        // The pupil slides sideways by up to 0.3 r and sits a little below the middle. At a look
        // of -0.6 its edge reaches 0.18 r + 0.54 r = 0.72 r, inside the white's half-width of 0.82
        // r; at a full 1 it would reach 0.84 r and touch the outline.
        V p = at + V{f.look * r * 0.3f, r * 0.16f};
        c.Fill(Circle(p, r * 0.54f), kCharacterInk);
        // The glint is placed from the pupil, up and to the left in both eyes, so the light seems
        // to come from one side whichever way the creature looks.
        c.Fill(Circle(p + V{-r * 0.2f, -r * 0.24f}, r * 0.19f), kWhite);
    }
}
void EyesClosed(Canvas& c, const FaceSpec& f) {
    // The arc's centre is raised by 0.25 r, which puts its ends almost level with the eye's centre
    // and its lowest point 0.37 r below. The lid line is at least 3 thick, so it survives on small
    // faces.
    for (V at : f.eyes) c.Fill(Bend(at + V{0, -f.r * 0.25f}, f.r * 0.62f, std::max(f.r * 0.3f, 3.f), 66), kCharacterInk);
}
// The same kind of arc turned over. Its centre is lowered by 0.5 r, so the top of the curve comes
// 0.16 r above the eye's centre and the picture stays where the open eye was.
void EyesHappy(Canvas& c, const FaceSpec& f) {
    for (V at : f.eyes)
        c.Fill(Bend(at + V{0, f.r * 0.5f}, f.r * 0.66f, std::max(f.r * 0.32f, 3.f), 66, 180), kCharacterInk);
}
void EyesWide(Canvas& c, const FaceSpec& f) {
    for (V at : f.eyes) {
        const float r = f.r;
        // The white grows to 0.98 r by 1.14 r while the pupil shrinks from 0.54 r to 0.34 r; the
        // contrast between the two makes the surprise. Anything drawn close round an eye has to
        // allow for this larger size.
        c.Outlined(Ellipse(at, r * 0.98f, r * 1.14f), kWhite, kCharacterInk, EyeLine(r));
        c.Fill(Circle(at, r * 0.34f), kCharacterInk);
        c.Fill(Circle(at + V{-r * 0.12f, -r * 0.12f}, r * 0.12f), kWhite);
    }
}

// Three tenths of the half-width, held between 3 and 9: the butterfly's 5 gives 1.5 and is raised
// to 3, a half-width of 14 gives 4.2, and the 36 of the sun and moon gives 10.8 and is cut to 9.
float MouthLine(float w) { return std::clamp(w * 0.3f, 3.f, 9.f); }

// Paints one of the four mouths around the point m. The number is the picture's index in
// Build::Mouth: 0 smile, 1 open, 2 a round "oh", and anything else the flat line. The two lists
// have to stay in step.
void SmileMouth(Canvas& c, V m, float w, int which) {
    const float line = MouthLine(w);
    switch (which) {
        // The circle's centre sits 0.6 w above m, so the curve's lowest point is 0.4 w below m and
        // its ends are a little above it. With w = 14 the smile dips 5.6 units.
        case 0: c.Fill(Bend(m + V{0, -w * 0.6f}, w, line, 62), kCharacterInk); break;
        case 1: {
            // A circle with its top bitten off by a wide ellipse. The bite reaches down to 0.12 w
            // above m in the middle, and the circle ends 0.8 w below m, which leaves a bowl with a
            // curved upper lip.
            Shape open = Subtract(Circle(m + V{0, -w * 0.1f}, w * 0.9f), Ellipse(m + V{0, -w * 0.78f}, w * 1.2f, w * 0.66f));
            c.Fill(open, kCharacterInk);
            // The tongue is a circle centred below the mouth's floor, so just its top shows.
            // Intersecting it with the mouth keeps the red from spilling over the chin.
            c.Fill(Intersect(open, Circle(m + V{0, w * 0.9f}, w * 0.5f)), kTongue);
            break;
        }
        case 2:
            c.Fill(Ellipse(m + V{0, w * 0.1f}, w * 0.42f, w * 0.54f), kCharacterInk);
            // The ellipse is the same one that was just filled with ink. Keep the two equal, or
            // the tongue will no longer be cut to the mouth's edge.
            c.Fill(Intersect(Ellipse(m + V{0, w * 0.1f}, w * 0.42f, w * 0.54f), Circle(m + V{0, w * 0.6f}, w * 0.32f)),
                   kTongue);
            break;
        default: c.Fill(Capsule(m + V{-w * 0.5f, 0}, m + V{w * 0.5f, 0}, line), kCharacterInk); break;
    }
}

// A beak: closed for the smile and the flat mouth, open (wide or a little) for the others.
void BeakMouth(Canvas& c, const FaceSpec& f, int which) {
    const V m = f.mouth;
    // The beak's outline scales with its size but stays between 2.5 and 5, so the half-size bird,
    // with w = 5.5, still gets a line of 2.5 instead of 1.2.
    const float w = f.w, line = std::clamp(w * 0.22f, 2.5f, 5.f);
    if (which == 0 || which == 3) {
        // The triangle is drawn smaller than the beak and then grown. Its corners at 0.75 w plus a
        // growth of 0.25 w give a half-width of w, which is what FaceSpec promises.
        O(c, Grow(Polygon({m + V{-w * 0.75f, -w * 0.45f}, m + V{w * 0.75f, -w * 0.45f}, m + V{0, w * 0.6f}}), w * 0.25f),
          f.beak, line);
        return;
    }
    // How far the beak opens: fully for the open mouth, half for the "oh". The positions of the
    // lower half, the throat and the tongue all depend on it, so they move together.
    const float gap = which == 1 ? 1.f : 0.5f;
    Shape upper = Grow(Polygon({m + V{-w * 0.75f, -w * 0.75f}, m + V{w * 0.75f, -w * 0.75f}, m + V{0, w * 0.05f}}), w * 0.25f);
    // The lower half drops with the gap. Before growing, its top edge lies at 0.35 w and its tip
    // at 0.9 w when fully open, against 0.2 w and 0.7 w when half open, while the upper half does
    // not move.
    Shape lower = Grow(Polygon({m + V{-w * 0.5f, w * (0.05f + 0.3f * gap)}, m + V{w * 0.5f, w * (0.05f + 0.3f * gap)},
                                m + V{0, w * (0.5f + 0.4f * gap)}}),
                       w * 0.2f);
    // The dark throat and the tongue go down first, then the lower half, then the upper one. The
    // two halves cover the rough edges of the throat, and the upper beak overlaps the lower.
    // Another order would leave the throat lying over the beak.
    c.Fill(Grow(Ellipse(m + V{0, w * 0.2f * gap}, w * 0.5f, w * 0.3f + w * 0.2f * gap), line), kCharacterInk);
    // The extra 1 keeps the tongue from vanishing on small beaks. With w = 5.5 and half a gap the
    // scaled part is just 0.55 units high.
    c.Fill(Ellipse(m + V{0, w * 0.3f * gap}, w * 0.3f, w * 0.2f * gap + 1), kTongue);
    O(c, lower, Shade(f.beak, -0.12f), line);
    O(c, upper, f.beak, line);
}

void BillMouth(Canvas& c, const FaceSpec& f, int which) {
    const V m = f.mouth;
    const float w = f.w, line = std::clamp(w * 0.16f, 2.5f, 5.f);
    const Rgba dark = Shade(f.beak, -0.25f);
    if (which == 0 || which == 3) {
        O(c, Ellipse(m, w, w * 0.5f), f.beak, line);
        // The line between the two halves of a closed bill. The flat mouth uses the same curve
        // with a shorter reach, 30 degrees instead of 48 each side, so it looks straighter without
        // moving.
        c.Fill(Bend(m + V{0, -w * 0.55f}, w * 0.75f, line * 0.7f, which == 0 ? 48 : 30), dark);
        // Nostrils. The added 0.6 keeps them visible on the duckling, where w is about 11.4 and
        // the scaled radius alone would be under 0.7.
        for (float s : {-1.f, 1.f}) c.Fill(Circle(m + V{s * w * 0.22f, -w * 0.2f}, w * 0.06f + 0.6f), dark);
        return;
    }
    // The "oh" opens the bill just over half way. The lower half then sits 0.44 w below the mouth
    // point instead of 0.6 w, and the upper half rises by 0.11 w instead of 0.2 w.
    const float gap = which == 1 ? 1.f : 0.55f;
    c.Fill(Grow(Ellipse(m + V{0, w * 0.25f * gap}, w * 0.6f, w * 0.3f * gap + w * 0.1f), line), kCharacterInk);
    c.Fill(Ellipse(m + V{0, w * 0.3f * gap}, w * 0.32f, w * 0.14f * gap + 1), kTongue);
    O(c, Ellipse(m + V{0, w * (0.25f + 0.35f * gap)}, w * 0.8f, w * 0.26f), dark, line);
    O(c, Ellipse(m + V{0, -w * 0.2f * gap}, w, w * 0.42f), f.beak, line);
    // The nostrils go up with the upper bill, by the same 0.2 w times the gap, so they keep their
    // place on it. They come last because the bill's fill would cover them.
    for (float s : {-1.f, 1.f}) c.Fill(Circle(m + V{s * w * 0.22f, -w * (0.2f + 0.2f * gap)}, w * 0.06f + 0.6f), dark);
}

void TeethMouth(Canvas& c, const FaceSpec& f, int which) {
    const V m = f.mouth;
    const float w = f.w;
    for (float s : {-1.f, 1.f})
        O(c, RoundBox(m + V{s * w * 0.2f, w * (which == 1 ? 0.2f : 0.3f)}, w * 0.38f, w * 0.6f, w * 0.12f), kWhite,
          EyeLine(w));
    SmileMouth(c, m, w, which);
}

// Picks the painter for the creature's kind of mouth and passes on the picture index. Each painter
// has to handle 0 to 3, because Build::Mouth makes all four pictures for every style.
void DrawMouth(Canvas& c, const FaceSpec& f, int which) {
    switch (f.style) {
        case MouthStyle::Smile: SmileMouth(c, f.mouth, f.w, which); break;
        case MouthStyle::Beak: BeakMouth(c, f, which); break;
        case MouthStyle::Bill: BillMouth(c, f, which); break;
        case MouthStyle::Teeth: TeethMouth(c, f, which); break;
    }
}

// ---- building ---------------------------------------------------------------------------

struct Build {
    CreatureArt a;
    // Kept beside the art so that a creature's painters can share one thickness. It is not stored
    // in the CreatureArt.
    float L;  // the ink line
    Build(std::string name, unsigned kind, float line, float facing = 0, float pixels = 1) : L(line) {
        a.name = std::move(name);
        a.kind = kind;
        a.facing = facing;
        a.pixels = pixels;
        // Every creature starts with a root and a body bone, both at the origin on the ground. The
        // builders hang their own bones on "body", so "body" moves the whole figure while "root"
        // stays free above it.
        a.bones.push_back({"root", "", {0, 0}});
        a.bones.push_back({"body", "root", {0, 0}});
    }
    Build& Bone(std::string name, std::string parent, V at) {
        a.bones.push_back({std::move(name), std::move(parent), at});
        return *this;
    }
    // Adds a part at the end of the list, in front of those already added, and marks it as shown.
    // The order of these calls is therefore the drawing order.
    Build& Part(std::string slot, std::string bone, std::function<void(Canvas&)> draw) {
        // The attachment's name is the slot's in lower case: "Wing_Left" becomes "wing_left". It
        // has to be made before the slot is moved into the part, since a moved-from string can no
        // longer be relied on.
        std::string attachment;
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // a plain char can hold.
        for (char ch : slot) attachment += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        a.parts.push_back({std::move(slot), std::move(attachment), std::move(bone), std::move(draw), true});
        return *this;
    }
    // The face bone at `centre` under the head, and the four pairs of eyes on it.
    Build& Eyes(V centre, const FaceSpec& f) {
        // The face bone is created here, not in Mouth. Eyes has to be called before Mouth or
        // before any part placed on "face", and the creature needs a "head" bone for the face to
        // hang on.
        Bone("face", "head", centre);
        // The names and the painters below are paired by position. A new kind of eyes needs an
        // entry at the same place in both lists, and the loop's count raised.
        const char* names[] = {"eyes_open", "eyes_closed", "eyes_happy", "eyes_wide"};
        void (*draws[])(Canvas&, const FaceSpec&) = {EyesOpen, EyesClosed, EyesHappy, EyesWide};
        for (int i = 0; i < 4; ++i) {
            // The closure copies this one function pointer and the whole FaceSpec, so the pictures
            // still work after the builder function and its local values are gone.
            auto d = draws[i];
            // The four pictures share the slot "Eyes" and differ in their attachment names. Just
            // the open eyes are marked as shown.
            a.parts.push_back({"Eyes", names[i], "face", [=](Canvas& c) { d(c, f); }, i == 0});
        }
        return *this;
    }
    Build& Mouth(const FaceSpec& f) {
        const char* names[] = {"mouth_smile", "mouth_open", "mouth_o", "mouth_flat"};
        // The loop index does two jobs: it picks the name, and it is the number the mouth painters
        // switch on. Reordering the names alone would put the wrong mouth under each name.
        for (int i = 0; i < 4; ++i) a.parts.push_back({"Mouth", names[i], "face", [=](Canvas& c) { DrawMouth(c, f, i); }, i == 0});
        return *this;
    }
    // For creatures with nothing between eyes and mouth. Those with spectacles, a moustache or a
    // beard call Eyes and Mouth separately and add the extra part in between.
    Build& Face(V centre, const FaceSpec& f) { return Eyes(centre, f).Mouth(f); }
    // The "z z" of sleep, hidden until the sleep clip shows it; `at` is beside the head's top.
    Build& Zzz(V at, float size) {
        Bone("zzz", "head", at);
        CreaturePart p{"Zzz", "zzz", "zzz", [=](Canvas& c) {
                           for (int i = 0; i < 2; ++i) {
                               // The second letter is 0.7 of the first and sits 0.9 of the size to
                               // the right and the same distance up. For size 26 that is an 18.2
                               // unit letter, 23.4 across and 23.4 up from the first.
                               float s = size * (1 - i * 0.3f);
                               V z = at + V{i * size * 0.9f - s * 0.5f, -i * size * 0.9f - s * 0.5f};
                               // One stroke through four corners: top left, top right, bottom
                               // left, bottom right. The grown white copy painted before the blue
                               // one leaves a pale rim, so the letter shows on any background.
                               Shape letter = Path({z, z + V{s, 0}, z + V{0, s}, z + V{s, s}}, s * 0.24f);
                               c.Fill(Grow(letter, s * 0.1f), kWhite);
                               c.Fill(letter, kZ);
                           }
                       },
                       false};
        a.parts.push_back(std::move(p));
        return *this;
    }
};

// A limb from `from` to `to` with a round paw at its end, in one outline.
void PawArm(Canvas& c, V from, V to, float width, float paw, Rgba fur, Rgba pawCol, float line) {
    Shape arm = Taper(from, to, width, width * 0.85f), hand = Circle(to, paw);
    // Arm and paw are inked as one shape, so no line crosses the wrist. The paw's fill comes last
    // and covers the rounded end of the arm.
    Ink(c, Union(arm, hand), line);
    c.Fill(arm, fur);
    c.Fill(hand, pawCol);
}

void Cheek(Canvas& c, V a, float r) { c.Fill(Ellipse(a, r, r * 0.6f), kCheek); }
// Paints the two cheeks one after the other. They are see-through, so they should not overlap, or
// the shared area would come out darker.
void Cheeks(Canvas& c, V a, V b, float r) {
    c.Fill(Ellipse(a, r, r * 0.6f), kCheek);
    c.Fill(Ellipse(b, r, r * 0.6f), kCheek);
}

// ---- the round birds --------------------------------------------------------------------

struct BirdLook {
    const char* name;
    unsigned kind;
    float s;  // 1: an ordinary bird about 215 tall
    Rgba body, belly, wing, beak, feet;
    enum Tail { kNoTail, kLongTail, kFanTail } tail = kNoTail;
    bool tuft = false, owl = false, duck = false, ribbon = false;
};

// Makes any of the round birds from one set of measurements, each multiplied by the scale. The
// look arrives by reference, but the closures copy it, so it may be a temporary that is gone long
// before the bird is painted.
CreatureArt RoundBird(const BirdLook& k) {
    const float s = k.s;
    // The ink does not shrink all the way with the bird. The duckling at 0.52 would get 3.64 and
    // is given 4; the owl at 1.05 would get 7.35 and is held at 7.
    Build b(k.name, k.kind, std::clamp(7 * s, 4.f, 7.f));
    // A plain float for the closures to copy. Using b.L inside them would make each one copy the
    // whole builder, with every bone and part collected so far.
    const float L = b.L;
    // The neck lies where head and body overlap: at scale 1 the body's top is at -144 and the
    // head's bottom at -106. Turning the head about a point between them keeps the joint covered.
    b.Bone("head", "body", {0, -128 * s});
    b.Bone("wing_left", "body", {-52 * s, -112 * s}).Bone("wing_right", "body", {52 * s, -112 * s});
    b.Bone("foot_left", "body", {-24 * s, -22 * s}).Bone("foot_right", "body", {24 * s, -22 * s});
    // The bone exists just for birds with a tail, under the same condition as the tail parts
    // below. A bird without one has neither.
    if (k.tail != BirdLook::kNoTail) b.Bone("tail", "body", {30 * s, -48 * s});
    // Behind the body: the tail, the wings, the feet.
    if (k.tail == BirdLook::kLongTail) {
        b.Part("Tail", "tail", [=](Canvas& c) {
            Shape t = Grow(Polygon({V{20, -40} * s, V{118, -108} * s, V{130, -88} * s, V{36, -20} * s}), 8 * s);
            O(c, t, k.wing, L);
            c.Fill(Capsule(V{40, -36} * s, V{116, -94} * s, 5 * s), Shade(k.wing, 0.25f));
        });
    } else if (k.tail == BirdLook::kFanTail) {
        b.Part("Tail", "tail", [=](Canvas& c) {
            Shape t = Union(Ellipse(V{64, -56} * s, 34 * s, 14 * s, -0.5f), Ellipse(V{60, -40} * s, 32 * s, 13 * s, -0.15f));
            O(c, t, k.wing, L);
        });
    }
    for (float side : {-1.f, 1.f}) {
        const char* bone = side < 0 ? "wing_left" : "wing_right";
        b.Part(side < 0 ? "Wing_Left" : "Wing_Right", bone, [=](Canvas& c) {
            V at{side * 66 * s, -76 * s};
            // The tilt carries the side's sign, so the two wings mirror each other from one
            // formula. The same trick of a side of -1 or 1 is used for paired parts throughout.
            Shape w = Ellipse(at, 22 * s, 46 * s, -side * 0.32f);
            O(c, w, k.wing, L);
            // feather tips, a shade lighter
            c.Fill(Intersect(w, Ellipse(at + V{side * 6 * s, 30 * s}, 24 * s, 22 * s)), Shade(k.wing, 0.18f));
        });
    }
    for (float side : {-1.f, 1.f}) {
        b.Part(side < 0 ? "Foot_Left" : "Foot_Right", side < 0 ? "foot_left" : "foot_right", [=](Canvas& c) {
            V f{side * 24 * s, 0};
            Shape foot;
            if (k.duck) {
                // The web reaches 24 units outwards but 16 inwards, so the duck's feet point away
                // from each other.
                foot = Union(Capsule(f + V{0, -26 * s}, f + V{0, -10 * s}, 9 * s),
                             Grow(Polygon({f + V{0, -12 * s}, f + V{side * 24 * s, -2 * s}, f + V{-side * 16 * s, -2 * s}}),
                                  5 * s));
            } else {
                foot = Capsule(f + V{0, -26 * s}, f + V{0, -8 * s}, 8 * s);
                // Three toes spread from the ankle by 13 units each way and are joined to the leg,
                // so the foot gets one outline and no lines between the toes.
                for (float dx : {-13.f, 0.f, 13.f}) foot = Union(foot, Capsule(f + V{0, -8 * s}, f + V{dx * s, -3 * s}, 8 * s));
            }
            O(c, foot, k.feet, L * 0.8f);
        });
    }
    b.Part("Body", "body", [=](Canvas& c) {
        O(c, Ellipse(V{0, -78} * s, 68 * s, 66 * s), k.body, L);
        c.Fill(Ellipse(V{0, -64} * s, 44 * s, 44 * s), k.belly);
        // The upper row has three marks and the lower one two, because the middle mark is skipped
        // when i is 1.
        if (k.owl)  // the chest's little feather marks
            for (int i = 0; i < 2; ++i)
                for (int j = -1; j <= 1; ++j)
                    if (i == 0 || j != 0)
                        c.Fill(Bend(V{j * 20.f, -82.f + i * 22} * s, 7 * s, 4 * s, 55), Shade(k.body, 0.1f));
        if (k.ribbon) {
            V n{0, -132 * s};
            O(c, Union(Ellipse(n + V{-16, 0} * s, 16 * s, 10 * s, 0.3f), Ellipse(n + V{16, 0} * s, 16 * s, 10 * s, -0.3f)),
              kSky, L * 0.6f);
            O(c, Circle(n, 7 * s), kSkyShade, L * 0.6f);
        }
    });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -160 * s};
        Shape head = Circle(h, 54 * s);
        // An empty shape to start from. Joining it changes nothing, so a bird with no ears, tuft
        // or curl goes through the same steps as the others.
        Shape extra = Nothing();
        if (k.owl)
            extra = Union(Grow(Polygon({h + V{-50, -18} * s, h + V{-18, -48} * s, h + V{-50, -78} * s}), 4 * s),
                          Grow(Polygon({h + V{50, -18} * s, h + V{18, -48} * s, h + V{50, -78} * s}), 4 * s));
        if (k.tuft)
            for (float dx : {-10.f, 2.f, 12.f})
                extra = Union(extra, Capsule(h + V{0, -46} * s, h + V{dx * 1.4f, -70 - std::fabs(dx) * -0.4f} * s, 10 * s));
        if (k.duck) extra = Union(extra, Arc(h + V{8, -60} * s, 12 * s, Radians(100), Radians(340), 7 * s));
        // Head and additions get one common outline. The additions are filled before the head,
        // whose fill then hides their lower ends.
        Ink(c, Union(head, extra), L);
        // Owl ears and anything on a duck take the body colour; other tufts are a shade darker.
        // The duckling has both a tuft and a curl, and the duck rule decides for both.
        c.Fill(extra, k.owl ? k.body : k.duck ? k.body : Shade(k.body, -0.1f));
        c.Fill(head, k.body);
        if (k.owl)  // the face's pale discs round the eyes
            for (float sx : {-1.f, 1.f}) c.Fill(Circle(h + V{sx * 22, -6} * s, 27 * s), k.belly);
        Cheeks(c, h + V{-36, 16} * s, h + V{36, 16} * s, 10 * s);
    });
    FaceSpec f;
    // The eyes stand 21 units each side of the middle and 6 above the head's centre at scale 1.
    // The spectacles read the same list, so they follow when the eyes are moved.
    f.eyes = {V{-21, -166} * s, V{21, -166} * s};
    f.r = (k.owl ? 17 : 15) * s;
    f.mouth = V{0, -140} * s;
    f.w = (k.duck ? 22 : 11) * s;
    f.style = k.duck ? MouthStyle::Bill : MouthStyle::Beak;
    f.beak = k.beak;
    // Eyes and Mouth are called separately here so that the owl's spectacles can be added between
    // them, over the eyes but under the beak. They sit on the face bone and move with both.
    b.Eyes({0, -160 * s}, f);
    if (k.owl)  // the owl's round spectacles
        b.Part("Glasses", "face", [=](Canvas& c) {
            for (V e : f.eyes) c.Fill(Rim(Circle(e + V{0, 1 * s}, 22 * s), 4.5f * s), kCharacterInk);
            c.Fill(Capsule(f.eyes[0] + V{21, 0} * s, f.eyes[1] + V{-21, 0} * s, 4 * s), kCharacterInk);
        });
    b.Mouth(f);
    // The letters stop shrinking at a scale of 0.7, so they can still be read on small birds: the
    // duckling gets 18.2 instead of 13.5.
    b.Zzz(V{52, -214} * s, 26 * std::max(s, 0.7f));
    return b.a;
}

// ---- the round animals ------------------------------------------------------------------

CreatureArt Frog() {
    Build b("Frog", kWalker, 7);
    const float L = b.L;
    const Rgba green = Hex(0x6FB04A), dark = Hex(0x4E8A36), belly = Hex(0xD6EBA0);
    b.Bone("head", "body", {0, -104});
    b.Bone("foot_left", "body", {-46, -20}).Bone("foot_right", "body", {46, -20});
    b.Bone("arm_left", "body", {-52, -84}).Bone("arm_right", "body", {52, -84});
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Foot_Left" : "Foot_Right", s < 0 ? "foot_left" : "foot_right", [=](Canvas& c) {
            // Each foot is a round pad joined to a flat webbed triangle. Multiplying x by the side
            // mirrors both pieces; the triangle reaches further outwards, to 92, than inwards, to
            // 30.
            Shape foot = Union(Ellipse({s * 58, -24}, 30, 22, s * 0.4f),
                               Grow(Polygon({V{s * 48, -12}, V{s * 92, -4}, V{s * 30, -4}}), 5));
            O(c, foot, dark, L);
        });
    b.Part("Body", "body", [=](Canvas& c) {
        O(c, Ellipse({0, -64}, 78, 58), green, L);
        c.Fill(Ellipse({0, -52}, 52, 38), belly);
    });
    b.Part("Head", "head", [=](Canvas& c) {
        // The two circles are the bumps that carry the eyes. They are centred at 38 each side,
        // like the eyes in the FaceSpec below, and their radius of 29 leaves green round an eye of
        // 19, or 21.7 when wide. Move both together.
        Shape head = Union({Ellipse({0, -130}, 80, 50), Circle({-38, -164}, 29), Circle({38, -164}, 29)});
        Ink(c, head, L);
        c.Fill(head, green);
        c.Fill(Capsule({-60, -202}, {-22, -206}, 8), Hex(0xDCE3F0));  // a wise old frog's grey brows
        c.Fill(Capsule({22, -206}, {60, -202}, 8), Hex(0xDCE3F0));
        Cheeks(c, {-54, -118}, {54, -118}, 12);
    });
    FaceSpec f;
    f.eyes = {{-38, -162}, {38, -162}};
    f.r = 19;
    f.mouth = {0, -122};
    f.w = 30;
    // Added before the arms, so a raised arm passes in front of the face.
    b.Face({0, -140}, f);
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Arm_Left" : "Arm_Right", s < 0 ? "arm_left" : "arm_right",
               [=](Canvas& c) { PawArm(c, {s * 52, -84}, {s * 58, -46}, 22, 13, green, green, L); });
    b.Zzz({70, -200}, 26);
    return b.a;
}

CreatureArt Goat() {
    Build b("Goat", kWalker, 7);
    const float L = b.L;
    const Rgba wool = kWhite, shade = Hex(0xE3EAF4), horn = Hex(0xC9B48A), hoof = Hex(0x5A5670), pink = Hex(0xFFB3CB);
    b.Bone("head", "body", {0, -118});
    b.Bone("foot_left", "body", {-28, -40}).Bone("foot_right", "body", {28, -40});
    b.Bone("tail", "body", {50, -90});
    b.Part("Tail", "tail", [=](Canvas& c) { O(c, Ellipse({66, -104}, 14, 22, 0.6f), wool, L); });
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Foot_Left" : "Foot_Right", s < 0 ? "foot_left" : "foot_right", [=](Canvas& c) {
            Shape leg = Capsule({s * 28, -50}, {s * 30, -14}, 24);
            Ink(c, leg, L);
            c.Fill(leg, shade);
            // The hoof is the lower part of the leg itself, cut out by a rectangle from y = -22
            // down. It cannot stick out past the leg, even if the leg's thickness changes.
            c.Fill(Intersect(leg, Rect(s * 30 - 20, -22, s * 30 + 20, 0)), hoof);
        });
    b.Part("Body", "body", [=](Canvas& c) {
        Shape fluff = Ellipse({0, -84}, 58, 50);
        // Twelve tufts, one every 30 degrees, sit on an ellipse just inside the edge of the body,
        // so each one shows as a bump and is joined to the body without a gap.
        for (int i = 0; i < 12; ++i) {
            float t = i * 2 * kPi / 12;
            fluff = Union(fluff, Circle(V{0, -84} + V{std::cos(t) * 56, std::sin(t) * 48}, 14));
        }
        O(c, fluff, wool, L);
        c.Fill(Ellipse({0, -66}, 40, 30), shade);
        O(c, Capsule({-30, -124}, {30, -124}, 10), kRed, L * 0.6f);  // the collar and its bell
        O(c, Circle({0, -110}, 11), kSun, L * 0.6f);
    });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -168};
        Shape horns = Union(kit::Path({h + V{-18, -40}, h + V{-26, -72}, h + V{-48, -90}, h + V{-58, -78}}, 14),
                            kit::Path({h + V{18, -40}, h + V{26, -72}, h + V{48, -90}, h + V{58, -78}}, 14));
        Shape ears = Union(Ellipse(h + V{-56, -8}, 28, 12, 0.35f), Ellipse(h + V{56, -8}, 28, 12, -0.35f));
        Shape head = Ellipse(h, 46, 52);
        Shape beard = Grow(Polygon({h + V{-12, 40}, h + V{12, 40}, h + V{0, 72}}), 4);
        // Horns, ears, head and beard share one outline. The fills then run from back to front:
        // the head covers the roots of the horns and ears and the top of the beard.
        Ink(c, Union({horns, ears, head, beard}), L);
        c.Fill(horns, horn);
        c.Fill(ears, wool);
        c.Fill(Ellipse(h + V{-58, -8}, 16, 6, 0.35f), pink);
        c.Fill(Ellipse(h + V{58, -8}, 16, 6, -0.35f), pink);
        c.Fill(beard, shade);
        c.Fill(head, wool);
        c.Fill(Ellipse(h + V{0, 30}, 28, 20), Hex(0xFFE4EC));  // the muzzle
        c.Fill(Ellipse(h + V{0, 16}, 8, 5), pink);
        Cheeks(c, h + V{-32, 14}, h + V{32, 14}, 9);
    });
    FaceSpec f;
    f.eyes = {{-18, -176}, {18, -176}};
    f.r = 14;
    f.mouth = {0, -140};
    f.w = 12;
    b.Face({0, -168}, f);
    b.Zzz({54, -232}, 24);
    return b.a;
}

CreatureArt Crab() {
    Build b("Crab", kWalker, 6);
    const float L = b.L;
    const Rgba red = kRed, shade = kCoralShade, light = Hex(0xFF8A7A);
    b.Bone("head", "body", {0, -84});
    b.Bone("foot_left", "body", {-50, -40}).Bone("foot_right", "body", {50, -40});
    b.Bone("claw_left", "body", {-56, -66}).Bone("claw_right", "body", {56, -66});
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Legs_Left" : "Legs_Right", s < 0 ? "foot_left" : "foot_right", [=](Canvas& c) {
            Shape legs = Nothing();
            for (int i = 0; i < 3; ++i)
                legs = Union(legs, kit::Path({V{s * 46, -44.f + i * 9}, V{s * (82 + i * 8.f), -34.f + i * 6}, V{s * (92 + i * 6.f), -4}}, 10));
            O(c, legs, shade, L * 0.8f);
        });
    // The eyes stand on stalks behind the shell.
    b.Part("Stalks", "head", [=](Canvas& c) {
        // the eyeballs: the eyes open on them, and close to lids on them
        O(c, Union({Capsule({-22, -80}, {-26, -112}, 9), Capsule({22, -80}, {26, -112}, 9), Circle({-26, -122}, 17),
                    Circle({26, -122}, 17)}),
          red, L * 0.8f);
    });
    b.Part("Body", "body", [=](Canvas& c) {
        Shape shell = Ellipse({0, -52}, 76, 46);
        O(c, shell, red, L);
        c.Fill(Intersect(shell, Ellipse({0, -24}, 80, 24)), shade);
        c.Fill(Ellipse({-30, -76}, 16, 7, -0.3f), Hex(0xFFFFFF, 0.35f));
        Cheeks(c, {-42, -46}, {42, -46}, 10);
    });
    FaceSpec f;
    f.eyes = {{-26, -122}, {26, -122}};
    f.r = 15;
    // The mouth lies on the shell, well below the eyes, but belongs to the face bone. It therefore
    // moves with the head and not with the body part it is painted on.
    f.mouth = {0, -54};
    f.w = 14;
    b.Face({0, -100}, f);
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Claw_Left" : "Claw_Right", s < 0 ? "claw_left" : "claw_right", [=](Canvas& c) {
            V at{s * 84, -124};
            Shape arm = kit::Path({V{s * 56, -66}, V{s * 84, -82}, V{s * 84, -100}}, 14);
            // The open pincer is a circle with a triangular wedge cut out, pointing up and
            // outwards. The wedge's x values carry the side's sign, so the two claws open away
            // from each other.
            Shape claw = Subtract(Circle(at, 26), Polygon({at + V{s * 4, 6}, at + V{s * 22, -40}, at + V{s * 40, -14}}));
            Ink(c, Union(arm, claw), L);
            c.Fill(arm, red);
            c.Fill(claw, red);
            c.Fill(Intersect(claw, Circle(at + V{-s * 10, -8}, 10)), light);
        });
    b.Zzz({50, -150}, 22);
    return b.a;
}

CreatureArt Mole() {
    Build b("Mole", kWalker, 7);
    const float L = b.L;
    const Rgba fur = Hex(0x6B6E84), light = Hex(0x8E91A6), pink = Hex(0xFFB3CB);
    b.Bone("head", "body", {0, -120});
    b.Bone("foot_left", "body", {-28, -14}).Bone("foot_right", "body", {28, -14});
    b.Bone("arm_left", "body", {-50, -96}).Bone("arm_right", "body", {50, -96});
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Foot_Left" : "Foot_Right", s < 0 ? "foot_left" : "foot_right",
               [=](Canvas& c) { O(c, Ellipse({s * 30, -12}, 26, 12), pink, L * 0.8f); });
    b.Part("Body", "body", [=](Canvas& c) {
        O(c, Ellipse({0, -74}, 64, 66), fur, L);
        c.Fill(Ellipse({0, -62}, 40, 44), light);
    });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -158};
        O(c, Ellipse(h, 52, 48), fur, L);
        c.Fill(Ellipse(h + V{0, 18}, 32, 22), light);
        O(c, Ellipse(h + V{0, 6}, 14, 10), Hex(0xFF8FB1), L * 0.6f);  // the big pink nose
        Cheeks(c, h + V{-34, 16}, h + V{34, 16}, 9);
    });
    FaceSpec f;
    f.eyes = {{-22, -170}, {22, -170}};
    f.r = 11;
    f.mouth = {0, -132};
    f.w = 11;
    b.Face({0, -158}, f);
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Arm_Left" : "Arm_Right", s < 0 ? "arm_left" : "arm_right", [=](Canvas& c) {
            V paw{s * 62, -56};
            Shape claws = Nothing();
            for (float dx : {-10.f, 0.f, 10.f}) claws = Union(claws, Capsule(paw, paw + V{dx, 22}, 7));
            // The shapes in this union are repeated in the fills below. Change the arm or paw in
            // both places, or the ink will no longer fit the colour.
            Ink(c, Union({Taper({s * 50, -96}, paw, 24, 20), Circle(paw, 16), claws}), L * 0.8f);
            // The claws are filled first, then the arm, then the paw, which hides where the three
            // claws start.
            c.Fill(claws, kWhite);
            c.Fill(Taper({s * 50, -96}, paw, 24, 20), fur);
            c.Fill(Circle(paw, 16), pink);
        });
    b.Zzz({54, -210}, 24);
    return b.a;
}

CreatureArt Hedgehog() {
    Build b("Hedgehog", kWalker, 7);
    const float L = b.L;
    const Rgba spine = Hex(0x8A5A33), spineLight = Hex(0xA8733F), face = Hex(0xF2D6B0), feet = Hex(0xE8C9A0);
    b.Bone("head", "body", {0, -80});
    b.Bone("foot_left", "body", {-26, -12}).Bone("foot_right", "body", {26, -12});
    b.Bone("arm_left", "body", {-38, -66}).Bone("arm_right", "body", {38, -66});
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Foot_Left" : "Foot_Right", s < 0 ? "foot_left" : "foot_right",
               [=](Canvas& c) { O(c, Ellipse({s * 28, -10}, 22, 10), feet, L * 0.8f); });
    b.Part("Body", "body", [=](Canvas& c) {
        V m{0, -84};
        Shape spines = Circle(m, 68);
        for (int i = 0; i < 18; ++i) {
            // Eighteen spines would stand 20 degrees apart, all shifted by 0.1 radian, about 5.7
            // degrees, so that none points exactly sideways.
            float t = i * 2 * kPi / 18 + 0.1f;
            V d{std::cos(t), std::sin(t)};
            // With y pointing down this leaves out the directions from about 33 to 147 degrees,
            // which are numbers 2 to 7. Twelve spines remain, over the back and down both sides.
            if (d.y > 0.55f) continue;  // none at the bottom, where it sits
            // A triangle from radius 60 to a tip at 94. Its base lies inside the circle of 68, so
            // no gap can open between a spine and the back.
            spines = Union(spines, Grow(Polygon({m + Rotate(d, -0.22f) * 60, m + d * 94, m + Rotate(d, 0.22f) * 60}), 3));
        }
        Ink(c, spines, L);
        c.Fill(spines, spine);
        // The lighter circle is shifted up and left, so the darker brown is left on the tips and
        // along the lower right side, as shading.
        c.Fill(Intersect(spines, Circle(m + V{-8, -8}, 70)), spineLight);
        O(c, Ellipse({0, -50}, 46, 40), face, L * 0.8f);  // the soft tummy
    });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -108};
        O(c, Ellipse(h, 46, 38), face, L);
        O(c, Circle(h + V{0, 8}, 9), kCharacterInk, 0.1f);  // the button nose
        c.Fill(Circle(h + V{-3, 5}, 3), Hex(0xFFFFFF, 0.7f));
        Cheeks(c, h + V{-30, 14}, h + V{30, 14}, 8);
    });
    FaceSpec f;
    f.eyes = {{-18, -116}, {18, -116}};
    f.r = 12;
    f.mouth = {0, -88};
    f.w = 10;
    b.Face({0, -108}, f);
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Arm_Left" : "Arm_Right", s < 0 ? "arm_left" : "arm_right",
               [=](Canvas& c) { PawArm(c, {s * 38, -66}, {s * 46, -40}, 16, 10, face, feet, L * 0.8f); });
    b.Zzz({60, -170}, 22);
    return b.a;
}

CreatureArt Beaver() {
    Build b("Beaver", kWalker, 7);
    const float L = b.L;
    const Rgba fur = Hex(0xA8733F), light = Hex(0xE8C9A0), tail = Hex(0x6E4F2A), nose = Hex(0x4A3428);
    b.Bone("head", "body", {0, -120});
    b.Bone("foot_left", "body", {-28, -14}).Bone("foot_right", "body", {28, -14});
    b.Bone("arm_left", "body", {-50, -96}).Bone("arm_right", "body", {50, -96});
    b.Bone("tail", "body", {40, -30});
    b.Part("Tail", "tail", [=](Canvas& c) {
        Shape t = Ellipse({92, -56}, 30, 58, -0.7f);
        O(c, t, tail, L);
        // The three slanting grooves are cut to the tail shrunk by 6, so they stop short of its
        // edge and leave a plain border.
        for (int i = -1; i <= 1; ++i)
            c.Fill(Intersect(Grow(t, -6), Capsule(V{70.f + i * 16, -20.f - i * 8}, V{112.f + i * 16, -88.f - i * 8}, 3)),
                   Shade(tail, -0.25f));
    });
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Foot_Left" : "Foot_Right", s < 0 ? "foot_left" : "foot_right",
               [=](Canvas& c) { O(c, Ellipse({s * 30, -12}, 28, 12), tail, L * 0.8f); });
    b.Part("Body", "body", [=](Canvas& c) {
        O(c, Ellipse({0, -74}, 64, 68), fur, L);
        c.Fill(Ellipse({0, -62}, 42, 46), light);
    });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -164};
        Shape ears = Union(Circle(h + V{-44, -36}, 15), Circle(h + V{44, -36}, 15));
        // The ears and the head are inked together, then the ears are filled before the head, so
        // the head's fur covers their inner halves.
        Ink(c, Union(ears, Ellipse(h, 54, 50)), L);
        c.Fill(ears, fur);
        c.Fill(Union(Circle(h + V{-44, -36}, 7), Circle(h + V{44, -36}, 7)), tail);
        c.Fill(Ellipse(h, 54, 50), fur);
        c.Fill(Ellipse(h + V{0, 22}, 34, 24), light);
        c.Fill(Ellipse(h + V{0, 10}, 12, 8), nose);
        Cheeks(c, h + V{-36, 16}, h + V{36, 16}, 9);
    });
    FaceSpec f;
    f.eyes = {{-22, -176}, {22, -176}};
    f.r = 14;
    f.mouth = {0, -140};
    f.w = 16;
    f.style = MouthStyle::Teeth;
    b.Face({0, -164}, f);
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Arm_Left" : "Arm_Right", s < 0 ? "arm_left" : "arm_right",
               [=](Canvas& c) { PawArm(c, {s * 50, -96}, {s * 60, -58}, 22, 14, fur, tail, L * 0.8f); });
    b.Zzz({58, -220}, 24);
    return b.a;
}

CreatureArt Dog() {
    Build b("Dog", kWalker, 7);
    const float L = b.L;
    const Rgba fur = kWhite, shade = Hex(0xE3EAF4), ear = Hex(0xE0C49A);
    b.Bone("head", "body", {0, -122});
    b.Bone("foot_left", "body", {-26, -14}).Bone("foot_right", "body", {26, -14});
    b.Bone("tail", "body", {46, -40});
    b.Part("Tail", "tail", [=](Canvas& c) { O(c, Taper({46, -40}, {86, -92}, 22, 16), ear, L); });
    b.Part("Body", "body", [=](Canvas& c) {
        O(c, Ellipse({0, -72}, 62, 64), fur, L);
        c.Fill(Ellipse({0, -58}, 40, 40), shade);
        O(c, Capsule({-34, -128}, {34, -128}, 14), kRed, L * 0.6f);  // the collar and its tag
        O(c, Circle({0, -112}, 10), kSun, L * 0.5f);
    });
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Foot_Left" : "Foot_Right", s < 0 ? "foot_left" : "foot_right", [=](Canvas& c) {
            O(c, Ellipse({s * 26, -14}, 24, 16), fur, L * 0.8f);
            for (float dx : {-6.f, 6.f}) c.Fill(Capsule({s * 26 + dx, -6}, {s * 26 + dx, -14}, 3), Hex(0xC9D3E2));
        });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -170};
        Shape ears = Union(Ellipse(h + V{-54, 4}, 20, 42, 0.35f), Ellipse(h + V{54, 4}, 20, 42, -0.35f));
        Shape head = Ellipse(h, 56, 52);
        // The ears are inked here with the head and then drawn again, with colour, in the part
        // "Ears". Both use the same two ellipses on the same bone, so a change to one needs the
        // same change to the other.
        Ink(c, Union(ears, head), L);
        c.Fill(head, fur);
        c.Fill(Ellipse(h + V{0, 26}, 30, 20), shade);
        c.Fill(Ellipse(h + V{0, 12}, 12, 8), kCharacterInk);  // the nose
        c.Fill(Ellipse(h + V{-4, 9}, 4, 2.5f), Hex(0xFFFFFF, 0.6f));
        Cheeks(c, h + V{-34, 20}, h + V{34, 20}, 9);
        c.Fill(Ellipse(h + V{-24, -22}, 16, 14), Hex(0xF2E3CC));  // a patch over one eye
    });
    // The floppy ears hang in front of the head's edge.
    b.Part("Ears", "head", [=](Canvas& c) {
        V h{0, -170};
        O(c, Union(Ellipse(h + V{-54, 4}, 20, 42, 0.35f), Ellipse(h + V{54, 4}, 20, 42, -0.35f)), ear, L);
    });
    FaceSpec f;
    f.eyes = {{-22, -182}, {22, -182}};
    f.r = 14;
    f.mouth = {0, -146};
    f.w = 13;
    b.Face({0, -170}, f);
    b.Zzz({60, -232}, 24);
    return b.a;
}

CreatureArt Tortoise() {
    // The last value marks a creature seen from the side. The three that pass -1 have their heads
    // at negative x, looking left, and their faces have one eye and one cheek.
    Build b("Tortoise", kWalker, 7, -1);
    const float L = b.L;
    const Rgba skin = Hex(0x9DBF7A), skinDark = Hex(0x7FA35E), shell = Hex(0x8A6A3A), plate = Hex(0xB58A4A);
    // The pivot is the lower end of the neck, where it enters the shell, not the middle of the
    // head. Turning it swings the head out on its neck.
    b.Bone("head", "body", {-70, -58});
    b.Bone("foot_left", "body", {-50, -34}).Bone("foot_right", "body", {58, -34});
    b.Bone("tail", "body", {96, -34});
    b.Part("Tail", "tail", [=](Canvas& c) { O(c, Taper({92, -34}, {122, -24}, 16, 6), skinDark, L * 0.8f); });
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Foot_Left" : "Foot_Right", s < 0 ? "foot_left" : "foot_right", [=](Canvas& c) {
            // Seen from the side, "left" is the front foot at -50 and "right" the back one at 58.
            // The names stay the same as for the other creatures, whose feet use the same bones.
            float x = s < 0 ? -50 : 58;
            O(c, Union(Capsule({x, -34}, {x, -12}, 30), Ellipse({x - 2, -10}, 20, 10)), skinDark, L);
        });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{-118, -104};
        Shape neck = Capsule({-70, -58}, h + V{10, 12}, 34);
        Shape head = Ellipse(h, 38, 34);
        Shape beard = Grow(Polygon({h + V{-26, 22}, h + V{0, 26}, h + V{-18, 64}}), 4);
        Ink(c, Union({neck, head, beard}), L);
        c.Fill(Union(neck, head), skin);
        c.Fill(beard, kWhite);
        c.Fill(Capsule(h + V{-26, -24}, h + V{2, -30}, 8), kWhite);  // a bushy white brow
        Cheek(c, h + V{-2, 14}, 9);
    });
    b.Part("Shell", "body", [=](Canvas& c) {
        // The rectangle keeps what lies above y = -30, which turns the ellipse into a dome with a
        // flat base. The rim, from -44 to -24, then covers that cut. The shell is added after the
        // head, so the neck disappears into it.
        Shape dome = Intersect(Ellipse({18, -58}, 94, 72), Rect(-200, -200, 200, -30));
        Shape rim = RoundBox({18, -34}, 200, 20, 10);
        Ink(c, Union(dome, rim), L);
        c.Fill(dome, shell);
        for (V d : {V{-26, -70}, V{24, -94}, V{70, -66}, V{22, -52}}) O(c, RoundBox(d, 42, 30, 12), plate, L * 0.5f);
        c.Fill(rim, Hex(0x6E4F2A));
        c.Fill(Ellipse({-20, -110}, 18, 8, -0.4f), Hex(0xFFFFFF, 0.25f));
    });
    FaceSpec f;
    f.eyes = {{-126, -112}};
    f.r = 12;
    f.mouth = {-140, -90};
    f.w = 11;
    // A negative look turns the pupil towards the snout. For an eye of radius 12 it moves 2.16
    // units to the left.
    f.look = -0.6f;
    b.Face({-118, -104}, f);
    b.Zzz({-80, -150}, 22);
    return b.a;
}

// ---- the swimmers seen from the side ----------------------------------------------------

CreatureArt Dolphin() {
    Build b("Dolphin", kSwimmer, 7, -1);
    const float L = b.L;
    const Rgba grey = Hex(0x8FA2BE), dark = Hex(0x6F82A0), belly = Hex(0xDCE6F2);
    b.Bone("head", "body", {-60, -90});
    b.Bone("tail", "body", {84, -64});
    b.Bone("fin", "body", {-20, -48});
    b.Part("Tail", "tail", [=](Canvas& c) {
        // The stem and the two flukes are joined before they are outlined, so they read as one
        // tail. The stem starts inside the body, which is added later and covers that end.
        Shape flukes = Union({Taper({80, -62}, {118, -88}, 30, 14), Ellipse({128, -110}, 14, 30, -0.9f),
                              Ellipse({140, -78}, 30, 12, 0.3f)});
        O(c, flukes, dark, L);
    });
    b.Part("Body", "body", [=](Canvas& c) {
        Shape body = Ellipse({14, -68}, 92, 56, -0.18f);
        Shape dorsal = Grow(Polygon({V{0, -118}, V{46, -112}, V{38, -150}}), 5);
        Ink(c, Union(body, dorsal), L);
        c.Fill(dorsal, dark);
        c.Fill(body, grey);
        // The pale belly is a tilted ellipse cut to the body, so the colour ends exactly at the
        // outline. It has the body's own tilt, so the two curves run alongside each other.
        c.Fill(Intersect(body, Ellipse({10, -30}, 96, 38, -0.18f)), belly);
    });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{-86, -112};
        Shape head = Ellipse(h, 52, 46);
        Shape beak = Ellipse(h + V{-52, 14}, 32, 17, -0.1f);
        Ink(c, Union(head, beak), L);
        c.Fill(Union(head, beak), grey);
        c.Fill(Intersect(Union(head, beak), Ellipse(h + V{-30, 40}, 70, 24)), belly);
        c.Fill(Ellipse(h + V{-10, -28}, 14, 6, -0.4f), Hex(0xFFFFFF, 0.35f));
        Cheek(c, h + V{-14, 18}, 10);
    });
    FaceSpec f;
    f.eyes = {{-92, -122}};
    f.r = 15;
    f.mouth = {-124, -100};
    f.w = 16;
    f.look = -0.6f;
    b.Face({-86, -112}, f);
    // Added after the body and the face, so this near-side fin lies in front of them.
    b.Part("Fin", "fin", [=](Canvas& c) { O(c, Ellipse({-6, -34}, 26, 11, 0.6f), dark, L); });
    b.Zzz({-40, -170}, 24);
    return b.a;
}

CreatureArt Fish() {
    Build b("Fish", kSwimmer, 5, -1);
    const float L = b.L;
    const Rgba body = kOrange, fin = Hex(0xFF7A3C), stripe = Hex(0xFFF4D6);
    b.Bone("head", "body", {-10, -50});
    b.Bone("tail", "body", {40, -50});
    b.Bone("fin", "body", {0, -38});
    b.Part("Tail", "tail", [=](Canvas& c) {
        Shape t = Grow(Polygon({V{36, -50}, V{78, -84}, V{70, -50}, V{78, -16}}), 5);
        O(c, t, fin, L);
    });
    b.Part("Body", "body", [=](Canvas& c) {
        Shape s = Ellipse({0, -50}, 50, 40);
        Shape top = Grow(Polygon({V{-16, -86}, V{20, -86}, V{30, -100}, V{-6, -104}}), 4);
        Ink(c, Union(s, top), L);
        c.Fill(top, fin);
        c.Fill(s, body);
        // The stripe is a ring cut to the body; what remains are its curved bands, which makes the
        // fish look round.
        c.Fill(Intersect(s, Rim(Ellipse({20, -50}, 14, 40), 10)), stripe);
        c.Fill(Intersect(s, Ellipse({-6, -26}, 44, 16)), Hex(0xFFC38A));
    });
    b.Part("Head", "head", [=](Canvas& c) {  // the face side of the body, with its cheek
        // The same ellipse as the body, cut off at x = -14, and without ink because the body's
        // outline already runs round it. The two ellipses have to stay equal, or the head will
        // show an edge.
        Shape h = Intersect(Ellipse({0, -50}, 50, 40), Rect(-60, -100, -14, 0));
        c.Fill(h, body);
        // Turning the bend by 90 degrees puts its middle at 180, which is to the left. The line
        // bows out to x = -38 and reaches about 20 units above and below its centre.
        c.Fill(Bend({-6, -50}, 32, 4, 40, 90), Hex(0xE0781C));  // the gill line
        Cheek(c, {-30, -40}, 7);
    });
    FaceSpec f;
    f.eyes = {{-28, -60}};
    f.r = 11;
    f.mouth = {-42, -44};
    f.w = 8;
    f.look = -0.6f;
    b.Face({-28, -54}, f);
    b.Part("Fin", "fin", [=](Canvas& c) { O(c, Ellipse({6, -38}, 16, 8, 0.6f), fin, L * 0.8f); });
    b.Zzz({10, -100}, 16);
    return b.a;
}

// ---- the small flyers -------------------------------------------------------------------

CreatureArt Bee() {
    Build b("Bee", kFlyer, 5);
    const float L = b.L;
    const Rgba yellow = kSun, stripe = Hex(0x3B3355), wing = Hex(0xE8F6FF, 0.85f);
    b.Bone("head", "body", {0, -66});
    b.Bone("wing_left", "body", {-16, -64}).Bone("wing_right", "body", {16, -64});
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Wing_Left" : "Wing_Right", s < 0 ? "wing_left" : "wing_right", [=](Canvas& c) {
            // Both lobes of a wing share one outline. The wings come before the body in the list,
            // so their inner ends are hidden behind it.
            O(c, Union(Ellipse({s * 40, -84}, 26, 16, s * -0.5f), Ellipse({s * 36, -62}, 16, 10, s * 0.3f)), wing, L * 0.8f);
        });
    b.Part("Body", "body", [=](Canvas& c) {
        Shape body = Ellipse({0, -38}, 34, 32);
        Shape sting = Grow(Polygon({V{-6, -8}, V{6, -8}, V{0, 4}}), 2);
        Ink(c, Union(body, sting), L);
        c.Fill(sting, stripe);
        c.Fill(body, yellow);
        // Each band is 10 high and cut to the body, so it follows the curve of the sides without
        // any measuring.
        for (float y : {-40.f, -20.f}) c.Fill(Intersect(body, Rect(-40, y - 5, 40, y + 5)), stripe);
    });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -84};
        Shape feelers = Union(kit::Path({h + V{-10, -22}, h + V{-16, -38}, h + V{-24, -42}}, 4),
                              kit::Path({h + V{10, -22}, h + V{16, -38}, h + V{24, -42}}, 4));
        Shape knobs = Union(Circle(h + V{-25, -43}, 5), Circle(h + V{25, -43}, 5));
        // The feelers, their knobs and the head are inked together, then the head is filled last
        // and covers the feelers' lower ends.
        Ink(c, Union({feelers, knobs, Circle(h, 28)}), L);
        c.Fill(Union(feelers, knobs), stripe);
        c.Fill(Circle(h, 28), yellow);
        Cheeks(c, h + V{-18, 10}, h + V{18, 10}, 6);
    });
    FaceSpec f;
    f.eyes = {{-11, -88}, {11, -88}};
    f.r = 9;
    f.mouth = {0, -72};
    f.w = 8;
    b.Face({0, -84}, f);
    b.Zzz({30, -120}, 16);
    return b.a;
}

CreatureArt Bat() {
    Build b("Bat", kFlyer, 5);
    const float L = b.L;
    const Rgba fur = Hex(0x7A6A9E), wing = Hex(0x5E4F82), light = Hex(0xB8A8D8);
    b.Bone("head", "body", {0, -70});
    b.Bone("wing_left", "body", {-28, -60}).Bone("wing_right", "body", {28, -60});
    b.Bone("foot_left", "body", {-12, -10}).Bone("foot_right", "body", {12, -10});
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Wing_Left" : "Wing_Right", s < 0 ? "wing_left" : "wing_right", [=](Canvas& c) {
            // a membrane between the finger bones, scalloped at its lower edge
            Shape w = Polygon({V{s * 26, -66}, V{s * 70, -92}, V{s * 96, -72}, V{s * 90, -44}, V{s * 30, -36}});
            // Three circles bite into the lower edge and the outer tip. They are cut before the
            // outline is drawn, so the ink follows the scallops.
            w = Subtract(w, Union({Circle({s * 46, -30}, 14), Circle({s * 72, -36}, 13), Circle({s * 98, -46}, 12)}));
            O(c, w, wing, L);
            c.Fill(Capsule({s * 30, -62}, {s * 70, -88}, 3), light);
        });
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Foot_Left" : "Foot_Right", s < 0 ? "foot_left" : "foot_right",
               [=](Canvas& c) { O(c, Ellipse({s * 12, -8}, 9, 6), wing, L * 0.7f); });
    b.Part("Body", "body", [=](Canvas& c) {
        O(c, Ellipse({0, -42}, 32, 34), fur, L);
        c.Fill(Ellipse({0, -36}, 20, 22), light);
    });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -88};
        Shape ears = Union(Grow(Polygon({h + V{-26, -8}, h + V{-8, -20}, h + V{-26, -50}}), 3),
                           Grow(Polygon({h + V{26, -8}, h + V{8, -20}, h + V{26, -50}}), 3));
        Ink(c, Union(ears, Circle(h, 28)), L);
        c.Fill(ears, fur);
        // The pink is a smaller triangle inside each ear, without the growth the outer ear gets,
        // so a border of fur stays visible. The head's fill afterwards covers the lower corners of
        // both.
        c.Fill(Union(Polygon({h + V{-22, -12}, h + V{-12, -18}, h + V{-23, -40}}), Polygon({h + V{22, -12}, h + V{12, -18}, h + V{23, -40}})),
               Hex(0xFFB3CB));
        c.Fill(Circle(h, 28), fur);
        Cheeks(c, h + V{-17, 10}, h + V{17, 10}, 6);
    });
    FaceSpec f;
    f.eyes = {{-11, -92}, {11, -92}};
    f.r = 10;
    f.mouth = {0, -76};
    f.w = 8;
    b.Face({0, -88}, f);
    b.Zzz({32, -124}, 16);
    return b.a;
}

CreatureArt Butterfly() {
    Build b("Butterfly", kFlyer, 5);
    const float L = b.L;
    const Rgba body = Hex(0x6A4C9C), upper = kPink, lower = kOrange, spot = kCream;
    b.Bone("head", "body", {0, -74});
    b.Bone("wing_left", "body", {-6, -50}).Bone("wing_right", "body", {6, -50});
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Wing_Left" : "Wing_Right", s < 0 ? "wing_left" : "wing_right", [=](Canvas& c) {
            Shape up = Ellipse({s * 36, -72}, 34, 26, s * -0.5f), low = Ellipse({s * 28, -30}, 22, 18, s * 0.5f);
            // Upper and lower wing get one outline and turn on one bone. The lower one is filled
            // first, so the upper overlaps it.
            Ink(c, Union(up, low), L);
            c.Fill(low, lower);
            c.Fill(up, upper);
            c.Fill(Circle({s * 44, -78}, 8), spot);
            c.Fill(Circle({s * 28, -28}, 6), spot);
        });
    b.Part("Body", "body", [=](Canvas& c) { O(c, Capsule({0, -72}, {0, -14}, 16), body, L); });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -86};
        Shape feelers = Union(kit::Path({h + V{-6, -14}, h + V{-12, -30}, h + V{-20, -34}}, 3),
                              kit::Path({h + V{6, -14}, h + V{12, -30}, h + V{20, -34}}, 3));
        Shape knobs = Union(Circle(h + V{-21, -35}, 4), Circle(h + V{21, -35}, 4));
        Ink(c, Union({feelers, knobs, Circle(h, 18)}), L);
        c.Fill(Union(feelers, knobs), body);
        c.Fill(Circle(h, 18), Hex(0x8A6CBC));
        Cheeks(c, h + V{-12, 7}, h + V{12, 7}, 4);
    });
    FaceSpec f;
    f.eyes = {{-7, -89}, {7, -89}};
    f.r = 6.5f;
    f.mouth = {0, -78};
    f.w = 5;
    b.Face({0, -86}, f);
    b.Zzz({24, -116}, 14);
    return b.a;
}

// ---- the sun and the moon: big round faces ----------------------------------------------

CreatureArt SkyFace(bool sun) {
    // The sun and moon share everything except the disc, its radius and the rays. They pass 0.6 as
    // the last value, people pass 0.8, and the other creatures keep 1.
    Build b(sun ? "Sun" : "Moon", kSkyFace, 8, 0, 0.6f);
    const float L = b.L;
    const V c0{0, -220};
    b.Bone("head", "body", c0);
    if (sun) {
        // The rays have a bone of their own at the disc's centre, beside the head and not under
        // it. They can turn about that centre while the face stays still.
        b.Bone("rays", "body", c0);
        b.Part("Rays", "rays", [=](Canvas& c) {
            Shape rays = Nothing();
            for (int i = 0; i < 12; ++i) {
                float t = i * kPi / 6;
                // d points outwards along the ray and n is d turned by a quarter, used for the
                // width of the base.
                V d{std::cos(t), std::sin(t)}, n{-d.y, d.x};
                // Each ray is 52 wide at distance 140 and comes to a point at 208. Its base
                // corners lie about 142 from the centre, inside the disc of 150 that is painted
                // later, so the rays seem to come out from behind it.
                rays = Union(rays, Grow(Polygon({c0 + d * 140 + n * 26, c0 + d * 208, c0 + d * 140 - n * 26}), 4));
            }
            O(c, rays, kOrange, L);
        });
    }
    b.Part("Head", "head", [=](Canvas& c) {
        const float r = sun ? 150 : 170;
        if (sun) {
            O(c, Circle(c0, r), kSun, L);
            // The lighter circle is shifted up and left and would reach about 158 from the centre,
            // past the disc's 150, so it is cut to the disc. The darker yellow remains as a band
            // at the lower right.
            c.Fill(Intersect(Circle(c0, r), Circle(c0 + V{-14, -14}, r - 12)), Hex(0xFFDB6E));
        } else {
            O(c, Circle(c0, r), Hex(0xFFF1B8), L);
            // its shadowed side and a few soft craters
            c.Fill(Subtract(Circle(c0, r), Circle(c0 + V{-36, -20}, r)), Hex(0xF2DC8E));
            // Only the first entry names its type: the list takes its element type from that one,
            // and the others convert to it. Each entry is a crater's offset from the centre and
            // its radius.
            for (auto [d, cr] : {std::pair{V{-90, -80}, 24.f}, {V{70, -110}, 16.f}, {V{100, 60}, 20.f}, {V{-40, 120}, 14.f}})
                c.Fill(Circle(c0 + d, cr), Hex(0xEFD98A));
            // the nightcap, flopped over to one side
            Shape cap = Intersect(Polygon({c0 + V{-150, -90}, c0 + V{130, -120}, c0 + V{190, -250}, c0 + V{250, -190}}),
                                  Subtract(Rect(-400, -600, 400, c0.y - 70), Circle(c0, r - 24)));
            // The round bulge is blended in over 24 units, so the cloth folds over softly where a
            // plain union would leave a corner.
            cap = SmoothUnion(cap, Circle(c0 + V{70, -180}, 60), 24);
            Shape brim = Capsule(c0 + V{-150, -96}, c0 + V{140, -132}, 34);
            Shape pom = Circle(c0 + V{240, -196}, 32);
            Ink(c, Union({cap, brim, pom}), L);
            c.Fill(cap, Hex(0x3A76C8));
            // Five dots, 56 apart and alternately 28 lower, each cut to the cap, so one that lies
            // over an edge ends there.
            for (int i = 0; i < 5; ++i) c.Fill(Intersect(cap, Circle(c0 + V{-40.f + i * 56, -172.f + (i % 2) * 28}, 8)), kCream);
            c.Fill(brim, kWhite);
            c.Fill(pom, kWhite);
        }
        Cheeks(c, c0 + V{-96, 50}, c0 + V{96, 50}, 26);
    });
    FaceSpec f;
    f.eyes = {c0 + V{-56, -10}, c0 + V{56, -10}};
    f.r = 30;
    f.mouth = c0 + V{0, 62};
    f.w = 36;
    b.Face(c0, f);
    b.Zzz(c0 + V{150, -150}, 40);
    return b.a;
}

// ---- the people: round folk of the friends' kind, each with its own hat -----------------

struct PersonLook {
    const char* name;
    Rgba fur, muzzle, shirt, trousers, shoe;
    int outfit;  // 0 the baker, 1 the farmer, 2 the lighthouse keeper
};

// Builds one person. The three share body, limbs and head, and the outfit number decides clothes,
// facial hair and hat. As with the birds, the closures copy the look, so the caller's value may be
// temporary.
CreatureArt Person(const PersonLook& k) {
    Build b(k.name, kPerson, 7, 0, 0.8f);
    const float L = b.L;
    b.Bone("head", "body", {0, -188});
    b.Bone("foot_left", "body", {-32, -62}).Bone("foot_right", "body", {32, -62});
    b.Bone("arm_left", "body", {-64, -172}).Bone("arm_right", "body", {64, -172});
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Leg_Left" : "Leg_Right", s < 0 ? "foot_left" : "foot_right", [=](Canvas& c) {
            Shape leg = Capsule({s * 32, -66}, {s * 34, -24}, 32);
            Shape shoe = Union(Ellipse({s * 40, -16}, 32, 16), Circle({s * 32, -24}, 14));
            // Outfit 1 has legs in the trouser colour; the other two show fur down to the shoe.
            // The shoe is outlined after the leg and covers its lower end.
            O(c, leg, k.outfit == 1 ? k.trousers : k.fur, L);
            O(c, shoe, k.shoe, L);
        });
    b.Part("Body", "body", [=](Canvas& c) {
        Shape torso = Ellipse({0, -122}, 76, 74);
        O(c, torso, k.shirt, L);
        if (k.outfit == 0) {  // a white apron with a pocket
            // The bib and skirt are cut to the torso, so the apron follows the body's round side
            // and its outline never leaves the figure.
            Shape apron = Intersect(torso, Union(RoundBox({0, -96}, 104, 110, 30), Rect(-30, -190, 30, -130)));
            O(c, apron, kWhite, L * 0.6f);
            O(c, RoundBox({0, -96}, 44, 26, 8), Hex(0xF2F4F8), L * 0.5f);
        } else if (k.outfit == 1) {  // dungarees: a bib with straps and two buttons
            Shape bib = Intersect(torso, Union(RoundBox({0, -124}, 70, 70, 10), Rect(-80, -110, 80, 0)));
            O(c, bib, k.trousers, L * 0.6f);
            for (float s : {-1.f, 1.f}) {
                c.Fill(Intersect(torso, Capsule({s * 30, -156}, {s * 44, -200}, 12)), k.trousers);
                O(c, Circle({s * 26, -150}, 6), kSun, 2.5f);
            }
            O(c, RoundBox({0, -124}, 30, 20, 6), Shade(k.trousers, -0.15f), 2.5f);
        } else {  // a sailor's striped sweater
            // Five bands, each 10 high and 28 from one to the next, from y = -178 down to -56.
            // They are cut to the torso shrunk by 1, which keeps the white off the ink.
            for (int i = 0; i < 5; ++i) c.Fill(Intersect(Grow(torso, -1), Rect(-90, -178.f + i * 28, 90, -168.f + i * 28)), kWhite);
        }
    });
    // The arms hang in front of the body; raised, they go behind the head.
    for (float s : {-1.f, 1.f})
        b.Part(s < 0 ? "Arm_Left" : "Arm_Right", s < 0 ? "arm_left" : "arm_right", [=](Canvas& c) {
            V from{s * 64, -172}, to{s * 80, -96};
            Shape arm = Taper(from, to, 34, 30);
            Ink(c, arm, L);
            // The red is the value given as the Farmer's shirt in Creatures(). Change both to
            // recolour his sleeves with the rest of the shirt.
            c.Fill(arm, k.outfit == 1 ? Hex(0xE8483E) : k.shirt);
            if (k.outfit == 2)
                for (int i = 0; i < 2; ++i) c.Fill(Intersect(arm, Rect(-200, -156.f + i * 28, 200, -146.f + i * 28)), kWhite);
            O(c, Circle(to + V{s * 2, 6}, 19), k.fur, L);
        });
    b.Part("Head", "head", [=](Canvas& c) {
        V h{0, -290};
        Shape ears = Union(Circle(h + V{-76, -64}, 30), Circle(h + V{76, -64}, 30));
        Shape head = Circle(h, 100);
        Ink(c, Union(ears, head), L);
        c.Fill(ears, k.fur);
        c.Fill(Union(Circle(h + V{-76, -64}, 14), Circle(h + V{76, -64}, 14)), k.muzzle);
        c.Fill(head, k.fur);
        c.Fill(Ellipse(h + V{0, 44}, 56, 38), k.muzzle);
        c.Fill(Ellipse(h + V{0, 20}, 14, 10), Shade(k.fur, -0.35f));  // the nose
        Cheeks(c, h + V{-62, 30}, h + V{62, 30}, 18);
    });
    FaceSpec f;
    f.eyes = {{-38, -304}, {38, -304}};
    f.r = 24;
    f.mouth = {0, -244};
    f.w = 24;
    // Called without Mouth, so that the moustache or the beard can go in between. The mouth then
    // lies on top and stays visible in all four pictures.
    b.Eyes({0, -290}, f);
    if (k.outfit == 0)  // the baker's little moustache
        b.Part("Moustache", "face", [=](Canvas& c) {
            O(c, Union(Ellipse({-18, -260}, 20, 9, 0.25f), Ellipse({18, -260}, 20, 9, -0.25f)), Hex(0x8A5A33), 3);
        });
    if (k.outfit == 2)  // the keeper's big white beard, round the mouth
        b.Part("Beard", "face", [=](Canvas& c) {
            // The ellipse taken out of the top clears the middle of the face, leaving a beard that
            // climbs at both sides.
            Shape beard = Subtract(Ellipse({0, -236}, 76, 54), Ellipse({0, -272}, 60, 30));
            // Seven curls along the lower edge. The middle one is at y = -200 and each step
            // outwards is 8 higher, so the outermost are at -224 and the edge curves like the
            // chin.
            for (int i = 0; i < 7; ++i) beard = Union(beard, Circle(V{-60.f + i * 20, -200.f + std::fabs(i - 3.f) * -8}, 16));
            O(c, beard, kWhite, L * 0.8f);
            O(c, Union(Ellipse({-20, -262}, 22, 10, 0.3f), Ellipse({20, -262}, 22, 10, -0.3f)), kWhite, 3);
        });
    b.Mouth(f);
    // Added last of the head's parts, so the hat lies over the head and ears. It hangs on the head
    // bone and not on the face, so a shift of the face leaves it in place.
    b.Part("Hat", "head", [=](Canvas& c) {
        V h{0, -290};
        if (k.outfit == 0) {  // a tall white baker's hat
            Shape puff = Union({Circle(h + V{-50, -130}, 40), Circle(h + V{0, -150}, 46), Circle(h + V{50, -130}, 40)});
            Shape band = RoundBox(h + V{0, -88}, 150, 44, 12);
            Ink(c, Union(puff, band), L);
            c.Fill(puff, kWhite);
            c.Fill(band, Hex(0xF2F4F8));
            for (float x : {-34.f, 0.f, 34.f}) c.Fill(Capsule(h + V{x, -104}, h + V{x, -74}, 4), Hex(0xDDE3EC));
        } else if (k.outfit == 1) {  // a wide straw hat with a red band
            Shape brim = Ellipse(h + V{0, -72}, 150, 26);
            // The crown is cut off at 80 above the head's centre, inside the height of the brim.
            // The brim is filled first, so the crown stands on it.
            Shape crown = Intersect(Ellipse(h + V{0, -84}, 76, 64), Rect(-200, -500, 200, h.y - 80));
            Ink(c, Union(brim, crown), L);
            c.Fill(brim, Hex(0xF2C94C));
            c.Fill(crown, Hex(0xE8B83A));
            c.Fill(Intersect(crown, Rect(-90, h.y - 104, 90, h.y - 86)), kRed);
            // The straw marks start 26 apart at the top and end 30 apart at the bottom, so they
            // fan out from the middle. Cutting them to the brim lets them be drawn longer than
            // needed.
            for (int i = -5; i <= 5; ++i) c.Fill(Intersect(brim, Capsule(h + V{i * 26.f, -80}, h + V{i * 30.f, -52}, 3)), Hex(0xD9A83A));
        } else {  // a navy cap with a shiny peak and an anchor badge
            Shape crown = Intersect(Ellipse(h + V{0, -70}, 96, 50), Rect(-200, -500, 200, h.y - 60));
            Shape top = RoundBox(h + V{0, -112}, 200, 40, 18);
            Shape peak = Ellipse(h + V{10, -62}, 96, 16);
            Ink(c, Union({crown, top, peak}), L);
            c.Fill(Union(crown, top), Hex(0x2F4A8A));
            c.Fill(peak, Hex(0x1E2B50));
            c.Fill(RoundBox(h + V{0, -80}, 184, 10, 4), kWhite);
            O(c, Circle(h + V{0, -104}, 12), kSun, 3);
        }
    });
    b.Zzz({110, -400}, 36);
    return b.a;
}

}  // namespace

// Returns the one shared list, built on the first call. The language makes that first call safe
// from several threads, and the reference stays good until the program ends.
const std::vector<CreatureArt>& Creatures() {
    static const std::vector<CreatureArt> all = [] {
        using T = BirdLook;
        std::vector<CreatureArt> v;
        // The values follow the order of BirdLook's fields: name, kind, scale, then body, belly,
        // wing, beak and feet, then the tail and the flags. Flags left off at the end keep their
        // default of false.
        v.push_back(RoundBird({"Owl", kFlyer, 1.05f, Hex(0x9C6B3C), Hex(0xF4E6CE), Hex(0x7A4E2A), kSun, kOrange,
                               T::kNoTail, false, true}));
        // Kinds are bits and can be joined: the duck and the duckling both fly and swim.
        v.push_back(RoundBird({"Duck", kFlyer | kSwimmer, 1, kWhite, Hex(0xF2F5FA), Hex(0xE3EAF4), kOrange, kOrange,
                               T::kFanTail, false, false, true, true}));
        v.push_back(RoundBird({"Duckling", kFlyer | kSwimmer, 0.52f, Hex(0xFFD95A), Hex(0xFFF0A8), Hex(0xF5C242), kOrange,
                               kOrange, T::kNoTail, true, false, true}));
        v.push_back(Beaver());
        v.push_back(Frog());
        v.push_back(RoundBird({"Magpie", kFlyer, 0.95f, Hex(0x2F2A44), kWhite, Hex(0x3A5AA0), Hex(0x5A5670), Hex(0x5A5670),
                               T::kLongTail}));
        v.push_back(Person({"Baker", Hex(0xF6C7A0), Hex(0xFFE8D2), Hex(0x8FC1E8), Hex(0x8FC1E8), Hex(0x7A4E2A), 0}));
        v.push_back(Crab());
        v.push_back(Dolphin());
        v.push_back(Mole());
        v.push_back(Goat());
        v.push_back(Hedgehog());
        v.push_back(Tortoise());
        v.push_back(RoundBird({"Crow", kFlyer, 0.95f, Hex(0x4A4270), Hex(0x6A6090), Hex(0x3A3358), Hex(0x9AA0B4),
                               Hex(0x5A5670), T::kFanTail, true}));
        // The same builder makes both: true gives the sun with its rays, false the moon with its
        // nightcap.
        v.push_back(SkyFace(true));
        v.push_back(SkyFace(false));
        v.push_back(RoundBird({"Bird", kFlyer, 0.5f, kSky, kCream, kSkyShade, kOrange, kOrange, T::kFanTail, true}));
        v.push_back(RoundBird({"Seagull", kFlyer, 0.9f, kWhite, Hex(0xF2F5FA), Hex(0xB9C3D3), kSun, Hex(0xFFB36B),
                               T::kFanTail}));
        v.push_back(Fish());
        v.push_back(Dog());
        v.push_back(Bee());
        v.push_back(Bat());
        v.push_back(Butterfly());
        v.push_back(Person({"Farmer", Hex(0xD9A066), Hex(0xF6DDB8), Hex(0xE8483E), Hex(0x4F6BD8), Hex(0x6E4226), 1}));
        v.push_back(Person({"Keeper", Hex(0xC9A58A), Hex(0xF0DCCB), Hex(0x2F4A8A), Hex(0x2F4A8A), Hex(0x2B2350), 2}));
        return v;
    }();
    return all;
}

}  // namespace zedu::art
