// Outside text inside our messages: always one printable line, and cut where it should be.
#include "fuzz/fuzz_support.h"
#include "platform/base/message_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    const std::string text = fuzz::Text(data, size);
    for (const std::string& out : {Quoted(text), Printable(text)})
        for (unsigned char c : out)
            if (c < 0x20 || c == 0x7f) zedu::fuzz::Broken();
    // 120 characters of at most 4 bytes, escapes of 4, the quotes and the ellipsis.
    if (Quoted(text).size() > 120 * 4 + 8) fuzz::Broken();
    return 0;
}
