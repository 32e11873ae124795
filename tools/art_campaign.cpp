// Generates the pictures of the campaign's panels under content/UI/Campaign/: the level
// list's buttons (unlocked, current, locked) and padlock, the win ribbon and the sun rays
// behind the cheering character, the settings switch tracks and knob, the rating star, and
// the small icons of the home hub and the settings rows.
//
//   tool_art_campaign [--content-dir DIR]     (default: the project's content/)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "art/tool_args.h"

namespace {

using namespace zedu::art;

// The game's palette (src/app/theme.h), as the art tools take colours.
const Rgba kNightDeep = Hex(0x1B1536);
const Rgba kDusk = Hex(0x463B78);
const Rgba kDuskLight = Hex(0x6A5CA8);
const Rgba kCream = Hex(0xFFF4D6);
const Rgba kCreamShade = Hex(0xE6D3AC);
const Rgba kSun = Hex(0xFFC94A);
const Rgba kSunShade = Hex(0xD9961E);
const Rgba kSky = Hex(0x5BB8F0);
const Rgba kSkyShade = Hex(0x3A86C0);
const Rgba kMint = Hex(0x43C59E);
const Rgba kMintShade = Hex(0x2C9274);
const Rgba kCoral = Hex(0xFF6F61);
const Rgba kCoralShade = Hex(0xC9483D);
const Rgba kLocked = Hex(0x8E88A8);

constexpr float kLip = 12;

// A rounded tile with its darker lip below and a soft shine across its top.
Canvas Tile(int w, int h, float radius, Rgba face, Rgba lip) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    c.Fill(RoundBox({fw / 2, (fh + kLip) / 2}, fw - 4, fh - kLip - 4, radius), lip);
    Shape top = RoundBox({fw / 2, (fh - kLip) / 2}, fw - 4, fh - kLip - 4, radius);
    c.Fill(top, [&](V p) { return Mix(Shade(face, 0.10f), face, std::clamp(p.y / (fh * 0.6f), 0.0f, 1.0f)); });
    c.Fill(Intersect(top, RoundBox({fw / 2, fh * 0.2f}, fw - 36, fh * 0.16f, fh * 0.08f)), Alpha(kCream, 0.16f));
    return c;
}

Canvas LevelNormal() { return Tile(200, 212, 44, kSky, kSkyShade); }

Canvas LevelCurrent() {
    Canvas c = Tile(200, 212, 44, kSun, kSunShade);
    // A little star on the corner: this is where the story stands.
    c.Outlined(Star({164, 34}, 28, 13, 5, -0.2f), kCream, kSunShade, 4);
    return c;
}

Canvas LevelLocked() { return Tile(200, 212, 44, kDusk, kNightDeep); }

Canvas Lock() {
    Canvas c(112, 112);
    c.Outlined(Arc({56, 50}, 24, kPi, 2 * kPi, 11), kCreamShade, kNightDeep, 3);
    c.Fill(Rect(30, 48, 42, 56), kCreamShade);
    c.Fill(Rect(70, 48, 82, 56), kCreamShade);
    c.Outlined(RoundBox({56, 74}, 72, 52, 12), kLocked, kNightDeep, 4);
    c.Fill(Circle({56, 70}, 7), kNightDeep);
    c.Fill(RoundBox({56, 80}, 6, 14, 3), kNightDeep);
    return c;
}

// The ribbon: a band across with a tail folded back at each end. The band is wide enough
// for the longest ribbon text at the panel's type size.
Canvas Ribbon() {
    const float w = 1080, b0 = 92, b1 = w - 92, t = 150;  // band edges; how far a tail reaches in
    Canvas c(static_cast<int>(w), 240);
    for (float side : {-1.0f, 1.0f}) {
        const float outer = side < 0 ? 4 : w - 4, inner = side < 0 ? t : w - t;
        c.Fill(Polygon({{outer, 80}, {inner, 80}, {inner, 210}, {outer, 210}, {outer - side * 52, 145}}), kCoralShade);
        // The fold where the tail tucks under the band.
        const float edge = side < 0 ? b0 : b1;
        c.Fill(Polygon({{edge, 180}, {inner, 180}, {inner, 210}}), Shade(kCoralShade, -0.35f));
    }
    Shape band = Rect(b0, 30, b1, 180);
    c.Fill(band, [&](V p) { return Mix(Shade(kCoral, 0.12f), kCoral, std::clamp((p.y - 30) / 150, 0.0f, 1.0f)); });
    c.Fill(Rect(b0, 44, b1, 52), Alpha(kCream, 0.35f));
    c.Fill(Rect(b0, 158, b1, 164), Alpha(kCoralShade, 0.8f));
    return c;
}

