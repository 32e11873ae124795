// Cost of a sound by id (table scan, one-shot voice) and of a frame while the cutout and the
// toast animate.
#include <benchmark/benchmark.h>

#include "audio/game_audio.h"
#include "support/widget_scene.h"

namespace zedu {
namespace {

void BM_PlaySoundById(benchmark::State& state) {
    test::WidgetScene w;
    for (auto _ : state) GameAudio::PlaySound("Save");  // the table's last entry
}
BENCHMARK(BM_PlaySoundById);

void BM_FrameWithCutoutAndToast(benchmark::State& state) {
    test::WidgetScene w;
    w.cutout->Open();
    int frame = 0;
    for (auto _ : state) {
        if (frame % 30 == 0) {
            w.cutout->Init(0, 0, 2000, 0, nullptr);
            w.toast->Init(frame % 60 == 0 ? "Not enough level." : "Purchase successful.");
        }
        w.t.Step();
        ++frame;
    }
}
BENCHMARK(BM_FrameWithCutoutAndToast);

}  // namespace
}  // namespace zedu
