#pragma once
// One entry of the audio table: a sound or music track by id.
#include <string>

#include "platform/audio/audio_clip.h"

namespace zedu {

struct AudioData {
    std::string id;
    float volume = 1;
    AudioClipPtr clip;  // may be empty: the id then plays nothing
};

}  // namespace zedu
