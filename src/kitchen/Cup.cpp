/*
 * Shows the coffee level through the liquid's blend shape, and turns a finished cup into a
 * breakable one with its own name.
 */
#include "kitchen/Cup.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace ng {

void Cup::SetCoffeeValue(float value) {
    if (SkinnedMeshRenderer* liquid = liquidMesh.get()) liquid->SetBlendShapeWeight(0, value);
}

void Cup::SetBreakParticle() {
    breakable = true;
    breakParticle = fakeCoffeeParticle;
}

void Cup::CoffeeCompleted() {
    SetBreakParticle();
    SetInteractableName("咖啡");
}

}  // namespace ng
