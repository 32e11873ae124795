// Makes the game's music and sounds: content/Audio/*.wav (16-bit mono PCM).
//   tool_sound_gen [--content-dir DIR]     (writes DIR/Audio/; default: the project's content/)
// Everything is synthesised here from sine partials, envelopes and a little noise, so the
// output is the same on every run and every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "art/tool_args.h"
#include "platform/audio/wav_file.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A small deterministic noise source (xorshift), so every run writes the same bytes.
struct Noise {
    std::uint32_t s = 0x9E3779B9u;
    double Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return (s / 4294967295.0) * 2.0 - 1.0;
    }
};

// Attack, then exponential decay; a short release at the very end avoids clicks.
double Envelope(double t, double dur, double attack, double decay) {
    if (t < 0 || t >= dur) return 0;
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double d = std::exp(-t * decay);
    double release = std::min(1.0, (dur - t) / 0.012);
    return a * d * release;
}

void Ensure(Buffer& b, std::size_t n) {
    if (b.size() < n) b.resize(n, 0.0);
}

// Mixes a voice into `out` at `start` seconds. `wrap` folds anything past the end of a
// loop back onto its beginning, so the music loops without a seam.
template <class Voice>
void Render(Buffer& out, double start, double dur, bool wrap, Voice&& voice) {
    auto first = static_cast<std::size_t>(start * kRate);
    auto count = static_cast<std::size_t>(dur * kRate);
    if (!wrap) Ensure(out, first + count);
    for (std::size_t i = 0; i < count; ++i) {
        double t = double(i) / kRate;
        std::size_t at = first + i;
        if (wrap) at %= out.size();
        out[at] += voice(t);
    }
}

// Marimba-like mallet: a fundamental with a bright, quickly fading overtone.
void Mallet(Buffer& out, double start, double note, double dur, double gain, bool wrap = false) {
    double f = Midi(note);
    Render(out, start, dur, wrap, [=](double t) {
        double body = std::sin(2 * kPi * f * t) * Envelope(t, dur, 0.004, 3.2);
        double tone = 0.35 * std::sin(2 * kPi * 4.0 * f * t) * Envelope(t, dur, 0.002, 14.0);
        double warm = 0.18 * std::sin(2 * kPi * 2.0 * f * t) * Envelope(t, dur, 0.004, 6.0);
        return gain * (body + tone + warm);
    });
}

// Music-box bell: inharmonic partials that ring out.
void Bell(Buffer& out, double start, double note, double dur, double gain, bool wrap = false) {
    double f = Midi(note);
    // Partials at or above the Nyquist frequency would fold back as off-key whistles.
    const double nyquist = 0.45 * kRate;
    const double w2 = 2.76 * f < nyquist ? 0.45 : 0.0, w3 = 5.4 * f < nyquist ? 0.2 : 0.0;
    Render(out, start, dur, wrap, [=](double t) {
        double v = std::sin(2 * kPi * f * t) * Envelope(t, dur, 0.002, 4.0) +
                   w2 * std::sin(2 * kPi * 2.76 * f * t) * Envelope(t, dur, 0.002, 9.0) +
                   w3 * std::sin(2 * kPi * 5.4 * f * t) * Envelope(t, dur, 0.001, 16.0);
        return gain * v;
    });
}

// Round bass: sine plus a soft second harmonic, a gentle attack.
void Bass(Buffer& out, double start, double note, double dur, double gain, bool wrap = false) {
    double f = Midi(note);
    Render(out, start, dur, wrap, [=](double t) {
        double v = std::sin(2 * kPi * f * t) + 0.3 * std::sin(2 * kPi * 2 * f * t);
        return gain * v * Envelope(t, dur, 0.02, 1.6);
    });
}

// A held chord: each note a sine with a soft second harmonic (`overtone` of it), swelling in
// over `attack` and fading at `release`.
void Chord(Buffer& out, double start, double dur, std::initializer_list<int> notes, double gain, double overtone,
           double attack, double release) {
    for (int n : notes) Render(out, start, dur, false, [=, f = Midi(n)](double t) {
        double v = std::sin(2 * kPi * f * t) + overtone * std::sin(2 * kPi * 2 * f * t);
        return gain * v * Envelope(t, dur, attack, release);
    });
}

