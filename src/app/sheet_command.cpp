#include "app/sheet_command.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "campaign/game_manager.h"
#include "campaign/level_manager.h"
#include "platform/anim/skeleton_player.h"
#include "platform/anim/timeline_player.h"
#include "platform/app/engine.h"
#include "platform/base/application.h"
#include "platform/base/message_text.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/image_codec.h"
#include "platform/object/rect_transform.h"
#include "platform/object/scene.h"
#include "platform/res/prefab.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/label.h"

namespace zedu {
namespace {

// Cells are drawn at twice their size and averaged down, so thin lines and edges stay smooth.
constexpr int kDrawWidth = kSheetCellWidth * 2;
constexpr int kDrawHeight = kSheetCellHeight * 2;
// The caption strip's and the cards' bands, out of the 1920 reference pixels of the height.
constexpr int kBand = kSheetCellHeight * 550 / 1920;

const Color32 kBackground{0x1E, 0x1B, 0x2E, 255};

// One row: a clip and what comes before it in a playthrough where every pick is right.
struct SheetRow {
    std::string label;
    TimelineAssetPtr clip;
    std::vector<TimelineAssetPtr> before;
};

bool HasMarker(const TimelineAsset& a, const char* name) {
    for (const TimelineMarker& m : a.markers)
        if (m.name == name) return true;
    return false;
}

// The last path component of a picture: "Campaign/Icons/key" -> "key".
std::string ItemName(const SpritePtr& icon) {
    if (!icon) return "?";
    const std::string& n = icon->name;
    std::size_t slash = n.rfind('/');
    return slash == std::string::npos ? n : n.substr(slash + 1);
}

std::vector<SheetRow> Rows(const LevelManager& level) {
    std::vector<SheetRow> rows;
    std::vector<TimelineAssetPtr> played;
    for (std::size_t s = 0; s < level.listStageData.size(); ++s) {
        const StageData& stage = level.listStageData[s];
        const std::string name = "stage " + std::to_string(s + 1);
        if (stage.prepareAsset) rows.push_back({name + ", lead-in", stage.prepareAsset, played});
        if (stage.prepareAsset) played.push_back(stage.prepareAsset);
        TimelineAssetPtr right;
        for (std::size_t c = 0; c < stage.listChoiceData.size(); ++c) {
            const ChoiceData& choice = stage.listChoiceData[c];
            if (!choice.choiceAsset) continue;
            const bool leadsOn = HasMarker(*choice.choiceAsset, "SignalNextStage");
            if (leadsOn && !right) right = choice.choiceAsset;
            rows.push_back({name + ", choice " + std::to_string(c + 1) + ": " + ItemName(choice.iconChoice) +
                                (leadsOn ? " (right)" : " (wrong)"),
                            choice.choiceAsset, played});
        }
        if (right) played.push_back(right);
    }
    return rows;
}

// The middle of each beat (caption) of a clip; a clip without captions is one beat.
std::vector<double> BeatMiddles(const TimelineAsset& a) {
    std::vector<double> out;
    for (const CaptionClip& c : a.captions) out.push_back((c.start + c.end) * 0.5);
    if (out.empty()) out.push_back(a.duration * 0.5);
    return out;
}

// Poses every skeleton an animation track drives as it stands `t` seconds into the clip: the
// track has just (re)started its animation, which is moved on by the time since its start.
void PoseSkeletons(const TimelineAsset& a, Transform* root, double t) {
    for (const TimelineTrack& track : a.tracks) {
        if (track.kind != TimelineTrackKind::Animation) continue;
        const ActorClip* clip = nullptr;
        for (const ActorClip& c : track.actorClips)
            if (c.start <= t) clip = &c;
        Transform* target = track.target.empty() ? root : root->Find(track.target);
        SkeletonPlayer* sp = target ? target->gameObject()->GetComponent<SkeletonPlayer>() : nullptr;
        AnimationState* state = sp ? sp->state() : nullptr;
        if (!clip || !state) continue;
        state->Update(static_cast<float>(t - clip->start));
    }
}

// Shows `asset` at time `t`, paused there: nothing fires, and the frame draws that moment.
void ShowAt(TimelinePlayer& player, const TimelineAssetPtr& asset, double t) {
    player.SetTime(t);
    player.Play(asset);
    player.Pause();
    player.Evaluate();
}

// The frame just drawn, averaged 2 x 2 into the sheet with its top-left at (x, y) (rows from
// the top), its caption and card bands tinted.
void PutCell(const Texture& frame, Texture& sheet, int x, int y) {
    const int sheetH = sheet.height();
    std::vector<Color32>& out = sheet.mutablePixels();
    const std::vector<Color32>& in = frame.pixels();
    const int fw = frame.width(), fh = frame.height();
    for (int cy = 0; cy < kSheetCellHeight; ++cy) {
        const bool band = cy < kBand || cy >= kSheetCellHeight - kBand;
        const bool edge = cy == kBand || cy == kSheetCellHeight - kBand - 1;
        for (int cx = 0; cx < kSheetCellWidth; ++cx) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // Frame rows are bottom-up: the cell's row cy from the top is frame row fh-1-2cy-dy.
                    int fx = std::min(cx * 2 + dx, fw - 1), fy = std::max(fh - 1 - (cy * 2 + dy), 0);
                    const Color32& p = in[static_cast<std::size_t>(fy) * fw + fx];
                    r += p.r;
                    g += p.g;
                    b += p.b;
                }
            r /= 4;
            g /= 4;
            b /= 4;
            if (band) {  // darkened: these parts are covered while the level plays
                r = r * 3 / 5;
                g = g * 3 / 5;
                b = b * 3 / 5 + 20;
            }
            if (edge) {  // a thin light line where the clear stage begins
                r = (r + 255) / 2;
                g = (g + 255) / 2;
                b = (b + 255) / 2;
            }
            int sx = x + cx, sy = sheetH - 1 - (y + cy);
            out[static_cast<std::size_t>(sy) * sheet.width() + sx] =
                Color32{static_cast<std::uint8_t>(std::min(r, 255)), static_cast<std::uint8_t>(std::min(g, 255)),
                        static_cast<std::uint8_t>(std::min(b, 255)), 255};
        }
    }
}

