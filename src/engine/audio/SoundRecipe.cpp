#include "engine/audio/SoundRecipe.h"

namespace ng {

void SoundFilter::Describe(RecordFields<SoundFilter>& f) {
    f("type", &SoundFilter::type)("frequency", &SoundFilter::frequency)(
        "frequencyEnd", &SoundFilter::frequencyEnd)("q", &SoundFilter::q);
}

void SoundEnvelope::Describe(RecordFields<SoundEnvelope>& f) {
    f("attack", &SoundEnvelope::attack)("hold", &SoundEnvelope::hold)("decay", &SoundEnvelope::decay)(
        "sustain", &SoundEnvelope::sustain)("release", &SoundEnvelope::release)("curve",
                                                                                &SoundEnvelope::curve);
}

void SoundWobble::Describe(RecordFields<SoundWobble>& f) {
    f("rate", &SoundWobble::rate)("depth", &SoundWobble::depth);
}

void SoundTremolo::Describe(RecordFields<SoundTremolo>& f) {
    f("rate", &SoundTremolo::rate)("depth", &SoundTremolo::depth)("shape", &SoundTremolo::shape);
}

void SoundRepeat::Describe(RecordFields<SoundRepeat>& f) {
    f("count", &SoundRepeat::count)("interval", &SoundRepeat::interval)(
        "intervalJitter", &SoundRepeat::intervalJitter)("gainJitter", &SoundRepeat::gainJitter)(
        "pitchJitter", &SoundRepeat::pitchJitter);
}

void SoundLayer::Describe(RecordFields<SoundLayer>& f) {
    f("start", &SoundLayer::start)("duration", &SoundLayer::duration)("gain", &SoundLayer::gain);
    f("tone", &SoundLayer::tone)("frequency", &SoundLayer::frequency)(
        "frequencyEnd", &SoundLayer::frequencyEnd)("sweep", &SoundLayer::sweep)(
        "vibrato", &SoundLayer::vibrato)("drift", &SoundLayer::drift);
    f("noise", &SoundLayer::noise)("density", &SoundLayer::density);
    f("layers", &SoundLayer::layers);
    f("filters", &SoundLayer::filters)("drive", &SoundLayer::drive)("tremolo", &SoundLayer::tremolo)(
        "envelope", &SoundLayer::envelope)("repeat", &SoundLayer::repeat);
}

void SoundRecipe::Describe(RecordFields<SoundRecipe>& f) {
    f("duration", &SoundRecipe::duration)("peak", &SoundRecipe::peak)("loop", &SoundRecipe::loop)(
        "loopCrossfade", &SoundRecipe::loopCrossfade)("seed", &SoundRecipe::seed)("layers",
                                                                                  &SoundRecipe::layers);
}

}  // namespace ng
