// The audio table document: every problem is a message, every kept entry a usable one.
#include <nlohmann/json.hpp>

#include "audio/audio_table.h"
#include "fuzz/fuzz_support.h"
#include "platform/audio/audio_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    auto doc = nlohmann::ordered_json::parse(fuzz::Text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    std::vector<std::string> problems;
    for (const AudioData& d : AudioTable::Parse(doc, "fuzz.json", problems))
        if (d.id.empty() || !(d.volume >= 0 && d.volume <= 1)) fuzz::Broken();
    AudioClip::ClearCache();
    return 0;
}
