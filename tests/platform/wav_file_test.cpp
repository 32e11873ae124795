/*
 * Encodes samples to WAVE bytes and parses them back, then damages a good file one field or one
 * cut at a time and checks the reason given. Parse works on bytes in memory and ReadHeader on a
 * file, and both must reach the same verdict on the same contents.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/wav_file.h"
#include "support/temp_dir.h"

namespace zedu {
namespace {

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(WavFile, WhatIsWrittenReadsBackWithItsLength) {
    // 22050 samples in two channels are 11025 frames, which at 44100 a second last 0.25 s.
    std::vector<std::int16_t> samples(44100 * 2 / 4, 0);  // stereo, a quarter second
    auto bytes = WavFile::Encode(samples, 44100, 2);
    std::string error;
    auto info = WavFile::Parse(bytes, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->channels, 2);
    EXPECT_EQ(info->sampleRate, 44100);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->frames, 11025u);
    EXPECT_FLOAT_EQ(info->length(), 0.25f);
    EXPECT_EQ(info->dataOffset, 44u);
}

TEST(WavFile, BrokenFilesAreRefusedWithAReason) {
    // The sound file that every broken case starts from: a 44-byte header and 100 mono samples of
    // two bytes, 244 bytes in all.
    const auto good = WavFile::Encode(std::vector<std::int16_t>(100, 1), 22050, 1);
    // Returns a copy with some bytes replaced; the patch must fit inside the file, as nothing here
    // extends it.
    auto with = [&](std::size_t at, std::vector<std::uint8_t> patch) {
        auto b = good;
        std::copy(patch.begin(), patch.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(n)); };
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    // The offsets point into the header, whose numbers are stored low byte first. Block size 4 is
    // wrong because one 16-bit channel takes 2 bytes, and a cut at 44 keeps the whole header but
    // no sample.
    const Case cases[] = {
        {{}, "not a RIFF/WAVE file"},
        {with(8, {'A', 'V', 'I', ' '}), "not a RIFF/WAVE file"},
        {cut(30), "format chunk too short"},
        {with(12, {'j', 'u', 'n', 'k'}), "no format chunk"},
        {with(20, {0x55, 0}), "neither PCM nor float"},      // MP3 inside a WAVE
        {with(22, {0, 0}), "0 channels"},
        {with(24, {0, 0, 0, 0}), "sample rate 0"},
        {with(34, {12, 0}), "12 bits per sample"},
        {with(32, {4, 0}), "block size 4 does not match"},
        {cut(44), "no samples"},
        {cut(36), "no data chunk"},
    };
    test::TempDir dir;
    const std::string file = dir / "sound.wav";
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WavFile::Parse(c.bytes, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "got \"" << error << "\", wanted " << c.reason;
        // Reading only the header of the same bytes on disk says the same.
        WriteBytes(file, c.bytes);
        std::string fromFile;
        EXPECT_FALSE(WavFile::ReadHeader(file, fromFile)) << c.reason;
        EXPECT_EQ(fromFile, error);
    }
    std::string missing;
    EXPECT_FALSE(WavFile::ReadHeader(dir / "none.wav", missing));
    EXPECT_EQ(missing, "cannot be opened");
    // A file cut short in its sample data still plays what is there.
    std::string error;
    // The header still promises 200 bytes, but only 50 follow, so the frames are counted from what
    // is there: 50 / 2 = 25.
    auto info = WavFile::Parse(cut(44 + 50), error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->frames, 25u);
    WriteBytes(file, cut(44 + 50));
    auto header = WavFile::ReadHeader(file, error);
    ASSERT_TRUE(header) << error;
    EXPECT_EQ(header->frames, 25u);
    EXPECT_EQ(header->dataOffset, 44u);
}

}  // namespace
}  // namespace zedu
