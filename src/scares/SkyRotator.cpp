#include "scares/SkyRotator.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"

namespace ng {

void SkyRotator::OnFrame() {
    // The angle shown is the one reached last frame; reaching a full turn starts again at 0.
    if (Material* sky = skyMat.get()) sky->SetFloat("_Rotation", rotationFloat);
    rotationFloat += kDegreesPerSecond * Time::deltaTime();
    if (rotationFloat >= 360.0f) rotationFloat = 0.0f;
}

}  // namespace ng
