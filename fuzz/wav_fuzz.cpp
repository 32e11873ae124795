// Sound files: a header that is accepted describes sound that lies inside the file.
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/audio/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zedu;
    fuzz::Store();
    std::vector<std::uint8_t> bytes(data, data + size);
    std::string error;
    auto info = WavFile::Parse(bytes, error);
    if (!info) {
        if (error.empty()) fuzz::Broken();
        return 0;
    }
    if (info->dataOffset > bytes.size() || info->dataSize > bytes.size() - info->dataOffset) fuzz::Broken();
    if (info->channels <= 0 || info->sampleRate <= 0 || !(info->length() >= 0)) fuzz::Broken();
    return 0;
}
