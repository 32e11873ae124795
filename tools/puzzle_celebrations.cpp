// Writes the ten puzzle celebrations: for each picture a grey copy, a skeleton that turns
// the completed picture, colours it in and sends it away ("Turn", "Color", "Out_2"), and the
// template that shows it. Run it again after the pictures change.
//
//   tool_puzzle_celebrations [--content-dir DIR]     (default: the project's content/)
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "art/canvas.h"
#include "art/tool_args.h"
#include "art/png_file.h"
#include "platform/sdl/sdl_image_codec.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace zedu;
using namespace zedu::art;
namespace fs = std::filesystem;

// The board's picture on screen (three 196-unit cells less one seam), and how far the
// celebration rises from the board to the middle of the screen.
constexpr float kPicture = 580;
// At 640 against the picture's 580, the card shows as a 30-unit border on each side.
constexpr float kFrame = 640;
constexpr float kRise = 300;
constexpr int kStars = 6;

// The same weights the grey material uses, so the list's grey pictures and these agree.
Texture GreyCopy(const Texture& in) {
    // Alpha is copied across untouched, so transparent parts of the picture stay transparent in
    // the grey copy.
    Texture out(in.width(), in.height());
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            const Color32 c = in.GetPixel(x, y);
            // The weights add up to 1, so the result stays within a byte: white gives 255, and
            // pure red (255, 0, 0) gives 76.245, rounded to 76.
            const auto g = static_cast<std::uint8_t>(std::lround(0.299 * c.r + 0.587 * c.g + 0.114 * c.b));
            out.SetPixel(x, y, {g, g, g, c.a});
        }
    return out;
}

// The base of every keyframe built below; Rotate, Xy and Tint add their own values to it. A null
// curve leaves the field out.
Json Key(float time, const char* curve = "easeInOut") {
    Json k = {{"time", time}};
    if (curve) k["curve"] = curve;
    return k;
}
Json Rotate(float time, float value, const char* curve = "easeInOut") {
    Json k = Key(time, curve);
    k["value"] = value;
    return k;
}
Json Xy(float time, float x, float y, const char* curve = "easeInOut") {
    Json k = Key(time, curve);
    k["x"] = x;
    k["y"] = y;
    return k;
}
// Colours are RRGGBBAA in hex, so a fade keeps the first six digits and moves the last two:
// "1B153600" to "1B1536E0" darkens without shifting the hue.
Json Tint(float time, const std::string& color, const char* curve = "linear") {
    Json k = Key(time, curve);
    k["color"] = color;
    return k;
}

// x and y are measured from the middle of the risen picture, not from the root; Skeleton adds
// kRise, which puts the first star at 300 + 330 = 630. The size serves as both width and height.
struct StarPlace {
    float x, y, size;
    const char* color;
};
// Around the picture once it has risen; colours from the game's palette.
constexpr StarPlace kStarPlaces[kStars] = {
    {-420, 330, 120, "FFC94AFF"}, {430, 260, 96, "43C59EFF"},   {-410, -300, 84, "5BB8F0FF"},
    {420, -350, 128, "FF6F61FF"}, {-90, 430, 70, "FFF4D6FF"},   {150, -440, 76, "FFC94AFF"},
};

