/*
 * Hands a scene's authored gravity and ignored layer pairs to the physics world on activation; a
 * pair naming a bad layer is logged and skipped while the remaining pairs still apply.
 */
#include "engine/physics/PhysicsSettings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace ng {

void PhysicsSettings::OnActivate() {
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) {
        Log::Error("There is no physics world to apply the physics settings to.", &object());
        return;
    }
    world->SetGravity(gravity);
    for (const LayerPair& pair : ignoredLayerPairs) {
        // SetLayersCollide masks its arguments with 31, so without this check layer 32 would
        // silently be taken for layer 0.
        if (pair.a < 0 || pair.a > 31 || pair.b < 0 || pair.b > 31) {
            Log::Error("Ignored layer pair " + std::to_string(pair.a) + ", " + std::to_string(pair.b) +
                           " names a layer outside 0..31.",
                       &object());
            continue;
        }
        world->SetLayersCollide(pair.a, pair.b, false);
    }
}

}  // namespace ng
