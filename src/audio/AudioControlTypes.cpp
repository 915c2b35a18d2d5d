/*
 * Binds the three audio components and their members to the text names that scene data uses, as in
 * the shift benchmark's scene, where an "AudioController" sets "dialogLetterTick". Each Add opens
 * a type and the chained calls attach its fields and operations. Changing a string here therefore
 * breaks data that still uses the old one.
 */
#include "audio/AudioControlTypes.h"

#include "audio/AudioController.h"
#include "audio/AudioObject.h"
#include "audio/AudioSourceController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Registry.h"
#include "engine/content/Template.h"

namespace ng {

void RegisterAudioControlTypes(TypeRegistry& registry) {
    // allAudios and tempAudioCor are left out because they are run-time state, filled by OnStart
    // and FadeMasterTo.
    registry.Add<AudioController>("AudioController")
        .Field("myMixer", &AudioController::myMixer)
        .Field("grabObjectCombineSound", &AudioController::grabObjectCombineSound)
        .Field("dialogLetterTick", &AudioController::dialogLetterTick)
        .Field("dropSound", &AudioController::dropSound)
        .Operation("SetMaster", &AudioController::SetMaster)
        .Operation("SetSound", &AudioController::SetSound)
        .Operation("SetMusic", &AudioController::SetMusic)
        .Operation("TurnOffAllSound", &AudioController::TurnOffAllSound)
        .Operation("SpawnDialogLetterTick", &AudioController::SpawnDialogLetterTick);
    registry.Add<AudioObject>("AudioObject")
        .Field("randomPitchRange", &AudioObject::randomPitchRange)
        .Operation("Setup", &AudioObject::Setup)
        .Operation("PlayAudioOnThisObject", &AudioObject::PlayAudioOnThisObject)
        .Operation("PlayWithPitch", &AudioObject::PlayWithPitch)
        .Operation("PlayAsAChild", &AudioObject::PlayAsAChild);
    // distance and helpVolume are not bound, since OnFrame overwrites them with each measurement.
    registry.Add<AudioSourceController>("AudioSourceController")
        .Field("soundSourcePosition", &AudioSourceController::soundSourcePosition)
        .Field("divideValue", &AudioSourceController::divideValue)
        .Field("maxVolume", &AudioSourceController::maxVolume)
        .Field("minVolume", &AudioSourceController::minVolume);
}

}  // namespace ng
