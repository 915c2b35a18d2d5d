#include "audio/AudioObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace ng {

void AudioObject::OnStart() {
    // A copy played before its start already took the authored pitch; looking again would take
    // the spread pitch of that play as the base.
    if (!myAudioSource) Setup();
}

void AudioObject::Setup() {
    myAudioSource = object().GetComponent<AudioSource>();
    if (AudioSource* source = myAudioSource.get()) {
        startPitch = source->pitch;
    } else if (!missingReported_) {
        missingReported_ = true;
        Log::Error("AudioObject on '" + object().name() +
                   "' has no AudioSource on its object; it stays silent");
    }
}

void AudioObject::PlayAudioOnThisObject() {
    if (!myAudioSource) Setup();
    AudioSource* source = myAudioSource.get();
    if (!source) return;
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
