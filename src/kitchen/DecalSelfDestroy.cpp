#include "kitchen/DecalSelfDestroy.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace ng {

void DecalSelfDestroy::OnStart() {
    StartSequence(selfDestruct());
}

Sequence DecalSelfDestroy::selfDestruct() {
    co_await WaitSeconds(kLifetime);
    const glm::vec3 start = transform().localScale();
    const glm::vec3 end(0.0f);
    float elapsed = 0.0f;
    while (elapsed <= kShrinkSeconds) {
        if (SceneObject* decal = decalChild.get())
            decal->transform().SetLocalScale(glm::mix(start, end, std::min(1.0f, elapsed / kShrinkSeconds)));
        co_await NextFrame();
        elapsed += Time::deltaTime();
    }
    if (SceneObject* decal = decalChild.get()) decal->transform().SetLocalScale(end);
    object().scene().Destroy(&object(), kRemoveDelay);
}

}  // namespace ng
