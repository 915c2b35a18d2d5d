/*
 * Maps the authored field names of a sound recipe to struct members, with limits on many of the
 * numbers. The structs nest: a recipe holds layers, and a layer holds its filters, envelope,
 * modulation, repeats and further layers. Rules that depend on several fields, or on a value
 * meaning "unset", are left to CheckSoundRecipe.
 */
#include "engine/audio/SoundRecipe.h"

namespace ng {

void SoundFilter::Describe(RecordFields<SoundFilter>& f) {
    // The q carries no bounds here; CheckLayer demands that it be above 0, since the filter design
    // divides by it.
    f("type", &SoundFilter::type)("frequency", &SoundFilter::frequency, bounds::kSoundFrequency)(
        "frequencyEnd", &SoundFilter::frequencyEnd, bounds::kSoundFrequency)("q", &SoundFilter::q);
}

void SoundEnvelope::Describe(RecordFields<SoundEnvelope>& f) {
    // The sustain level is listed without bounds because its default of -1 means unset; CheckLayer
    // accepts that value or 0..1.
    f("attack", &SoundEnvelope::attack, bounds::kSoundSeconds)("hold", &SoundEnvelope::hold,
                                                               bounds::kSoundSeconds)(
        "decay", &SoundEnvelope::decay, bounds::kSoundSeconds)("sustain", &SoundEnvelope::sustain)(
        "release", &SoundEnvelope::release, bounds::kSoundSeconds)("curve", &SoundEnvelope::curve);
}

void SoundWobble::Describe(RecordFields<SoundWobble>& f) {
    f("rate", &SoundWobble::rate, bounds::kSoundRate)("depth", &SoundWobble::depth, bounds::kSoundSemitones);
}

void SoundTremolo::Describe(RecordFields<SoundTremolo>& f) {
    // The depth is held to 0..1 by CheckLayer, not here.
    f("rate", &SoundTremolo::rate, bounds::kSoundRate)("depth", &SoundTremolo::depth)("shape",
                                                                                      &SoundTremolo::shape);
}

void SoundRepeat::Describe(RecordFields<SoundRepeat>& f) {
    f("count", &SoundRepeat::count, bounds::kSoundRepeat)("interval", &SoundRepeat::interval,
                                                          bounds::kSoundSeconds)(
        "intervalJitter", &SoundRepeat::intervalJitter, bounds::kSoundSeconds)(
        "gainJitter", &SoundRepeat::gainJitter, bounds::kSoundGain)("pitchJitter", &SoundRepeat::pitchJitter,
                                                                    bounds::kSoundSemitones);
}

void SoundLayer::Describe(RecordFields<SoundLayer>& f) {
    f("start", &SoundLayer::start, bounds::kSoundSeconds)("duration", &SoundLayer::duration,
                                                          bounds::kSoundSeconds)("gain", &SoundLayer::gain,
                                                                                 bounds::kSoundGain);
    f("tone", &SoundLayer::tone)("frequency", &SoundLayer::frequency, bounds::kSoundFrequency)(
        "frequencyEnd", &SoundLayer::frequencyEnd, bounds::kSoundFrequency)("sweep", &SoundLayer::sweep)(
        "vibrato", &SoundLayer::vibrato)("drift", &SoundLayer::drift);
    f("noise", &SoundLayer::noise)("density", &SoundLayer::density, bounds::kSoundDensity);
    // A layer lists layers of its own type, so this description is recursive; CheckLayer limits
    // how deep the nesting may go.
    f("layers", &SoundLayer::layers, bounds::kSoundLayers);
    f("filters", &SoundLayer::filters, bounds::kSoundFilters)(
        "drive", &SoundLayer::drive, bounds::kSoundGain)("tremolo", &SoundLayer::tremolo)(
        "envelope", &SoundLayer::envelope)("repeat", &SoundLayer::repeat);
    // The line number is recorded through Line and not as a named field; CheckLayer reports it
    // with an error.
    f.Line(&SoundLayer::line);
}

void SoundRecipe::Describe(RecordFields<SoundRecipe>& f) {
    // The peak shares the general gain bounds, but CheckSoundRecipe also refuses a value above 0
    // dB, and it ties loopCrossfade to half the duration.
    f("duration", &SoundRecipe::duration, bounds::kSoundSeconds)(
        "peak", &SoundRecipe::peak, bounds::kSoundGain)("loop", &SoundRecipe::loop)(
        "loopCrossfade", &SoundRecipe::loopCrossfade, bounds::kSoundSeconds)("seed", &SoundRecipe::seed)(
        "layers", &SoundRecipe::layers, bounds::kSoundLayers);
}

}  // namespace ng
