/*
 * Adds sauce to a bun, with ketchup and mustard sharing one routine that works on their own value
 * and flag.
 */
#include "kitchen/Bun.h"

#include "audio/AudioController.h"
#include "engine/core/SceneObject.h"

namespace ng {

void Bun::AddKetchupValue() {
    AddSauce(ketchupValue, hasKetchup, ketchupObj.get());
}

void Bun::AddMustardValue() {
    AddSauce(mustardValue, hasMustard, mustardObj.get());
}

void Bun::AddSauce(float& value, bool& complete, SceneObject* shownSauce) {
    value += valueToAdd;
    if (complete || value <= maxSauceSize) return;
    // At 0.2 a call, passing 8.0 takes about forty calls; the flag keeps the sound to once.
    complete = true;
    if (AudioController* audio = AudioController::instance.get())
        audio->SpawnCombineSoundAtPos(transform().position());
    value = maxSauceSize;
    if (shownSauce) shownSauce->SetActive(true);
}

}  // namespace ng