// Soft kick: a sine falling from 110 to 45 Hz.
void Kick(Buffer& out, double start, double gain, bool wrap = false) {
    double dur = 0.22;
    Render(out, start, dur, wrap, [=](double t) {
        double phase = 2 * kPi * (45.0 * t + (110.0 - 45.0) * (1 - std::exp(-t * 30.0)) / 30.0);
        return gain * std::sin(phase) * Envelope(t, dur, 0.002, 18.0);
    });
}

// Shaker: bright noise, very short.
void Shaker(Buffer& out, double start, double gain, Noise& noise, bool wrap = false) {
    double dur = 0.07;
    double prev = 0;
    Render(out, start, dur, wrap, [&, gain, dur](double t) {
        double n = noise.Next();
        double hp = n - prev;  // first difference: keeps the hiss, drops the rumble
        prev = n;
        return gain * 0.5 * hp * Envelope(t, dur, 0.004, 60.0);
    });
}

// Smooth square-ish tone (a few odd harmonics) with a pitch glide, for the "wrong" sounds.
void Glide(Buffer& out, double start, double fromNote, double toNote, double dur, double gain, double decay) {
    double f0 = Midi(fromNote), f1 = Midi(toNote);
    double phase = 0;
    Render(out, start, dur, false, [&, f0, f1, dur, gain, decay](double t) {
        double k = t / dur;
        double f = f0 + (f1 - f0) * k * k * (3 - 2 * k);
        double vib = 1 + 0.012 * std::sin(2 * kPi * 6.0 * t);
        phase += 2 * kPi * f * vib / kRate;
        double v = std::sin(phase) + std::sin(3 * phase) / 5.0 + std::sin(5 * phase) / 12.0;
        return gain * v * Envelope(t, dur, 0.01, decay);
    });
}

// A tap: a quick downward chirp with a soft click.
void Tap(Buffer& out, double start, double note, double gain, Noise& noise) {
    double f = Midi(note);
    double dur = 0.12;
    double phase = 0;
    Render(out, start, dur, false, [&, f, dur, gain](double t) {
        double ff = f * (1.0 + 0.6 * std::exp(-t * 60.0));
        phase += 2 * kPi * ff / kRate;
        double click = 0.25 * noise.Next() * Envelope(t, 0.012, 0.002, 200.0);
        return gain * (std::sin(phase) * Envelope(t, dur, 0.002, 38.0) + click);
    });
}

// Echo with feedback: makes the chimes sound like a room rather than a box.
void Echo(Buffer& b, double delay, double feedback, double tail) {
    auto d = static_cast<std::size_t>(delay * kRate);
    Ensure(b, b.size() + static_cast<std::size_t>(tail * kRate));
    for (std::size_t i = d; i < b.size(); ++i) b[i] += b[i - d] * feedback;
}

// Soft saturation, then scaled so the loudest sample sits at `peak`.
std::vector<std::int16_t> Finish(Buffer b, double peak) {
    for (double& s : b) s = std::tanh(s * 1.2);
    double maxAbs = 1e-9;
    for (double s : b) maxAbs = std::max(maxAbs, std::abs(s));
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i] / maxAbs * peak, -1.0, 1.0) * 32767.0));
    return out;
}

// Notes are (beat, length in beats, midi note).
struct Note {
    double beat, length;
    int note;
};

