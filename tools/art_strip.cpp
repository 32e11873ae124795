// Draws one animation of a skeleton as a strip of frames, to look at a clip in motion
// without playing a level: frame k is the pose at k / (N - 1) of the clip's length.
//
//   tool_art_strip [options] SKELETON CLIP[,CLIP...] OUT.png
//     SKELETON             resource path of the skeleton ("Skeletons/Zedu")
//     CLIP,CLIP            several clips: one under the other, each starting a new row
//     --frames N           frames in the strip (default 11)
//     --columns C          frames a row; more frames wrap to the next row (default 6)
//     --scale S            picture pixels per skeleton unit (default 0.5)
//     --flip               mirrored, as a character facing left stands in a level
//     --hold PICTURE SIZE  a picture (resource path) in the right hand, SIZE skeleton units
//                          square, at the place a held item takes by default (0, -30)
//     --slot NAME          the slot --hold fills (default Item_Right)
//     --content-dir DIR    the content folder (default: the project's content/)
// The pictures are laid on by hand (nearest pixel, straight alpha): plain enough to judge a
// pose by, with no window and no renderer.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "art/tool_args.h"
#include "platform/anim/animation_state.h"
#include "platform/anim/skeleton.h"
#include "platform/sdl/sdl_image_codec.h"

using namespace zedu;
using zedu::art::ToolArgs;

