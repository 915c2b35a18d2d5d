#pragma once
// The scene's sound handling: the mixer's levels (in decibels, passed through unchanged), a
// timed fade of the "sound" level, stopping every source under the controller, and short-lived
// one-shot sounds copied from authored templates (combine click, dialog letter tick, drop thud).
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/Sequence.h"

namespace ng {

class AudioMixer;
class AudioSource;
class Template;

class AudioController : public SceneInstance<AudioController> {
  public:
    std::shared_ptr<AudioMixer> myMixer;  // exposes "master", "sound" and "uiSounds"
    std::shared_ptr<const Template> grabObjectCombineSound;
    std::shared_ptr<const Template> dialogLetterTick;
    std::shared_ptr<const Template> dropSound;

    // Every source on this object and below, inactive ones included, collected on start.
    std::vector<Ref<AudioSource>> allAudios;
    SequenceHandle tempAudioCor;  // the running level fade; not running when idle

    void OnStart() override;

    void SetMaster(float value);  // "master", dB
    void SetSound(float value);   // "sound", dB
    void SetMusic(float value);   // "uiSounds", dB
    // The current "sound" level in dB; 0 when the mixer cannot tell.
    float GetMasterLevel() const;
    // Fades "sound" to `value` dB over `fadeTime` seconds of game time, replacing a running fade
    // from where it stands, and ends on exactly `value`.
    void FadeMasterTo(float value, float fadeTime);
    void TurnOffAllSound();

    // One-shot copies that play at once (with the template's random pitch spread) and are
    // destroyed a second later.
    void SpawnCombineSoundAtPos(glm::vec3 audioPos);
    void SpawnDialogLetterTick();                            // at the controller's own position
    void SpawnDropSound(glm::vec3 audioPos, float tempVol);  // the copy's source plays at tempVol

  private:
    Sequence fadeMaster(float value, float fadeTime);
    void SpawnOneShot(const std::shared_ptr<const Template>& sound, glm::vec3 position,
                      std::optional<float> volume);
};

}  // namespace ng
