// Dressing Duzozi in a shirt, a pant and a head outfit (all thirteen outfit slots), and
// opening the wardrobe in the whole game scene (the preview dressed, the row of cards filled).
#include <benchmark/benchmark.h>

#include "app/scene_parts.h"
#include "campaign/game_manager.h"
#include "outfits/skin_attachment.h"
#include "outfits/skin_list.h"
#include "screens/ui_wardrobe.h"
#include "platform/anim/skeleton_view.h"
#include "platform/services/services.h"
#include "support/recording_analytics.h"
#include "support/scripted_ad_service.h"
#include "support/test_engine.h"
#include "screens/ui_manager.h"

namespace zedu {
namespace {

void BM_DressThirteenSlots(benchmark::State& state) {
    test::TestEngine t;
    GameObject* go = t.scene().CreateUIObject("Preview");
    go->AddComponent<SkeletonView>()->SetSkeletonData("Skeletons/Duzozi");
    auto* attachment = go->AddComponent<SkinAttachment>();
    SkinListPtr heads = SkinList::Load(SkinList::kHeadPath), shirts = SkinList::Load(SkinList::kShirtPath),
                pants = SkinList::Load(SkinList::kPantPath);
    if (heads->listSkin.size() < 2 || shirts->listSkin.size() < 2 || pants->listSkin.size() < 2) {
        state.SkipWithError("no catalogues");
        return;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // A hatted head, so that every slot gets a picture.
        attachment->SetAttachment(*heads->listSkin[1 + i % (heads->listSkin.size() - 1)]);
        attachment->SetAttachment(*shirts->listSkin[i % shirts->listSkin.size()]);
        attachment->SetAttachment(*pants->listSkin[i % pants->listSkin.size()]);
        benchmark::DoNotOptimize(attachment->skeleton()->slots().data());
        ++i;
    }
}
BENCHMARK(BM_DressThirteenSlots)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenWardrobe(benchmark::State& state) {
    test::TestEngine t;
    Services::InstallAds(std::make_unique<test::ScriptedAdService>());
    Services::InstallAnalytics(std::make_unique<test::RecordingAnalytics>());
    BuildGameScene(t.scene());
    t.Steps(5);
    UIWardrobe* wardrobe = UIManager::Get<UIWardrobe>();
    if (!wardrobe) {
        state.SkipWithError("no wardrobe");
        return;
    }
    for (auto _ : state) {
        wardrobe->Open();
        state.PauseTiming();
        wardrobe->Close();
        state.ResumeTiming();
    }
    t.Shutdown();
    Services::settings() = ServiceSettings{};
}
BENCHMARK(BM_OpenWardrobe)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace zedu
