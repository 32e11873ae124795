// Generates the supporting characters of the campaign (tools/art/creatures.h) as skeletons:
// their part pictures under content/Skeletons/Creatures/<Name>/ and the skeleton documents
// content/Skeletons/Creatures/<Name>.json, with the clips every creature has (idle, hop, nod,
// shake, happy, surprised, sleep) and those of its kind (flap and fly, swim and leap, talk
// and wave).
//
// Each part is drawn once on a canvas that frames the whole creature and cut out to the
// box its ink covers, so a picture is no bigger than what it shows.
//
//   tool_art_creatures [--content-dir DIR]          (default: the project's content/)
//   tool_art_creatures [--content-dir DIR] --strips OUT-FOLDER [Name...]
//       draws each creature (each one named) in a row of poses of its clips into
//       OUT-FOLDER/<Name>.png, from the written documents, to look them over.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "art/canvas.h"
#include "art/creatures.h"
#include "art/tool_args.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/anim/skeleton_data.h"
#include "art/png_file.h"
#include "platform/sdl/sdl_image_codec.h"

namespace {

using namespace zedu::art;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

float Round1(float v) { return std::round(v * 10) / 10; }

// ---------------------------------------------------------------------------------------
// Clips, keyed by hand. Angles in degrees, counter-clockwise; a limb on the picture's left
// swings outwards with negative angles, one on the right with positive ones.

struct K {
    float t, a, b = 0;
    const char* curve = "easeInOut";
};

class Clip {
public:
    Clip(const CreatureArt& art, float height) : art_(art), h_(height) {}

    bool Has(const std::string& bone) const {
        for (const CreatureBone& b : art_.bones)
            if (b.name == bone) return true;
        return false;
    }
    bool Slot(const std::string& slot) const {
        for (const CreaturePart& p : art_.parts)
            if (p.slot == slot) return true;
        return false;
    }
    float H() const { return h_; }
    bool Side() const { return art_.facing != 0; }

