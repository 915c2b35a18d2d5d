#include "scares/ScareTypes.h"

#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "scares/LightFlicker.h"
#include "scares/SkyRotator.h"

namespace ng {

void RegisterScareTypes(TypeRegistry& registry) {
    registry.Add<SkyRotator>("SkyRotator")
        .Field("skyMat", &SkyRotator::skyMat)
        .Field("rotationFloat", &SkyRotator::rotationFloat);
    registry.Add<LightFlicker>("LightFlicker")
        .Field("flickerLight", &LightFlicker::flickerLight)
        .Field("glow", &LightFlicker::glow)
        .Field("steadySeconds", &LightFlicker::steadySeconds)
        .Field("minFlickers", &LightFlicker::minFlickers)
        .Field("maxFlickers", &LightFlicker::maxFlickers)
        .Field("outSeconds", &LightFlicker::outSeconds)
        .Field("backSeconds", &LightFlicker::backSeconds)
        .Field("outFactor", &LightFlicker::outFactor)
        .Field("seed", &LightFlicker::seed);
}

}  // namespace ng
