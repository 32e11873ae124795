// Template and level documents: a broken one is refused with a message; one that builds is
// gone again once destroyed.
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/app/engine.h"
#include "platform/object/object.h"
#include "platform/object/scene.h"
#include "platform/res/prefab.h"
#include "platform/res/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    std::string text = fuzz::Text(data, size);
    static Engine* engine = new Engine();  // one scene for the whole run, as the game has
    std::string error;
    PrefabPtr prefab = Prefab::FromText("Fuzz/Doc", text, error);
    if (!prefab) {
        if (error.empty()) fuzz::Broken();  // refused without saying why
        return 0;
    }
    std::vector<std::string> problems;
    Ref<GameObject> root = prefab->Check(nullptr, problems);
    if (root) Destroy(root.Get());
    engine->Frame(1.0f / 60.0f);  // deferred destruction
    if (root) fuzz::Broken();  // the tree outlived its destruction
    return 0;
}
