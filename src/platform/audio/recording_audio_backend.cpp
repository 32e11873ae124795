/*
 * Simulates playback with the real-time clock instead of sound. Each voice stores how long it has
 * played and when it last started or resumed, and its end is worked out from these on demand.
 * Play, Stop and volume changes also append to a bounded log, which Plays searches, while Audible
 * looks at the live voices.
 */
#include "platform/audio/recording_audio_backend.h"

#include <algorithm>

#include "platform/time/time.h"

namespace zedu {

// Runs are cut into engines; a long one keeps the last stretch of what it played.
constexpr std::size_t kMaxRecords = 4096;
// As many voices as the mixer has channels: past that the oldest one-shot gives way.
constexpr std::size_t kMaxVoices = 32;

double RecordingAudioBackend::Now() { return Time::realtimeAsDouble(); }

// Started at 10 s, paused at 12 and resumed at 20, a voice has played = 2 and since = 20; at 21
// its position is 2 + 1 = 3 s.
double RecordingAudioBackend::Position(const VoiceState& v) const {
    return paused_ ? v.played : v.played + (Now() - v.since);
}

bool RecordingAudioBackend::Ended(const VoiceState& v) const { return !v.loop && Position(v) >= v.length; }

void RecordingAudioBackend::Prune() {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(), [&](const VoiceState& v) { return Ended(v); }),
                  voices_.end());
}

void RecordingAudioBackend::Record(AudioRecord::Kind kind, const VoiceState& v) {
    // At 4096 records the oldest 2048 go at once, so the costly erase at the front is rare.
    if (records_.size() >= kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
    records_.push_back({kind, v.voice, v.clip, v.volume, v.loop, master_, paused_});
}

AudioBackend::Voice RecordingAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Prune();
    if (voices_.size() >= kMaxVoices) {
        // Voices are appended and erased in order, so the first match is the oldest. When all 32
        // loop, the oldest loop goes.
        auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const VoiceState& x) { return !x.loop; });
        if (oldest == voices_.end()) oldest = voices_.begin();
        Record(AudioRecord::Kind::Stop, *oldest);
        voices_.erase(oldest);
    }
    VoiceState v;
    // Numbers start at 1 and are not reused across runs, so 0 stays free for "no voice" and an old
    // handle does not match a newer voice.
    v.voice = next_++;
    v.clip = clip.path;
    v.length = clip.length;
    v.volume = volume;
    v.loop = loop;
    // For a voice started during a pause this value is replaced on resume, so its position stays 0
    // until then.
    v.since = Now();
    voices_.push_back(v);
    Record(AudioRecord::Kind::Play, v);
    return v.voice;
}

void RecordingAudioBackend::Stop(Voice voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const VoiceState& v) { return v.voice == voice; });
    if (it == voices_.end()) return;
    // A voice that already ran out leaves no Stop record.
    if (!Ended(*it)) Record(AudioRecord::Kind::Stop, *it);
    voices_.erase(it);
}

void RecordingAudioBackend::SetVoiceVolume(Voice voice, float volume) {
    for (auto& v : voices_)
        if (v.voice == voice && v.volume != volume) {
            v.volume = volume;
            Record(AudioRecord::Kind::Volume, v);
        }
}

bool RecordingAudioBackend::IsPlaying(Voice voice) const {
    for (const auto& v : voices_)
        if (v.voice == voice) return !Ended(v);
    return false;
}

void RecordingAudioBackend::StopAll() {
    for (const auto& v : voices_)
        if (!Ended(v)) Record(AudioRecord::Kind::Stop, v);
    voices_.clear();
}

// Unlike StopAll, writes no Stop records.
void RecordingAudioBackend::EndRun() {
    voices_.clear();
    records_.clear();
}

void RecordingAudioBackend::SetPaused(bool paused) {
    // Needed for correct times: a second pause in a row would add the span since `since` again and
    // count silence as playing.
    if (paused == paused_) return;
    double now = Now();
    for (auto& v : voices_) {
        if (paused) v.played += now - v.since;
        else v.since = now;
    }
    paused_ = paused;
}

std::vector<AudioRecord> RecordingAudioBackend::Plays(const std::string& clip) const {
    std::vector<AudioRecord> out;
    for (const auto& r : records_)
        if (r.kind == AudioRecord::Kind::Play && r.clip == clip) out.push_back(r);
    return out;
}

std::vector<RecordingAudioBackend::Sounding> RecordingAudioBackend::Audible() const {
    std::vector<Sounding> out;
    if (paused_) return out;
    // Finished voices stay in the list until Play prunes them or they are stopped, hence the check
    // for each.
    for (const auto& v : voices_)
        if (!Ended(v) && v.volume * master_ > 0) out.push_back({v.voice, v.clip, v.volume * master_, v.loop});
    return out;
}

}  // namespace zedu