// The theme: sixteen bars in C major at 128 beats a minute (30 s), looping seamlessly;
// the last bar turns around to the first.
Buffer Music() {
    constexpr double kBpm = 128.0;
    constexpr double kBeat = 60.0 / kBpm;
    constexpr int kBars = 16;
    Buffer out(static_cast<std::size_t>(kBars * 4 * kBeat * kRate), 0.0);

    enum { C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71 };
    const int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, B5 = 83, C6 = 84;
    const std::vector<Note> melody = {
        // A: a question and its answer.
        {0, 1, E5}, {1, 1, G5}, {2, .5, A5}, {2.5, .5, G5}, {3, 1, E5},
        {4, 1, C5}, {5, 1, E5}, {6, 2, D5},
        {8, 1, F5}, {9, 1, A5}, {10, .5, G5}, {10.5, .5, F5}, {11, 1, E5},
        {12, 1, D5}, {13, .5, E5}, {13.5, .5, F5}, {14, 2, G5},
        {16, 1, E5}, {17, 1, G5}, {18, 1, C6}, {19, .5, B5}, {19.5, .5, A5},
        {20, 1, G5}, {21, 1, E5}, {22, 2, B4},
        {24, 1, A4}, {25, 1, C5}, {26, 1, B4}, {27, 1, D5},
        {28, 3, C5},
        // B: climbs higher, then comes home.
        {32, 1.5, A5}, {33.5, .5, G5}, {34, 1, F5}, {35, 1, A5},
        {36, 1.5, G5}, {37.5, .5, F5}, {38, 1, E5}, {39, 1, D5},
        {40, 1, E5}, {41, 1, G5}, {42, 1, B5}, {43, 1, G5},
        {44, 2, A5}, {46, 1, E5}, {47, 1, C5},
        {48, 1, F5}, {49, 1, A5}, {50, 1, C6}, {51, 1, A5},
        {52, 1, B5}, {53, .5, A5}, {53.5, .5, G5}, {54, 1, F5}, {55, 1, D5},
        {56, 1, E5}, {57, 1, G5}, {58, 1, E5}, {59, 1, D5},
        {60, 2, C5}, {63, 1, G4},
    };
    // Chords, two per bar (root first), as midi notes in the fourth octave.
    const int Cmaj[] = {C4, E4, G4}, Amin[] = {A4 - 12, C4, E4}, Fmaj[] = {F4, A4, C5},
              Gmaj[] = {G4 - 12, B4 - 12, D4}, Emin[] = {E4, G4, B4};
    const int* chords[kBars * 2] = {
        Cmaj, Cmaj, Amin, Amin, Fmaj, Fmaj, Gmaj, Gmaj, Cmaj, Cmaj, Emin, Emin, Fmaj, Gmaj, Cmaj, Cmaj,
        Fmaj, Fmaj, Gmaj, Gmaj, Emin, Emin, Amin, Amin, Fmaj, Fmaj, Gmaj, Gmaj, Cmaj, Cmaj, Cmaj, Gmaj,
    };

    for (const Note& n : melody)
        Mallet(out, n.beat * kBeat, n.note, std::max(0.35, n.length * kBeat + 0.25), 0.42, true);

    Noise noise;
    const int arp[] = {0, 1, 2, 1};  // chord tones, in eighths
    for (int half = 0; half < kBars * 2; ++half) {
        const int* chord = chords[half];
        double t0 = half * 2 * kBeat;
        // Bass: the root on the strong beat, its fifth on the weak one.
        Bass(out, t0, chord[0] - 24, 1.6 * kBeat, 0.34, true);
        Bass(out, t0 + kBeat, chord[0] - 24 + 7, 0.9 * kBeat, 0.22, true);
        // Music-box arpeggio an octave up, quiet, behind the melody.
        for (int e = 0; e < 4; ++e)
            Bell(out, t0 + e * 0.5 * kBeat, chord[arp[e]] + 12, 0.6, 0.07, true);
        // A soft pulse: kick on the beat, shaker on the off-beats.
        Kick(out, t0, 0.30, true);
        for (int e = 1; e < 4; e += 2) Shaker(out, t0 + e * 0.5 * kBeat, 0.05, noise, true);
        if (half % 2 == 1) Shaker(out, t0 + 1.5 * kBeat + 0.25 * kBeat, 0.03, noise, true);
    }
    return out;
}

Buffer ChoiceAppear1() {
    Buffer b;
    Bell(b, 0.0, 84, 0.35, 0.5);   // C6
    Bell(b, 0.07, 91, 0.4, 0.45);  // G6
    Echo(b, 0.09, 0.25, 0.2);
    return b;
}