// Soft sun rays, brightest near the middle: the light behind a celebrating character. Soft
// enough to be drawn larger than it is, so it stays small to load.
Canvas Rays() {
    const int n = 480;
    Canvas c(n, n);
    const V mid{n / 2.0f, n / 2.0f};
    c.Fill(Circle(mid, n / 2.0f - 2), [&](V p) {
        V d = p - mid;
        float r = Len(d) / (n / 2.0f);
        float a = std::atan2(d.y, d.x);
        float wedge = 0.5f + 0.5f * std::cos(a * 14);
        float ray = std::clamp((wedge - 0.35f) * 3, 0.0f, 1.0f);
        float fade = std::clamp(1 - r, 0.0f, 1.0f);
        return Alpha(Hex(0xFFE39A), (0.10f + 0.45f * ray) * fade * fade);
    });
    c.Glow(mid, n * 0.26f, Hex(0xFFF4D6, 0.55f));
    return c;
}

Canvas SwitchTrack(Rgba face, Rgba inner) {
    Canvas c(180, 96);
    c.Fill(RoundBox({90, 48}, 176, 92, 46), inner);
    c.Fill(RoundBox({90, 51}, 168, 84, 42), face);
    return c;
}

Canvas Knob() {
    Canvas c(84, 88);
    c.Fill(Circle({42, 47}, 38), Alpha(kNightDeep, 0.35f));
    c.Fill(Circle({42, 42}, 38), kCream);
    c.Fill(Intersect(Circle({42, 42}, 38), Circle({36, 30}, 22)), Alpha(Hex(0xFFFFFF), 0.35f));
    return c;
}

Canvas RateStar() {
    Canvas c(160, 160);
    c.Glow({80, 80}, 78, Hex(0xFFE9A8, 0.45f));
    c.Outlined(Star({80, 84}, 64, 32), kSun, kSunShade, 6);
    c.Fill(Star({70, 72}, 20, 10), Hex(0xFFF1C2, 0.75f));
    return c;
}

// Icons are cream on transparent, to sit on a round button's face.
Canvas IconLevels() {
    Canvas c(96, 96);
    for (int i = 0; i < 4; ++i) {
        float x = 28 + 40.0f * (i % 2), y = 28 + 40.0f * (i / 2);
        c.Fill(RoundBox({x, y}, 32, 32, 8), i == 0 ? kSun : kCream);
    }
    return c;
}

Canvas IconGear() {
    Canvas c(96, 96);
    Shape gear = Circle({48, 48}, 27);
    for (int i = 0; i < 4; ++i) gear = Union(gear, RoundBox({48, 48}, 20, 90, 5, kPi * i / 4.0f));
    c.Fill(Subtract(gear, Circle({48, 48}, 12)), kCream);
    return c;
}

Canvas IconSound() {
    Canvas c(96, 96);
    c.Fill(Polygon({{14, 36}, {32, 36}, {54, 16}, {54, 80}, {32, 60}, {14, 60}}), kCream);
    c.Fill(Arc({54, 48}, 16, -0.9f, 0.9f, 7), kCream);
    c.Fill(Arc({54, 48}, 30, -0.9f, 0.9f, 7), kCream);
    return c;
}

