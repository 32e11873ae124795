#pragma once
// The RIFF/WAVE container: enough of it to check a sound file before handing it to the
// mixer (and to know its length without decoding), and to write plain 16-bit PCM files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zedu {

struct WavInfo {
    int format = 1;  // 1 = integer PCM, 3 = IEEE float
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint64_t frames = 0;       // samples per channel
    std::size_t dataOffset = 0;     // byte offset of the sample data in the file
    std::size_t dataSize = 0;
    float length() const { return sampleRate > 0 ? static_cast<float>(double(frames) / sampleRate) : 0.0f; }
};

class WavFile {
public:
    // Reads the header of a whole file's bytes; none (with `error` set) when it is not a
    // PCM or float WAVE file with sound in it.
    static std::optional<WavInfo> Parse(const std::vector<std::uint8_t>& bytes, std::string& error);
    // The same, reading only the chunk headers and the format chunk of a file.
    static std::optional<WavInfo> ReadHeader(const std::string& file, std::string& error);
    // A 16-bit PCM file of interleaved samples.
    static std::vector<std::uint8_t> Encode(const std::vector<std::int16_t>& samples, int sampleRate, int channels);
    static bool Write(const std::string& file, const std::vector<std::int16_t>& samples, int sampleRate,
                      int channels, std::string& error);
};

}  // namespace zedu