// A row's label drawn by the engine's own text, copied into the sheet at (x, y) from the top.
void PutLabel(Engine& engine, SdlRenderer& renderer, const std::string& text, Texture& sheet, int x, int y) {
    Scene& s = engine.scene();
    GameObject* cam = s.CreateGameObject("SheetLabelCamera");
    cam->AddComponent<Camera>()->LookAtCanvas();
    GameObject* canvas = s.CreateUIObject("SheetLabelCanvas");
    canvas->rectTransform()->Stretch();
    auto* label = s.CreateUIObject("Label", canvas->transform())->AddComponent<Label>();
    // Canvas units: the frame shows the 1080 x 1920 canvas at 0.4 pixels a unit.
    label->rectTransform()->Place({0, 0}, {10, 1920 - 4}, {1060, kSheetLabelHeight / 0.4f}, {0, 1});
    label->fontSize = 48;
    label->bold = true;
    label->wrap = false;
    label->alignment = TextAlign::Left;
    label->color = Color{0.93f, 0.92f, 0.98f, 1};
    label->SetText(text);
    engine.Frame(0);
    Texture frame;
    std::string err;
    if (renderer.Capture(frame, err)) {
        std::vector<Color32>& out = sheet.mutablePixels();
        const int w = std::min(frame.width(), sheet.width() - x);
        for (int ly = 0; ly < kSheetLabelHeight; ++ly)
            for (int lx = 0; lx < w; ++lx) {
                Color32 p = frame.GetPixel(lx, frame.height() - 1 - ly);
                // Only the letters: the frame's empty background stays the sheet's.
                if (p.r + p.g + p.b < 3 * 90) continue;
                out[static_cast<std::size_t>(sheet.height() - 1 - (y + ly)) * sheet.width() + x + lx] = p;
            }
    }
    s.Destroy(cam);
    s.Destroy(canvas);
    s.FlushDestroyed();
}

}  // namespace

