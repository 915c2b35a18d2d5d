/*
 * Attaches the listener to the engine's audio device on activation, if there is one, and detaches
 * it through device_ on deactivation or destruction.
 */
#include "platform/AudioListener.h"

#include "platform/AudioDevice.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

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
