#include "audio/AudioSourceController.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/SceneObject.h"
#include "player/PlayerController.h"

namespace ng {

void AudioSourceController::OnStart() {
    myAudioSource = object().GetComponent<AudioSource>();
}

void AudioSourceController::OnFrame() {
    AudioSource* source = myAudioSource.get();
    const PlayerController* player = PlayerController::instance.get();
    const SceneObject* point = soundSourcePosition.get();
    if (!source || !player || !point) return;
    distance = glm::distance(player->transform().position(), point->transform().position());
    helpVolume = distance / divideValue;
    source->volume = glm::mix(minVolume, maxVolume, std::clamp(helpVolume, 0.0f, 1.0f));
}

}  // namespace ng