Json Skeleton(int n) {
    char pictures[64];
    // Picture files use two digits ("03"), and main writes the grey copies under the same padded
    // number. The JSON names are not padded ("Picture3").
    std::snprintf(pictures, sizeof pictures, "%02d", n);
    const std::string colour = std::string("Puzzle/Pictures/") + pictures;
    const std::string grey = std::string("Skeletons/Puzzle/Grey") + pictures;
    // Every other picture turns the other way, so a run of levels does not feel canned.
    const float turn = n % 2 ? -360.0f : 360.0f;

    // Only the card starts at the root, over the board, because it is the one that rises; the dim,
    // rays and stars wait at kRise. They are its siblings, so they do not spin or shrink with it.
    Json bones = Json::array({{{"name", "root"}},
                              {{"name", "dim"}, {"parent", "root"}, {"y", kRise}},
                              {{"name", "rays"}, {"parent", "root"}, {"y", kRise}},
                              {{"name", "card"}, {"parent", "root"}}});
    for (int i = 0; i < kStars; ++i)
        bones.push_back({{"name", "star" + std::to_string(i + 1)}, {"parent", "root"}, {"x", kStarPlaces[i].x},
                         {"y", kRise + kStarPlaces[i].y}});

    // Listed from back to front. Colour lies exactly over Grey, so fading Colour out is all it
    // takes to show the grey picture. Dim, Rays, Frame and Shine begin with zero alpha, leaving
    // just the picture in view at the start.
    Json slots = Json::array({{{"name", "Dim"}, {"bone", "dim"}, {"attachment", "Dim"}, {"color", "1B153600"}},
                              {{"name", "Rays"}, {"bone", "rays"}, {"attachment", "Rays"}, {"color", "FFE39A00"}},
                              {{"name", "Frame"}, {"bone", "card"}, {"attachment", "Frame"}, {"color", "FFFFFF00"}},
                              {{"name", "Grey"}, {"bone", "card"}, {"attachment", "Grey"}},
                              {{"name", "Colour"}, {"bone", "card"}, {"attachment", "Colour"}},
                              {{"name", "Shine"}, {"bone", "card"}, {"attachment", "Shine"}, {"color", "FFFFFF00"}}});
    // Keyed by slot, then by attachment name. The frame is 14 units taller than it is wide for its
    // lower lip; moved down by 7, it spans +320 to -334, so its cream part stays centred on the
    // picture.
    Json attachments = {
        {"Dim", {{"Dim", {{"path", "Skeletons/Puzzle/White"}, {"width", 4000}, {"height", 4000}}}}},
        {"Rays", {{"Rays", {{"path", "UI/Campaign/Rays"}, {"width", 1250}, {"height", 1250}}}}},
        {"Frame", {{"Frame", {{"path", "Skeletons/Puzzle/Frame"}, {"width", kFrame}, {"height", kFrame + 14}, {"y", -7}}}}},
        {"Grey", {{"Grey", {{"path", grey}, {"width", kPicture}, {"height", kPicture}}}}},
        {"Colour", {{"Colour", {{"path", colour}, {"width", kPicture}, {"height", kPicture}}}}},
        {"Shine", {{"Shine", {{"path", "Skeletons/Puzzle/White"}, {"width", kPicture}, {"height", kPicture}}}}},
    };
    // The star slots come after Shine, so they are drawn in front of the card. All share one image
    // and differ in size and colour.
    for (int i = 0; i < kStars; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        slots.push_back({{"name", name}, {"bone", "star" + std::to_string(i + 1)}, {"attachment", "Star"},
                         {"color", kStarPlaces[i].color}});
        attachments[name] = {{"Star", {{"path", "UI/Logo/Star"}, {"width", kStarPlaces[i].size}, {"height", kStarPlaces[i].size}}}};
    }

    // Turn: the picture spins up to the middle of the screen, its colours draining away to
    // the grey of an unsolved level; the screen dims behind it.
    Json turnBones = Json::object();
    // A single key at zero scale keeps the stars hidden for the whole of Turn.
    for (int i = 0; i < kStars; ++i) turnBones["star" + std::to_string(i + 1)] = {{"scale", {Xy(0, 0, 0)}}};
    // The card shrinks to 0.78 early in the spin, then grows to 1.04 as it lands. The turn is a
    // full circle either way, so the picture ends upright.
    turnBones["card"] = {{"translate", {Xy(0, 0, 0), Xy(1.1f, 0, kRise)}},
                         {"rotate", {Rotate(0, 0), Rotate(1.1f, turn)}},
                         {"scale", {Xy(0, 1, 1), Xy(0.45f, 0.78f, 0.78f), Xy(1.1f, 1.04f, 1.04f)}}};
    // The colour is gone by 0.8 s, before the card lands at 1.1 s. Shine and Rays get one clear
    // key each to stay hidden.
    Json turn_ = {{"duration", 1.1},
                  {"bones", turnBones},
                  {"slots",
                   {{"Dim", {{"color", {Tint(0, "1B153600"), Tint(0.5f, "1B1536E0")}}}},
                    {"Frame", {{"color", {Tint(0, "FFFFFF00"), Tint(0.35f, "FFFFFFFF")}}}},
                    {"Colour", {{"color", {Tint(0, "FFFFFFFF"), Tint(0.2f, "FFFFFFFF"), Tint(0.8f, "FFFFFF00")}}}},
                    {"Shine", {{"color", {Tint(0, "FFFFFF00")}}}},
                    {"Rays", {{"color", {Tint(0, "FFE39A00")}}}}}}};
    // Color: the colour floods back in, a flash as it completes, rays and stars burst out.
    Json starBones = Json::object();
    for (int i = 0; i < kStars; ++i) {
        // Each star starts 0.08 s after the one before. The last (i = 5) starts at 1.1 s and
        // settles at 1.5 s; at + 0.4 must stay below the closing key at 1.8 s, or the keys fall
        // out of order.
        const float at = 0.7f + 0.08f * static_cast<float>(i);
        const float spin = (i % 2 ? 1.0f : -1.0f) * 40.0f;
        starBones["star" + std::to_string(i + 1)] = {
            {"scale", {Xy(0, 0, 0), Xy(at, 0, 0), Xy(at + 0.22f, 1.25f, 1.25f), Xy(at + 0.4f, 1, 1), Xy(1.8f, 1, 1)}},
            {"rotate", {Rotate(0, 0), Rotate(at, 0), Rotate(1.8f, spin, "linear")}}};
    }
    Json colorBones = starBones;
    // The single rotate key holds the full turn reached in Turn. The swell to 1.12 peaks at 1.2 s,
    // just after the colour is complete at 1.0 s.
    colorBones["card"] = {{"translate", {Xy(0, 0, kRise), Xy(1.8f, 0, kRise)}},
                          {"rotate", {Rotate(0, turn)}},
                          {"scale", {Xy(0, 1.04f, 1.04f), Xy(1.0f, 1.04f, 1.04f), Xy(1.2f, 1.12f, 1.12f), Xy(1.6f, 1.06f, 1.06f)}}};
    colorBones["rays"] = {{"rotate", {Rotate(0, 0, "linear"), Rotate(1.8f, 40, "linear")}}};
    // Dim and Frame repeat the values Turn ended on, since their slots' own colours are clear. The
    // flash starts at 0.9 s and peaks at 1.05 s, covering the moment the colour fills in.
    Json colorSlots = {{"Dim", {{"color", {Tint(0, "1B1536E0")}}}},
                       {"Frame", {{"color", {Tint(0, "FFFFFFFF")}}}},
                       {"Colour", {{"color", {Tint(0, "FFFFFF00", "easeInOut"), Tint(1.0f, "FFFFFFFF")}}}},
                       {"Shine", {{"color", {Tint(0, "FFFFFF00"), Tint(0.9f, "FFFFFF00"), Tint(1.05f, "FFFFFFA0"),
                                              Tint(1.4f, "FFFFFF00")}}}},
                       {"Rays", {{"color", {Tint(0, "FFE39A00"), Tint(0.9f, "FFE39A00"), Tint(1.3f, "FFE39A90")}}}}};
    Json color = {{"duration", 1.8}, {"bones", colorBones}, {"slots", colorSlots}};

    // Out_2: the picture bows out, up and away, taking the light with it.
    Json outBones = Json::object();
    for (int i = 0; i < kStars; ++i)
        outBones["star" + std::to_string(i + 1)] = {{"scale", {Xy(0, 1, 1), Xy(0.35f, 0, 0)}},
                                                    {"rotate", {Rotate(0, 0)}}};
    // A 40-unit dip first, as a wind-up, then the card leaves at 1800 units above the board,
    // tilted 18 degrees and shrunk to half size.
    outBones["card"] = {{"translate", {Xy(0, 0, kRise), Xy(0.2f, 0, kRise - 40), Xy(0.8f, 0, kRise + 1500, "easeIn")}},
                        {"rotate", {Rotate(0, turn), Rotate(0.8f, turn - 18, "easeIn")}},
                        {"scale", {Xy(0, 1.06f, 1.06f), Xy(0.2f, 1.1f, 1.1f), Xy(0.8f, 0.5f, 0.5f, "easeIn")}}};
    outBones["rays"] = {{"rotate", {Rotate(0, 40, "linear"), Rotate(0.8f, 60, "linear")}}};
    // The rays go first, by 0.4 s; the dimming holds until 0.3 s and clears as the picture leaves.
    Json outSlots = {{"Dim", {{"color", {Tint(0, "1B1536E0"), Tint(0.3f, "1B1536E0"), Tint(0.8f, "1B153600")}}}},
                     {"Frame", {{"color", {Tint(0, "FFFFFFFF")}}}},
                     {"Colour", {{"color", {Tint(0, "FFFFFFFF")}}}},
                     {"Shine", {{"color", {Tint(0, "FFFFFF00")}}}},
                     {"Rays", {{"color", {Tint(0, "FFE39A90"), Tint(0.4f, "FFE39A00")}}}}};
    Json out = {{"duration", 0.8}, {"bones", outBones}, {"slots", outSlots}};

    return {{"bones", bones},
            {"slots", slots},
            {"attachments", attachments},
            {"animations", {{"Turn", turn_}, {"Color", color}, {"Out_2", out}}}};
}

