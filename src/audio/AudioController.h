#pragma once
// The scene's sound handling: the mixer's levels in decibels, a timed fade of the "sound"
// level, stopping every source under the controller, and short-lived one-shot sounds spawned
// from templates (the combine click, the dialog letter tick, the drop thud).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sequence.h"

namespace ng {

class AudioMixer;
class AudioSource;
class Template;

class AudioController : public Component {
  public:
    static constexpr float kOneShotLifetime = 1.0f;

    static inline Ref<AudioController> instance;

    std::shared_ptr<AudioMixer> myMixer;
    std::shared_ptr<const Template> grabObjectCombineSound;
    std::shared_ptr<const Template> dialogLetterTick;
    std::shared_ptr<const Template> dropSound;
    std::vector<Ref<AudioSource>> allAudios;  // every source below the controller, at start

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void SetMaster(float value);
    void SetSound(float value);
    void SetMusic(float value);
    // The "sound" level; 0 dB when the mixer cannot say.
    float GetMasterLevel() const;
    // Fades "sound" (never "master", the player's volume setting); a new fade replaces a running
    // one from where it stands, and every fade ends exactly on its target.
    void FadeMasterTo(float value, float fadeTime);
    void TurnOffAllSound();

    void SpawnCombineSoundAtPos(const glm::vec3& audioPos);
    void SpawnDialogLetterTick();
    void SpawnDropSound(const glm::vec3& audioPos, float tempVol);

    bool isFading() const { return tempAudioCor.running(); }

  private:
    Sequence fadeSound(float value, float fadeTime);
    // Copies the template at `position`, plays it (at `volume` when given) and lets it go after
    // kOneShotLifetime.
    void SpawnOneShot(const std::shared_ptr<const Template>& sound, const glm::vec3& position,
                      const float* volume = nullptr);

    SequenceHandle tempAudioCor;
};

}  // namespace ng
