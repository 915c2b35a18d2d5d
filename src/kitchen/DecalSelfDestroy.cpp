/*
 * Runs one sequence from start: a 7 s wait, a 0.1 s shrink of the decal child to zero, then
 * removal of the whole object 0.1 s later.
 */
#include "kitchen/DecalSelfDestroy.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimedMove.h"

namespace ng {

void DecalSelfDestroy::OnStart() {
    StartSequence(selfDestruct());
}

Sequence DecalSelfDestroy::selfDestruct() {
    co_await WaitSeconds(kLifetime);
    const glm::vec3 start = transform().localScale();
    const glm::vec3 end(0.0f);
    co_await TimedMove(kShrinkSeconds, [&](float t) {
        if (SceneObject* decal = decalChild.get()) decal->transform().SetLocalScale(glm::mix(start, end, t));
    });
    object().scene().Destroy(&object(), kRemoveDelay);
}

}  // namespace ng