// The outer rect stretches over its whole parent. The skeleton sits at -300, the opposite of
// kRise, so its root lies on the board and the risen card ends in the middle; the two numbers must
// change together.
Json Template(int n) {
    const std::string name = "Picture" + std::to_string(n);
    return {{"name", name},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components", Json::array({{{"type", "UIPuzzleCongratulations"}, {"skeletonView", "Skeleton"}}})},
            {"children",
             Json::array({{{"name", "Skeleton"},
                           {"rect", {{"anchoredPosition", {0, -300}}, {"sizeDelta", {kPicture, kPicture}}}},
                           {"components", Json::array({{{"type", "SkeletonView"},
                                                        {"skeletonData", "Skeletons/Puzzle/" + name},
                                                        {"loop", false}}})}}})}};
}

bool WriteJson(const fs::path& file, const Json& doc, int indent) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps the line ends the same on every platform. A file that fails to open leaves
    // the stream failed, so the check after the write catches that too.
    std::ofstream out(file, std::ios::binary);
    out << doc.dump(indent) << "\n";
    if (!out) std::fprintf(stderr, "puzzle_celebrations: cannot write %s\n", file.string().c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    ToolArgs args("tool_puzzle_celebrations", "Writes the puzzle celebrations from the puzzle pictures.", "[--content-dir DIR]");
    if (auto status = args.Parse(argc, argv)) return *status;
    const fs::path content = args.content;
    // The codec is installed by pointer, so it has to live as long as images are being saved; as a
    // local of main it does.
    SdlImageCodec codec;
    ImageCodec::Install(&codec);
    // Failures are counted rather than ending the run, so one bad picture does not hold back the
    // rest.
    int failed = 0;
    std::string error;

    // Shared pieces: a white square (tinted by the skeleton) and the card behind the picture.
    Canvas white(8, 8);
    white.Fill(art::Rect(-1, -1, 9, 9), Hex(0xFFFFFF));
    // Drawn at half scale: 640 x 654 units become 320 x 327 pixels, the same proportions as the
    // Frame attachment.
    Canvas frame(320, 327, 320.0f / kFrame);
    // The darker box goes down first, 14 units lower, so the cream one leaves only a lip of it
    // showing below.
    frame.Fill(RoundBox({kFrame / 2, kFrame / 2 + 14}, kFrame, kFrame, 40), Hex(0xE6D3AC));
    frame.Fill(RoundBox({kFrame / 2, kFrame / 2}, kFrame, kFrame, 40), Hex(0xFFF4D6));
    for (auto [canvas, file] : {std::pair{&white, "White.png"}, std::pair{&frame, "Frame.png"}}) {
        const fs::path path = content / "Skeletons" / "Puzzle" / file;
        if (!canvas->Save(path.string(), error)) {
            std::fprintf(stderr, "puzzle_celebrations: %s: %s\n", path.string().c_str(), error.c_str());
            ++failed;
        }
    }

    for (int n = 1; n <= 10; ++n) {
        char nn[8];
        std::snprintf(nn, sizeof nn, "%02d", n);
        const fs::path picture = content / "Puzzle" / "Pictures" / (std::string(nn) + ".png");
        // A picture that cannot be loaded is skipped whole: no grey copy, skeleton or template is
        // written for it.
        auto tex = codec.Load(picture.string(), error);
        if (!tex) {
            std::fprintf(stderr, "puzzle_celebrations: %s: %s\n", picture.string().c_str(), error.c_str());
            ++failed;
            continue;
        }
        // This name has to match the path Skeleton gives its Grey attachment.
        const fs::path greyFile = content / "Skeletons" / "Puzzle" / ("Grey" + std::string(nn) + ".png");
        if (!zedu::art::SavePng(GreyCopy(*tex), greyFile.string(), error)) {
            std::fprintf(stderr, "puzzle_celebrations: %s: %s\n", greyFile.string().c_str(), error.c_str());
            ++failed;
        }
        const std::string name = "Picture" + std::to_string(n) + ".json";
        // Both files are called PictureN.json, in different folders; the template refers to the
        // skeleton by that shared name.
        if (!WriteJson(content / "Skeletons" / "Puzzle" / name, Skeleton(n), 1)) ++failed;
        if (!WriteJson(content / "Puzzle" / name, Template(n), 2)) ++failed;
        std::printf("puzzle_celebrations: level %d\n", n);
    }
    return failed ? 1 : 0;
}
