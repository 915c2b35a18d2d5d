#include "audio/AudioObject.h"

#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"

namespace ng {

void AudioObject::Setup() {
    myAudioSource = object().GetComponent<AudioSource>();
    if (AudioSource* source = myAudioSource.get()) startPitch = source->pitch;
}

void AudioObject::PlayAudioOnThisObject() {
    if (!myAudioSource) Setup();
    AudioSource* source = myAudioSource.get();
    if (!source) {
        if (!reportedMissingSource_) Log::Error("This sound object has no sound source to play.", &object());
        reportedMissingSource_ = true;
        return;
    }
    if (randomPitchRange != 0.0f)
        source->pitch = startPitch + Random::Range(-randomPitchRange, randomPitchRange);
    source->Play();
}

void AudioObject::PlayWithPitch(float pitchValue) {
    AudioSource* source = myAudioSource.get();
    if (!source) return;
    source->pitch = pitchValue;
    source->Play();
}

}  // namespace ng
