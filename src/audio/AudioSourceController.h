#pragma once
// An ambient sound whose volume follows the player's distance to a point: lowest next to it,
// rising to maxVolume at divideValue units and staying there beyond.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ng {

class AudioSource;
class SceneObject;

class AudioSourceController : public Component {
  public:
    Ref<SceneObject> soundSourcePosition;
    float divideValue = 2.0f;
    float maxVolume = 1.0f;
    float minVolume = 0.2f;
    float distance = 0.0f;    // the last measured distance
    float helpVolume = 0.0f;  // distance / divideValue, unclamped
    Ref<AudioSource> myAudioSource;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ng
