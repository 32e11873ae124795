// Generates Zedu and Duzozi as skeletons: their body-part pictures under
// content/Skeletons/<Name>/ and the skeleton documents content/Skeletons/<Name>.json (bones,
// slots in draw order, attachments, animations). The parts are drawn like the logo
// characters (content/UI/Logo): round, soft, with an ink outline. Duzozi is the one the
// wardrobe dresses, so its slots carry the outfit names ("Slot_Shirt_Body", ...).
//
//   tool_art_skeletons [--content-dir DIR]     (default: the project's content/)
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/canvas.h"
#include "art/tool_args.h"

namespace {

using namespace zedu::art;
using Json = nlohmann::ordered_json;

// ---------------------------------------------------------------------------------------
// Shapes, in picture pixels with y down.

// The characters' ellipse: its distance is measured in the short radius, so an outline
// grown round it runs thicker towards the ends of the long axis. That is how the parts
// have always looked; the box leaves room for outlines up to the short radius.
Shape Oval(V c, float rx, float ry, float degrees = 0) {
    float m = 2 * std::max(rx, ry);
    return {[=](V p) {
                V q = Rotate(p - c, -Radians(degrees));
                float k = Len({q.x / rx, q.y / ry});
                return (k - 1) * std::min(rx, ry);
            },
            Box{c.x - m, c.y - m, c.x + m, c.y + m}};
}

// An arc of radius r and thickness `width` round c, reaching `aperture` degrees each side of
// the direction `degrees` from straight down (0 = down: a smile, 180 = up: a frown).
Shape Bend(V c, float r, float width, float aperture, float degrees = 0) {
    float mid = kPi / 2 + Radians(degrees), half = Radians(aperture);
    return Arc(c, r, mid - half, mid + half, width);
}

// Everything on the side of the line through `at` with slope `slope` that is above it (y down).
Shape Above(V at, float slope) {
    return {[=](V p) { return (p.y - at.y) - slope * (p.x - at.x); }, Box{-1e6f, -1e6f, 1e6f, 1e6f}};
}

const Rgba kInk = Hex(0x2B2350);
const Rgba kWhite = Hex(0xFFFFFF);
const Rgba kCoral = Hex(0xFF6F61);
constexpr float kLine = 7;  // outline, as on the logo pictures

// ---------------------------------------------------------------------------------------
// The two characters.

struct Look {
    std::string name;
    Rgba body, belly, cheek;
    Rgba shirt, sleeve, pant, shoe, sole;
    bool zedu = false;
    float lookX = 0.5f;  // where the eyes look, -1 left .. 1 right
};

Look ZeduLook() {
    Look l;
    l.name = "Zedu";
    l.body = Hex(0xFFB03B);
    l.belly = Hex(0xFFE3A3);
    l.cheek = Hex(0xFF6F61, 0.55f);
    // Zedu wears nothing but fur: his "shirt" and "pants" are his own colours.
    l.shirt = l.body;
    l.sleeve = l.body;
    l.pant = l.body;
    l.shoe = Hex(0x9A6236);
    l.sole = Hex(0x6E4226);
    l.zedu = true;
    l.lookX = 0.6f;
    return l;
}

Look DuzoziLook() {
    Look l;
    l.name = "Duzozi";
    l.body = Hex(0x43C59E);
    l.belly = Hex(0xBFF0DC);
    l.cheek = Hex(0xFFA8C0, 0.7f);
    l.shirt = Hex(0xFF8A5C);  // the first shirt: a warm orange tee
    l.sleeve = Hex(0xFF8A5C);
    l.pant = Hex(0x4F6BD8);   // blue shorts
    l.shoe = Hex(0xFFF4D6);   // cream sneakers
    l.sole = Hex(0xFF6F61);
    l.lookX = -0.5f;
    return l;
}

// One picture and where it sits: pixel `pivot` of the picture lands on `at` in its bone.
struct Part {
    std::string slot, attachment, bone, file;
    int w = 0, h = 0;
    V pivot, at;
    std::function<void(Canvas&)> draw;
    bool shown = true;  // the slot's setup attachment
};

void Eye(Canvas& c, V at, float r, float lookX) {
    c.Outlined(Oval(at, r * 0.82f, r), kWhite, kInk, 5);
    c.Fill(Circle(at + V{lookX * r * 0.3f, r * 0.18f}, r * 0.52f), kInk);
    c.Fill(Circle(at + V{lookX * r * 0.3f - r * 0.2f, -r * 0.05f}, r * 0.17f), kWhite);
}

// Faces are drawn on pictures of their own so that animations can swap them.
constexpr int kEyesW = 180, kEyesH = 90, kMouthW = 100, kMouthH = 70;
constexpr float kEyeGap = 46, kEyeR = 27;

void EyesOpen(Canvas& c, const Look& l) {
    for (float s : {-1.0f, 1.0f}) Eye(c, {90 + s * kEyeGap, 45}, kEyeR, l.lookX);
}
void EyesClosed(Canvas& c, const Look&) {
    for (float s : {-1.0f, 1.0f}) c.Fill(Bend({90 + s * kEyeGap, 40}, 18, 9, 70), kInk);
}
void EyesHappy(Canvas& c, const Look&) {
    for (float s : {-1.0f, 1.0f}) c.Fill(Bend({90 + s * kEyeGap, 56}, 19, 10, 68, 180), kInk);
}
void EyesWide(Canvas& c, const Look&) {
    for (float s : {-1.0f, 1.0f}) {
        V at{90 + s * kEyeGap, 45};
        c.Outlined(Oval(at, kEyeR, kEyeR * 1.15f), kWhite, kInk, 5);
        c.Fill(Circle(at, 9), kInk);
        c.Fill(Circle(at + V{-3, -3}, 3), kWhite);
    }
}
void EyesSad(Canvas& c, const Look& l) {
    for (float s : {-1.0f, 1.0f}) {
        V at{90 + s * kEyeGap, 50};
        Eye(c, at, kEyeR * 0.9f, 0);
        // Heavy lids slanting down to the outside, and worried brows.
        Shape lid = Intersect(Grow(Oval(at, kEyeR * 0.74f, kEyeR * 0.9f), 5), Above(at - V{0, 4}, s * 0.35f));
        c.Fill(lid, l.body);
        c.Fill(Capsule(at + V{-s * 20, -34}, at + V{s * 14, -26}, 8), kInk);
    }
}

void MouthSmile(Canvas& c, const Look&) { c.Fill(Bend({50, 22}, 28, 10, 62), kInk); }
void MouthOpen(Canvas& c, const Look&) {
    Shape mouth = Subtract(Circle({50, 26}, 30), Oval({50, 4}, 40, 22));
    c.Fill(mouth, kInk);
    c.Fill(Intersect(mouth, Circle({50, 56}, 16)), kCoral);
}
void MouthO(Canvas& c, const Look&) {
    c.Fill(Oval({50, 36}, 15, 19), kInk);
    c.Fill(Oval({50, 44}, 9, 8), kCoral);
}
void MouthSad(Canvas& c, const Look&) { c.Fill(Bend({50, 58}, 26, 10, 55, 180), kInk); }
void MouthFlat(Canvas& c, const Look&) { c.Fill(Capsule({36, 36}, {66, 32}, 10), kInk); }

// `sprout` false: Duzozi's head as a hat that covers the sprout leaves it, round on top.
void Head(Canvas& c, const Look& l, bool sprout = true) {
    if (l.zedu) {
        Shape ears = Union(Circle({58, 74}, 40), Circle({222, 74}, 40));
        Shape head = Circle({140, 160}, 112);
        c.Fill(Grow(Union(ears, head), kLine), kInk);
        c.Fill(ears, l.body);
        c.Fill(Union(Circle({58, 74}, 19), Circle({222, 74}, 19)), Hex(0xFF8E5E));
        c.Fill(head, l.body);
        c.Fill(Oval({140, 214}, 62, 44), l.belly);  // a pale muzzle
    } else {
        Shape stem = Capsule({130, 70}, {136, 34}, 12);
        Shape leafL = Oval({100, 30}, 34, 16, -25);
        Shape leafR = Oval({164, 24}, 34, 16, 25);
        Shape head = Oval({130, 180}, 114, 110);
        if (sprout) {
            c.Fill(Grow(Union(Union(stem, leafL), Union(leafR, head)), kLine), kInk);
            c.Fill(stem, Hex(0x5FAE3E));
            c.Fill(leafL, Hex(0x8BD35A));
            c.Fill(leafR, Hex(0x8BD35A));
        } else {
            c.Fill(Grow(head, kLine), kInk);
        }
        c.Fill(head, l.body);
        c.Fill(Oval({130, 236}, 62, 40), l.belly);
    }
    V cheekL = l.zedu ? V{62, 196} : V{54, 208}, cheekR = l.zedu ? V{218, 196} : V{206, 208};
    c.Fill(Oval(cheekL, 20, 12), l.cheek);
    c.Fill(Oval(cheekR, 20, 12), l.cheek);
}

void Torso(Canvas& c, const Look& l) {
    // 140 x 124; the neck at the top centre.
    if (l.zedu) {
        Shape body = Oval({70, 66}, 58, 52);
        c.Outlined(body, l.body, kInk, kLine);
        c.Fill(Oval({70, 74}, 38, 36), l.belly);
    } else {
        Shape tee = RoundBox({70, 64}, 116, 104, 26);
        c.Outlined(tee, l.shirt, kInk, kLine);
        c.Fill(Intersect(tee, Circle({70, 6}, 24)), l.body);  // the collar opening
        c.Fill(Bend({70, 8}, 25, 7, 70), Hex(0xD9643E));
        c.Fill(Intersect(tee, RoundBox({70, 118}, 120, 12, 3)), Hex(0xE8764A));  // hem
    }
}

void Hips(Canvas& c, const Look& l) {
    // 132 x 70
    if (l.zedu) {
        c.Outlined(Oval({66, 35}, 54, 26), l.pant, kInk, kLine);
    } else {
        Shape shorts = RoundBox({66, 35}, 112, 52, 14);
        c.Outlined(shorts, l.pant, kInk, kLine);
        c.Fill(Intersect(shorts, RoundBox({66, 14}, 116, 10, 2)), Hex(0x3A52B0));  // waistband
    }
}

// A limb hanging down from its joint, kJoint pixels below the picture's top: `length` from
// joint to joint, r0 thick at the top and r1 at the bottom.
constexpr float kJoint = 28;
std::function<void(Canvas&)> Limb(Rgba color, float length, float r0, float r1, int w) {
    return [=](Canvas& c) {
        V a{w * 0.5f, kJoint}, b{w * 0.5f, kJoint + length};
        c.Outlined(Taper(a, b, 2 * r0, 2 * r1), color, kInk, kLine);
    };
}

void Hand(Canvas& c, const Look& l) { c.Outlined(Circle({25, 25}, 16), l.body, kInk, kLine); }

void Shoe(Canvas& c, const Look& l, float toes) {
    // 86 x 52; the ankle at the top centre, toes pointing to `toes` (-1 left, 1 right).
    Shape shoe = Union(Oval({43 + toes * 6, 32}, 34, 17), Circle({43 - toes * 4, 22}, 15));
    c.Outlined(shoe, l.shoe, kInk, kLine);
    c.Fill(Intersect(shoe, RoundBox({43, 46}, 80, 10, 2)), l.sole);
}

void Hat(Canvas& c, const Look&) {
    // A little knitted beanie: 150 x 90, its brim sits on the head.
    Shape cap = Intersect(Oval({75, 76}, 62, 58), RoundBox({75, 40}, 140, 80, 2));
    c.Outlined(Union(cap, Circle({75, 16}, 12)), Hex(0xFFC94A), kInk, kLine);
    c.Fill(RoundBox({75, 74}, 126, 18, 8), Hex(0xE0A52E));
}

// ---------------------------------------------------------------------------------------
// Skeleton layout, in skeleton pixels (y up, the feet on y = 0).

struct BoneDef {
    const char* name;
    const char* parent;
    float x, y, length;
};

const BoneDef kBones[] = {
    {"root", nullptr, 0, 0, 0},
    {"hip", "root", 0, 112, 0},
    {"leg_left_upper", "hip", -28, -8, 44},
    {"leg_left_lower", "leg_left_upper", 0, -44, 40},
    {"foot_left", "leg_left_lower", 0, -40, 0},
    {"leg_right_upper", "hip", 28, -8, 44},
    {"leg_right_lower", "leg_right_upper", 0, -44, 40},
    {"foot_right", "leg_right_lower", 0, -40, 0},
    {"body", "hip", 0, 8, 84},
    {"head", "body", 0, 84, 100},
    {"arm_left_upper", "body", -60, 72, 40},
    {"arm_left_lower", "arm_left_upper", 0, -40, 36},
    {"hand_left", "arm_left_lower", 0, -36, 0},
    {"arm_right_upper", "body", 60, 72, 40},
    {"arm_right_lower", "arm_right_upper", 0, -40, 36},
    {"hand_right", "arm_right_lower", 0, -36, 0},
};

// Slot names: Duzozi's outfit slots have the wardrobe's names; Zedu's are plain.
std::string SlotName(const Look& l, const std::string& part) {
    if (l.zedu) return part;
    static const std::pair<const char*, const char*> kOutfit[] = {
        {"Hat", "Slot_Hat"},
        {"Arm_Left_Lower", "Slot_Shirt_Arm_Left_Lower"},
        {"Arm_Left_Upper", "Slot_Shirt_Arm_Left_Upper"},
        {"Arm_Right_Lower", "Slot_Shirt_Arm_Right_Lower"},
        {"Arm_Right_Upper", "Slot_Shirt_Arm_Right_Upper"},
        {"Body", "Slot_Shirt_Body"},
        {"Leg_Left_Lower", "Slot_Pant_Leg_Left_Lower"},
        {"Leg_Left_Upper", "Slot_Pant_Leg_Left_Upper"},
        {"Leg_Right_Lower", "Slot_Pant_Leg_Right_Lower"},
        {"Leg_Right_Upper", "Slot_Pant_Leg_Right_Upper"},
        {"Hips", "Slot_Pant_Body"},
        {"Shoe_Left", "Slot_Shoes_Left"},
        {"Shoe_Right", "Slot_Shoes_Right"},
    };
    for (auto [from, to] : kOutfit)
        if (part == from) return to;
    return part;
}

std::vector<Part> Parts(const Look& l) {
    std::vector<Part> p;
    auto add = [&](std::string part, std::string attachment, std::string bone, std::string file, int w, int h,
                   V pivot, V at, std::function<void(Canvas&)> draw, bool shown = true) {
        p.push_back({SlotName(l, part), std::move(attachment), std::move(bone), std::move(file), w, h, pivot, at,
                     std::move(draw), shown});
    };
    const Look& k = l;
    // Back to front: legs behind the hips, the body, the head and its face, arms in front.
    for (const char* side : {"Left", "Right"}) {
        std::string s = side, b = side == std::string("Left") ? "left" : "right";
        float toes = b == "left" ? -1 : 1;
        add("Leg_" + s + "_Upper", "leg_upper", "leg_" + b + "_upper", "Leg" + s + "Upper", 60, 100, {30, kJoint}, {0, 0},
            Limb(k.zedu ? k.body : k.pant, 44, k.zedu ? 17 : 20, k.zedu ? 16 : 19, 60));
        add("Leg_" + s + "_Lower", "leg_lower", "leg_" + b + "_lower", "Leg" + s + "Lower", 48, 92, {24, kJoint}, {0, 0},
            Limb(k.body, 40, 15, 14, 48));
        add("Shoe_" + s, "shoe", "foot_" + b, "Shoe" + s, 86, 60, {43, 14}, {toes * 4, 20},
            [=](Canvas& c) { Shoe(c, k, toes); });
    }
    add("Hips", "hips", "hip", "Hips", 132, 70, {66, 35}, {0, 0}, [=](Canvas& c) { Hips(c, k); });
    add("Body", "body", "body", "Body", 140, 124, {70, 122}, {0, -8}, [=](Canvas& c) { Torso(c, k); });
    // The head picture's bottom sits on the neck; its circle is centred about 100 px above.
    if (l.zedu) add("Head", "head", "head", "Head", 280, 280, {140, 160}, {0, 100}, [=](Canvas& c) { Head(c, k); });
    else add("Head", "head", "head", "Head", 260, 300, {130, 180}, {0, 96}, [=](Canvas& c) { Head(c, k); });
    // The same head without its sprout, for the hats that cover it (an outfit names it).
    if (!l.zedu)
        add("Head", "head_covered", "head", "HeadCovered", 260, 300, {130, 180}, {0, 96},
            [=](Canvas& c) { Head(c, k, false); }, false);
    struct Face {
        const char* name;
        void (*draw)(Canvas&, const Look&);
    };
    for (Face f : {Face{"eyes_open", EyesOpen}, Face{"eyes_closed", EyesClosed}, Face{"eyes_happy", EyesHappy},
                   Face{"eyes_wide", EyesWide}, Face{"eyes_sad", EyesSad}}) {
        std::string file = "Eyes";
        for (const char* c = f.name + 5; *c; ++c) file += static_cast<char>(c == f.name + 5 ? std::toupper(*c) : *c);
        add("Eyes", f.name, "head", file, kEyesW, kEyesH, {90, 45}, {0, 110}, [=](Canvas& c) { f.draw(c, k); },
            std::string(f.name) == "eyes_open");
    }
    for (Face f : {Face{"mouth_smile", MouthSmile}, Face{"mouth_open", MouthOpen}, Face{"mouth_o", MouthO},
                   Face{"mouth_sad", MouthSad}, Face{"mouth_flat", MouthFlat}}) {
        std::string file = "Mouth";
        for (const char* c = f.name + 6; *c; ++c) file += static_cast<char>(c == f.name + 6 ? std::toupper(*c) : *c);
        add("Mouth", f.name, "head", file, kMouthW, kMouthH, {50, 30}, {0, 52}, [=](Canvas& c) { f.draw(c, k); },
            std::string(f.name) == "mouth_smile");
    }
    // The hat slot starts empty; its picture shows where a hat goes.
    if (!l.zedu) add("Hat", "hat", "head", "Hat", 150, 90, {75, 80}, {0, 186}, [=](Canvas& c) { Hat(c, k); }, false);
    for (const char* side : {"Left", "Right"}) {
        std::string s = side, b = side == std::string("Left") ? "left" : "right";
        add("Arm_" + s + "_Upper", "arm_upper", "arm_" + b + "_upper", "Arm" + s + "Upper", 56, 94, {28, kJoint}, {0, 0},
            Limb(k.sleeve, 40, k.zedu ? 16 : 19, k.zedu ? 15 : 17, 56));
        add("Arm_" + s + "_Lower", "arm_lower", "arm_" + b + "_lower", "Arm" + s + "Lower", 44, 86, {22, kJoint}, {0, 0},
            Limb(k.body, 36, 13, 12, 44));
        // What the hand holds (a timeline puts a picture there) sits under the fingers.
        p.push_back({"Item_" + s, "", "hand_" + b, "", 0, 0, {}, {}, nullptr, false});
        add("Hand_" + s, "hand", "hand_" + b, "Hand" + s, 50, 50, {25, 25}, {0, -4}, [=](Canvas& c) { Hand(c, k); });
    }
    return p;
}

// ---------------------------------------------------------------------------------------
// Animations, keyed by hand. Angles in degrees (counter-clockwise); a limb hangs straight
// down at 0, so a left arm (on the picture's left) swings outwards with negative angles.

struct Anim {
    Json doc = Json::object();
    Json& Bone(const std::string& bone, const char* kind) {
        Json& b = doc["bones"][bone];
        if (!b.contains(kind)) b[kind] = Json::array();
        return b[kind];
    }
    struct K {
        float t, a, b = 0;
        const char* curve = "easeInOut";
    };
    Anim& Rot(const std::string& bone, std::initializer_list<K> keys) {
        Json& list = Bone(bone, "rotate");
        for (const K& k : keys) list.push_back({{"time", k.t}, {"value", k.a}, {"curve", k.curve}});
        return *this;
    }
    Anim& Move(const std::string& bone, std::initializer_list<K> keys) {
        Json& list = Bone(bone, "translate");
        for (const K& k : keys) list.push_back({{"time", k.t}, {"x", k.a}, {"y", k.b}, {"curve", k.curve}});
        return *this;
    }
    Anim& Scale(const std::string& bone, std::initializer_list<K> keys) {
        Json& list = Bone(bone, "scale");
        for (const K& k : keys) list.push_back({{"time", k.t}, {"x", k.a}, {"y", k.b}, {"curve", k.curve}});
        return *this;
    }
    Anim& Show(const std::string& slot, std::initializer_list<std::pair<float, const char*>> keys) {
        Json list = Json::array();
        for (auto [t, name] : keys) list.push_back({{"time", t}, {"name", name}});
        doc["slots"][slot]["attachment"] = list;
        return *this;
    }
    Anim& Duration(float d) {
        doc["duration"] = d;
        return *this;
    }
};

// Both arms the same way, mirrored: angles outwards from hanging down.
void Arms(Anim& a, std::initializer_list<Anim::K> upper, std::initializer_list<Anim::K> lower) {
    // One timeline at a time: adding a bone moves the others in the ordered document.
    auto keys = [&](const char* bone, std::initializer_list<Anim::K> list, float sign) {
        for (const Anim::K& k : list)
            a.Bone(bone, "rotate").push_back({{"time", k.t}, {"value", sign * k.a}, {"curve", k.curve}});
    };
    keys("arm_left_upper", upper, -1);
    keys("arm_right_upper", upper, 1);
    keys("arm_left_lower", lower, -1);
    keys("arm_right_lower", lower, 1);
}

// Keeps a hand upright while its arm moves: the hand bone turns back by what the arm (and
// the body it hangs on) turned, plus `tilt`. A held picture then stands up in the hand.
// `sums` are, per key, the arm's upper + lower angles plus the body's lean at that time.
void Level(Anim& a, const std::string& hand, std::initializer_list<Anim::K> sums, float tilt = 0) {
    Json& list = a.Bone(hand, "rotate");
    for (const Anim::K& k : sums) list.push_back({{"time", k.t}, {"value", tilt - k.a}, {"curve", k.curve}});
}

// Sitting cross-legged on the spot (on a raft, a sled): the hips come down to the feet line,
// the thighs fold out and the shins back in under them.
void SitCrossLegged(Anim& a, float duration) {
    a.Move("hip", {{0, 0, -70}, {duration, 0, -70}});
    a.Rot("leg_left_upper", {{0, -80}, {duration, -80}});
    a.Rot("leg_left_lower", {{0, 165}, {duration, 165}});
    a.Rot("foot_left", {{0, -85}, {duration, -85}});
    a.Rot("leg_right_upper", {{0, 80}, {duration, 80}});
    a.Rot("leg_right_lower", {{0, -165}, {duration, -165}});
    a.Rot("foot_right", {{0, 85}, {duration, 85}});
}

Json Animations(const Look& l) {
    const std::string eyes = "Eyes", mouth = "Mouth";
    Json all = Json::object();
    auto put = [&](const char* name, Anim& a) { all[name] = a.doc; };

    if (!l.zedu) {
        // Waving at the player: the story goes on soon.
        Anim a;
        a.Duration(2.4f);
        a.Rot("arm_right_upper", {{0, 150}, {0.3f, 155}, {2.1f, 155}, {2.4f, 150}});
        a.Rot("arm_right_lower", {{0, 10}, {0.3f, 40}, {0.6f, 0}, {0.9f, 40}, {1.2f, 0}, {1.5f, 40}, {1.8f, 0}, {2.1f, 40}, {2.4f, 10}});
        a.Rot("arm_left_upper", {{0, -12}, {1.2f, -6}, {2.4f, -12}});
        a.Rot("head", {{0, 0}, {0.6f, 6}, {1.8f, -4}, {2.4f, 0}});
        a.Rot("body", {{0, 0}, {0.6f, 3}, {1.8f, -2}, {2.4f, 0}});
        a.Move("hip", {{0, 0, 0}, {0.6f, 0, 6}, {1.2f, 0, 0}, {1.8f, 0, 6}, {2.4f, 0, 0}});
        a.Show(eyes, {{0, "eyes_happy"}, {1.1f, "eyes_open"}, {2.0f, "eyes_happy"}});
        a.Show(mouth, {{0, "mouth_open"}, {0.6f, "mouth_smile"}, {1.2f, "mouth_open"}, {1.8f, "mouth_smile"}});
        put("Comming_Soon", a);
    }
    {
        // Breathing with a soft squash and stretch, a blink, and once in a while a look to
        // either side. Calm: it plays behind most captions.
        Anim a;
        a.Duration(4.8f);
        a.Scale("body", {{0, 1.015f, 0.985f}, {1.2f, 0.985f, 1.03f}, {2.4f, 1.015f, 0.985f}, {3.6f, 0.985f, 1.03f},
                         {4.8f, 1.015f, 0.985f}});
        a.Move("body", {{0, 0, -1}, {1.2f, 0, 1}, {2.4f, 0, -1}, {3.6f, 0, 1}, {4.8f, 0, -1}});
        a.Rot("head", {{0, 0}, {1.2f, 2}, {2.4f, 0}, {2.7f, 6}, {3.2f, 6}, {3.6f, -4}, {4.0f, -4}, {4.5f, 0}, {4.8f, 0}});
        a.Move("head", {{0, 0, 0}, {2.4f, 0, 0}, {2.7f, -7, 2}, {3.2f, -7, 2}, {3.6f, 6, 2}, {4.0f, 6, 2}, {4.5f, 0, 0}, {4.8f, 0, 0}});
        Arms(a, {{0, 4}, {1.2f, 7}, {2.4f, 4}, {3.6f, 7}, {4.8f, 4}}, {{0, 0}, {1.2f, -4}, {2.4f, 0}, {3.6f, -4}, {4.8f, 0}});
        a.Show(eyes, {{0, "eyes_open"}, {1.7f, "eyes_closed"}, {1.82f, "eyes_open"}, {4.2f, "eyes_closed"}, {4.32f, "eyes_open"}});
        put("idle", a);
    }
    {
        // Marching along: legs lift in turn, arms swing, the body bobs on each step.
        Anim a;
        a.Duration(0.8f);
        a.Move("hip", {{0, 0, 0}, {0.2f, 0, 9}, {0.4f, 0, 0}, {0.6f, 0, 9}, {0.8f, 0, 0}});
        a.Move("leg_left_upper", {{0, 0, 0}, {0.2f, 0, 16}, {0.4f, 0, 0}, {0.8f, 0, 0}});
        a.Move("leg_right_upper", {{0, 0, 0}, {0.4f, 0, 0}, {0.6f, 0, 16}, {0.8f, 0, 0}});
        a.Rot("leg_left_lower", {{0, 0}, {0.2f, -18}, {0.4f, 0}, {0.8f, 0}});
        a.Rot("leg_right_lower", {{0, 0}, {0.4f, 0}, {0.6f, 18}, {0.8f, 0}});
        a.Rot("arm_left_upper", {{0, -22}, {0.4f, 18}, {0.8f, -22}});
        a.Rot("arm_right_upper", {{0, -18}, {0.4f, 22}, {0.8f, -18}});
        a.Rot("arm_left_lower", {{0, -10}, {0.4f, 10}, {0.8f, -10}});
        a.Rot("arm_right_lower", {{0, -10}, {0.4f, 10}, {0.8f, -10}});
        a.Rot("body", {{0, 3}, {0.4f, -3}, {0.8f, 3}});
        a.Rot("head", {{0, -2}, {0.4f, 2}, {0.8f, -2}});
        put("walk", a);
    }
    {
        // Talking: the mouth moves, the head nods, one hand explains.
        Anim a;
        a.Duration(1.6f);
        a.Show(mouth, {{0, "mouth_open"}, {0.14f, "mouth_smile"}, {0.28f, "mouth_o"}, {0.44f, "mouth_open"},
                       {0.6f, "mouth_smile"}, {0.76f, "mouth_o"}, {0.9f, "mouth_open"}, {1.06f, "mouth_smile"},
                       {1.22f, "mouth_open"}, {1.38f, "mouth_o"}, {1.5f, "mouth_smile"}});
        a.Rot("head", {{0, 0}, {0.4f, 5}, {0.8f, -3}, {1.2f, 4}, {1.6f, 0}});
        a.Move("head", {{0, 0, 0}, {0.2f, 0, 4}, {0.4f, 0, 0}, {0.6f, 0, 4}, {0.8f, 0, 0}, {1.0f, 0, 4}, {1.2f, 0, 0}, {1.6f, 0, 0}});
        a.Rot("arm_right_upper", {{0, 10}, {0.3f, 55}, {0.8f, 45}, {1.2f, 60}, {1.6f, 10}});
        a.Rot("arm_right_lower", {{0, 0}, {0.3f, 60}, {0.55f, 40}, {0.8f, 70}, {1.2f, 50}, {1.6f, 0}});
        a.Rot("arm_left_upper", {{0, -6}, {0.8f, -10}, {1.6f, -6}});
        put("talk", a);
    }
    {
        // Happy: two bounces with arms out and a big smile.
        Anim a;
        a.Duration(1.0f);
        a.Move("hip", {{0, 0, 0, "easeOut"}, {0.25f, 0, 34, "easeIn"}, {0.5f, 0, 0, "easeOut"}, {0.75f, 0, 34, "easeIn"}, {1.0f, 0, 0}});
        a.Scale("hip", {{0, 1.08f, 0.92f}, {0.1f, 0.96f, 1.06f}, {0.25f, 1, 1}, {0.45f, 1, 1}, {0.5f, 1.08f, 0.92f},
                        {0.6f, 0.96f, 1.06f}, {0.75f, 1, 1}, {0.95f, 1, 1}, {1.0f, 1.08f, 0.92f}});
        Arms(a, {{0, 35}, {0.25f, 70}, {0.5f, 35}, {0.75f, 70}, {1.0f, 35}}, {{0, 20}, {0.25f, 40}, {0.5f, 20}, {0.75f, 40}, {1.0f, 20}});
        a.Rot("head", {{0, 0}, {0.25f, 4}, {0.5f, 0}, {0.75f, -4}, {1.0f, 0}});
        a.Show(eyes, {{0, "eyes_happy"}});
        a.Show(mouth, {{0, "mouth_open"}});
        put("happy", a);
    }
    {
        // Sad: the head hangs, the shoulders drop, a slow sigh.
        Anim a;
        a.Duration(2.4f);
        a.Rot("head", {{0, -9}, {1.2f, -13}, {2.4f, -9}});
        a.Move("head", {{0, 0, -10}, {1.2f, 0, -14}, {2.4f, 0, -10}});
        a.Rot("body", {{0, -3}, {1.2f, -5}, {2.4f, -3}});
        a.Scale("body", {{0, 1.02f, 0.95f}, {1.2f, 1.03f, 0.93f}, {2.4f, 1.02f, 0.95f}});
        Arms(a, {{0, -8}, {1.2f, -6}, {2.4f, -8}}, {{0, -6}, {2.4f, -6}});
        a.Show(eyes, {{0, "eyes_sad"}});
        a.Show(mouth, {{0, "mouth_sad"}});
        put("sad", a);
    }
    {
        // Surprised: a jump back with arms flung up, eyes wide, then a wary hold.
        Anim a;
        a.Duration(1.2f);
        a.Move("hip", {{0, 0, 0, "easeOut"}, {0.15f, -10, 30, "easeIn"}, {0.35f, -16, 0}, {1.2f, -16, 0}});
        a.Scale("root", {{0, 1, 1}, {0.35f, 0.95f, 0.95f}, {1.2f, 0.95f, 0.95f}});
        a.Rot("body", {{0, 0}, {0.15f, 6}, {0.35f, 3}, {1.2f, 3}});
        a.Rot("head", {{0, 0}, {0.15f, 8}, {0.5f, 4}, {1.2f, 4}});
        Arms(a, {{0, 0, 0, "easeOut"}, {0.15f, 130}, {0.5f, 115}, {1.2f, 118}}, {{0, 0}, {0.15f, 35}, {0.5f, 25}, {1.2f, 28}});
        a.Show(eyes, {{0, "eyes_wide"}});
        a.Show(mouth, {{0, "mouth_o"}});
        put("surprised", a);
    }
    {
        // Thinking: a hand to the cheek, the head tilts, the eyes wander; a slow "hmm".
        Anim a;
        a.Duration(2.4f);
        a.Rot("arm_right_upper", {{0, 20}, {0.4f, 62}, {2.0f, 62}, {2.4f, 20}});
        a.Rot("arm_right_lower", {{0, 20}, {0.4f, 128}, {1.2f, 122}, {2.0f, 128}, {2.4f, 20}});
        a.Rot("arm_left_upper", {{0, -4}, {2.4f, -4}});
        a.Rot("head", {{0, 0}, {0.5f, 8}, {1.4f, 10}, {2.0f, 8}, {2.4f, 0}});
        a.Rot("body", {{0, 0}, {0.5f, 2}, {2.4f, 0}});
        a.Show(eyes, {{0, "eyes_open"}, {0.9f, "eyes_closed"}, {1.05f, "eyes_open"}});
        a.Show(mouth, {{0, "mouth_flat"}, {1.5f, "mouth_o"}, {1.9f, "mouth_flat"}});
        put("think", a);
    }
    {
        // Jump: crouch, spring up with arms raised and knees tucked, land with a squash.
        Anim a;
        a.Duration(1.1f);
        a.Move("hip", {{0, 0, 0}, {0.2f, 0, -14, "easeOut"}, {0.5f, 0, 110, "easeIn"}, {0.8f, 0, 0}, {0.9f, 0, -10}, {1.1f, 0, 0}});
        a.Scale("hip", {{0, 1, 1}, {0.2f, 1.1f, 0.88f}, {0.3f, 0.94f, 1.08f}, {0.5f, 1, 1}, {0.8f, 1, 1}, {0.9f, 1.1f, 0.9f}, {1.1f, 1, 1}});
        Arms(a, {{0, 5}, {0.2f, -20}, {0.45f, 150}, {0.75f, 120}, {0.9f, 20}, {1.1f, 5}}, {{0, 0}, {0.45f, 15}, {0.9f, 0}});
        a.Move("leg_left_upper", {{0, 0, 0}, {0.3f, 0, 0}, {0.5f, 0, 14}, {0.75f, 0, 0}});
        a.Move("leg_right_upper", {{0, 0, 0}, {0.3f, 0, 0}, {0.5f, 0, 14}, {0.75f, 0, 0}});
        a.Rot("leg_left_lower", {{0, 0}, {0.3f, 0}, {0.5f, -25}, {0.75f, 0}});
        a.Rot("leg_right_lower", {{0, 0}, {0.3f, 0}, {0.5f, 25}, {0.75f, 0}});
        a.Show(eyes, {{0, "eyes_open"}, {0.3f, "eyes_happy"}, {0.85f, "eyes_open"}});
        a.Show(mouth, {{0, "mouth_smile"}, {0.3f, "mouth_open"}, {0.85f, "mouth_smile"}});
        put("jump", a);
    }
    {
        // Fail: a wobble, then a fall flat on the back with arms up; dizzy on the floor.
        Anim a;
        a.Duration(1.8f);
        a.Rot("root", {{0, 0}, {0.2f, -8}, {0.4f, 6, 0, "easeIn"}, {0.85f, 84, 0, "easeOut"}, {1.0f, 78}, {1.15f, 84}, {1.8f, 84}});
        // Turning about the feet would sink the head into the floor: slide over and up to lie on it.
        a.Move("root", {{0, 0, 0}, {0.4f, 0, 0}, {0.85f, 190, 95}, {1.0f, 190, 88}, {1.15f, 190, 95}, {1.8f, 190, 95}});
        Arms(a, {{0, 10}, {0.2f, 70}, {0.4f, 110}, {0.85f, 150}, {1.0f, 130}, {1.8f, 135}}, {{0, 0}, {0.4f, 40}, {1.0f, 10}, {1.8f, 15}});
        a.Rot("leg_left_upper", {{0, 0}, {0.6f, 0}, {0.85f, -25}, {1.0f, -12}, {1.8f, -15}});
        a.Rot("leg_right_upper", {{0, 0}, {0.6f, 0}, {0.85f, 20}, {1.0f, 10}, {1.8f, 12}});
        a.Show(eyes, {{0, "eyes_wide"}, {0.85f, "eyes_closed"}});
        a.Show(mouth, {{0, "mouth_o"}, {0.85f, "mouth_sad"}});
        put("fail", a);
    }
    {
        // Cheer: both arms high, waving, little hops.
        Anim a;
        a.Duration(1.2f);
        Arms(a, {{0, 150}, {0.3f, 165}, {0.6f, 150}, {0.9f, 165}, {1.2f, 150}}, {{0, 10}, {0.3f, -15}, {0.6f, 10}, {0.9f, -15}, {1.2f, 10}});
        a.Move("hip", {{0, 0, 0, "easeOut"}, {0.3f, 0, 18, "easeIn"}, {0.6f, 0, 0, "easeOut"}, {0.9f, 0, 18, "easeIn"}, {1.2f, 0, 0}});
        a.Rot("head", {{0, -3}, {0.3f, 3}, {0.6f, -3}, {0.9f, 3}, {1.2f, -3}});
        a.Show(eyes, {{0, "eyes_happy"}});
        a.Show(mouth, {{0, "mouth_open"}});
        put("cheer", a);
    }
    // Actions. Each is authored facing +x (the way Zedu faces unmirrored); the right arm is
    // the one that holds things (slot Item_Right), and a held pose keeps its hand upright.
    {
        // Climbing a ladder on the spot: hands reach up in turn, the other knee lifts.
        Anim a;
        a.Duration(1.2f);
        a.Rot("arm_right_upper", {{0, 135}, {0.6f, 50}, {1.2f, 135}});
        a.Rot("arm_right_lower", {{0, 30}, {0.6f, 75}, {1.2f, 30}});
        a.Rot("arm_left_upper", {{0, -50}, {0.6f, -135}, {1.2f, -50}});
        a.Rot("arm_left_lower", {{0, -75}, {0.6f, -30}, {1.2f, -75}});
        a.Move("arm_right_upper", {{0, 0, 8}, {0.6f, 0, 0}, {1.2f, 0, 8}});
        a.Move("arm_left_upper", {{0, 0, 0}, {0.6f, 0, 8}, {1.2f, 0, 0}});
        a.Move("leg_left_upper", {{0, 0, 22}, {0.6f, 0, 0}, {1.2f, 0, 22}});
        a.Rot("leg_left_lower", {{0, -22}, {0.6f, 0}, {1.2f, -22}});
        a.Move("leg_right_upper", {{0, 0, 0}, {0.6f, 0, 22}, {1.2f, 0, 0}});
        a.Rot("leg_right_lower", {{0, 0}, {0.6f, 22}, {1.2f, 0}});
        a.Move("hip", {{0, 0, 2}, {0.3f, 0, 8}, {0.6f, 0, 2}, {0.9f, 0, 8}, {1.2f, 0, 2}});
        a.Rot("body", {{0, -3}, {0.6f, 3}, {1.2f, -3}});
        a.Rot("head", {{0, -4}, {0.6f, 4}, {1.2f, -4}});
        a.Show(mouth, {{0, "mouth_flat"}});
        put("climb", a);
    }
    {
        // Carrying something in front of the belly in both hands, walking along under it.
        Anim a;
        a.Duration(0.8f);
        a.Move("hip", {{0, 0, 0}, {0.2f, 0, 6}, {0.4f, 0, 0}, {0.6f, 0, 6}, {0.8f, 0, 0}});
        a.Move("leg_left_upper", {{0, 0, 0}, {0.2f, 0, 14}, {0.4f, 0, 0}, {0.8f, 0, 0}});
        a.Move("leg_right_upper", {{0, 0, 0}, {0.4f, 0, 0}, {0.6f, 0, 14}, {0.8f, 0, 0}});
        a.Rot("leg_left_lower", {{0, 0}, {0.2f, -16}, {0.4f, 0}, {0.8f, 0}});
        a.Rot("leg_right_lower", {{0, 0}, {0.4f, 0}, {0.6f, 16}, {0.8f, 0}});
        a.Rot("body", {{0, 3}, {0.4f, 1}, {0.8f, 3}});
        a.Rot("arm_right_upper", {{0, -8}, {0.4f, -5}, {0.8f, -8}});
        a.Rot("arm_right_lower", {{0, -82}, {0.4f, -85}, {0.8f, -82}});
        a.Rot("arm_left_upper", {{0, 8}, {0.4f, 5}, {0.8f, 8}});
        a.Rot("arm_left_lower", {{0, 82}, {0.4f, 85}, {0.8f, 82}});
        Level(a, "hand_right", {{0, -87}, {0.4f, -89}, {0.8f, -87}});
        Level(a, "hand_left", {{0, 93}, {0.4f, 91}, {0.8f, 93}});
        a.Rot("head", {{0, -2}, {0.4f, 2}, {0.8f, -2}});
        put("carry", a);
    }
    {
        // Pushing: leaning in, arms straight ahead, the back leg braced; each shove squashes.
        Anim a;
        a.Duration(1.0f);
        a.Rot("body", {{0, -14}, {0.5f, -18}, {1.0f, -14}});
        a.Scale("body", {{0, 1, 1}, {0.5f, 1.05f, 0.95f}, {1.0f, 1, 1}});
        a.Move("hip", {{0, -4, -3}, {0.5f, 2, -4}, {1.0f, -4, -3}});
        a.Rot("arm_right_upper", {{0, 96}, {0.5f, 100}, {1.0f, 96}});
        a.Rot("arm_right_lower", {{0, 4}, {0.5f, 0}, {1.0f, 4}});
        a.Rot("arm_left_upper", {{0, 92}, {0.5f, 96}, {1.0f, 92}});
        a.Rot("arm_left_lower", {{0, 4}, {0.5f, 0}, {1.0f, 4}});
        Level(a, "hand_right", {{0, 86}, {0.5f, 82}, {1.0f, 86}});
        a.Rot("leg_left_upper", {{0, -18}, {0.5f, -22}, {1.0f, -18}});
        a.Rot("leg_right_upper", {{0, 10}, {0.5f, 8}, {1.0f, 10}});
        a.Rot("leg_right_lower", {{0, -12}, {0.5f, -10}, {1.0f, -12}});
        a.Rot("head", {{0, 8}, {0.5f, 10}, {1.0f, 8}});
        a.Show(eyes, {{0, "eyes_open"}, {0.4f, "eyes_closed"}, {0.7f, "eyes_open"}});
        a.Show(mouth, {{0, "mouth_flat"}});
        put("push", a);
    }
    {
        // Pulling: leaning back, arms reaching forward, tugging back in jerks.
        Anim a;
        a.Duration(1.0f);
        a.Rot("body", {{0, 14}, {0.45f, 22}, {1.0f, 14}});
        a.Scale("body", {{0, 1, 1}, {0.45f, 0.97f, 1.04f}, {1.0f, 1, 1}});
        a.Move("hip", {{0, -4, -3}, {0.45f, -12, -5}, {1.0f, -4, -3}});
        a.Rot("arm_right_upper", {{0, 74}, {0.45f, 62}, {1.0f, 74}});
        a.Rot("arm_right_lower", {{0, 4}, {0.45f, 18}, {1.0f, 4}});
        a.Rot("arm_left_upper", {{0, 70}, {0.45f, 58}, {1.0f, 70}});
        a.Rot("arm_left_lower", {{0, 6}, {0.45f, 20}, {1.0f, 6}});
        Level(a, "hand_right", {{0, 92}, {0.45f, 102}, {1.0f, 92}});
        a.Rot("leg_right_upper", {{0, 20}, {0.45f, 24}, {1.0f, 20}});
        a.Rot("leg_right_lower", {{0, 4}, {0.45f, 4}, {1.0f, 4}});
        a.Rot("leg_left_upper", {{0, -4}, {0.45f, -6}, {1.0f, -4}});
        a.Rot("leg_left_lower", {{0, 12}, {0.45f, 14}, {1.0f, 12}});
        a.Rot("head", {{0, -3}, {0.45f, -5}, {1.0f, -3}});
        a.Show(eyes, {{0, "eyes_open"}, {0.35f, "eyes_closed"}, {0.65f, "eyes_open"}});
        a.Show(mouth, {{0, "mouth_flat"}});
        put("pull", a);
    }
    {
        // Digging: crouched and bent over, both hands scoop down and forward, then lift.
        Anim a;
        a.Duration(1.2f);
        a.Move("hip", {{0, 0, -8}, {1.2f, 0, -8}});
        a.Rot("leg_left_upper", {{0, -25}, {1.2f, -25}});
        a.Rot("leg_left_lower", {{0, 50}, {1.2f, 50}});
        a.Rot("foot_left", {{0, -25}, {1.2f, -25}});
        a.Rot("leg_right_upper", {{0, 25}, {1.2f, 25}});
        a.Rot("leg_right_lower", {{0, -50}, {1.2f, -50}});
        a.Rot("foot_right", {{0, 25}, {1.2f, 25}});
        a.Rot("body", {{0, -8}, {0.5f, -12}, {1.2f, -8}});
        a.Move("body", {{0, 0, -4}, {0.5f, 0, -6}, {1.2f, 0, -4}});
        a.Rot("head", {{0, 2}, {0.5f, 4}, {1.2f, 2}});
        a.Move("head", {{0, 0, -8}, {0.5f, 2, -12}, {1.2f, 0, -8}});
        a.Rot("arm_right_upper", {{0, 30}, {0.5f, 14}, {0.8f, 60}, {1.2f, 30}});
        a.Rot("arm_right_lower", {{0, 10}, {0.5f, 0}, {0.8f, 50}, {1.2f, 10}});
        a.Rot("arm_left_upper", {{0, 26}, {0.5f, 10}, {0.8f, 54}, {1.2f, 26}});
        a.Rot("arm_left_lower", {{0, 14}, {0.5f, 4}, {0.8f, 54}, {1.2f, 14}});
        a.Show(mouth, {{0, "mouth_flat"}});
        put("dig", a);
    }
    {
        // Paddling, sat on a raft: both hands on the paddle, a stroke on one side, then the other.
        Anim a;
        a.Duration(1.6f);
        SitCrossLegged(a, 1.6f);
        a.Rot("body", {{0, -6}, {0.4f, -2}, {0.8f, 6}, {1.2f, 2}, {1.6f, -6}});
        a.Rot("arm_right_upper", {{0, 60}, {0.4f, 30}, {0.8f, -20}, {1.2f, -40}, {1.6f, 60}});
        a.Rot("arm_right_lower", {{0, 40}, {0.4f, 10}, {0.8f, -40}, {1.2f, -30}, {1.6f, 40}});
        a.Rot("arm_left_upper", {{0, 40}, {0.4f, 20}, {0.8f, -50}, {1.2f, -30}, {1.6f, 40}});
        a.Rot("arm_left_lower", {{0, 50}, {0.4f, 30}, {0.8f, -30}, {1.2f, -10}, {1.6f, 50}});
        a.Rot("head", {{0, 3}, {0.8f, -3}, {1.6f, 3}});
        put("paddle", a);
    }
    {
        // Blowing: a breath in, then leaning forward and blowing out with an "o" mouth.
        Anim a;
        a.Duration(1.6f);
        a.Rot("body", {{0, 0}, {0.45f, 4}, {0.7f, -8}, {1.3f, -8}, {1.6f, 0}});
        a.Scale("body", {{0, 1, 1}, {0.45f, 0.97f, 1.04f}, {0.7f, 1.03f, 0.97f}, {1.3f, 1.02f, 0.98f}, {1.6f, 1, 1}});
        a.Rot("head", {{0, 0}, {0.45f, 4}, {0.7f, -6}, {1.3f, -6}, {1.6f, 0}});
        a.Scale("head", {{0, 1, 1}, {0.45f, 1, 1}, {0.7f, 1.04f, 0.98f}, {1.3f, 1.02f, 0.99f}, {1.6f, 1, 1}});
        a.Rot("arm_right_upper", {{0, 60}, {0.45f, 62}, {0.7f, 72}, {1.3f, 72}, {1.6f, 60}});
        a.Rot("arm_right_lower", {{0, 40}, {0.45f, 42}, {0.7f, 36}, {1.3f, 36}, {1.6f, 40}});
        Level(a, "hand_right", {{0, 100}, {0.45f, 108}, {0.7f, 100}, {1.3f, 100}, {1.6f, 100}});
        a.Rot("arm_left_upper", {{0, -6}, {1.6f, -6}});
        a.Show(eyes, {{0, "eyes_open"}, {0.7f, "eyes_closed"}, {1.4f, "eyes_open"}});
        a.Show(mouth, {{0, "mouth_smile"}, {0.45f, "mouth_o"}, {1.45f, "mouth_smile"}});
        put("blow", a);
    }
    {
        // Pouring: the right arm raised forward, the hand tipping what it holds and back.
        Anim a;
        a.Duration(1.6f);
        a.Rot("arm_right_upper", {{0, 100}, {0.8f, 104}, {1.6f, 100}});
        a.Rot("arm_right_lower", {{0, 10}, {0.8f, 4}, {1.6f, 10}});
        a.Rot("body", {{0, -3}, {0.8f, -5}, {1.6f, -3}});
        Level(a, "hand_right", {{0, 107}, {0.8f, 103 + 60.0f}, {1.6f, 107}});
        a.Rot("arm_left_upper", {{0, -6}, {1.6f, -6}});
        a.Rot("head", {{0, -6}, {0.8f, -9}, {1.6f, -6}});
        a.Move("head", {{0, 4, -2}, {1.6f, 4, -2}});
        a.Show(mouth, {{0, "mouth_smile"}, {0.6f, "mouth_o"}, {1.2f, "mouth_smile"}});
        put("pour", a);
    }
    {
        // Eating: the right hand up at the mouth, munching, a nod with each bite.
        Anim a;
        a.Duration(1.2f);
        a.Rot("arm_right_upper", {{0, -100}, {0.3f, -75}, {0.6f, -100}, {0.9f, -75}, {1.2f, -100}});
        a.Rot("arm_right_lower", {{0, -75}, {0.3f, -85}, {0.6f, -75}, {0.9f, -85}, {1.2f, -75}});
        Level(a, "hand_right", {{0, -175}, {0.3f, -160}, {0.6f, -175}, {0.9f, -160}, {1.2f, -175}});
        a.Rot("arm_left_upper", {{0, -4}, {1.2f, -4}});
        a.Rot("head", {{0, -3}, {0.15f, -5}, {0.3f, -2}, {0.45f, -5}, {0.6f, -3}, {0.75f, -5}, {0.9f, -2}, {1.05f, -5}, {1.2f, -3}});
        a.Move("head", {{0, 0, -6}, {0.15f, 0, -9}, {0.3f, 0, -6}, {0.45f, 0, -9}, {0.6f, 0, -6}, {0.75f, 0, -9}, {0.9f, 0, -6}, {1.05f, 0, -9}, {1.2f, 0, -6}});
        a.Show(eyes, {{0, "eyes_happy"}});
        a.Show(mouth, {{0, "mouth_open"}, {0.15f, "mouth_flat"}, {0.3f, "mouth_open"}, {0.45f, "mouth_flat"}, {0.6f, "mouth_open"},
                       {0.75f, "mouth_flat"}, {0.9f, "mouth_open"}, {1.05f, "mouth_flat"}, {1.2f, "mouth_open"}});
        put("eat", a);
    }
    {
        // Asleep on its feet: eyes shut, the head drooping to one side, slow deep breaths.
        Anim a;
        a.Duration(3.6f);
        a.Rot("head", {{0, 12}, {1.8f, 16}, {3.6f, 12}});
        a.Move("head", {{0, -4, -10}, {1.8f, -6, -14}, {3.6f, -4, -10}});
        a.Scale("body", {{0, 1.02f, 0.97f}, {1.8f, 0.99f, 1.02f}, {3.6f, 1.02f, 0.97f}});
        a.Rot("body", {{0, 2}, {1.8f, 3}, {3.6f, 2}});
        Arms(a, {{0, -2}, {1.8f, 1}, {3.6f, -2}}, {{0, 0}, {3.6f, 0}});
        a.Show(eyes, {{0, "eyes_closed"}});
        a.Show(mouth, {{0, "mouth_flat"}, {1.2f, "mouth_o"}, {2.6f, "mouth_flat"}});
        put("sleep", a);
    }
    {
        // Waving: the right arm up beside the head, the hand swinging to and fro.
        Anim a;
        a.Duration(1.2f);
        a.Rot("arm_right_upper", {{0, 128}, {0.6f, 132}, {1.2f, 128}});
        a.Rot("arm_right_lower", {{0, 10}, {0.3f, 45}, {0.6f, 10}, {0.9f, 45}, {1.2f, 10}});
        a.Rot("arm_left_upper", {{0, -6}, {1.2f, -6}});
        a.Rot("body", {{0, -2}, {0.6f, 2}, {1.2f, -2}});
        a.Rot("head", {{0, -3}, {0.6f, 3}, {1.2f, -3}});
        a.Show(eyes, {{0, "eyes_happy"}});
        a.Show(mouth, {{0, "mouth_open"}});
        put("wave", a);
    }
    {
        // Riding, sat on a raft, a boat or a sled: hands on the knees, bobbing gently.
        Anim a;
        a.Duration(2.0f);
        SitCrossLegged(a, 2.0f);
        a.Move("body", {{0, 0, 0}, {1.0f, 0, -4}, {2.0f, 0, 0}});
        a.Rot("body", {{0, 2}, {1.0f, -2}, {2.0f, 2}});
        a.Rot("head", {{0, -2}, {1.0f, 3}, {2.0f, -2}});
        Arms(a, {{0, 28}, {1.0f, 30}, {2.0f, 28}}, {{0, -10}, {1.0f, -12}, {2.0f, -10}});
        put("ride", a);
    }
    {
        // Holding something out: the right arm comes up straight forward at shoulder height.
        Anim a;
        a.Duration(0.6f);
        a.Rot("arm_right_upper", {{0, 4, 0, "easeOut"}, {0.35f, 96}, {0.6f, 90}});
        a.Rot("arm_right_lower", {{0, 0}, {0.35f, -4}, {0.6f, 0}});
        a.Rot("body", {{0, 0}, {0.35f, -4}, {0.6f, -3}});
        Level(a, "hand_right", {{0, 4, 0, "easeOut"}, {0.35f, 88}, {0.6f, 87}});
        a.Rot("arm_left_upper", {{0, -4}, {0.6f, -6}});
        a.Rot("head", {{0, 0}, {0.35f, -5}, {0.6f, -4}});
        a.Show(mouth, {{0, "mouth_smile"}});
        put("holdOut", a);
    }
    {
        // Throwing: a wind-up with the arm raised back (a squash), then flung forward and up
        // (a stretch), held at the end of the throw.
        Anim a;
        a.Duration(0.9f);
        a.Rot("body", {{0, 0}, {0.3f, 6}, {0.42f, -9}, {0.6f, -5}, {0.9f, -5}});
        a.Scale("body", {{0, 1, 1}, {0.3f, 1.05f, 0.94f}, {0.42f, 0.95f, 1.06f}, {0.6f, 1, 1}, {0.9f, 1, 1}});
        a.Move("hip", {{0, 0, 0}, {0.3f, -6, -2}, {0.42f, 6, 0}, {0.6f, 4, 0}, {0.9f, 4, 0}});
        a.Rot("arm_right_upper", {{0, 4}, {0.3f, 118}, {0.42f, 100, 0, "easeOut"}, {0.6f, 122}, {0.9f, 120}});
        a.Rot("arm_right_lower", {{0, 0}, {0.3f, 22}, {0.42f, -10, 0, "easeOut"}, {0.6f, 0}, {0.9f, 0}});
        a.Rot("arm_left_upper", {{0, -4}, {0.3f, 40}, {0.42f, -30}, {0.6f, -20}, {0.9f, -20}});
        a.Rot("arm_left_lower", {{0, 0}, {0.3f, 20}, {0.42f, -10}, {0.9f, -10}});
        a.Rot("leg_right_upper", {{0, 0}, {0.3f, 0}, {0.42f, 8}, {0.9f, 8}});
        a.Rot("leg_left_upper", {{0, 0}, {0.3f, -8}, {0.42f, -4}, {0.9f, -4}});
        a.Rot("head", {{0, 0}, {0.3f, 5}, {0.42f, -6}, {0.9f, -4}});
        a.Show(eyes, {{0, "eyes_open"}, {0.2f, "eyes_wide"}, {0.5f, "eyes_open"}});
        a.Show(mouth, {{0, "mouth_flat"}, {0.4f, "mouth_o"}, {0.6f, "mouth_open"}});
        put("throw", a);
    }
    {
        // Pointing: the right arm straight out to the side, the other hand on the hip, the
        // head turned to look along the arm.
        Anim a;
        a.Duration(0.6f);
        a.Rot("arm_right_upper", {{0, 4, 0, "easeOut"}, {0.3f, 100}, {0.6f, 95}});
        a.Rot("arm_right_lower", {{0, 0}, {0.3f, 4}, {0.6f, 0}});
        Level(a, "hand_right", {{0, 4, 0, "easeOut"}, {0.3f, 106}, {0.6f, 97}});
        a.Rot("arm_left_upper", {{0, -4}, {0.3f, -45}, {0.6f, -42}});
        a.Rot("arm_left_lower", {{0, 0}, {0.3f, 95}, {0.6f, 92}});
        a.Rot("body", {{0, 0}, {0.3f, 3}, {0.6f, 2}});
        a.Rot("head", {{0, 0}, {0.3f, -7}, {0.6f, -6}});
        a.Move("head", {{0, 0, 0}, {0.3f, 8, 0}, {0.6f, 7, 0}});
        a.Show(eyes, {{0, "eyes_open"}});
        a.Show(mouth, {{0, "mouth_o"}, {0.4f, "mouth_smile"}});
        put("point", a);
    }
    return all;
}

bool SavePicture(const Canvas& c, const std::filesystem::path& file) {
    std::string err;
    if (!c.Save(file.string(), err)) {
        std::fprintf(stderr, "art_skeletons: %s: %s\n", file.string().c_str(), err.c_str());
        return false;
    }
    return true;
}

float Round1(float v) { return std::round(v * 10) / 10; }

bool Build(const Look& l, const std::filesystem::path& content) {
    std::vector<Part> parts = Parts(l);
    Json doc = Json::object();
    Json bones = Json::array();
    for (const BoneDef& b : kBones) {
        Json j = {{"name", b.name}};
        if (b.parent) j["parent"] = b.parent;
        if (b.x != 0) j["x"] = b.x;
        if (b.y != 0) j["y"] = b.y;
        if (b.length != 0) j["length"] = b.length;
        bones.push_back(j);
    }
    doc["bones"] = bones;
    Json slots = Json::array();
    Json attachments = Json::object();
    bool ok = true;
    for (const Part& p : parts) {
        if (!attachments.contains(p.slot)) {
            Json s = {{"name", p.slot}, {"bone", p.bone}};
            // The first picture of a slot is its setup attachment unless it starts empty.
            if (p.shown) s["attachment"] = p.attachment;
            slots.push_back(s);
            if (p.file.empty()) continue;  // a slot without pictures of its own
            attachments[p.slot] = Json::object();
        } else if (p.shown) {
            for (Json& s : slots)
                if (s["name"] == p.slot) s["attachment"] = p.attachment;
        }
        std::string path = "Skeletons/" + l.name + "/" + p.file;
        Canvas c(p.w, p.h);
        p.draw(c);
        ok &= SavePicture(c, content / (path + ".png"));
        // The picture's pivot pixel lands on the bone point `at` (y flips: pictures run down).
        float x = p.at.x - (p.pivot.x - p.w * 0.5f), y = p.at.y + (p.pivot.y - p.h * 0.5f);
        Json a = {{"path", path}};
        if (x != 0) a["x"] = Round1(x);
        if (y != 0) a["y"] = Round1(y);
        a["width"] = p.w;
        a["height"] = p.h;
        attachments[p.slot][p.attachment] = a;
    }
    doc["slots"] = slots;
    doc["attachments"] = attachments;
    doc["animations"] = Animations(l);
    std::filesystem::path file = content / "Skeletons" / (l.name + ".json");
    std::ofstream out(file);
    out << doc.dump(1) << "\n";
    if (!out) {
        std::fprintf(stderr, "art_skeletons: %s: cannot be written\n", file.string().c_str());
        return false;
    }
    std::printf("art_skeletons: wrote %s (%zu pictures)\n", file.string().c_str(),
                static_cast<std::size_t>(std::count_if(parts.begin(), parts.end(), [](const Part& p) { return !p.file.empty(); })));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    zedu::art::ToolArgs args("tool_art_skeletons", "Draws Zedu and Duzozi and writes their skeletons.", "[--content-dir DIR]");
    if (auto status = args.Parse(argc, argv)) return *status;
    const std::filesystem::path& content = args.content;
    bool ok = Build(ZeduLook(), content);
    ok &= Build(DuzoziLook(), content);
    return ok ? 0 : 1;
}
