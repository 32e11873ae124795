#pragma once
// The global audio volume (0..1) and the pause of all audio. Both outlast any one source
// and are reset when a run of the engine ends. The application going to the background holds
// the audio too, apart from the game's own pause: coming back does not undo a pause that the
// game (a full-screen ad) still wants.
namespace zedu {

class AudioListener {
public:
    static float volume() { return volume_; }
    static void SetVolume(float v);
    static bool pause() { return pause_; }
    static void SetPause(bool p);
    static bool background() { return background_; }
    static void SetBackground(bool b);
    static void Reset();

private:
    static inline float volume_ = 1;
    static inline bool pause_ = false;
    static inline bool background_ = false;
};

}  // namespace zedu
