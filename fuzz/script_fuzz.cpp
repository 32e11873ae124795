// Scenario scripts: whatever the file holds, it parses or says why in one printable line.
#include "fuzz/fuzz_support.h"
#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    ScriptParseResult r = ParseScript(fuzz::Text(data, size), "fuzz.txt");
    if (!r.ok()) {
        if (!r.actions.empty() || r.error.size() > 1000) fuzz::Broken();
        for (unsigned char c : r.error)
            if (c < 0x20 || c == 0x7f) fuzz::Broken();
    }
    for (const ScriptAction& a : r.actions)
        if (a.number < 0 || a.number > 1e7) fuzz::Broken();
    return 0;
}
