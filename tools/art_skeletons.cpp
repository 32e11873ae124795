// Generates Zedu and Duzozi as skeletons: their body-part pictures under
// content/Skeletons/<Name>/ and the skeleton documents content/Skeletons/<Name>.json (bones,
// slots in draw order, attachments, animations). The parts are drawn like the logo
// characters (content/UI/Logo): round, soft, with an ink outline. Duzozi is the one the
// wardrobe dresses, so its slots carry the outfit names ("Slot_Shirt_Body", ...).
//
//   tool_art_skeletons [content-folder]     (default: the project's content/)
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

void Head(Canvas& c, const Look& l) {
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
        c.Fill(Grow(Union(Union(stem, leafL), Union(leafR, head)), kLine), kInk);
        c.Fill(stem, Hex(0x5FAE3E));
        c.Fill(leafL, Hex(0x8BD35A));
        c.Fill(leafR, Hex(0x8BD35A));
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
        // Breathing, a slow sway and a blink.
        Anim a;
        a.Duration(2.4f);
        a.Scale("body", {{0, 1, 1}, {1.2f, 1.02f, 1.04f}, {2.4f, 1, 1}});
        a.Rot("head", {{0, 0}, {1.2f, 2.5f}, {2.4f, 0}});
        Arms(a, {{0, 4}, {1.2f, 8}, {2.4f, 4}}, {{0, 0}, {1.2f, -4}, {2.4f, 0}});
        a.Show(eyes, {{0, "eyes_open"}, {1.7f, "eyes_closed"}, {1.82f, "eyes_open"}});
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
    std::printf("art_skeletons: wrote %s (%zu pictures)\n", file.string().c_str(), parts.size());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = argc > 1 ? argv[1] : ZEDU_CONTENT_DIR;
    bool ok = Build(ZeduLook(), content);
    ok &= Build(DuzoziLook(), content);
    return ok ? 0 : 1;
}
