#pragma once
// A sound by resource path: "Audio/Music" -> content/Audio/Music.wav. The clip knows its
// file and length; the audio backend decodes it when it is first played.
#include <memory>
#include <string>

namespace zedu {

class AudioClip;
using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioClip {
public:
    std::string name;   // last part of the path ("Music")
    std::string path;   // resource path ("Audio/Music")
    std::string file;   // file on disk
    float length = 0;   // seconds
    int frequency = 0;  // samples per second
    int channels = 0;

    // Cached per path. A missing or broken file is logged once, with its path, and gives
    // none: the game treats it as a clip that is not there and stays silent.
    static AudioClipPtr Load(const std::string& path);
    // A clip that exists only in memory (tests, generated sounds): named, with a length.
    static AudioClipPtr Create(std::string name, float length);
    static void ClearCache();
};

}  // namespace zedu
