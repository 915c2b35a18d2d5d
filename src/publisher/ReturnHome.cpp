/*
 * Loads scene 0 through the engine that owns this object's scene.
 */
#include "publisher/ReturnHome.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace ng {

void ReturnHome::LoadScene() {
    object().scene().engine().LoadScene(0);
}

}  // namespace ng