    Clip& Rot(const std::string& bone, std::initializer_list<K> keys, float sign = 1) {
        if (!Has(bone)) return *this;
        Json& list = Timeline(bone, "rotate");
        for (const K& k : keys) list.push_back({{"time", k.t}, {"value", Round1(sign * k.a)}, {"curve", k.curve}});
        return *this;
    }
    Clip& Move(const std::string& bone, std::initializer_list<K> keys) {
        if (!Has(bone)) return *this;
        Json& list = Timeline(bone, "translate");
        for (const K& k : keys) list.push_back({{"time", k.t}, {"x", Round1(k.a)}, {"y", Round1(k.b)}, {"curve", k.curve}});
        return *this;
    }
    Clip& Scale(const std::string& bone, std::initializer_list<K> keys) {
        if (!Has(bone)) return *this;
        Json& list = Timeline(bone, "scale");
        for (const K& k : keys)
            list.push_back({{"time", k.t}, {"x", std::round(k.a * 1000) / 1000}, {"y", std::round(k.b * 1000) / 1000},
                            {"curve", k.curve}});
        return *this;
    }
    // Both limbs of every pair (wings, arms, claws) the same way, mirrored: angles outwards.
    Clip& Limbs(std::initializer_list<K> keys) {
        for (const char* pair : {"wing", "arm"}) {
            Rot(std::string(pair) + "_left", keys, -1);
            Rot(std::string(pair) + "_right", keys, 1);
        }
        // Claws are held up already: raising them more swings them out, not in over the head.
        Rot("claw_left", keys, 0.5f);
        Rot("claw_right", keys, -0.5f);
        return *this;
    }
    Clip& Show(const std::string& slot, std::initializer_list<std::pair<float, const char*>> keys) {
        if (!Slot(slot)) return *this;
        Json list = Json::array();
        for (auto [t, name] : keys) list.push_back({{"time", t}, {"name", name}});
        doc_["slots"][slot]["attachment"] = list;
        return *this;
    }
    Clip& Tint(const std::string& slot, std::initializer_list<std::pair<float, const char*>> keys) {
        if (!Slot(slot)) return *this;
        Json list = Json::array();
        for (auto [t, color] : keys) list.push_back({{"time", t}, {"color", color}, {"curve", "easeInOut"}});
        doc_["slots"][slot]["color"] = list;
        return *this;
    }
    Clip& Duration(float d) {
        doc_["duration"] = d;
        return *this;
    }
    Json Take() { return std::move(doc_); }

private:
    Json& Timeline(const std::string& bone, const char* kind) {
        Json& b = doc_["bones"][bone];
        if (!b.contains(kind)) b[kind] = Json::array();
        return b[kind];
    }
    const CreatureArt& art_;
    float h_;
    Json doc_ = Json::object();
};

Json Animations(const CreatureArt& art, float height) {
    Json all = Json::object();
    auto make = [&] { return Clip(art, height); };
    const bool person = art.kind & kPerson, sky = art.kind & kSkyFace;
    {
        // Breathing, a slow sway and a blink; the sun's rays turn by one ray a loop.
        Clip c = make();
        const float H = c.H();
        c.Duration(2.4f);
        c.Scale("body", {{0, 1, 1}, {1.2f, 1.02f, 1.035f}, {2.4f, 1, 1}});
        c.Rot("head", {{0, 0}, {1.2f, 2.5f}, {2.4f, 0}});
        c.Move("face", {{0, 0, 0}, {1.2f, 0, H * 0.004f}, {2.4f, 0, 0}});
        c.Limbs({{0, 2}, {1.2f, 7}, {2.4f, 2}});
        c.Rot("tail", {{0, 0}, {1.2f, 8}, {2.4f, 0}});
        c.Rot("fin", {{0, 0}, {1.2f, 10}, {2.4f, 0}});
        c.Rot("rays", {{0, 0, 0, "linear"}, {2.4f, -30}});
        c.Show("Eyes", {{0, "eyes_open"}, {1.7f, "eyes_closed"}, {1.84f, "eyes_open"}});
        all["idle"] = c.Take();
    }
    {
        // A hop: crouch, spring up stretched, land with a squash.
        Clip c = make();
        const float H = c.H();
        c.Duration(1.0f);
        c.Move("body", {{0, 0, 0}, {0.18f, 0, 0, "easeOut"}, {0.45f, 0, H * 0.3f, "easeIn"}, {0.72f, 0, 0}, {1.0f, 0, 0}});
        c.Scale("body", {{0, 1, 1}, {0.18f, 1.12f, 0.86f}, {0.3f, 0.92f, 1.1f}, {0.45f, 1, 1}, {0.7f, 1, 1},
                         {0.78f, 1.15f, 0.84f}, {0.9f, 0.97f, 1.04f}, {1.0f, 1, 1}});
        c.Limbs({{0, 0}, {0.18f, -8}, {0.45f, 45}, {0.75f, 10}, {1.0f, 0}});
        c.Rot("tail", {{0, 0}, {0.45f, -18}, {0.78f, 10}, {1.0f, 0}});
        c.Rot("fin", {{0, 0}, {0.45f, 20}, {1.0f, 0}});
        c.Show("Eyes", {{0, "eyes_open"}, {0.25f, "eyes_happy"}, {0.8f, "eyes_open"}});
        c.Show("Mouth", {{0, "mouth_smile"}, {0.25f, "mouth_open"}, {0.8f, "mouth_smile"}});
        all["hop"] = c.Take();
    }
    {
        // Yes: the face dips twice (seen from the side, the nose does).
        Clip c = make();
        const float H = c.H();
        c.Duration(1.2f);
        if (c.Side()) {
            c.Rot("head", {{0, 0}, {0.2f, 14}, {0.4f, 0}, {0.6f, 14}, {0.8f, 0}, {1.2f, 0}});
        } else {
            const float d = -H * (sky ? 0.045f : 0.03f);
            c.Move("face", {{0, 0, 0}, {0.2f, 0, d}, {0.4f, 0, 0}, {0.6f, 0, d}, {0.8f, 0, 0}, {1.2f, 0, 0}});
            c.Move("head", {{0, 0, 0}, {0.2f, 0, d * 0.5f}, {0.4f, 0, 0}, {0.6f, 0, d * 0.5f}, {0.8f, 0, 0}, {1.2f, 0, 0}});
            c.Scale("head", {{0, 1, 1}, {0.2f, 1, 0.96f}, {0.4f, 1, 1}, {0.6f, 1, 0.96f}, {0.8f, 1, 1}, {1.2f, 1, 1}});
        }
        c.Show("Eyes", {{0, "eyes_happy"}, {1.0f, "eyes_open"}});
        c.Show("Mouth", {{0, "mouth_smile"}});
        all["nod"] = c.Take();
    }
    {
        // No: the face turns from side to side, the mouth set flat.
        Clip c = make();
        const float H = c.H();
        c.Duration(1.2f);
        const float x = H * (c.Side() ? 0.015f : 0.045f), r = c.Side() ? 8.f : 4.f;
        c.Move("face", {{0, 0, 0}, {0.15f, -x, 0}, {0.35f, x, 0}, {0.55f, -x, 0}, {0.75f, x, 0}, {0.95f, 0, 0}, {1.2f, 0, 0}});
        c.Rot("head", {{0, 0}, {0.15f, r}, {0.35f, -r}, {0.55f, r}, {0.75f, -r}, {0.95f, 0}, {1.2f, 0}});
        c.Show("Eyes", {{0, "eyes_open"}});
        c.Show("Mouth", {{0, "mouth_flat"}, {1.1f, "mouth_smile"}});
        all["shake"] = c.Take();
    }
    {
        // Happy: bouncing with a squash on each landing, limbs up, a big smile.
        Clip c = make();
        const float H = c.H();
        c.Duration(0.6f);
        c.Move("body", {{0, 0, 0, "easeOut"}, {0.3f, 0, H * 0.12f, "easeIn"}, {0.6f, 0, 0}});
        c.Scale("body", {{0, 1.08f, 0.92f}, {0.1f, 0.96f, 1.05f}, {0.3f, 1, 1}, {0.55f, 1, 1}, {0.6f, 1.08f, 0.92f}});
        if (person) c.Limbs({{0, 105}, {0.3f, 135}, {0.6f, 105}});
        else c.Limbs({{0, 25}, {0.3f, 65}, {0.6f, 25}});
        c.Rot("head", {{0, 0}, {0.15f, 4}, {0.45f, -4}, {0.6f, 0}});
        c.Rot("tail", {{0, 0}, {0.15f, 22}, {0.45f, -22}, {0.6f, 0}});
        c.Rot("fin", {{0, 0}, {0.3f, 25}, {0.6f, 0}});
        c.Rot("rays", {{0, 0, 0, "linear"}, {0.6f, -30}});
        c.Show("Eyes", {{0, "eyes_happy"}});
        c.Show("Mouth", {{0, "mouth_open"}});
        all["happy"] = c.Take();
    }
    {
        // Surprised: a start, a little jump back, eyes wide and an "oh", held.
        Clip c = make();
        const float H = c.H();
        c.Duration(1.0f);
        c.Move("body", {{0, 0, 0, "easeOut"}, {0.12f, 0, H * 0.1f, "easeIn"}, {0.28f, 0, 0}, {1.0f, 0, 0}});
        c.Scale("body", {{0, 1, 1}, {0.12f, 0.94f, 1.08f}, {0.28f, 1.06f, 0.95f}, {0.4f, 0.98f, 1.03f}, {1.0f, 0.98f, 1.03f}});
        if (person) c.Limbs({{0, 0, 0, "easeOut"}, {0.12f, 115}, {0.4f, 95}, {1.0f, 95}});
        else c.Limbs({{0, 0, 0, "easeOut"}, {0.12f, 70}, {0.4f, 55}, {1.0f, 55}});
        c.Rot("head", {{0, 0}, {0.12f, c.Side() ? -12.f : 6.f}, {1.0f, c.Side() ? -8.f : 4.f}});
        c.Rot("tail", {{0, 0}, {0.12f, 30}, {1.0f, 20}});
        c.Show("Eyes", {{0, "eyes_wide"}});
        c.Show("Mouth", {{0, "mouth_o"}});
        all["surprised"] = c.Take();
    }
    {
        // Asleep: eyes shut, the head drooping, slow breaths and a drifting "z z".
        Clip c = make();
        const float H = c.H();
        c.Duration(3.0f);
        c.Scale("body", {{0, 1, 1}, {1.5f, 1.03f, 1.05f}, {3.0f, 1, 1}});
        if (c.Side()) c.Rot("head", {{0, 10}, {1.5f, 13}, {3.0f, 10}});
        else c.Rot("head", {{0, -6}, {1.5f, -8}, {3.0f, -6}});
        c.Move("head", {{0, 0, -H * 0.01f}, {1.5f, 0, -H * 0.015f}, {3.0f, 0, -H * 0.01f}});
        c.Limbs({{0, -3}, {1.5f, -1}, {3.0f, -3}});
        c.Rot("rays", {{0, 0, 0, "linear"}, {3.0f, -30}});
        c.Show("Eyes", {{0, "eyes_closed"}});
        c.Show("Mouth", {{0, "mouth_smile"}, {1.4f, "mouth_o"}, {2.4f, "mouth_smile"}});
        c.Show("Zzz", {{0, "zzz"}});
        const float z = std::max(H * 0.1f, 16.f);
        c.Move("zzz", {{0, 0, 0, "linear"}, {3.0f, z * 0.6f, z * 1.4f}});
        c.Scale("zzz", {{0, 0.6f, 0.6f}, {1.5f, 1, 1}, {3.0f, 1.1f, 1.1f}});
        c.Tint("Zzz", {{0, "FFFFFF00"}, {0.6f, "FFFFFFFF"}, {2.3f, "FFFFFFFF"}, {3.0f, "FFFFFF00"}});
        all["sleep"] = c.Take();
    }
    if (art.kind & kFlyer) {
        {
            // Flapping on the spot.
            Clip c = make();
            const float H = c.H();
            c.Duration(0.5f);
            c.Rot("wing_left", {{0, 5}, {0.25f, -65}, {0.5f, 5}});
            c.Rot("wing_right", {{0, -5}, {0.25f, 65}, {0.5f, -5}});
            c.Move("body", {{0, 0, 0}, {0.25f, 0, H * 0.03f}, {0.5f, 0, 0}});
            c.Show("Mouth", {{0, "mouth_open"}});
            all["flap"] = c.Take();
        }
        {
            // Hovering well off the ground, wings beating fast, a gentle bob.
            Clip c = make();
            const float H = c.H();
            c.Duration(1.2f);
            const float up = H * 0.6f;
            c.Move("body", {{0, 0, up}, {0.6f, 0, up + H * 0.08f}, {1.2f, 0, up}});
            c.Rot("body", {{0, -2}, {0.6f, 2}, {1.2f, -2}});
            c.Rot("wing_left", {{0, 5}, {0.15f, -60}, {0.3f, 5}, {0.45f, -60}, {0.6f, 5}, {0.75f, -60}, {0.9f, 5}, {1.05f, -60}, {1.2f, 5}});
            c.Rot("wing_right", {{0, -5}, {0.15f, 60}, {0.3f, -5}, {0.45f, 60}, {0.6f, -5}, {0.75f, 60}, {0.9f, -5}, {1.05f, 60}, {1.2f, -5}});
            c.Rot("foot_left", {{0, -8}, {0.6f, -14}, {1.2f, -8}});
            c.Rot("foot_right", {{0, 8}, {0.6f, 14}, {1.2f, 8}});
            c.Show("Eyes", {{0, "eyes_open"}, {0.8f, "eyes_closed"}, {0.92f, "eyes_open"}});
            all["fly"] = c.Take();
        }
    }
    if (art.kind & kSwimmer) {
        {
            Clip c = make();
            const float H = c.H();
            c.Duration(1.6f);
            if (c.Side()) {
                // Swimming along: the body rolls with the waves, the tail sweeps.
                c.Rot("body", {{0, -5}, {0.8f, 5}, {1.6f, -5}});
                c.Move("body", {{0, 0, 0}, {0.4f, 0, H * 0.05f}, {0.8f, 0, 0}, {1.2f, 0, H * 0.05f}, {1.6f, 0, 0}});
                c.Rot("tail", {{0, 18}, {0.4f, -18}, {0.8f, 18}, {1.2f, -18}, {1.6f, 18}});
                c.Rot("fin", {{0, -10}, {0.8f, 15}, {1.6f, -10}});
            } else {
                // Paddling on the water: rocking, the feet kicking in turn.
                c.Rot("body", {{0, -4}, {0.8f, 4}, {1.6f, -4}});
                c.Move("body", {{0, -H * 0.03f, 0}, {0.8f, H * 0.03f, H * 0.02f}, {1.6f, -H * 0.03f, 0}});
                c.Rot("foot_left", {{0, -20}, {0.4f, 20}, {0.8f, -20}, {1.2f, 20}, {1.6f, -20}});
                c.Rot("foot_right", {{0, 20}, {0.4f, -20}, {0.8f, 20}, {1.2f, -20}, {1.6f, 20}});
                c.Limbs({{0, 8}, {0.8f, 14}, {1.6f, 8}});
                c.Rot("tail", {{0, -10}, {0.8f, 10}, {1.6f, -10}});
            }
            c.Show("Eyes", {{0, "eyes_open"}, {1.1f, "eyes_closed"}, {1.22f, "eyes_open"}});
            all["swim"] = c.Take();
        }
        {
            // A leap out of the water and back in, nose first.
            Clip c = make();
            const float H = c.H();
            c.Duration(1.4f);
            const float up = H * (c.Side() ? 0.9f : 0.6f);
            c.Move("body", {{0, 0, 0, "easeOut"}, {0.6f, 0, up, "easeIn"}, {1.2f, 0, 0}, {1.4f, 0, 0}});
            if (c.Side()) {
                c.Rot("body", {{0, 0}, {0.15f, -30}, {0.6f, 0}, {1.05f, 30}, {1.25f, 0}, {1.4f, 0}});
                c.Rot("tail", {{0, 0}, {0.15f, 20}, {0.6f, -10}, {1.05f, -20}, {1.4f, 0}});
                c.Rot("fin", {{0, 0}, {0.3f, -25}, {1.0f, 10}, {1.4f, 0}});
            } else {
                c.Scale("body", {{0, 1.1f, 0.9f}, {0.15f, 0.94f, 1.08f}, {0.6f, 1, 1}, {1.15f, 1, 1}, {1.22f, 1.12f, 0.88f}, {1.4f, 1, 1}});
                c.Limbs({{0, 0}, {0.3f, 75}, {0.9f, 60}, {1.2f, 10}, {1.4f, 0}});
            }
            c.Show("Eyes", {{0, "eyes_happy"}});
            c.Show("Mouth", {{0, "mouth_open"}});
            all["leap"] = c.Take();
        }
    }
    if (person) {
        {
            // Talking: the mouth moves, the head nods along, one hand explains.
            Clip c = make();
            const float H = c.H();
            c.Duration(1.6f);
            c.Show("Mouth", {{0, "mouth_open"}, {0.14f, "mouth_smile"}, {0.28f, "mouth_o"}, {0.44f, "mouth_open"},
                             {0.6f, "mouth_smile"}, {0.76f, "mouth_o"}, {0.9f, "mouth_open"}, {1.06f, "mouth_smile"},
                             {1.22f, "mouth_open"}, {1.38f, "mouth_o"}, {1.5f, "mouth_smile"}});
            c.Rot("head", {{0, 0}, {0.4f, 4}, {0.8f, -3}, {1.2f, 3}, {1.6f, 0}});
            c.Move("face", {{0, 0, 0}, {0.2f, 0, -H * 0.006f}, {0.4f, 0, 0}, {0.6f, 0, -H * 0.006f}, {0.8f, 0, 0}, {1.6f, 0, 0}});
            c.Rot("arm_right", {{0, 8}, {0.3f, 70}, {0.8f, 55}, {1.2f, 75}, {1.6f, 8}});
            c.Rot("arm_left", {{0, -4}, {0.8f, -10}, {1.6f, -4}});
            c.Show("Eyes", {{0, "eyes_open"}, {1.0f, "eyes_closed"}, {1.12f, "eyes_open"}});
            all["talk"] = c.Take();
        }
        {
            // Waving: the right arm high, swinging from side to side.
            Clip c = make();
            const float H = c.H();
            c.Duration(1.2f);
            c.Rot("arm_right", {{0, 125}, {0.3f, 145}, {0.6f, 110}, {0.9f, 145}, {1.2f, 125}});
            c.Rot("arm_left", {{0, -6}, {0.6f, -12}, {1.2f, -6}});
            c.Rot("head", {{0, 0}, {0.6f, -4}, {1.2f, 0}});
            c.Move("body", {{0, 0, 0}, {0.3f, 0, H * 0.01f}, {0.6f, 0, 0}, {0.9f, 0, H * 0.01f}, {1.2f, 0, 0}});
            c.Show("Eyes", {{0, "eyes_happy"}, {0.7f, "eyes_open"}});
            c.Show("Mouth", {{0, "mouth_open"}, {0.6f, "mouth_smile"}});
            all["wave"] = c.Take();
        }
    }
    return all;
}

// ---------------------------------------------------------------------------------------
// Cutting the parts out and writing the document.

// The canvas every part is drawn on first: it frames the biggest creature, feet at (0, 0).
constexpr float kFrameX0 = -360, kFrameY0 = -620, kFrameW = 720, kFrameH = 700;

struct Cut {
    zedu::Texture picture;
    V centre;      // of the picture, in skeleton units (y up)
    float w, h;    // in skeleton units
};

// Draws a part and cuts out the box of pixels it covers, with a pixel to spare.
bool CutOut(const CreatureArt& art, const CreaturePart& part, Cut& out) {
    const float px = art.pixels;
    const int W = static_cast<int>(kFrameW * px), H = static_cast<int>(kFrameH * px);
    Canvas c(W, H, px, {kFrameX0, kFrameY0});
    part.draw(c);
    zedu::Texture t = c.ToTexture();
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (t.GetPixel(x, y).a > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return false;
    x0 = std::max(x0 - 1, 0);
    y0 = std::max(y0 - 1, 0);
    x1 = std::min(x1 + 2, W);
    y1 = std::min(y1 + 2, H);
    if (x0 == 0 || y0 == 0 || x1 == W || y1 == H)
        std::fprintf(stderr, "art_creatures: %s %s/%s touches the frame's edge\n", art.name.c_str(), part.slot.c_str(),
                     part.attachment.c_str());
    const int w = x1 - x0, h = y1 - y0;
    out.picture = zedu::Texture(w, h, t.GetPixels(x0, y0, w, h));
    // Texture rows run bottom-up; the canvas's row r is design y = y0 + (r + 0.5) / px.
    out.centre = {kFrameX0 + (x0 + x1) * 0.5f / px, -(kFrameY0 + (H - (y0 + y1) * 0.5f) / px)};
    out.w = w / px;
    out.h = h / px;
    return true;
}

// The bone's place in skeleton units (y up).
V BonePoint(const CreatureArt& art, const std::string& name) {
    for (const CreatureBone& b : art.bones)
        if (b.name == name) return {b.at.x, -b.at.y};
    return {0, 0};
}

bool Build(const CreatureArt& art, const fs::path& content) {
    zedu::SdlImageCodec codec;
    Json doc = Json::object();
    Json slots = Json::array();
    Json attachments = Json::object();
    bool ok = true;
    float top = 0, bottom = 1e9f, area = 0;
    const fs::path folder = content / "Skeletons" / "Creatures" / art.name;
    std::error_code ec;
    fs::remove_all(folder, ec);  // pictures of parts that are gone go with them
    fs::create_directories(folder, ec);
    for (const CreaturePart& p : art.parts) {
        if (!attachments.contains(p.slot)) {
            Json s = {{"name", p.slot}, {"bone", p.bone}};
            if (p.shown) s["attachment"] = p.attachment;
            slots.push_back(s);
            attachments[p.slot] = Json::object();
        }
        Cut cut;
        if (!CutOut(art, p, cut)) {
            std::fprintf(stderr, "art_creatures: %s %s/%s draws nothing\n", art.name.c_str(), p.slot.c_str(), p.attachment.c_str());
            ok = false;
            continue;
        }
        std::string file = p.slot + (p.slot == "Eyes" || p.slot == "Mouth" ? "_" + p.attachment.substr(p.attachment.find('_') + 1) : "");
        std::string path = "Skeletons/Creatures/" + art.name + "/" + file;
        std::string error;
        if (!zedu::art::SavePng(cut.picture, (content / (path + ".png")).string(), error)) {
            std::fprintf(stderr, "art_creatures: %s: %s\n", path.c_str(), error.c_str());
            ok = false;
        }
        V at = cut.centre - BonePoint(art, p.bone);
        Json a = {{"path", path}};
        if (Round1(at.x) != 0) a["x"] = Round1(at.x);
        if (Round1(at.y) != 0) a["y"] = Round1(at.y);
        a["width"] = Round1(cut.w);
        a["height"] = Round1(cut.h);
        attachments[p.slot][p.attachment] = a;
        if (p.shown) {
            top = std::max(top, cut.centre.y + cut.h * 0.5f);
            bottom = std::min(bottom, cut.centre.y - cut.h * 0.5f);
        }
        area += static_cast<float>(cut.picture.width()) * cut.picture.height();
    }
    // The body bone carries everything: it lifts (or lowers) the creature so that the lowest
    // ink of its setup pose, the outline under its feet, rests on y = 0.
    const float lift = std::round(-bottom);
    top += lift;
    Json bones = Json::array();
    for (const CreatureBone& b : art.bones) {
        Json j = {{"name", b.name}};
        if (!b.parent.empty()) {
            j["parent"] = b.parent;
            V local = BonePoint(art, b.name) - BonePoint(art, b.parent);
            if (b.name == "body") local.y += lift;
            if (local.x != 0) j["x"] = Round1(local.x);
            if (local.y != 0) j["y"] = Round1(local.y);
        }
        bones.push_back(j);
    }
    doc["bones"] = bones;
    doc["slots"] = slots;
    doc["attachments"] = attachments;
    doc["animations"] = Animations(art, top);
    fs::path file = content / "Skeletons" / "Creatures" / (art.name + ".json");
    std::ofstream out(file);
    out << doc.dump(1) << "\n";
    if (!out) {
        std::fprintf(stderr, "art_creatures: %s: cannot be written\n", file.string().c_str());
        return false;
    }
    std::printf("art_creatures: wrote %s: %.0f units tall, %zu pictures, %.0f px (%.0f%% of 512 x 512)\n",
                file.string().c_str(), top, art.parts.size(), area, area * 100 / (512.f * 512.f));
    return ok;
}

// ---------------------------------------------------------------------------------------
// Strips: each creature posed in its clips, drawn from the written document as the game
// would pose it, into one picture to look over.

struct Pose {
    const char* clip;
    float t;
};

bool Strip(const std::string& name, const fs::path& content, const fs::path& outFolder) {
    zedu::SdlImageCodec codec;
    std::map<std::string, zedu::SpritePtr> pictures;
    auto loader = [&](const std::string& path) -> zedu::SpritePtr {
        std::string error;
        auto tex = codec.Load((content / (path + ".png")).string(), error);
        if (!tex) return nullptr;
        auto sprite = zedu::Sprite::FromTexture(std::make_shared<zedu::Texture>(std::move(*tex)), path);
        pictures[path] = sprite;
        return sprite;
    };
    fs::path file = content / "Skeletons" / "Creatures" / (name + ".json");
    std::ifstream in(file);
    Json doc = Json::parse(in, nullptr, false);
    std::string error;
    auto data = zedu::SkeletonData::Parse(doc, file.string(), loader, error);
    if (!data) {
        std::fprintf(stderr, "art_creatures: %s\n", error.c_str());
        return false;
    }
    std::vector<Pose> poses{{"", 0}, {"idle", 1.76f}, {"hop", 0.18f}, {"hop", 0.45f}, {"hop", 0.78f}, {"nod", 0.2f},
                            {"shake", 0.15f}, {"happy", 0.3f}, {"surprised", 0.6f}, {"sleep", 1.5f}};
    for (Pose p : {Pose{"flap", 0.25f}, Pose{"fly", 0.15f}, Pose{"swim", 0.4f}, Pose{"leap", 0.15f}, Pose{"leap", 0.6f},
                   Pose{"talk", 0.3f}, Pose{"wave", 0.3f}})
        if (data->FindAnimation(p.clip)) poses.push_back(p);
    const int cell = 260;
    const float k = 0.5f;  // picture pixels per skeleton unit
    const int columns = 6, rows = static_cast<int>((poses.size() + columns - 1) / columns), row = cell + 60;
    const int W = cell * columns, H = row * rows;
    std::vector<zedu::Color32> px(static_cast<std::size_t>(W) * H, {236, 240, 247, 255});
    for (int r = 0; r < rows; ++r)
        for (int x = 0; x < W; ++x) px[static_cast<std::size_t>(r * row + 20) * W + x] = {160, 170, 190, 255};
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // the pixel row of y = 0, from the bottom: the first poses on the top row
        const int ground = (rows - 1 - static_cast<int>(i) / columns) * row + 20;
        zedu::Skeleton sk(data);
        zedu::AnimationState st(data);
        st.defaultMix = 0;
        if (*poses[i].clip) {
            st.SetAnimation(0, poses[i].clip, true);
            st.Update(poses[i].t);
            st.Apply(sk);
        }
        sk.UpdateWorldTransform();
        std::vector<zedu::SkeletonDraw> draws;
        sk.CollectDraws(draws, zedu::Affine{}, zedu::Color{1, 1, 1, 1}, false);
        const float ox = cell * (i % columns + 0.5f);
        for (const zedu::SkeletonDraw& d : draws) {
            const zedu::Texture& tex = *d.sprite->texture;
            zedu::Affine inv = d.transform.Inverse();
            // the quad's corners, to bound the pixels it may cover
            float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f}) {
                    zedu::Vec2 q = d.transform.Apply({sx * d.width, sy * d.height});
                    minx = std::min(minx, q.x), maxx = std::max(maxx, q.x), miny = std::min(miny, q.y), maxy = std::max(maxy, q.y);
                }
            int px0 = std::max(0, static_cast<int>(ox + minx * k) - 1), px1 = std::min(W - 1, static_cast<int>(ox + maxx * k) + 1);
            int py0 = std::max(0, static_cast<int>(ground + miny * k) - 1), py1 = std::min(H - 1, static_cast<int>(ground + maxy * k) + 1);
            for (int y = py0; y <= py1; ++y)
                for (int x = px0; x <= px1; ++x) {
                    zedu::Vec2 l = inv.Apply({(x + 0.5f - ox) / k, (y + 0.5f - ground) / k});
                    float u = l.x / d.width + 0.5f, v = l.y / d.height + 0.5f;
                    if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
                    zedu::Color32 s = tex.GetPixel(static_cast<int>(u * tex.width()), static_cast<int>(v * tex.height()));
                    float a = s.a / 255.f * d.color.a;
                    if (a <= 0) continue;
                    zedu::Color32& o = px[static_cast<std::size_t>(y) * W + x];
                    o.r = static_cast<std::uint8_t>(s.r * a + o.r * (1 - a));
                    o.g = static_cast<std::uint8_t>(s.g * a + o.g * (1 - a));
                    o.b = static_cast<std::uint8_t>(s.b * a + o.b * (1 - a));
                }
        }
    }
    fs::create_directories(outFolder);
    std::string out = (outFolder / (name + ".png")).string();
    if (!codec.SavePng(zedu::Texture(W, H, std::move(px)), out, error)) {
        std::fprintf(stderr, "art_creatures: %s: %s\n", out.c_str(), error.c_str());
        return false;
    }
    std::printf("art_creatures: %s:", out.c_str());
    for (const Pose& p : poses) std::printf(" %s", *p.clip ? p.clip : "setup");
    std::printf("\n");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ToolArgs args("tool_art_creatures", "Draws the supporting characters and writes their skeletons.",
                  "[--content-dir DIR] [--strips OUT-FOLDER [Name...]]");
    std::string strips;
    std::vector<std::string> names;
    args.app.add_option("--strips", strips, "Draws rows of poses into this folder instead of writing the creatures");
    args.app.add_option("names", names, "With --strips: the creatures to draw (default: all)");
    if (auto status = args.Parse(argc, argv)) return *status;
    bool ok = true;
    if (!strips.empty()) {
        if (names.empty())
            for (const CreatureArt& a : Creatures()) names.push_back(a.name);
        for (const std::string& n : names) ok &= Strip(n, args.content, strips);
        return ok ? 0 : 1;
    }
    // Names mean nothing without --strips: the creatures are always written all together.
    if (!names.empty()) return args.Refuse("a creature's name goes with --strips");
    for (const CreatureArt& a : Creatures()) ok &= Build(a, args.content);
    return ok ? 0 : 1;
}
