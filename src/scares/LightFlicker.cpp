/*
 * Runs one endless sequence that waits a random steady time, then blinks the light and its glowing
 * part together a random number of times.
 */
#include "scares/LightFlicker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"

namespace ng {

void LightFlicker::OnStart() {
    if (!flickerLight) flickerLight = object().GetComponent<Light>();
    // Read once, before the first dimming; both states are computed from it, so dimming never
    // compounds. With outFactor 0.1, an intensity of 2 drops to 0.2 and returns to 2.
    if (Light* light = flickerLight.get()) litIntensity_ = light->intensity;
    random_.seed(seed);
    StartSequence(flicker());
}

float LightFlicker::Between(glm::vec2 range) {
    // The distribution needs its lower end first, so a range entered as (7, 2) works like (2, 7).
    return std::uniform_real_distribution<float>(std::min(range.x, range.y),
                                                 std::max(range.x, range.y))(random_);
}

void LightFlicker::SetLit(bool lit) {
    if (Light* light = flickerLight.get()) light->intensity = lit ? litIntensity_ : litIntensity_ * outFactor;
    if (SceneObject* part = glow.get()) part->SetActive(lit);
}

Sequence LightFlicker::flicker() {
    for (;;) {
        co_await WaitSeconds(Between(steadySeconds));
        // A burst has at least one drop-out, and swapped limits still give a valid range: a
        // minimum of 5 with a maximum of 2 yields exactly 2.
        const int fewest = std::max(1, std::min(minFlickers, maxFlickers));
        const int flickers =
            std::uniform_int_distribution<int>(fewest, std::max(fewest, maxFlickers))(random_);
        for (int i = 0; i < flickers; ++i) {
            SetLit(false);
            co_await WaitSeconds(Between(outSeconds));
            SetLit(true);
            // The last drop-out skips this pause, since the steady wait follows at once.
            if (i + 1 < flickers) co_await WaitSeconds(Between(backSeconds));
        }
    }
}

}  // namespace ng
