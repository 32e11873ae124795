// Generates the UI pictures under content/UI/: the screens' night-sky background, the logo's
// parts (Zedu, Duzozi, a moon and a star), the window icon, and the nine-sliced white shapes
// that panels and buttons of every colour and size are drawn with (UI/Theme/).
//
//   tool_art_ui [--content-dir DIR]     (default: the project's content/)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "art/characters.h"
#include "art/tool_args.h"

namespace {

using namespace zedu::art;

const Rgba kInk = Hex(0x2B2350);
const Rgba kCream = Hex(0xFFF4D6);
const Rgba kSun = Hex(0xFFC94A);

// The background's own sequence, kept so that its stars stay where they have always been.
struct Lcg {
    std::uint32_t s;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0f;
    }
};

Canvas Logo(Who who) {
    Canvas c(360, 360);
    DrawLogo(c, who);
    return c;
}

Canvas StarPicture() {
    Canvas c(128, 128);
    c.Glow({64, 64}, 62, Hex(0xFFE9A8, 0.55f));
    c.Outlined(Star({64, 66}, 50, 26), kSun, Hex(0xD9961E), 5);
    c.Fill(Star({58, 58}, 16, 8), Hex(0xFFF1C2, 0.8f));
    return c;
}

Canvas Moon() {
    Canvas c(256, 256);
    c.Glow({128, 128}, 126, Hex(0xFFF4D6, 0.22f));
    Shape moon = Subtract(Circle({128, 128}, 84), Circle({168, 100}, 70));
    c.Fill(moon, kCream);
    c.Fill(Intersect(moon, Circle({92, 160}, 14)), Hex(0xEBDDB8));
    c.Fill(Intersect(moon, Circle({76, 112}, 9)), Hex(0xEBDDB8));
    return c;
}

// The background shared by every screen: a night sky with stars and two soft hills.
Canvas Background() {
    Canvas c(540, 960);
    c.VerticalGradient(Hex(0x1E1842), Hex(0x3A2E6E));
    Lcg rng{20240611u};
    for (int i = 0; i < 70; ++i) {
        V p{rng.Next() * 540, rng.Next() * 720};
        float r = 0.8f + rng.Next() * 1.8f;
        float a = 0.35f + rng.Next() * 0.5f;
        c.Fill(Circle(p, r), Hex(0xFFF4D6, a));
    }
    for (int i = 0; i < 6; ++i) {
        V p{30 + rng.Next() * 480, 40 + rng.Next() * 560};
        c.Glow(p, 16, Hex(0xFFE9A8, 0.5f));
        c.Fill(Star(p, 7, 2.8f), Hex(0xFFF4D6, 0.9f));
    }
    c.Fill(Ellipse({120, 1010}, 380, 190), Hex(0x2F2660));
    c.Fill(Ellipse({470, 1040}, 360, 200), Hex(0x271F52));
    return c;
}

// The window icon: Zedu's head on an ink tile.
Canvas Icon() {
    Canvas c(128, 128);
    c.Fill(RoundBox({64, 64}, 124, 124, 22), kInk);
    DrawHead(c, Who::Zedu, {12, 14, 116, 118}, {.lookX = 0.3f, .mouth = Mouth::Smile}, 0, true);
    return c;
}

// White, for the image's colour to tint exactly to the palette: a panel's rounded rectangle
// (corners of 48 pixels, scaled to the radius asked for) and a button's pill (ends of 100,
// shrunk to half its height however tall it is). Nine-sliced, so any size keeps its corners.
constexpr int kPanelSize = 128, kPanelRadius = 48, kPanelBorder = 56;
constexpr int kPillSize = 204, kPillBorder = 101;

Canvas PanelShape() {
    const float n = kPanelSize;
    Canvas c(kPanelSize, kPanelSize);
    c.Fill(RoundBox({n / 2, n / 2}, n, n, kPanelRadius), Hex(0xFFFFFF));
    return c;
}

Canvas PillShape() {
    const float n = kPillSize;
    Canvas c(kPillSize, kPillSize);
    c.Fill(RoundBox({n / 2, n / 2}, n, n, n / 2), Hex(0xFFFFFF));
    return c;
}

// The keyboard focus's frame: a round-cornered band of the sun's yellow between two dark
// edges, so it shows on the sky, the grass and the cream cards alike. Its own colours (the
// image stays white); only the band is drawn, the middle is empty.
constexpr int kFocusSize = 160, kFocusRadius = 56, kFocusBorder = 72;

Canvas FocusRingShape() {
    const float n = kFocusSize;
    Canvas c(kFocusSize, kFocusSize);
    auto band = [&](float inset, float radius) { return RoundBox({n / 2, n / 2}, n - 2 * inset, n - 2 * inset, radius); };
    c.Fill(Subtract(band(1, kFocusRadius), band(25, kFocusRadius - 24)), Hex(0x2B2350));
    c.Fill(Subtract(band(6, kFocusRadius - 5), band(20, kFocusRadius - 19)), Hex(0xFFD23F));
    return c;
}

bool Save(const Canvas& c, const std::filesystem::path& file, int border = 0) {
    std::string err;
    if (!c.Save(file.string(), err)) {
        std::fprintf(stderr, "art_ui: %s: %s\n", file.string().c_str(), err.c_str());
        return false;
    }
    if (border > 0 && !SaveBorder(file.string(), border, border, border, border, err)) {
        std::fprintf(stderr, "art_ui: %s\n", err.c_str());
        return false;
    }
    std::printf("art_ui: wrote %s (%d x %d)\n", file.string().c_str(), c.width(), c.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    zedu::art::ToolArgs args("tool_art_ui", "Draws the screens' background, the logo, the window icon and the theme's shapes.",
                             "[--content-dir DIR]");
    if (auto status = args.Parse(argc, argv)) return *status;
    std::filesystem::path ui = args.content / "UI";
    bool ok = true;
    ok &= Save(Background(), ui / "Background.png");
    ok &= Save(Logo(Who::Zedu), ui / "Logo" / "Zedu.png");
    ok &= Save(Logo(Who::Duzozi), ui / "Logo" / "Duzozi.png");
    ok &= Save(StarPicture(), ui / "Logo" / "Star.png");
    ok &= Save(Moon(), ui / "Logo" / "Moon.png");
    ok &= Save(Icon(), ui / "Icon.png");
    ok &= Save(PanelShape(), ui / "Theme" / "Panel.png", kPanelBorder);
    ok &= Save(PillShape(), ui / "Theme" / "Pill.png", kPillBorder);
    ok &= Save(FocusRingShape(), ui / "Theme" / "FocusRing.png", kFocusBorder);
    return ok ? 0 : 1;
}
