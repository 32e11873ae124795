#pragma once
// The global audio volume (0..1) and the pause of all audio. Both outlast any one source
// and are reset when a run of the engine ends.
namespace zedu {

class AudioListener {
public:
    static float volume() { return volume_; }
    static void SetVolume(float v);
    static bool pause() { return pause_; }
    static void SetPause(bool p);
    static void Reset();

private:
    static inline float volume_ = 1;
    static inline bool pause_ = false;
};

}  // namespace zedu
