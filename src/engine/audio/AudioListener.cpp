/*
 * Connects a listener to the engine's audio device while it is active; without a device nothing is
 * attached, and detaching is skipped while device_ is null.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace ng {

AudioListener::~AudioListener() {
    if (device_) device_->Detach(*this);
}

void AudioListener::OnActivate() {
    if (AudioDevice* device = object().scene().engine().Find<AudioDevice>()) device->Attach(*this);
}

void AudioListener::OnDeactivate() {
    if (device_) device_->Detach(*this);
}

}  // namespace ng