Canvas IconVibrate() {
    Canvas c(96, 96);
    c.Fill(Subtract(RoundBox({48, 48}, 38, 66, 9), RoundBox({48, 46}, 26, 46, 3)), kCream);
    c.Fill(Circle({48, 75}, 3), kCream);
    for (float side : {-1.0f, 1.0f}) {
        c.Fill(Capsule({48 + side * 28, 32}, {48 + side * 28, 64}, 5), kCream);
        c.Fill(Capsule({48 + side * 38, 38}, {48 + side * 38, 58}, 5), Alpha(kCream, 0.7f));
    }
    return c;
}

// Two beamed eighth notes: the music's volume.
Canvas IconMusic() {
    Canvas c(96, 96);
    c.Fill(Ellipse({30, 72}, 14, 10, -0.4f), kCream);
    c.Fill(Ellipse({68, 64}, 14, 10, -0.4f), kCream);
    c.Fill(Capsule({41, 70}, {41, 24}, 7), kCream);
    c.Fill(Capsule({79, 62}, {79, 16}, 7), kCream);
    c.Fill(Polygon({{38, 16}, {82, 6}, {82, 22}, {38, 32}}), kCream);
    return c;
}

// A sparkle with a small one beside it: the effects' volume.
Canvas IconEffects() {
    Canvas c(96, 96);
    c.Fill(Star({42, 52}, 36, 11, 4), kCream);
    c.Fill(Star({76, 22}, 15, 5, 4), Alpha(kCream, 0.8f));
    return c;
}

Canvas IconPlay() {
    Canvas c(96, 96);
    c.Fill(Polygon({{30, 18}, {80, 48}, {30, 78}}), kCream);
    return c;
}

// Nine-slicing borders in pixels: the corners (and the current level's star) never stretch.
struct Border {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left || bottom || right || top; }
};
const Border kTileBorder{66, 78, 66, 66};
const Border kRibbonBorder{250, 0, 250, 0};  // the tails keep their shape; the band stretches

bool Save(const Canvas& c, const std::filesystem::path& file, const Border& border = {}) {
    std::string err;
    if (!c.Save(file.string(), err)) {
        std::fprintf(stderr, "art_campaign: %s: %s\n", file.string().c_str(), err.c_str());
        return false;
    }
    if (border.any() && !SaveBorder(file.string(), border.left, border.bottom, border.right, border.top, err)) {
        std::fprintf(stderr, "art_campaign: %s\n", err.c_str());
        return false;
    }
    std::printf("art_campaign: wrote %s (%d x %d)\n", file.string().c_str(), c.width(), c.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    zedu::art::ToolArgs args("tool_art_campaign", "Draws the pictures of the campaign's panels.", "[--content-dir DIR]");
    if (auto status = args.Parse(argc, argv)) return *status;
    std::filesystem::path dir = args.content / "UI" / "Campaign";
    bool ok = true;
    ok &= Save(LevelNormal(), dir / "LevelNormal.png", kTileBorder);
    ok &= Save(LevelCurrent(), dir / "LevelCurrent.png", kTileBorder);
    ok &= Save(LevelLocked(), dir / "LevelLocked.png", kTileBorder);
    ok &= Save(Lock(), dir / "Lock.png");
    ok &= Save(Ribbon(), dir / "Ribbon.png", kRibbonBorder);
    ok &= Save(Rays(), dir / "Rays.png");
    ok &= Save(SwitchTrack(kMint, kMintShade), dir / "SwitchOn.png");
    ok &= Save(SwitchTrack(kDuskLight, kDusk), dir / "SwitchOff.png");
    ok &= Save(Knob(), dir / "Knob.png");
    ok &= Save(RateStar(), dir / "RateStar.png");
    ok &= Save(IconLevels(), dir / "IconLevels.png");
    ok &= Save(IconGear(), dir / "IconGear.png");
    ok &= Save(IconSound(), dir / "IconSound.png");
    ok &= Save(IconVibrate(), dir / "IconVibrate.png");
    ok &= Save(IconPlay(), dir / "IconPlay.png");
    ok &= Save(IconMusic(), dir / "IconMusic.png");
    ok &= Save(IconEffects(), dir / "IconEffects.png");
    return ok ? 0 : 1;
}
