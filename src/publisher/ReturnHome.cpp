/*
 * Loads scene 0 through the engine reached from this object's scene.
 */
#include "publisher/ReturnHome.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace ng {

void ReturnHome::LoadScence() {
    object().scene().engine().LoadScene(0);
}

}  // namespace ng
