// Frame cost (update plus render) with the offscreen software renderer at 540 x 960 of a busy
// screen of 200 images and 50 labels (each game screen has its own in bench_screens). Text that does not change
// must cost no rasterisation after its first frame ("raster/frame" stays 0). Also the scene
// walk alone: the loading screen into its draw list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/scene_parts.h"
#include "screens/ui_loading.h"
#include "platform/gfx/texture.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_texture_cache.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scene_drawer.h"
#include "platform/object/rect_transform.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

std::unique_ptr<SdlRenderer> Offscreen() {
    std::string err;
    return SdlRenderer::CreateOffscreen(540, 960, err);
}

void RunFrames(benchmark::State& state, test::TestEngine& t, SdlRenderer& r) {
    for (int i = 0; i < 30; ++i) t.Step();  // warm: every texture uploaded, every text rasterised
    std::uint64_t before = r.stats().textRasterizations;
    for (auto _ : state) t.Step();
    state.counters["raster/frame"] =
        benchmark::Counter(static_cast<double>(r.stats().textRasterizations - before), benchmark::Counter::kAvgIterations);
    state.counters["draws"] = r.stats().drawCalls;
}

// A level's pictures made ready for the software target the first time they are drawn:
// the 38 props (see-through around their shapes), converted to its pixel format.
void BM_ConvertLevelPictures(benchmark::State& state) {
    test::TestEngine t;
    std::vector<TexturePtr> pictures;
    std::size_t pixels = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEDU_CONTENT_DIR) + "/Campaign/Props")) {
        if (entry.path().extension() != ".png") continue;
        TexturePtr tex = Resources::LoadTexture("Campaign/Props/" + entry.path().stem().string());
        tex->pixels();  // decoded here, not in the loop
        pixels += static_cast<std::size_t>(tex->width()) * tex->height();
        pictures.push_back(std::move(tex));
    }
    for (auto _ : state) {
        SdlTextureCache cache(nullptr);
        PixelSource px;
        for (const TexturePtr& tex : pictures) benchmark::DoNotOptimize(cache.Pixels(tex, false, px));
    }
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["Mpixels"] = static_cast<double>(pixels) / 1e6;
}
BENCHMARK(BM_ConvertLevelPictures)->Unit(benchmark::kMillisecond);

void BM_LoadingScreenDrawList(benchmark::State& state) {
    test::TestEngine t;
    BuildGameScene(t.scene());
    t.Step();
    if (UILoading* loading = UIManager::Get<UILoading>()) loading->estimate = 1e9f;
    t.RunFor(1.0f);
    SceneDrawer drawer;
    DrawList list;
    for (auto _ : state) {
        drawer.Build(t.scene(), 540, 960, list);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_LoadingScreenDrawList)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BusyScreenFrame(benchmark::State& state) {
    test::TestEngine t;
    auto r = Offscreen();
    t.engine().SetRenderer(r.get());
    Scene& s = t.scene();
    GameObject* canvas = s.CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    GameObject* bg = s.CreateUIObject("Background", canvas->transform());
    bg->rectTransform()->Stretch();
    bg->AddComponent<Image>()->color = Color::Hex(0x2B2350);
    // A 64 x 64 picture with soft edges, like an icon.
    auto tex = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int dx = x - 32, dy = y - 32;
            bool in = dx * dx + dy * dy < 30 * 30;
            tex->SetPixel(x, y, in ? Color32{255, 200, 80, 255} : Color32{0, 0, 0, 0});
        }
    auto sprite = Sprite::FromTexture(tex);
    for (int i = 0; i < 200; ++i) {
        GameObject* go = s.CreateUIObject("Image" + std::to_string(i), canvas->transform());
        go->rectTransform()->Place({0, 0}, {60.0f + (i % 10) * 105, 80.0f + (i / 10) * 90}, {96, 80});
        auto* img = go->AddComponent<Image>();
        if (i % 2) {
            img->SetSprite(sprite);
        } else {
            img->color = Color::Hex(0xFFF4D6);
            img->cornerRadius = 16;
        }
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* go = s.CreateUIObject("Label" + std::to_string(i), canvas->transform());
        go->rectTransform()->Place({0, 0}, {140.0f + (i % 5) * 200, 120.0f + (i / 5) * 180}, {190, 60});
        auto* label = go->AddComponent<Label>();
        label->fontSize = 36;
        label->SetText("Level " + std::to_string(i + 1));
    }
    RunFrames(state, t, *r);
    t.engine().SetRenderer(nullptr);
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zedu