Buffer ChoiceAppear2() {
    Buffer b;
    Mallet(b, 0.0, 76, 0.3, 0.5);   // E5
    Mallet(b, 0.06, 79, 0.3, 0.5);  // G5
    Mallet(b, 0.12, 84, 0.4, 0.5);  // C6
    Echo(b, 0.08, 0.2, 0.15);
    return b;
}

Buffer Choice() {
    Buffer b;
    Noise noise;
    Tap(b, 0.0, 86, 0.8, noise);  // D6, chirping down
    return b;
}

Buffer ChoiceTrue1() {
    Buffer b;
    const int notes[] = {72, 76, 79, 84};  // C major, up to the octave
    for (int i = 0; i < 4; ++i) Bell(b, i * 0.075, notes[i], 0.55, 0.42);
    Bell(b, 0.3, 88, 0.6, 0.2);  // a sparkle on top (E6)
    Echo(b, 0.11, 0.3, 0.3);
    return b;
}

Buffer ChoiceTrue2() {
    Buffer b;
    Mallet(b, 0.0, 79, 0.3, 0.55);   // G5
    Mallet(b, 0.12, 84, 0.55, 0.6);  // C6
    Bell(b, 0.12, 91, 0.6, 0.18);    // G6 shimmer
    Bell(b, 0.2, 96, 0.5, 0.12);     // C7
    Echo(b, 0.1, 0.3, 0.3);
    return b;
}

Buffer ChoiceFalse1() {
    Buffer b;
    Glide(b, 0.0, 64, 63, 0.26, 0.35, 2.0);   // E4, sagging
    Glide(b, 0.26, 60, 58, 0.42, 0.35, 3.5);  // C4, sagging further
    return b;
}

Buffer ChoiceFalse2() {
    Buffer b;
    Glide(b, 0.0, 67, 52, 0.5, 0.4, 3.0);  // a soft "boing" down
    Bass(b, 0.0, 43, 0.35, 0.25);
    return b;
}

Buffer Save() {
    Buffer b;
    const int rise[] = {67, 72, 76, 79, 84};  // G4 C5 E5 G5 C6
    for (int i = 0; i < 5; ++i) Bell(b, i * 0.06, rise[i], 0.5, 0.35);
    // A held, hopeful chord under the run.
    Chord(b, 0.25, 0.9, {72, 76, 79}, 0.12, 0.2, 0.08, 2.2);
    Echo(b, 0.12, 0.3, 0.35);
    return b;
}

// Something comes out in a story scene: a quick rising bloop with a tick on top.
Buffer StoryPop() {
    Buffer b;
    Glide(b, 0.0, 72, 84, 0.14, 0.5, 6.0);  // C5 up to C6
    Mallet(b, 0.1, 91, 0.2, 0.25);          // G6
    return b;
}

// A bump, a gust or a wave (the camera shakes): a soft low thud and a brush of noise.
Buffer StoryBump() {
    Buffer b;
    Noise noise;
    Kick(b, 0.0, 0.8);
    Shaker(b, 0.0, 0.35, noise);
    Bass(b, 0.02, 36, 0.3, 0.3);
    return b;
}

// A menu button: a short wooden pluck, bright but soft, that never tires.
Buffer Button() {
    Buffer b;
    Mallet(b, 0.0, 81, 0.16, 0.6);   // A5
    Mallet(b, 0.0, 93, 0.06, 0.12);  // a touch of A6 for the tick
    return b;
}

// Brushed noise: a soft swish, darker than the shaker (a one-pole low-pass), swelling and fading.
void Swish(Buffer& out, double start, double dur, double gain, double brightness, Noise& noise) {
    double low = 0;
    Render(out, start, dur, false, [&, dur, gain, brightness](double t) {
        low += brightness * (noise.Next() - low);
        double k = t / dur;
        double shape = std::sin(kPi * k) * std::sin(kPi * k);
        return gain * low * shape;
    });
}

