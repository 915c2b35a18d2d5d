/*
 * Finds its source once on start, then sets that source's volume from the player's distance in
 * each frame. While the source, player or point is missing, the volume stays as last set.
 */
#include "audio/AudioSourceController.h"

#include <algorithm>

#include "core/PlayerLocator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace ng {

void AudioSourceController::OnStart() {
    myAudioSource = object().GetComponent<AudioSource>();
    if (!myAudioSource)
        Log::Error("AudioSourceController on '" + object().name() + "' has no AudioSource on its object");
}

void AudioSourceController::OnFrame() {
    AudioSource* source = myAudioSource.get();
    const SceneObject* player = PlayerLocator::object.get();
    const SceneObject* point = soundSourcePosition.get();
    if (!source || !player || !point) return;
    distance = glm::distance(player->transform().position(), point->transform().position());
    helpVolume = distance / divideValue;
    // Without a positive reach every distance counts as far.
    const float fraction = divideValue > 0.0f ? std::clamp(helpVolume, 0.0f, 1.0f) : 1.0f;
    // With the defaults, a distance of 1 gives fraction 0.5 and volume 0.2 + 0.5 * 0.8 = 0.6.
    source->volume = glm::mix(minVolume, maxVolume, fraction);
}

}  // namespace ng
