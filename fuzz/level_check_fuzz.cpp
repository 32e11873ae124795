// Level documents through the level checker, as `zedu levelcheck FILE` reads them: whatever
// the text, every problem is one line that names the file, and nothing of the level stays in
// the scene once it has been checked.
#include <optional>
#include <string>
#include <vector>

#include "campaign/level_check.h"
#include "campaign/lexicon.h"
#include "fuzz/fuzz_support.h"
#include "platform/app/engine.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_image_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    std::string text = fuzz::Text(data, size);
    // One scene, one picture reader and one lexicon for the whole run, as the command has.
    static Engine* engine = new Engine();
    static SdlImageCodec* codec = [] {
        auto* c = new SdlImageCodec();
        ImageCodec::Install(c);
        return c;
    }();
    static std::optional<Lexicon> lexicon = [] {
        std::vector<std::string> unused;
        return Lexicon::Load(unused);
    }();
    static int checked = 0;
    (void)codec;

    LevelCheckOptions options;
    options.staging = true;
    options.lexicon = lexicon ? &*lexicon : nullptr;
    options.staging = options.lexicon != nullptr;
    const std::size_t before = engine->scene().objectCount();
    std::vector<std::string> problems;
    LevelCheck::Document("fuzz.json", "", text, problems, options);
    for (const std::string& p : problems) {
        if (p.find('\n') != std::string::npos) fuzz::Broken();  // one problem, one line
        if (p.rfind("fuzz.json: ", 0) != 0 && p.rfind("content/", 0) != 0) fuzz::Broken();  // names no file
    }
    if (engine->scene().objectCount() != before) fuzz::Broken();  // the level outlived its check
    // Pictures named by one document are not another's business; the cache would only grow.
    if (++checked % 64 == 0) Resources::ClearCache();
    return 0;
}
