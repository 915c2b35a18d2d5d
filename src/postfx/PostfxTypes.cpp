/*
 * Makes the effects known by name in three places. Settings records and renderer features go into
 * static type tables, while the controllers go into the registry passed in, with their fields and
 * bounds. A new effect needs an entry in each of the three.
 */
#include "postfx/PostfxTypes.h"

#include "engine/content/ContentBounds.h"
#include "engine/content/Registry.h"
#include "postfx/DitheringController.h"
#include "postfx/DitheringPass.h"
#include "postfx/FogController.h"
#include "postfx/FogPass.h"
#include "postfx/PixelationController.h"
#include "postfx/PixelationPass.h"

namespace ng {

void RegisterPostfxTypes(TypeRegistry& registry) {
    // This group and the next do not touch `registry`, so calling again with another registry adds
    // them to the same tables again.
    VolumeComponentTypes::Add<Dithering>("Dithering");
    VolumeComponentTypes::Add<Fog>("Fog");
    VolumeComponentTypes::Add<Pixelation>("Pixelation");
    RendererFeatureTypes::Add<DitheringRenderFeature>("DitheringRenderFeature");
    RendererFeatureTypes::Add<FogRenderFeature>("FogRenderFeature");
    RendererFeatureTypes::Add<PixelationRenderFeature>("PixelationRenderFeature");

    // The base is abstract, so it is here for the two fields its controllers share; the entries
    // below name it as their parent instead of listing those fields again.
    registry.Add<EffectController>("EffectController")
        .Field("volumeProfile", &EffectController::volumeProfile)
        .Field("isEnabled", &EffectController::isEnabled);
    // The bounds are the ones the Dithering record declares for the same parameters. SetParams
    // copies values across without checking them, so change a bound in both places.
    registry.Add<DitheringController, EffectController>("DitheringController")
        .Field("patternIndex", &DitheringController::patternIndex, bounds::kDitherPattern)
        .Field("ditherThreshold", &DitheringController::ditherThreshold, bounds::kDitherSteps)
        .Field("ditherStrength", &DitheringController::ditherStrength, bounds::kEffectShare)
        .Field("ditherScale", &DitheringController::ditherScale, bounds::kDitherScale);
    // Bounds follow the Fog record's. Each field is limited on its own, and fogNear and fogFar
    // share one range, so the bounds do not put them in order.
    registry.Add<FogController, EffectController>("FogController")
        .Field("fogDensity", &FogController::fogDensity, bounds::kFogDensity)
        .Field("fogDistance", &FogController::fogDistance, bounds::kFogDistance)
        .Field("fogNear", &FogController::fogNear, bounds::kFogDistance)
        .Field("fogFar", &FogController::fogFar, bounds::kFogDistance)
        .Field("fogAltScale", &FogController::fogAltScale, bounds::kFogDistance)
        .Field("fogThinning", &FogController::fogThinning, bounds::kFogReach)
        .Field("noiseScale", &FogController::noiseScale, bounds::kNoiseCell)
        .Field("noiseStrength", &FogController::noiseStrength, bounds::kEffectShare)
        .Field("fogColor", &FogController::fogColor, bounds::kEffectShare);
    // Width and height share one bound but are separate fields, so blocks need not be square.
    registry.Add<PixelationController, EffectController>("PixelationController")
        .Field("widthPixelation", &PixelationController::widthPixelation, bounds::kPixelBlocks)
        .Field("heightPixelation", &PixelationController::heightPixelation, bounds::kPixelBlocks)
        .Field("colorPrecision", &PixelationController::colorPrecision, bounds::kColorLevels);
}

}  // namespace ng