bool WriteLevelSheet(const std::string& path, const std::string& file, SheetLayout& layout, std::string& error) {
    PrefabPtr prefab = Prefab::Load(path, error);
    return prefab && WriteLevelSheet(prefab, file, layout, error);
}

bool WriteLevelSheet(const PrefabPtr& prefab, const std::string& file, SheetLayout& layout, std::string& error) {
    Engine* engine = Engine::Current();
    if (!engine || !ImageCodec::Get() || !prefab) {
        error = "no engine to draw in";
        return false;
    }
    Scene& scene = engine->scene();
    std::string rendererError;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateOffscreen(kDrawWidth, kDrawHeight, rendererError);
    if (!renderer) {
        error = "no offscreen renderer: " + rendererError;
        return false;
    }
    IRenderer* previous = engine->renderer();
    engine->SetRenderer(renderer.get());
    struct Restore {
        Engine* e;
        IRenderer* r;
        ~Restore() { e->SetRenderer(r); }
    } restore{engine, previous};

    // Builds the level alone, as the game would: its camera becomes the main camera.
    auto build = [&](std::string& why) -> GameObject* {
        GameObject* root = prefab->Build(nullptr, why);
        if (!root) return nullptr;
        if (!root->GetComponent<LevelManager>() || !root->GetComponent<TimelinePlayer>()) {
            why = prefab->fileName() + ": /components: the root needs a LevelManager and a TimelinePlayer";
            scene.Destroy(root);
            scene.FlushDestroyed();
            return nullptr;
        }
        // The story's words are not drawn on a sheet; the player gets a strip that never shows.
        GameObject* holder = scene.CreateGameObject("SheetCaptions", root->transform());
        holder->SetActive(false);
        GameObject* strip = scene.CreateUIObject("Strip", holder->transform());
        auto* player = root->GetComponent<TimelinePlayer>();
        player->captionLabel = strip->AddComponent<Label>();
        player->captionStrip = strip;
        return root;
    };

    GameObject* first = build(error);
    if (!first) return false;
    const std::vector<SheetRow> rows = Rows(*first->GetComponent<LevelManager>());
    scene.Destroy(first);
    scene.FlushDestroyed();
    if (rows.empty()) {
        error = prefab->fileName() + ": /components: the level has no clips to show";
        return false;
    }

    int columns = 0;
    for (const SheetRow& r : rows) columns = std::max(columns, static_cast<int>(BeatMiddles(*r.clip).size()));
    layout.rows = static_cast<int>(rows.size());
    layout.columns = columns;
    // At least two cells wide, so that a row's label has room.
    layout.width = kSheetGap + std::max(columns, 2) * (kSheetCellWidth + kSheetGap);
    layout.height = kSheetGap + layout.rows * (kSheetLabelHeight + kSheetCellHeight + kSheetGap);
    Texture sheet(layout.width, layout.height, kBackground);

    for (std::size_t r = 0; r < rows.size(); ++r) {
        const SheetRow& row = rows[r];
        const int top = kSheetGap + static_cast<int>(r) * (kSheetLabelHeight + kSheetCellHeight + kSheetGap);
        PutLabel(*engine, *renderer, row.label, sheet, kSheetGap, top);
        // A fresh level for every row, brought to where the row's clip begins.
        GameObject* root = build(error);
        if (!root) return false;
        auto* player = root->GetComponent<TimelinePlayer>();
        for (const TimelineAssetPtr& done : row.before) ShowAt(*player, done, done->duration);
        const std::vector<double> beats = BeatMiddles(*row.clip);
        for (std::size_t c = 0; c < beats.size(); ++c) {
            ShowAt(*player, row.clip, beats[c]);
            PoseSkeletons(*row.clip, root->transform(), beats[c]);
            engine->Frame(0);  // starts what is new, poses the skeletons, draws
            Texture frame;
            std::string captureError;
            if (!renderer->Capture(frame, captureError)) {
                error = "cannot read the drawn frame: " + captureError;
                scene.Destroy(root);
                scene.FlushDestroyed();
                return false;
            }
            PutCell(frame, sheet, kSheetGap + static_cast<int>(c) * (kSheetCellWidth + kSheetGap),
                    top + kSheetLabelHeight);
        }
        player->Stop();
        scene.Destroy(root);
        scene.FlushDestroyed();
    }
    if (!ImageCodec::Get()->SavePng(sheet, file, error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

int RunSheetCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<int> levels;
    std::string outDir = "sheets";
    std::string contentDir;
    CLI::App app{"Contact sheets of levels: every beat of every clip, one picture per level.", "zedu sheet"};
    app.add_option("levels", levels, "Level numbers (default: every level)");
    app.add_option("--out", outDir, "Folder the sheets are written to (default: sheets)");
    app.add_option("--content-dir", contentDir, "Content folder to read the levels from (default: the built-in one)");
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "zedu sheet: " << Printable(e.what()) << " (usage: zedu sheet [N...] [--out DIR] [--content-dir DIR])\n";
        return 2;
    }
    for (int n : levels)
        if (n < 1 || n > GameManager::levelMax) {
            err << "zedu sheet: there is no level " << n << ": the campaign has levels 1 to " << GameManager::levelMax
                << "\n";
            return 2;
        }
    if (levels.empty())
        for (int n = 1; n <= GameManager::levelMax; ++n) levels.push_back(n);
    if (outDir.empty()) {
        err << "zedu sheet: --out needs a folder, not an empty name\n";
        return 2;
    }
    std::error_code ec;
    if (!contentDir.empty() && !std::filesystem::is_directory(contentDir, ec)) {
        err << "zedu sheet: --content-dir: " << Printable(contentDir) << " is not a folder\n";
        return 2;
    }
    std::filesystem::create_directories(outDir, ec);
    if (ec || !std::filesystem::is_directory(outDir, ec)) {
        err << "zedu sheet: cannot make the folder " << Printable(outDir) << (ec ? ": " + ec.message() : "") << "\n";
        return 1;
    }

    // Pictures and documents of another content folder are not mixed with the built-in ones.
    const std::string previousContent = Application::contentPath();
    if (!contentDir.empty()) {
        Resources::ClearCache();
        Application::SetContentPath(contentDir);
    }
    static SdlImageCodec codec;
    ImageCodec* previousCodec = ImageCodec::Get();
    if (!previousCodec) ImageCodec::Install(&codec);
    int status = 0;
    {
        Engine engine;
        for (int n : levels) {
            const std::string path = "Campaign/Level" + std::to_string(n);
            const std::string file = (std::filesystem::path(outDir) / ("Level" + std::to_string(n) + ".png")).string();
            SheetLayout layout;
            std::string error;
            if (!Resources::Exists(path, ".json")) {
                err << "zedu sheet: content/" << path << ".json: missing\n";
                status = 1;
            } else if (!WriteLevelSheet(path, file, layout, error)) {
                // The first line says what is wrong; a broken document may have many.
                err << "zedu sheet: " << Printable(error.substr(0, error.find('\n'))) << "\n";
                status = 1;
            } else {
                out << "sheet: " << file << " (" << layout.rows << (layout.rows == 1 ? " clip, " : " clips, ")
                    << layout.columns << (layout.columns == 1 ? " beat" : " beats") << ")\n";
            }
            Resources::ClearCache();  // the pictures of one place at a time
        }
        engine.Shutdown();
    }
    if (!previousCodec) ImageCodec::Install(nullptr);
    if (!contentDir.empty()) {
        Resources::ClearCache();
        Application::SetContentPath(previousContent);
    }
    return status;
}

}  // namespace zedu
