/*
 * Turns resource paths into shared clip descriptions. Load looks in the cache first and otherwise
 * checks the file, reads its WAV header and stores the outcome; Create builds a clip without
 * touching the disk or the cache.
 */
#include "platform/audio/audio_clip.h"

#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/base/reset_hooks.h"
#include "platform/base/log.h"
#include "platform/audio/wav_file.h"
#include "platform/res/resources.h"

namespace zedu {
namespace {

// Failures are cached too (as none), so each broken file is reported once per run.
std::unordered_map<std::string, AudioClipPtr>& Cache() {
    static std::unordered_map<std::string, AudioClipPtr> cache;
    return cache;
}
// After a reset a path that failed before is tried again. Clips still held elsewhere stay alive
// through their shared pointers.
ResetRegistrar g_reset([] { Cache().clear(); });

AudioClipPtr LoadUncached(const std::string& path) {
    std::string file = Resources::FilePath(path, ".wav");
    auto fail = [&](const std::string& why) {
        Log::Error("sound " + file + ": " + why);
        return AudioClipPtr{};
    };
    if (!Resources::Exists(path, ".wav")) {
        std::error_code ec;
        // The file may be on disk although Resources refuses the path, and the two cases get
        // different messages. With the error code, exists() reports trouble without throwing.
        return fail(std::filesystem::exists(file, ec) ? "not a resource path" : "missing");
    }
    // Only the header: the samples are read by the mixer when the clip is first played.
    std::string error;
    auto info = WavFile::ReadHeader(file, error);
    if (!info) return fail(error);
    auto clip = std::make_shared<AudioClip>();
    auto slash = path.find_last_of('/');
    // For "Audio/Music" the slash is at 5, so the name starts at 6: "Music".
    clip->name = slash == std::string::npos ? path : path.substr(slash + 1);
    clip->path = path;
    clip->file = file;
    clip->length = info->length();
    clip->frequency = info->sampleRate;
    clip->channels = info->channels;
    return clip;
}

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    AudioClipPtr clip = LoadUncached(path);
    cache.emplace(path, clip);
    return clip;
}

AudioClipPtr AudioClip::Create(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    // Copied before the next line moves the string away.
    clip->path = name;
    clip->name = std::move(name);
    // A negative or NaN length becomes 0.
    clip->length = length > 0 ? length : 0;
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace zedu
