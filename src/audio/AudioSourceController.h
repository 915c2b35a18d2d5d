#pragma once
// An ambient sound whose volume follows the player's distance to a point: quietest right at the
// point, rising to maxVolume at divideValue units and staying there beyond.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class AudioSource;
class SceneObject;

class AudioSourceController : public Component {
  public:
    Ref<SceneObject> soundSourcePosition;
    float divideValue = 2.0f;  // units from the point at which the volume reaches maxVolume
    float maxVolume = 1.0f;
    float minVolume = 0.2f;   // at the point itself
    float distance = 0.0f;    // the last measured distance
    float helpVolume = 0.0f;  // the last distance / divideValue, unclamped
    Ref<AudioSource> myAudioSource;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ng
