#include "postfx/PostfxTypes.h"

#include "engine/content/Registry.h"
#include "postfx/DitheringController.h"
#include "postfx/DitheringPass.h"
#include "postfx/FogController.h"
#include "postfx/FogPass.h"
#include "postfx/PixelationController.h"
#include "postfx/PixelationPass.h"

namespace ng {

void RegisterPostfxTypes(TypeRegistry& registry) {
    VolumeComponentTypes::Add<Dithering>("Dithering");
    VolumeComponentTypes::Add<Fog>("Fog");
    VolumeComponentTypes::Add<Pixelation>("Pixelation");
    RendererFeatureTypes::Add<DitheringRenderFeature>("DitheringRenderFeature");
    RendererFeatureTypes::Add<FogRenderFeature>("FogRenderFeature");
    RendererFeatureTypes::Add<PixelationRenderFeature>("PixelationRenderFeature");

    registry.Add<EffectController>("EffectController")
        .Field("volumeProfile", &EffectController::volumeProfile)
        .Field("isEnabled", &EffectController::isEnabled);
    registry.Add<DitheringController, EffectController>("DitheringController")
        .Field("patternIndex", &DitheringController::patternIndex)
        .Field("ditherThreshold", &DitheringController::ditherThreshold)
        .Field("ditherStrength", &DitheringController::ditherStrength)
        .Field("ditherScale", &DitheringController::ditherScale);
    registry.Add<FogController, EffectController>("FogController")
        .Field("fogDensity", &FogController::fogDensity)
        .Field("fogDistance", &FogController::fogDistance)
        .Field("fogNear", &FogController::fogNear)
        .Field("fogFar", &FogController::fogFar)
        .Field("fogAltScale", &FogController::fogAltScale)
        .Field("fogThinning", &FogController::fogThinning)
        .Field("noiseScale", &FogController::noiseScale)
        .Field("noiseStrength", &FogController::noiseStrength)
        .Field("fogColor", &FogController::fogColor);
    registry.Add<PixelationController, EffectController>("PixelationController")
        .Field("widthPixelation", &PixelationController::widthPixelation)
        .Field("heightPixelation", &PixelationController::heightPixelation)
        .Field("colorPrecision", &PixelationController::colorPrecision);
}

}  // namespace ng