namespace {

// Lays `sprite`, stretched to a w x h quad that `toPixels` maps into the strip, over `out`.
void Blit(Texture& out, const Sprite& sprite, const Affine& toPixels, float w, float h, Color tint) {
    const Texture& tex = *sprite.texture;
    Affine back = toPixels.Inverse();
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec2 corner : {Vec2{-w / 2, -h / 2}, Vec2{w / 2, -h / 2}, Vec2{-w / 2, h / 2}, Vec2{w / 2, h / 2}}) {
        Vec2 p = toPixels.Apply(corner);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    int x0 = std::max(0, static_cast<int>(std::floor(minX))), x1 = std::min(out.width() - 1, static_cast<int>(std::ceil(maxX)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(out.height() - 1, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec2 q = back.Apply({x + 0.5f, y + 0.5f});
            float u = q.x / w + 0.5f, v = q.y / h + 0.5f;
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            Color32 s = tex.GetPixel(static_cast<int>(sprite.rect.x + u * sprite.rect.width),
                                     static_cast<int>(sprite.rect.y + v * sprite.rect.height));
            float a = s.a / 255.f * tint.a;
            if (a <= 0) continue;
            Color32 d = out.GetPixel(x, y);
            auto mix = [&](std::uint8_t sc, float t, std::uint8_t dc) {
                return static_cast<std::uint8_t>(std::clamp(sc * t * a + dc * (1 - a), 0.f, 255.f));
            };
            out.SetPixel(x, y, {mix(s.r, tint.r, d.r), mix(s.g, tint.g, d.g), mix(s.b, tint.b, d.b), 255});
        }
}

}  // namespace

int main(int argc, char** argv) {
    ToolArgs tool("tool_art_strip", "Draws one or more clips of a skeleton as strips of frames.",
                  "[--frames N] [--columns C] [--scale S] [--flip] [--hold PICTURE SIZE] [--slot NAME]\n"
                  "                      [--content-dir DIR] SKELETON CLIP[,CLIP...] OUT.png");
    int frames = 11, columns = 6;
    float scale = 0.5f, holdSize = 0;
    bool flip = false;
    std::string hold, holdSlot = "Item_Right";
    std::vector<std::string> holdArgs, args;
    tool.app.add_option("--frames", frames, "Frames in the strip (default 11)")->check(CLI::Range(1, 64));
    tool.app.add_option("--columns", columns, "Frames a row (default 6)")->check(CLI::PositiveNumber);
    tool.app.add_option("--scale", scale, "Picture pixels per skeleton unit (default 0.5)")->check(CLI::Range(0.001f, 4.0f));
    tool.app.add_flag("--flip", flip, "Mirrored, as a character facing left stands in a level");
    tool.app.add_option("--hold", holdArgs, "A picture (resource path) in the hand, SIZE skeleton units square")
        ->expected(2)
        ->type_name("PICTURE SIZE");
    tool.app.add_option("--slot", holdSlot, "The slot --hold fills (default Item_Right)");
    tool.app.add_option("args", args, "SKELETON CLIP[,CLIP...] OUT.png")->expected(3)->required();
    if (auto status = tool.Parse(argc, argv)) return *status;
    const std::filesystem::path& content = tool.content;
    if (!holdArgs.empty()) {
        hold = holdArgs[0];
        char* end = nullptr;
        holdSize = std::strtof(holdArgs[1].c_str(), &end);
        if (*end || !(holdSize > 0)) return tool.Refuse("--hold: SIZE must be a number above 0");
    }

    SdlImageCodec codec;
    std::string error;
    auto picture = [&](const std::string& path) -> SpritePtr {
        std::string err;
        auto tex = codec.Load((content / (path + ".png")).string(), err);
        if (!tex) {
            std::fprintf(stderr, "art_strip: %s\n", err.c_str());
            return nullptr;
        }
        return Sprite::FromTexture(std::make_shared<Texture>(std::move(*tex)), path);
    };
    std::filesystem::path file = content / (args[0] + ".json");
    std::ifstream in(file);
    auto doc = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!in || doc.is_discarded()) {
        std::fprintf(stderr, "art_strip: %s: cannot be read as JSON\n", file.string().c_str());
        return 1;
    }
    auto data = SkeletonData::Parse(doc, file.string(), picture, error);
    if (!data) {
        std::fprintf(stderr, "art_strip: %s\n", error.c_str());
        return 1;
    }
    std::vector<const SkeletonAnimationClip*> clips;
    for (std::size_t from = 0; from <= args[1].size();) {
        std::size_t comma = std::min(args[1].find(',', from), args[1].size());
        std::string name = args[1].substr(from, comma - from);
        from = comma + 1;
        const SkeletonAnimationClip* clip = data->FindAnimation(name);
        if (!clip) {
            std::fprintf(stderr, "art_strip: %s has no animation \"%s\"\n", args[0].c_str(), name.c_str());
            return 1;
        }
        clips.push_back(clip);
    }
    RegionAttachmentPtr held;
    if (!hold.empty()) {
        if (data->FindSlot(holdSlot) < 0) {
            std::fprintf(stderr, "art_strip: %s has no slot \"%s\"\n", args[0].c_str(), holdSlot.c_str());
            return 1;
        }
        SpritePtr s = picture(hold);
        if (!s) return 1;
        held = RegionAttachment::Create("held", s, holdSize, holdSize, 0, -30);
    }

    // A cell wide and tall enough for arms flung up and a jump; the feet a little above its
    // bottom, on a faint ground line.
    const float cellW = 440, cellH = 620, footY = 60;
    const int cw = static_cast<int>(cellW * scale), ch = static_cast<int>(cellH * scale);
    const int cols = std::min(columns, frames), rowsPerClip = (frames + cols - 1) / cols;
    const int rows = rowsPerClip * static_cast<int>(clips.size());
    Texture strip(cw * cols, ch * rows, Color32{0xEE, 0xE8, 0xDC, 255});
    for (int r = 0; r < rows; ++r) {
        // Rows run down the picture; the texture's row 0 is at the bottom.
        int base = (rows - 1 - r) * ch;
        for (int x = 0; x < strip.width(); ++x) {
            strip.SetPixel(x, base + static_cast<int>(footY * scale), {0xB8, 0xAE, 0x9C, 255});
            strip.SetPixel(x, base, {0xC8, 0xBE, 0xAC, 255});
        }
        for (int c = 1; c < cols; ++c)
            for (int y = 0; y < ch; ++y) strip.SetPixel(c * cw, base + y, {0xC8, 0xBE, 0xAC, 255});
    }

    Skeleton skeleton(data);
    std::vector<SkeletonDraw> draws;
    for (std::size_t n = 0; n < clips.size(); ++n)
        for (int k = 0; k < frames; ++k) {
            const SkeletonAnimationClip* clip = clips[n];
            float t = frames > 1 ? clip->duration * k / (frames - 1) : 0;
            AnimationState state(data);
            state.SetAnimation(0, clip->name, false);
            state.Update(t);
            skeleton.SetToSetupPose();
            state.Apply(skeleton);
            if (held) skeleton.FindSlot(holdSlot)->SetAttachment(held);
            skeleton.UpdateWorldTransform();
            int col = k % cols, row = static_cast<int>(n) * rowsPerClip + k / cols;
            Affine toPixels{scale * (flip ? -1.f : 1.f), 0, 0, scale, (col + 0.5f) * cw, (rows - 1 - row) * ch + footY * scale};
            draws.clear();
            skeleton.CollectDraws(draws, toPixels, {1, 1, 1, 1}, false);
            for (const SkeletonDraw& d : draws) Blit(strip, *d.sprite, d.transform, d.width, d.height, d.color);
        }
    if (!codec.SavePng(strip, args[2], error)) {
        std::fprintf(stderr, "art_strip: %s\n", error.c_str());
        return 1;
    }
    std::printf("art_strip: %s %s: %d frames a clip -> %s\n", args[0].c_str(), args[1].c_str(), frames, args[2].c_str());
    return 0;
}