// A puzzle tile slides into the gap and lands with a little wooden knock.
Buffer PuzzleSlide() {
    Buffer b;
    Noise noise;
    Swish(b, 0.0, 0.11, 1.6, 0.25, noise);
    Mallet(b, 0.085, 67, 0.12, 0.35);  // G4: the knock
    Mallet(b, 0.085, 79, 0.06, 0.1);
    return b;
}

// The picture is whole: a run up the C major chord, a sparkle, and a held chord.
Buffer PuzzleSolve() {
    Buffer b;
    const int run[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    for (int i = 0; i < 5; ++i) Bell(b, i * 0.08, run[i], 0.6, 0.38);
    Bell(b, 0.42, 91, 0.8, 0.22);  // G6
    Bell(b, 0.5, 96, 0.7, 0.12);   // C7
    Chord(b, 0.36, 1.1, {60, 64, 67}, 0.1, 0.25, 0.05, 2.0);
    Echo(b, 0.12, 0.3, 0.4);
    return b;
}

// A wardrobe card or tab: a light upward bloop.
Buffer WardrobePick() {
    Buffer b;
    Glide(b, 0.0, 74, 81, 0.09, 0.4, 9.0);  // D5 up to A5
    Bell(b, 0.05, 86, 0.25, 0.18);          // D6
    return b;
}

// An outfit bought: two coins ringing, then a sparkle.
Buffer WardrobeBuy() {
    Buffer b;
    Noise noise;
    Bell(b, 0.0, 83, 0.45, 0.45);   // B5
    Bell(b, 0.09, 88, 0.7, 0.5);    // E6
    Bell(b, 0.09, 95, 0.5, 0.15);   // B6
    Shaker(b, 0.09, 0.25, noise);
    Bell(b, 0.24, 100, 0.4, 0.1);   // E7 glint
    Echo(b, 0.1, 0.28, 0.3);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    zedu::art::ToolArgs args("tool_sound_gen", "Synthesises the game's music and sounds.", "[--content-dir DIR]");
    if (auto status = args.Parse(argc, argv)) return *status;
    fs::path dir = args.content / "Audio";
    std::error_code ec;
    fs::create_directories(dir, ec);
    struct Output {
        const char* name;
        Buffer (*make)();
        double peak;
    };
    const Output outputs[] = {
        {"Music", Music, 0.72},
        {"ChoiceAppear1", ChoiceAppear1, 0.6},
        {"ChoiceAppear2", ChoiceAppear2, 0.6},
        {"Choice", Choice, 0.55},
        {"ChoiceTrue1", ChoiceTrue1, 0.7},
        {"ChoiceTrue2", ChoiceTrue2, 0.7},
        // The sustained "wrong" tones are denser than the chimes: a lower peak sounds as loud.
        {"ChoiceFalse1", ChoiceFalse1, 0.42},
        {"ChoiceFalse2", ChoiceFalse2, 0.45},
        {"Save", Save, 0.7},
        {"StoryPop", StoryPop, 0.5},
        {"StoryBump", StoryBump, 0.6},
        // Menus and the side games are heard far more often than the story: kept quieter.
        {"Button", Button, 0.45},
        {"PuzzleSlide", PuzzleSlide, 0.45},
        {"PuzzleSolve", PuzzleSolve, 0.7},
        {"WardrobePick", WardrobePick, 0.45},
        {"WardrobeBuy", WardrobeBuy, 0.65},
    };
    int failures = 0;
    for (const Output& o : outputs) {
        std::vector<std::int16_t> samples = Finish(o.make(), o.peak);
        fs::path file = dir / (std::string(o.name) + ".wav");
        std::string error;
        if (!zedu::WavFile::Write(file.string(), samples, kRate, 1, error)) {
            std::fprintf(stderr, "%s: %s\n", file.string().c_str(), error.c_str());
            ++failures;
            continue;
        }
        std::printf("%s  %.2f s\n", file.string().c_str(), double(samples.size()) / kRate);
    }
    return failures ? 1 : 0;
}
