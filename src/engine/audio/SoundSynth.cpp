/*
 * Renders a recipe into a buffer of float samples, and checks recipes for values the renderer
 * cannot handle. SynthesizeSound mixes the top layers through MixLayer, which calls RenderLayer
 * for each repetition; RenderLayer fills a buffer from a tone, a noise or child layers, going back
 * to MixLayer for those, and then Shape processes it. Seeds are derived down the tree, so each
 * layer and repetition has its own random stream. CheckSoundRecipe has to accept a recipe before
 * it is rendered, because the rendering code divides by several of the values it checks.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/content/ContentBounds.h"

namespace ng {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kMaxDuration = float(bounds::kSoundSeconds.max);
constexpr int kMaxRepeat = int(bounds::kSoundRepeat.max);
constexpr float kDeclickSeconds = 0.002f;  // every layer ends with this short fade, so cuts never click
constexpr float kMinus60Db = 0.001f;
// exp(x * kLnMinus60Db) is pow(kMinus60Db, x) for about half the cost, paid per sample of a decay.
const float kLnMinus60Db = std::log(kMinus60Db);

// Unlike the mixer's function of this name it has no silence floor: -80 dB gives 0.0001, not 0.
float DecibelsToGain(float db) {
    return std::pow(10.0f, db / 20.0f);
}

// Deterministic randomness (splitmix64), so a recipe sounds the same on every machine and run.
class Dice {
  public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The shift keeps the top 24 bits, as many as a float holds exactly, so the result cannot
    // round up to 1.
    float Unit() { return float(Next() >> 40) / float(1 << 24); }  // [0, 1)
    float Signed() { return Unit() * 2.0f - 1.0f; }                // [-1, 1)

  private:
    std::uint64_t state_;
};

// Gives each child or repetition its own seed from its parent's. Callers use a different salt for
// each purpose; in MixLayer 0 is the jitter and r + 1 the repetition, so raising a repeat count
// keeps the seeds of the earlier ones.
std::uint64_t DeriveSeed(std::uint64_t seed, std::uint64_t salt) {
    return Dice(seed ^ (salt * 0xD6E8FEB86659FD93ull)).Next();
}

// How one rendering of a layer differs from the authored one: repetitions vary the pitch.
struct Voice {
    float sampleRate;
    // The product of the pitch jitters of this repetition and of the layers around it. It scales
    // filter cut-offs as well as tone frequencies, so a repetition shifts as a whole.
    float pitchScale;
    std::uint64_t seed;
};

// A smooth random wander in [-1, 1] that picks a new target `rate` times a second.
class Wander {
  public:
    // Holds a reference to the dice, which must outlive it, and draws two values at once, even at
    // rate 0.
    Wander(Dice& dice, float rate, float sampleRate)
        : dice_(dice), step_(rate / sampleRate), from_(dice.Signed()), to_(dice.Signed()) {}
    float Next() {
        if (step_ <= 0.0f) return 0.0f;
        position_ += step_;
        if (position_ >= 1.0f) {
            position_ -= 1.0f;
            // The old target becomes the new starting point, so the curve has no jump when a
            // target is replaced.
            from_ = to_;
            to_ = dice_.Signed();
        }
        // Smoothstep: the slope is 0 at both ends, so the wander turns without a corner. A quarter
        // of the way along, s is 0.156.
        const float s = position_ * position_ * (3.0f - 2.0f * position_);
        return from_ + (to_ - from_) * s;
    }

  private:
    Dice& dice_;
    float step_;
    float from_, to_;
    float position_ = 0.0f;
};

// Band-limited steps for square and saw (polynomial correction around each discontinuity).
double PolyBlep(double t, double dt) {
    // Here t is the phase in 0..1 and dt the phase step per sample, so only the samples within one
    // step of the wrap are corrected. With dt 0.01 and t 0.005 the result is -0.25, which lifts a
    // saw from -0.99 to -0.74.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

float Oscillate(Waveform wave, double phase, double dt) {
    switch (wave) {
        case Waveform::Sine:
            return float(std::sin(kTwoPi * phase));
        case Waveform::Saw:
            return float(2.0 * phase - 1.0 - PolyBlep(phase, dt));
        case Waveform::Square: {
            double v = phase < 0.5 ? 1.0 : -1.0;
            v += PolyBlep(phase, dt);
            // The falling edge lies half a cycle after the rising one, so the phase is shifted by
            // 0.5 to bring it to the wrap, and the correction is subtracted because the step goes
            // down.
            v -= PolyBlep(std::fmod(phase + 0.5, 1.0), dt);
            return float(v);
        }
        // A triangle has corners but no jumps, so it needs no step correction. It starts at 1 and
        // reaches -1 at half a cycle.
        case Waveform::Triangle:
            return float(4.0 * std::abs(phase - 0.5) - 1.0);
        case Waveform::None:
            break;
    }
    return 0.0f;
}

// A target of 0 means no sweep. Halfway from 100 to 400 Hz the exponential curve gives 200 and the
// linear one 250. The exponential form divides by the starting value, which must therefore be
// above 0.
float SweepAt(float from, float to, Curve curve, float fraction) {
    if (to <= 0.0f) return from;
    if (curve == Curve::Linear) return from + (to - from) * fraction;
    return from * std::pow(to / from, fraction);
}

// A sine of one frequency stepped as a phasor: one complex multiply a sample instead of a call
// to sin. It is set again from the exact phase every kResyncEvery samples, so rounding never
// builds up: it stays within a few parts in 10^13 of sin(2 pi f t).
class SinePhasor {
  public:
    explicit SinePhasor(double cyclesPerSample)
        : step_(cyclesPerSample), stepCos_(std::cos(kTwoPi * step_)), stepSin_(std::sin(kTwoPi * step_)) {}
    double Next() {
        // This also runs for the first sample, setting the start of the sine. The whole cycles are
        // dropped before the call to cos and sin, which keeps their argument small.
        if (i_ % kResyncEvery == 0) {
            const double phase = std::fmod(double(i_) * step_, 1.0);
            cos_ = std::cos(kTwoPi * phase);
            sin_ = std::sin(kTwoPi * phase);
        }
        ++i_;
        const double value = sin_;
        // The angle-sum formulas turn the phasor by one step. The new sine waits in a local
        // because the cosine on the next line still needs the old one.
        const double nextSin = sin_ * stepCos_ + cos_ * stepSin_;
        cos_ = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = nextSin;
        return value;
    }

  private:
    static constexpr std::size_t kResyncEvery = 1024;
    // step_ must stay declared before the other two: members are initialized in this order, and
    // both are computed from it.
    double step_, stepCos_, stepSin_;
    double cos_ = 1.0, sin_ = 0.0;
    std::size_t i_ = 0;
};

void RenderTone(const SoundLayer& layer, const Voice& voice, Dice& dice, std::vector<float>& out) {
    const double sampleRate = voice.sampleRate;
    // Dividing by the last index lets a sweep end exactly on its target; the floor of 1 prevents a
    // division by zero when there is a single sample.
    const float span = std::max<std::size_t>(out.size() - 1, 1);
    Wander drift(dice, layer.drift.rate, voice.sampleRate);
    const bool steady = layer.frequencyEnd <= 0.0f &&
                        (layer.drift.rate <= 0.0f || layer.drift.depth == 0.0f) && layer.vibrato.rate <= 0.0f;
    if (layer.tone == Waveform::Sine && steady) {
        // Most tones keep one pitch: a phasor then stands in for the sine of every sample.
        SinePhasor sine(std::min(double(layer.frequency) * voice.pitchScale / sampleRate, 0.5));
        for (float& sample : out) sample = float(sine.Next());
        return;
    }
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / sampleRate;
        float semitones = drift.Next() * layer.drift.depth;
        if (layer.vibrato.rate > 0.0f)
            semitones += layer.vibrato.depth * float(std::sin(kTwoPi * layer.vibrato.rate * t));
        // Most tones neither drift nor wobble; exp2 per sample would be most of their cost.
        const double detune = semitones == 0.0f ? 1.0 : std::exp2(semitones / 12.0);
        const double frequency = SweepAt(layer.frequency, layer.frequencyEnd, layer.sweep, float(i) / span) *
                                 voice.pitchScale * detune;
        // Half a cycle per sample is the highest frequency the sample rate can carry. The cap also
        // means that one subtraction below is enough to bring the phase back under 1.
        const double dt = std::min(frequency / sampleRate, 0.5);
        out[i] = Oscillate(layer.tone, phase, dt);
        // The phase is accumulated instead of computed from the time, so a changing frequency
        // bends the wave without a jump.
        phase += dt;
        if (phase >= 1.0) phase -= 1.0;
    }
}

void RenderNoise(const SoundLayer& layer, const Voice& voice, Dice& dice, std::vector<float>& out) {
    // Pink: a sum of leaky integrators with falling weights (about -3 dB per octave); brown:
    // one leaky integrator (-6 dB per octave). The scales bring each near white noise's level.
    float b0 = 0, b1 = 0, b2 = 0, brown = 0;
    // The chance that a given sample holds an impulse: a density of 30 at 48000 Hz gives 0.000625.
    const float impulseChance = layer.density / voice.sampleRate;
    for (float& sample : out) {
        const float white = dice.Signed();
        switch (layer.noise) {
            case NoiseColor::White:
                sample = white;
                break;
            case NoiseColor::Pink:
                b0 = 0.99765f * b0 + white * 0.0990460f;
                b1 = 0.96300f * b1 + white * 0.2965164f;
                b2 = 0.57000f * b2 + white * 1.0526913f;
                sample = (b0 + b1 + b2 + white * 0.1848f) * 0.25f;
                break;
            case NoiseColor::Brown:
                brown = (brown + 0.02f * white) / 1.02f;
                sample = brown * 3.5f;
                break;
            case NoiseColor::Crackle:
                if (dice.Unit() < impulseChance) {
                    // Squaring favours small impulses with a few large ones: a draw of 0.5 gives a
                    // height of 0.36, and the range is 0.15 to 1. The white sample drawn above
                    // supplies the sign.
                    const float size = dice.Unit();
                    sample = (white < 0.0f ? -1.0f : 1.0f) * (0.15f + 0.85f * size * size);
                } else {
                    sample = 0.0f;
                }
                break;
            case NoiseColor::None:
                break;
        }
    }
}

// Second-order sections after the well-known cookbook formulas; the band pass peaks at 0 dB.
class Biquad {
  public:
    void Design(FilterType type, double frequency, double q, double sampleRate) {
        // The cut-off has to stay below half the sample rate, where the design formulas break
        // down; a sweep or a raised pitch could carry it past that.
        frequency = std::clamp(frequency, 10.0, 0.49 * sampleRate);
        const double w0 = kTwoPi * frequency / sampleRate;
        const double cosW = std::cos(w0);
        const double alpha = std::sin(w0) / (2.0 * q);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (type) {
            case FilterType::LowPass:
                b0 = b2 = (1.0 - cosW) / 2.0;
                b1 = 1.0 - cosW;
                break;
            case FilterType::HighPass:
                b0 = b2 = (1.0 + cosW) / 2.0;
                b1 = -(1.0 + cosW);
                break;
            case FilterType::BandPass:
                b0 = alpha;
                b1 = 0.0;
                b2 = -alpha;
                break;
        }
        // Dividing everything by a0 here saves Process a division per sample. The filter's memory,
        // z1_ and z2_, is left alone, so a redesign in mid-sweep carries on from the running
        // signal.
        const double a0 = 1.0 + alpha;
        b0_ = b0 / a0;
        b1_ = b1 / a0;
        b2_ = b2 / a0;
        a1_ = -2.0 * cosW / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    float Process(float x) {
        const double y = b0_ * x + z1_;
        // z1_ takes the old z2_, so it must be updated first.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return float(y);
    }

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

void ApplyFilter(const SoundFilter& filter, const Voice& voice, std::vector<float>& samples) {
    constexpr std::size_t kRedesignEvery = 32;  // a sweep moves slowly enough at this step
    const bool sweeps = filter.frequencyEnd > 0.0f;
    const float span = std::max<std::size_t>(samples.size() - 1, 1);
    Biquad biquad;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A fixed filter is designed once, on the first sample. A sweeping one is designed again
        // every 32 samples, which at 48000 Hz is every 0.67 ms.
        if (i == 0 || (sweeps && i % kRedesignEvery == 0)) {
            const float frequency =
                SweepAt(filter.frequency, filter.frequencyEnd, Curve::Exponential, float(i) / span);
            biquad.Design(filter.type, frequency * voice.pitchScale, filter.q, voice.sampleRate);
        }
        samples[i] = biquad.Process(samples[i]);
    }
}

float EnvelopeAt(const SoundEnvelope& e, float t, float length) {
    // A negative sustain means unset, so a plain decay dies away while an envelope without one
    // stays at full level.
    const float sustain = e.sustain >= 0.0f ? e.sustain : (e.decay > 0.0f ? 0.0f : 1.0f);
    float level = 1.0f;
    // With no attack this test fails at t = 0, so the division never meets a zero attack. Until
    // the hold is over no branch below applies, and the level stays 1.
    if (t < e.attack) {
        level = t / e.attack;
    } else if (const float afterHold = t - e.attack - e.hold; afterHold > 0.0f && e.decay > 0.0f) {
        // The exponential curve keeps approaching the sustain level after `decay` seconds, while
        // the linear one stops there. With decay 0.5 and sustain 0.5, the linear level 0.25
        // seconds after the hold is 0.75.
        if (e.curve == Curve::Exponential)
            level = sustain + (1.0f - sustain) * std::exp(kLnMinus60Db * afterHold / e.decay);
        else
            level = afterHold < e.decay ? 1.0f - (1.0f - sustain) * afterHold / e.decay : sustain;
    } else if (afterHold > 0.0f) {
        level = sustain;
    }
    // The release multiplies the level reached so far, so it also works when it begins during the
    // attack or the decay.
    if (const float left = length - t; e.release > 0.0f && left < e.release) {
        const float u = std::max(left, 0.0f) / e.release;  // 1 at the start of the release, 0 at the end
        // A bare exponential would stop at 0.001. Shifting and rescaling it makes the fade run
        // from exactly 1 to exactly 0.
        level *= e.curve == Curve::Exponential
                     ? (std::exp(kLnMinus60Db * (1.0f - u)) - kMinus60Db) / (1.0f - kMinus60Db)
                     : u;
    }
    return level;
}

void Shape(const SoundLayer& layer, const Voice& voice, std::vector<float>& samples) {
    for (const SoundFilter& filter : layer.filters) ApplyFilter(filter, voice, samples);
    // Scales the saturation so that an input of 1 still gives 1. With drive 2, an input of 0.5
    // comes out at 0.79: quiet parts rise while the peaks stay.
    const float driveNorm = layer.drive > 0.0f ? 1.0f / std::tanh(layer.drive) : 1.0f;
    const float length = float(samples.size()) / voice.sampleRate;
    const float gain = DecibelsToGain(layer.gain);
    SinePhasor tremolo(double(layer.tremolo.rate) / voice.sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = float(i) / voice.sampleRate;
        float x = samples[i];
        if (layer.drive > 0.0f) x = std::tanh(layer.drive * x) * driveNorm;
        if (layer.tremolo.depth > 0.0f && layer.tremolo.rate > 0.0f) {
            float wave = float(tremolo.Next());
            // A steep tanh approximates a square wave but keeps its edges continuous, which avoids
            // a click at each switch.
            if (layer.tremolo.shape == TremoloShape::Square) wave = std::tanh(8.0f * wave);
            // The wave's range of -1..1 becomes a factor between 1 - depth and 1, so tremolo only
            // ever lowers the level; depth 0.5 swings it between 0.5 and 1.
            x *= 1.0f - layer.tremolo.depth * (0.5f - 0.5f * wave);
        }
        // The closing fade applies even without a release: 1 ms before the end its factor is 0.5.
        // The start has no such fade, so a layer without attack begins at full level.
        x *= EnvelopeAt(layer.envelope, t, length) * std::min(1.0f, (length - t) / kDeclickSeconds);
        samples[i] = x * gain;
    }
}

// Declared ahead because MixLayer and RenderLayer call each other, once per level of nesting.
std::vector<float> RenderLayer(const SoundLayer& layer, std::size_t count, const Voice& voice);

// Mixes every repetition of `layer` into `into`, which spans the enclosing layer.
void MixLayer(const SoundLayer& layer, const Voice& parent, std::uint64_t seed, std::vector<float>& into) {
    const float parentLength = float(into.size()) / parent.sampleRate;
    // An unset duration runs to the end of the enclosing buffer. A layer that starts at or after
    // that end has no length left and adds nothing.
    const float length = layer.duration >= 0.0f ? layer.duration : parentLength - layer.start;
    if (length <= 0.0f) return;
    Dice jitter(DeriveSeed(seed, 0));
    for (int r = 0; r < layer.repeat.count; ++r) {
        // An early layer could be jittered to before 0, which has no place in the buffer, so the
        // offset is floored. With start 0.1 and interval 0.2, the third repetition falls at 0.5
        // before jitter.
        const float offset = std::max(
            0.0f, layer.start + r * layer.repeat.interval + jitter.Signed() * layer.repeat.intervalJitter);
        // Start, pitch and gain each take one draw per repetition, even with a jitter of 0, so
        // turning one jitter on does not change the draws of the others. A shift of 12 semitones
        // doubles the pitch.
        const float pitch = std::exp2(jitter.Signed() * layer.repeat.pitchJitter / 12.0f);
        const float gain = DecibelsToGain(jitter.Signed() * layer.repeat.gainJitter);
        const auto begin = std::size_t(std::lround(offset * parent.sampleRate));
        if (begin >= into.size()) break;
        const Voice voice{parent.sampleRate, parent.pitchScale * pitch, DeriveSeed(seed, r + 1)};
        const std::vector<float> rendered =
            RenderLayer(layer, std::size_t(std::lround(length * parent.sampleRate)), voice);
        // Whatever runs past the end of the enclosing layer is cut off.
        const std::size_t n = std::min(rendered.size(), into.size() - begin);
        for (std::size_t i = 0; i < n; ++i) into[begin + i] += rendered[i] * gain;
    }
}

std::vector<float> RenderLayer(const SoundLayer& layer, std::size_t count, const Voice& voice) {
    std::vector<float> samples(count, 0.0f);
    Dice dice(voice.seed);
    // A tone wins over a noise, and a noise over child layers; CheckLayer makes sure that exactly
    // one of them is present.
    if (layer.tone != Waveform::None) {
        RenderTone(layer, voice, dice, samples);
    } else if (layer.noise != NoiseColor::None) {
        RenderNoise(layer, voice, dice, samples);
    } else {
        for (std::size_t i = 0; i < layer.layers.size(); ++i)
            MixLayer(layer.layers[i], voice, DeriveSeed(voice.seed, i + 1), samples);
    }
    Shape(layer, voice, samples);
    return samples;
}

// Blends the rendered tail past the loop point into the head. The blend keeps the power steady
// whatever the correlation of the two parts: a steady hum fades linearly, noise at equal power.
void CrossfadeLoop(std::vector<float>& samples, std::size_t loopLength) {
    // The buffer holds the loop plus the extra tail, and the fade is as long as that tail. It must
    // not exceed the loop itself, which the limit on loopCrossfade ensures.
    const std::size_t fade = samples.size() - loopLength;
    double headTail = 0, head2 = 0, tail2 = 0;
    for (std::size_t i = 0; i < fade; ++i) {
        const double h = samples[i], t = samples[loopLength + i];
        headTail += h * t;
        head2 += h * h;
        tail2 += t * t;
    }
    const double correlation = head2 > 0 && tail2 > 0 ? headTail / std::sqrt(head2 * tail2) : 0.0;
    for (std::size_t i = 0; i < fade; ++i) {
        // `in` weighs the head and `out` the tail. The first sample is nearly all tail, so it
        // follows on from the last sample of the loop when the clip wraps. A fade of 4 samples
        // uses 0.125, 0.375, 0.625 and 0.875.
        const double in = (double(i) + 0.5) / double(fade), out = 1.0 - in;
        // For unrelated parts the midpoint norm is 0.707, raising each weight from 0.5 to 0.707.
        // The floor prevents a division by zero when the parts are exact opposites.
        const double norm = std::sqrt(std::max(in * in + out * out + 2.0 * correlation * in * out, 1e-6));
        samples[i] = float((samples[i] * in + samples[loopLength + i] * out) / norm);
    }
    samples.resize(loopLength);
}

// What a layer costs to render: its length times every repeat above and of it, summed over the
// tree, in seconds of samples.
struct RenderCost {
    double seconds = 0.0;
};

// Checks one layer and then its children, stopping at the first fault. `where` is the path used in
// the message, such as layers[0].layers[2], and `cost` is shared by the whole recipe.
bool CheckLayer(const SoundLayer& layer, const std::string& where, int depth, float parentLength,
                double repeatsAbove, RenderCost& cost, std::string& error, int& line) {
    auto fail = [&](const std::string& what) {
        error = where + ": " + what;
        line = layer.line;
        return false;
    };
    // Tested before anything else, so the recursion stops at the limit however deep the recipe
    // goes.
    if (depth > bounds::kSoundNesting)
        return fail("layers nest deeper than " + std::to_string(bounds::kSoundNesting));
    const int sources =
        (layer.tone != Waveform::None) + (layer.noise != NoiseColor::None) + !layer.layers.empty();
    if (sources != 1) return fail("needs exactly one source (tone, noise or layers)");
    if (layer.start < 0.0f) return fail("start must not be negative");
    if (layer.duration < 0.0f && layer.duration != -1.0f) return fail("duration must not be negative");
    // The starting frequency must be above 0 because an exponential sweep divides by it; an end
    // frequency of 0 is allowed and means no sweep.
    if (layer.tone != Waveform::None && (layer.frequency <= 0.0f || layer.frequencyEnd < 0.0f))
        return fail("frequencies must be positive");
    if (layer.noise == NoiseColor::Crackle && layer.density <= 0.0f) return fail("density must be positive");
    if (layer.drive < 0.0f) return fail("drive must not be negative");
    const SoundEnvelope& e = layer.envelope;
    if (e.attack < 0 || e.hold < 0 || e.decay < 0 || e.release < 0)
        return fail("envelope times must not be negative");
    if (e.sustain > 1.0f || (e.sustain < 0.0f && e.sustain != -1.0f)) return fail("sustain must lie in 0..1");
    if (layer.tremolo.depth < 0.0f || layer.tremolo.depth > 1.0f)
        return fail("tremolo depth must lie in 0..1");
    if (layer.repeat.count < 1 || layer.repeat.count > kMaxRepeat)
        return fail("repeat count must lie in 1.." + std::to_string(kMaxRepeat));
    if (layer.repeat.interval < 0.0f || layer.repeat.intervalJitter < 0.0f)
        return fail("repeat interval and jitter must not be negative");
    for (std::size_t i = 0; i < layer.filters.size(); ++i) {
        const SoundFilter& f = layer.filters[i];
        if (f.frequency <= 0.0f || f.frequencyEnd < 0.0f || f.q <= 0.0f)
            return fail("filters[" + std::to_string(i) + "]: frequency and q must be positive");
    }
    const float length = layer.duration >= 0.0f ? layer.duration : parentLength - layer.start;
    // Repeats multiply down the tree: a 2 second layer played 3 times inside a group played 4
    // times costs 24 seconds. The group's own length is added as well, since it has a buffer of
    // its own.
    const double repeats = repeatsAbove * layer.repeat.count;
    cost.seconds += std::max(0.0f, length) * repeats;
    if (cost.seconds > bounds::kSoundRenderSeconds)
        return fail("the layers render more than " + std::to_string(int(bounds::kSoundRenderSeconds)) +
                    " seconds in all (lengths times repeats)");
    for (std::size_t i = 0; i < layer.layers.size(); ++i)
        if (!CheckLayer(layer.layers[i], where + ".layers[" + std::to_string(i) + "]", depth + 1, length,
                        repeats, cost, error, line))
            return false;
    return true;
}

}  // namespace

bool CheckSoundRecipe(const SoundRecipe& recipe, std::string& error, int* line) {
    int at = 0;
    if (line) *line = 0;
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(recipe.duration > 0.0f && recipe.duration <= kMaxDuration)) {
        error = "duration must lie in 0.." + std::to_string(int(kMaxDuration)) + " seconds";
        return false;
    }
    if (recipe.peak > 0.0f) {
        error = "peak must be at most 0 dB";
        return false;
    }
    if (recipe.loop && !(recipe.loopCrossfade > 0.0f && recipe.loopCrossfade <= recipe.duration / 2.0f)) {
        error = "loopCrossfade must lie in 0..duration/2";
        return false;
    }
    if (recipe.layers.empty()) {
        error = "a recipe needs layers";
        return false;
    }
    RenderCost cost;
    // The same cost object goes to every top layer, so the limit holds for their sum. A fault
    // found here reports the layer's line, while the recipe-level faults above leave it at 0.
    for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        if (!CheckLayer(recipe.layers[i], "layers[" + std::to_string(i) + "]", 1, recipe.duration, 1.0, cost,
                        error, at)) {
            if (line) *line = at;
            return false;
        }
    return true;
}

// The number of samples SynthesizeSound returns, looped or not, since the extra tail is gone by
// then: 0.4 seconds at 48000 Hz is 19200.
std::size_t SynthesizedLength(const SoundRecipe& recipe, int sampleRate) {
    return std::size_t(std::lround(recipe.duration * sampleRate));
}

std::vector<float> SynthesizeSound(const SoundRecipe& recipe, int sampleRate) {
    const std::size_t length = SynthesizedLength(recipe, sampleRate);
    // A loop is rendered longer by the cross-fade. Two seconds with 0.25 of fade at 48000 Hz means
    // 108000 samples rendered and 96000 kept.
    const auto rendered =
        recipe.loop ? length + std::size_t(std::lround(recipe.loopCrossfade * sampleRate)) : length;
    std::vector<float> samples(rendered, 0.0f);
    const Voice voice{float(sampleRate), 1.0f, DeriveSeed(std::uint64_t(recipe.seed), 0)};
    for (std::size_t i = 0; i < recipe.layers.size(); ++i)
        MixLayer(recipe.layers[i], voice, DeriveSeed(voice.seed, i + 1), samples);
    if (recipe.loop) CrossfadeLoop(samples, length);

    // The level is set after the cross-fade because blending can change the loudest sample. A
    // silent mix is left as it is, which avoids dividing by zero.
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f) {
        const float scale = DecibelsToGain(recipe.peak) / loudest;
        for (float& s : samples) s *= scale;
    }
    return samples;
}

}  // namespace ng
