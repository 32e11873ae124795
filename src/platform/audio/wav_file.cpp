/*
 * Reads and writes WAVE headers. Parse and ReadHeader share one chunk walker, ParseChunks, and
 * differ in the callback that fetches bytes from memory or from a stream. Encode builds a complete
 * file in memory and Write puts it on disk. Failures come back as none or false with a short
 * reason in `error`.
 */
#include "platform/audio/wav_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace zedu {
namespace {

std::uint32_t U32(const std::uint8_t* p) {
    // Little-endian, whatever the machine's own order: bytes 44 AC 00 00 (hex) give 0xAC44 =
    // 44100. The casts come before the shifts so that the top byte is not shifted into the sign
    // bit of an int.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

constexpr int kFormatPcm = 1;
constexpr int kFormatFloat = 3;
// With this code the real format stands in the sub-format field further into the chunk.
constexpr int kFormatExtensible = 0xFFFE;

}  // namespace

namespace {

// Walks the chunks of a RIFF/WAVE file of `n` bytes, reading only chunk headers and the
// format chunk through `read(offset, length, destination)` (which returns the bytes it
// read), and checks what it found.
template <class Read>
std::optional<WavInfo> ParseChunks(std::size_t n, Read&& read, std::string& error) {
    std::uint8_t head[12];
    // Bytes 4 to 7, the size the file claims for itself, are not checked; the walk relies on the
    // real size `n`.
    if (n < 12 || read(0, 12, head) != 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false, haveData = false;
    int blockAlign = 0;
    std::size_t pos = 12;
    // Chunks may come in any order; a truncated last chunk is cut to what is there.
    while (pos + 8 <= n) {
        std::uint8_t chunk[8];
        if (read(pos, 8, chunk) != 8) break;
        std::size_t size = U32(chunk + 4);
        std::size_t body = pos + 8;
        // The loop condition guarantees body <= n, so this cannot wrap.
        std::size_t avail = n - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // 40 bytes reach past the sub-format at offset 24; a plain 16-byte chunk fills just
            // the first 16.
            std::uint8_t f[40] = {};
            std::size_t want = std::min<std::size_t>({size, avail, sizeof f});
            // The fields read below end at byte 16, so anything shorter is refused.
            if (size < 16 || avail < 16 || read(body, want, f) != want) {
                error = "format chunk too short";
                return std::nullopt;
            }
            info.format = U16(f);
            info.channels = U16(f + 2);
            // A value too large for int turns negative here and fails the sample rate check below.
            info.sampleRate = static_cast<int>(U32(f + 4));
            blockAlign = U16(f + 12);
            info.bitsPerSample = U16(f + 14);
            if (info.format == kFormatExtensible && want >= 40)
                info.format = U16(f + 24);  // the sub-format's leading code
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            info.dataOffset = body;
            // A header that claims 1000 bytes with 600 left in the file gives 600.
            info.dataSize = size < avail ? size : avail;
            haveData = true;
        }
        // The chunk runs past the end, so nothing can follow it. Leaving here also keeps the next
        // sum within n + 1.
        if (size > avail) break;
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at 20
        // + 5 + 1 = 26.
        pos = body + size + (size & 1);
    }
    if (!haveFormat) {
        error = "no format chunk";
        return std::nullopt;
    }
    if (info.format != kFormatPcm && info.format != kFormatFloat) {
        error = "sample format " + std::to_string(info.format) + " is neither PCM nor float";
        return std::nullopt;
    }
    if (info.channels < 1 || info.channels > 8) {
        error = std::to_string(info.channels) + " channels";
        return std::nullopt;
    }
    if (info.sampleRate < 1000 || info.sampleRate > 384000) {
        error = "sample rate " + std::to_string(info.sampleRate);
        return std::nullopt;
    }
    int bits = info.bitsPerSample;
    // Which widths are allowed depends on the format: 32 bits pass for both, 64 for float alone.
    bool bitsOk = info.format == kFormatFloat ? (bits == 32 || bits == 64) : (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    if (!bitsOk) {
        error = std::to_string(bits) + " bits per sample";
        return std::nullopt;
    }
    // Stereo 16-bit must give 2 * 16 / 8 = 4. Channels and bits are already checked, so a match
    // also means the divisor below is not 0.
    if (blockAlign != info.channels * bits / 8) {
        error = "block size " + std::to_string(blockAlign) + " does not match the format";
        return std::nullopt;
    }
    if (!haveData) {
        error = "no data chunk";
        return std::nullopt;
    }
    // An incomplete last frame is dropped: 10 bytes at 4 per frame make 2 frames.
    info.frames = info.dataSize / static_cast<std::size_t>(blockAlign);
    if (info.frames == 0) {
        error = "no samples";
        return std::nullopt;
    }
    return info;
}

}  // namespace

std::optional<WavInfo> WavFile::Parse(const std::vector<std::uint8_t>& bytes, std::string& error) {
    auto read = [&](std::size_t at, std::size_t len, std::uint8_t* out) {
        // Clamped to the buffer; an offset at or past its end gives 0, and the caller takes a
        // short count as truncation.
        std::size_t k = at < bytes.size() ? std::min(len, bytes.size() - at) : 0;
        if (k) std::memcpy(out, bytes.data() + at, k);
        return k;
    };
    return ParseChunks(bytes.size(), read, error);
}

std::optional<WavInfo> WavFile::ReadHeader(const std::string& file, std::string& error) {
    // Opened at the end so that tellg gives the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::streamoff end = in.tellg();
    if (end < 0) {
        error = "cannot be read";
        return std::nullopt;
    }
    auto read = [&](std::size_t at, std::size_t len, std::uint8_t* out) -> std::size_t {
        // An earlier short read leaves the stream in a failed state, in which seeking and reading
        // would do nothing.
        in.clear();
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(len));
        return in.gcount() > 0 ? static_cast<std::size_t>(in.gcount()) : 0;
    };
    return ParseChunks(static_cast<std::size_t>(end), read, error);
}

std::vector<std::uint8_t> WavFile::Encode(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
    // `samples` holds all channels interleaved, so its size times 2 bytes is the whole data chunk.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This field counts what follows it: the 44 header bytes less the first 8, plus the data.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    // The cast keeps the bit pattern, so -1 is stored as FF FF.
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WavFile::Write(const std::string& file, const std::vector<std::int16_t>& samples, int sampleRate, int channels,
                    std::string& error) {
    std::vector<std::uint8_t> bytes = Encode(samples, sampleRate, channels);
    // An existing file is emptied on opening and replaced.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open for writing";
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        error = "write failed";
        return false;
    }
    return true;
}

}  // namespace zedu
