// Generates the in-level HUD's pictures under content/UI/Game/: the result badges (a tick
// and a cross), the result borders drawn round a picked choice card, and the ring of a stage
// progress node, and a disc for the revive countdown.
//
//   tool_art_hud [--content-dir DIR]     (default: the project's content/)
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "art/tool_args.h"

namespace {

using namespace zedu::art;

// The theme's palette (app/theme.h) and the result colours of the progress nodes.
const Rgba kInk = Hex(0x2B2350);
const Rgba kCream = Hex(0xFFF4D6);
const Rgba kRight = Hex(0x7BCF31);
const Rgba kWrong = Hex(0xD83E30);
const Rgba kWhite = Hex(0xFFFFFF);

// A round badge with an ink rim and a white mark, (y runs down the picture).
Canvas Badge(Rgba face, bool tick) {
    Canvas c(128, 128);
    V mid{64, 64};
    c.Fill(Circle(mid, 60), kInk);
    c.Fill(Circle(mid, 52), face);
    if (tick) c.Fill(Union(Capsule({38, 66}, {56, 84}, 18), Capsule({56, 84}, {92, 44}, 18)), kWhite);
    else c.Fill(Union(Capsule({43, 43}, {85, 85}, 18), Capsule({85, 43}, {43, 85}, 18)), kWhite);
    return c;
}

// The frame round a picked card (cards are 300 x 300 with corners of 40).
constexpr int kBorderSlice = 72;  // the rounded corner and the ring's width, with room
Canvas Border(Rgba color) {
    Canvas c(320, 320);
    c.Fill(Rim(RoundBox({160, 160}, 292, 292, 44), 18), color);
    return c;
}

// The empty socket of a stage node: a cream ring; the node's colour fills its middle.
Canvas NodeRing() {
    Canvas c(64, 64);
    c.Fill(Rim(Circle({32, 32}, 26), 8), kCream);
    return c;
}

// A plain white disc, tinted by the image that shows it (the revive countdown's fill).
Canvas Disc() {
    Canvas c(256, 256);
    c.Fill(Circle({128, 128}, 126), kWhite);
    return c;
}

bool Save(const Canvas& c, const std::filesystem::path& file, int border = 0) {
    std::string err;
    if (!c.Save(file.string(), err)) {
        std::fprintf(stderr, "art_hud: %s: %s\n", file.string().c_str(), err.c_str());
        return false;
    }
    if (border > 0 && !SaveBorder(file.string(), border, border, border, border, err)) {
        std::fprintf(stderr, "art_hud: %s\n", err.c_str());
        return false;
    }
    std::printf("art_hud: wrote %s (%d x %d)\n", file.string().c_str(), c.width(), c.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    zedu::art::ToolArgs args("tool_art_hud", "Draws the in-level HUD's pictures.", "[--content-dir DIR]");
    if (auto status = args.Parse(argc, argv)) return *status;
    std::filesystem::path game = args.content / "UI" / "Game";
    bool ok = true;
    ok &= Save(Badge(kRight, true), game / "ResultRight.png");
    ok &= Save(Badge(kWrong, false), game / "ResultWrong.png");
    ok &= Save(Border(kRight), game / "BorderRight.png", kBorderSlice);
    ok &= Save(Border(kWrong), game / "BorderWrong.png", kBorderSlice);
    ok &= Save(NodeRing(), game / "NodeRing.png");
    ok &= Save(Disc(), game / "Disc.png");
    return ok ? 0 : 1;
}
