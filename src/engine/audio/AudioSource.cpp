/*
 * Forwards a source's requests to the audio device and computes its distance attenuation. Play
 * finds the device through the scene's engine, while Stop and isPlaying use device_, which is null
 * when no voice plays. Deactivation, destruction and the destructor each stop the voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace ng {

AudioSource::~AudioSource() {
    if (device_) device_->Stop(*this);
}

void AudioSource::Play() {
    if (!clip || !object().activeInHierarchy() || destroying()) return;
    if (AudioDevice* device = object().scene().engine().Find<AudioDevice>()) device->Play(*this);
}

void AudioSource::Stop() {
    if (device_) device_->Stop(*this);
}

bool AudioSource::isPlaying() const {
    return device_ && device_->IsPlaying(*this);
}

// The floors keep both divisions away from zero. With distances 1 and 20, a listener 5 away hears
// 1 / 5 = 0.2 logarithmic or 1 - 4 / 19 = 0.79 linear.
float AudioSource::Attenuation(float distance) const {
    const float nearest = std::max(minDistance, 0.001f);
    const float farthest = std::max(maxDistance, nearest);
    const float d = std::clamp(distance, nearest, farthest);
    if (rolloff == Rolloff::Linear)
        return farthest > nearest ? 1.0f - (d - nearest) / (farthest - nearest) : 1.0f;
    return nearest / d;
}

void AudioSource::OnCreate() {
    if (output.mixer && output.mixer->FindGroup(output.group) < 0)
        Log::Error("sound source: mixer " + output.mixer->name() + " has no group \"" + output.group +
                       "\"; the sound goes straight to the output",
                   &object());
}

void AudioSource::OnActivate() {
    if (playOnAwake) Play();
}

void AudioSource::OnDeactivate() {
    Stop();
}

void AudioSource::OnDestroyed() {
    Stop();
}

}  // namespace ng
