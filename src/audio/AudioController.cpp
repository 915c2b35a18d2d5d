/*
 * Drives the mixer's levels, fades one of them over time, and spawns short-lived sound copies. The
 * level setters do nothing without a mixer, and the fade is built on them. The three public spawn
 * methods differ only in template, position and volume and share SpawnOneShot.
 */
#include "audio/AudioController.h"

#include <algorithm>

#include "audio/AudioObject.h"
#include "core/MixerLevel.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimedMove.h"

namespace ng {

namespace {
constexpr float kOneShotLifetime = 1.0f;  // seconds, whether or not the clip has ended
}

void AudioController::OnStart() {
    allAudios.clear();
    // Collected once, so copies spawned later are not in the list and TurnOffAllSound does not
    // stop them.
    for (AudioSource* source : object().GetComponentsInChildren<AudioSource>(true))
        allAudios.emplace_back(source);
}

void AudioController::SetMaster(float value) {
    if (myMixer) myMixer->SetFloat(MixerLevel::master, value);
}

void AudioController::SetSound(float value) {
    if (myMixer) myMixer->SetFloat(MixerLevel::sound, value);
}

void AudioController::SetMusic(float value) {
    if (myMixer) myMixer->SetFloat(MixerLevel::uiSounds, value);
}

float AudioController::GetMasterLevel() const {
    float level = 0.0f;
    // Reads "sound", the same level fadeMaster writes, so a new fade starts from where the last
    // one stopped.
    if (myMixer && myMixer->GetFloat(MixerLevel::sound, level)) return level;
    return 0.0f;
}

void AudioController::FadeMasterTo(float value, float fadeTime) {
    // Two fades running together would both write "sound", so the old one is stopped first.
    if (tempAudioCor) StopSequence(tempAudioCor);
    tempAudioCor = StartSequence(fadeMaster(value, fadeTime));
}

Sequence AudioController::fadeMaster(float value, float fadeTime) {
    const float startLevel = GetMasterLevel();
    SetSound(startLevel);
    // A linear blend in decibels: from -20 to 0, t = 0.5 gives -10. The captured references stay
    // valid because the parameters and startLevel live in the suspended sequence.
    co_await TimedMove(fadeTime, [&](float t) { SetSound(glm::mix(startLevel, value, t)); });
    tempAudioCor.reset();
}

void AudioController::TurnOffAllSound() {
    for (const Ref<AudioSource>& source : allAudios)
        if (AudioSource* s = source.get()) s->Stop();
}

void AudioController::SpawnCombineSoundAtPos(glm::vec3 audioPos) {
    SpawnOneShot(grabObjectCombineSound, audioPos, std::nullopt);
}

void AudioController::SpawnDialogLetterTick() {
    SpawnOneShot(dialogLetterTick, transform().position(), std::nullopt);
}

void AudioController::SpawnDropSound(glm::vec3 audioPos, float tempVol) {
    SpawnOneShot(dropSound, audioPos, tempVol);
}

void AudioController::SpawnOneShot(const std::shared_ptr<const Template>& sound, glm::vec3 position,
                                   std::optional<float> volume) {
    if (!sound) return;
    SceneObject* copy = Spawn(*sound, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!copy) return;
    if (AudioObject* audio = copy->GetComponent<AudioObject>()) {
        // An optional tells "keep the template's volume" from an explicit 0, which is applied.
        if (volume) {
            // The copy has not started yet, so its source must be looked up before the volume can
            // be set.
            audio->Setup();
            if (AudioSource* source = audio->myAudioSource.get()) source->volume = *volume;
        }
        audio->PlayAudioOnThisObject();
    } else {
        Log::Error("sound template '" + sound->name() + "' has no AudioObject at its top; it stays silent");
    }
    copy->scene().Destroy(copy, kOneShotLifetime);
}

}  // namespace ng
