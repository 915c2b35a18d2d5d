#pragma once
// Sound recipes: the authored description from which a clip's samples are synthesized when it
// loads (content/sounds/*.json). A recipe is a tree of layers. Each layer has one source (a
// tone, a noise, or child layers mixed together), shaped in this order by its filters, drive,
// tremolo, envelope and gain, and may repeat with random variation.
//
//     { "duration": 0.4, "peak": -3,
//       "layers": [ { "tone": "sine", "frequency": 120, "frequencyEnd": 45,
//                     "envelope": { "attack": 0.002, "decay": 0.25 } },
//                   { "noise": "brown", "filters": [ { "type": "lowpass", "frequency": 400 } ],
//                     "envelope": { "decay": 0.08 }, "gain": -6 } ] }
//
// Times are seconds, frequencies hertz, gains decibels, pitch offsets semitones.
#include <array>
#include <vector>

#include "engine/content/ContentRead.h"

namespace ng {

enum class Waveform { None, Sine, Square, Saw, Triangle };
template <>
struct EnumNames<Waveform> {
    static constexpr std::array names{"none", "sine", "square", "saw", "triangle"};
};

// Crackle is sparse random impulses (density per second): embers, glass shards, rattles.
enum class NoiseColor { None, White, Pink, Brown, Crackle };
template <>
struct EnumNames<NoiseColor> {
    static constexpr std::array names{"none", "white", "pink", "brown", "crackle"};
};

enum class Curve { Exponential, Linear };
template <>
struct EnumNames<Curve> {
    static constexpr std::array names{"exponential", "linear"};
};

enum class FilterType { LowPass, HighPass, BandPass };
template <>
struct EnumNames<FilterType> {
    static constexpr std::array names{"lowpass", "highpass", "bandpass"};
};

enum class TremoloShape { Sine, Square };
template <>
struct EnumNames<TremoloShape> {
    static constexpr std::array names{"sine", "square"};
};

// A second-order filter; with frequencyEnd set its cut-off sweeps exponentially over the layer.
struct SoundFilter {
    FilterType type = FilterType::LowPass;
    float frequency = 1000.0f;
    float frequencyEnd = 0.0f;  // 0: no sweep
    float q = 0.7071f;
    static void Describe(RecordFields<SoundFilter>& f);
};

// Attack rises linearly to full level, hold keeps it, decay falls to the sustain level (with an
// exponential curve the fall reaches -60 dB of its span at `decay`), and release fades the last
// `release` seconds of the layer to silence. Without a sustain level, a decay falls to 0.
struct SoundEnvelope {
    float attack = 0.0f;
    float hold = 0.0f;
    float decay = 0.0f;
    float sustain = -1.0f;  // unset: 0 after a decay, else 1
    float release = 0.0f;
    Curve curve = Curve::Exponential;
    static void Describe(RecordFields<SoundEnvelope>& f);
};

// Pitch modulation in semitones: vibrato is a sine, drift a smooth random wander.
struct SoundWobble {
    float rate = 0.0f;
    float depth = 0.0f;
    static void Describe(RecordFields<SoundWobble>& f);
};

// Amplitude modulation: depth 1 swings the level between full and silence.
struct SoundTremolo {
    float rate = 0.0f;
    float depth = 0.0f;
    TremoloShape shape = TremoloShape::Sine;
    static void Describe(RecordFields<SoundTremolo>& f);
};

// The layer plays `count` times, `interval` apart, each time with fresh randomness and with
// the start, level and pitch varied within the jitters (± seconds, ± dB, ± semitones).
struct SoundRepeat {
    int count = 1;
    float interval = 0.0f;
    float intervalJitter = 0.0f;
    float gainJitter = 0.0f;
    float pitchJitter = 0.0f;
    static void Describe(RecordFields<SoundRepeat>& f);
};

struct SoundLayer {
    float start = 0.0f;
    float duration = -1.0f;  // unset: to the end of the enclosing layer
    float gain = 0.0f;

    Waveform tone = Waveform::None;
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;  // 0: no sweep
    Curve sweep = Curve::Exponential;
    SoundWobble vibrato;
    SoundWobble drift;

    NoiseColor noise = NoiseColor::None;
    float density = 30.0f;  // crackle impulses per second

    std::vector<SoundLayer> layers;

    std::vector<SoundFilter> filters;
    float drive = 0.0f;  // > 0: soft saturation, tanh(drive · x) rescaled
    SoundTremolo tremolo;
    SoundEnvelope envelope;
    SoundRepeat repeat;
    int line = 0;  // authored line, for error messages

    static void Describe(RecordFields<SoundLayer>& f);
};

struct SoundRecipe {
    float duration = 0.0f;
    float peak = -1.0f;  // the mix is scaled so its loudest sample sits at this level (dBFS)
    bool loop = false;   // the tail is cross-faded into the head so the clip repeats seamlessly
    float loopCrossfade = 0.25f;
    int seed = 1;
    std::vector<SoundLayer> layers;
    static void Describe(RecordFields<SoundRecipe>& f);
};

}  // namespace ng
