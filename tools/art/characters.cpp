#include "art/characters.h"

#include <algorithm>
#include <cmath>

namespace zedu::art {
namespace {

const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kTongue = Hex(0xFF6F61);

// Both characters are designed in the logo's 360-unit square; a frame places that design
// on a canvas: moved, scaled and turned.
struct Frame {
    V from;          // a point of the design...
    V to;            // ...and where it lands on the canvas
    float k = 1;     // canvas units per design unit
    float turn = 0;  // radians
    V operator()(V p) const { return to + Rotate((p - from) * k, turn); }
    float L(float length) const { return length * k; }
};

// The design's measures: the round head's centre and radius, the ground under the feet,
// the mouth, and the box that holds the head with its ears or sprout and outline.
struct Design {
    V head;
    float radius;
    V ground;
    V mouth;
    Box headExtent;
};
const Design& DesignOf(Who who) {
    static const Design zedu{{180, 190}, 132, {180, 342}, {180, 206}, {36, 36, 324, 332}};
    static const Design duzozi{{180, 200}, 125, {180, 344}, {180, 214}, {44, 3, 316, 334}};
    return who == Who::Zedu ? zedu : duzozi;
}

constexpr float kOutline = 10;  // the ink line around a figure, in design units

Shape E(const Frame& f, V c, float rx, float ry, float degrees = 0) {
    return Ellipse(f(c), f.L(rx), f.L(ry), Radians(degrees) + f.turn);
}
Shape C(const Frame& f, V c, float r) { return Circle(f(c), f.L(r)); }

// What sticks out of the head: Zedu's ears or Duzozi's sprout and leaves.
Shape Crown(const Frame& f, Who who) {
    if (who == Who::Zedu) return Union(C(f, {92, 92}, 46), C(f, {268, 92}, 46));
    return Union({Capsule(f({180, 84}), f({186, 44}), f.L(12)), E(f, {150, 40}, 34, 16, -25), E(f, {214, 34}, 34, 16, 25)});
}
Shape HeadShape(const Frame& f, Who who) {
    return who == Who::Zedu ? C(f, {180, 190}, 132) : E(f, {180, 200}, 126, 124);
}
Shape Feet(const Frame& f, Who who) {
    if (who == Who::Zedu) return Union(E(f, {122, 318}, 44, 24), E(f, {238, 318}, 44, 24));
    return Union(E(f, {130, 322}, 40, 22), E(f, {230, 322}, 40, 22));
}

void DrawCrown(Canvas& c, const Frame& f, Who who) {
    const Look& look = LookOf(who);
    if (who == Who::Zedu) {
        c.Fill(Crown(f, who), look.body);
        c.Fill(Union(C(f, {92, 92}, 22), C(f, {268, 92}, 22)), look.detail);
        return;
    }
    c.Fill(Capsule(f({180, 84}), f({186, 44}), f.L(12)), look.stem);
    c.Fill(E(f, {150, 40}, 34, 16, -25), look.detail);
    c.Fill(E(f, {214, 34}, 34, 16, 25), look.detail);
}

void Eye(Canvas& c, const Frame& f, V at, float r, float lookX, float lookY, bool closed) {
    if (closed) {  // a happy closed eye: an upturned arc
        c.Fill(Arc(f(at + V{0, r * 0.35f}), f.L(r * 0.62f), kPi * 1.12f + f.turn, kPi * 1.88f + f.turn, f.L(r * 0.3f)),
               kCharacterInk);
        return;
    }
    c.Outlined(E(f, at, r * 0.82f, r), kWhite, kCharacterInk, f.L(6));
    V pupil = at + V{lookX * r * 0.3f, r * 0.18f + lookY * r * 0.4f};
    c.Fill(C(f, pupil, r * 0.52f), kCharacterInk);
    c.Fill(C(f, pupil + V{-r * 0.2f, -r * 0.23f}, r * 0.17f), kWhite);
}

void DrawMouth(Canvas& c, const Frame& f, Who who, Mouth mouth) {
    if (mouth == Mouth::Own) mouth = who == Who::Zedu ? Mouth::Smile : Mouth::Open;
    const V m = DesignOf(who).mouth;
    switch (mouth) {
        case Mouth::Own:
        case Mouth::Smile:
            c.Fill(Arc(f(m + V{0, 8}), f.L(34), Radians(28) + f.turn, Radians(152) + f.turn, f.L(10)), kCharacterInk);
            break;
        case Mouth::Open: {
            Shape open = Subtract(C(f, m + V{0, 8}, 30), E(f, m + V{0, -14}, 40, 22));
            c.Fill(open, kCharacterInk);
            c.Fill(Intersect(open, C(f, m + V{0, 38}, 16)), kTongue);
            break;
        }
        case Mouth::Oh:
            c.Fill(E(f, m + V{0, 24}, 14, 18), kCharacterInk);
            c.Fill(Intersect(E(f, m + V{0, 24}, 14, 18), C(f, m + V{0, 40}, 10)), kTongue);
            break;
        case Mouth::Flat: c.Fill(Capsule(f(m + V{-18, 26}), f(m + V{18, 26}), f.L(9)), kCharacterInk); break;
    }
}

void DrawFace(Canvas& c, const Frame& f, Who who, const Face& face, float designLook) {
    const Look& look = LookOf(who);
    const float lx = face.lookX != 0 ? face.lookX : designLook;
    if (who == Who::Zedu) {
        Eye(c, f, {132, 170}, 30, lx, face.lookY, face.eyesClosed);
        Eye(c, f, {226, 170}, 30, lx, face.lookY, face.eyesClosed);
        c.Fill(E(f, {96, 220}, 22, 14), look.cheek);
        c.Fill(E(f, {264, 220}, 22, 14), look.cheek);
    } else {
        Eye(c, f, {136, 182}, 28, lx, face.lookY, face.eyesClosed);
        Eye(c, f, {224, 182}, 28, lx, face.lookY, face.eyesClosed);
        c.Fill(E(f, {100, 230}, 20, 13), look.cheek);
        c.Fill(E(f, {260, 230}, 20, 13), look.cheek);
    }
    DrawMouth(c, f, who, face.mouth);
}

void DrawBelly(Canvas& c, const Frame& f, Who who) {
    const Look& look = LookOf(who);
    if (who == Who::Zedu) c.Fill(E(f, {180, 248}, 78, 62), look.belly);
    else c.Fill(E(f, {180, 258}, 72, 56), look.belly);
}

// The design's look direction when the face leaves it open: the logo's glance.
float DesignLook(Who who) { return who == Who::Zedu ? 0.6f : -0.5f; }

// The whole round figure (crown, head-and-body, feet) in one frame: one outline around it
// all, then the parts, then the face.
void DrawRound(Canvas& c, const Frame& f, Who who, const Face& face, bool feet, bool belly, float designLook) {
    const Look& look = LookOf(who);
    Shape silhouette = Union(Crown(f, who), HeadShape(f, who));
    if (feet) silhouette = Union(silhouette, Feet(f, who));
    c.Fill(Grow(silhouette, f.L(kOutline)), kCharacterInk);
    if (feet) c.Fill(Feet(f, who), look.body);
    DrawCrown(c, f, who);
    c.Fill(HeadShape(f, who), look.body);
    if (belly) DrawBelly(c, f, who);
    DrawFace(c, f, who, face, designLook);
}

Frame FigureFrame(Who who, const Pose& pose) {
    const Design& d = DesignOf(who);
    return {d.ground, pose.feet, pose.size / d.radius, Radians(pose.tilt)};
}

// An arm's shoulder and hand in design units.
void ArmOf(Who who, float degrees, bool left, V& shoulder, V& hand) {
    const Design& d = DesignOf(who);
    const float side = left ? -1.f : 1.f;
    // Raised arms start higher on the side, so that a wave clears the head.
    const float a = Radians(degrees), up = std::clamp((degrees - 60) / 100, 0.f, 1.f);
    shoulder = d.head + V{side * d.radius * (0.8f + 0.06f * up), d.radius * (0.42f - 0.2f * up)};
    hand = shoulder + V{side * std::sin(a), std::cos(a)} * (d.radius * (0.62f + 0.16f * up));
}

}  // namespace

const Look& LookOf(Who who) {
    static const Look zedu{Hex(0xFFB03B), Hex(0xFFE3A3), Hex(0xFF8E5E), Hex(0xFFB03B), Hex(0xFF6F61, 0.55f)};
    // Pink cheeks: coral turns muddy on mint.
    static const Look duzozi{Hex(0x43C59E), Hex(0xBFF0DC), Hex(0x8BD35A), Hex(0x5FAE3E), Hex(0xFFA8C0, 0.7f)};
    return who == Who::Zedu ? zedu : duzozi;
}

void DrawHead(Canvas& c, Who who, const Box& box, const Face& face, float radians, bool belly) {
    const Design& d = DesignOf(who);
    const Box& e = d.headExtent;
    const float k = std::min(box.Width() / e.Width(), box.Height() / e.Height());
    Frame f{e.Center(), box.Center(), k, radians};
    DrawRound(c, f, who, face, false, belly, 0);
}

void DrawBody(Canvas& c, Who who, const Box& box, float radians, std::optional<Rgba> fill) {
    const Look& look = LookOf(who);
    const float line = std::min(box.Width(), box.Height()) * 0.06f;
    const V centre = box.Center();
    // The ink is the box's own ellipse and the fill sits inside it: an outline grown out of
    // the fill would bulge past the box on a flat ellipse.
    const float rx = box.Width() * 0.5f - line, ry = box.Height() * 0.5f - line;
    c.Fill(Ellipse(centre, rx + line, ry + line, radians), kCharacterInk);
    c.Fill(Ellipse(centre, rx, ry, radians), fill.value_or(look.body));
    if (!fill) c.Fill(Ellipse(centre + Rotate(V{0, ry * 0.18f}, radians), rx * 0.62f, ry * 0.66f, radians), look.belly);
}

void DrawLimb(Canvas& c, Who who, V from, V to, float width, std::optional<Rgba> fill) {
    const float line = std::max(width * 0.2f, 1.5f);
    c.Outlined(Taper(from, to, width, width * 0.85f), fill.value_or(LookOf(who).body), kCharacterInk, line);
}

void DrawHand(Canvas& c, Who who, V at, float r, std::optional<Rgba> fill) {
    const float line = std::max(r * 0.36f, 1.5f);
    c.Outlined(Circle(at, r), fill.value_or(LookOf(who).body), kCharacterInk, line);
}

void DrawFoot(Canvas& c, Who who, const Box& box, float radians, std::optional<Rgba> fill) {
    const float line = std::max(box.Height() * 0.17f, 1.5f);
    const float rx = box.Width() * 0.5f, ry = box.Height() * 0.5f;
    c.Fill(Ellipse(box.Center(), rx, ry, radians), kCharacterInk);
    c.Fill(Ellipse(box.Center(), rx - line, ry - line, radians), fill.value_or(LookOf(who).body));
}

void DrawCharacter(Canvas& c, Who who, const Pose& pose) {
    const Frame f = FigureFrame(who, pose);
    const Look& look = LookOf(who);
    const Design& d = DesignOf(who);
    // An arm raised high goes behind the head's outline; a lower one lies over the body.
    auto arm = [&](bool left, bool front) {
        if (!pose.arms) return;
        const float degrees = left ? pose.armLeft : pose.armRight;
        if ((degrees < 100) != front) return;
        V shoulder, hand;
        ArmOf(who, degrees, left, shoulder, hand);
        const float w = d.radius * 0.3f;
        c.Outlined(Taper(f(shoulder), f(hand), f.L(w), f.L(w * 0.85f)), look.body, kCharacterInk, f.L(8));
        c.Outlined(C(f, hand, d.radius * 0.16f), look.body, kCharacterInk, f.L(8));
    };
    arm(true, false);
    arm(false, false);
    DrawRound(c, f, who, pose.face, pose.feetShown, true, DesignLook(who) * 0.5f);
    arm(true, true);
    arm(false, true);
}

V HandOf(Who who, const Pose& pose, bool left) {
    V shoulder, hand;
    ArmOf(who, left ? pose.armLeft : pose.armRight, left, shoulder, hand);
    return FigureFrame(who, pose)(hand);
}

V CentreOf(Who who, const Pose& pose) { return FigureFrame(who, pose)(DesignOf(who).head); }

void DrawShadow(Canvas& c, const Pose& pose) {
    c.Fill(Ellipse(pose.feet + V{0, -pose.size * 0.02f}, pose.size * 0.95f, pose.size * 0.16f), Hex(0x1B1536, 0.18f));
}

void DrawLogo(Canvas& c, Who who) {
    const float k = c.width() / 360.f / c.scale();  // the design fills the canvas's width
    Frame f{{0, 0}, {0, 0}, k, 0};
    DrawRound(c, f, who, {}, true, true, DesignLook(who));
}

}  // namespace zedu::art
