/*
 * Carries the camera's fog record into the fog shader. FogRenderFeature owns a single pass, points
 * it at the renderer's colour target and queues it; when the pass executes, FetchSettings picks up
 * the record and SetMaterialValues copies its nine parameters to the material.
 */
#include "postfx/FogPass.h"

namespace ng {
namespace {

const EffectPass::Names kNames{"PostEffect/Fog", "Render Fog Effects", "_TempTargetFog"};
// The ids are resolved once at static initialisation, so the setters below need no look-up by
// name. Each string must match the shader's property name for the value to arrive.
const int kFogDensityId = Shader::PropertyToID("_FogDensity");
const int kFogDistanceId = Shader::PropertyToID("_FogDistance");
const int kFogColorId = Shader::PropertyToID("_FogColor");
const int kFogNearId = Shader::PropertyToID("_FogNear");
const int kFogFarId = Shader::PropertyToID("_FogFar");
const int kFogAltScaleId = Shader::PropertyToID("_FogAltScale");
const int kFogThinningId = Shader::PropertyToID("_FogThinning");
const int kNoiseScaleId = Shader::PropertyToID("_NoiseScale");
const int kNoiseStrengthId = Shader::PropertyToID("_NoiseStrength");

}  // namespace

FogPass::FogPass(RenderPassEvent event) : EffectPass(event, kNames) {}

// Fetched anew because the stack comes with the camera data of each execution; a null result ends
// it before any drawing.
bool FogPass::FetchSettings(const VolumeStack& settings) {
    fog = settings.Get<Fog>();
    return fog != nullptr;
}

void FogPass::SetMaterialValues(Material& material) {
    material.SetFloat(kFogDensityId, fog->fogDensity);
    material.SetFloat(kFogDistanceId, fog->fogDistance);
    material.SetColor(kFogColorId, fog->fogColor);
    material.SetFloat(kFogNearId, fog->fogNear);
    material.SetFloat(kFogFarId, fog->fogFar);
    material.SetFloat(kFogAltScaleId, fog->fogAltScale);
    material.SetFloat(kFogThinningId, fog->fogThinning);
    material.SetFloat(kNoiseScaleId, fog->noiseScale);
    material.SetFloat(kNoiseStrengthId, fog->noiseStrength);
}

void FogRenderFeature::Create() {
    fogPass = std::make_unique<FogPass>(RenderPassEvent::BeforeRenderingPostProcessing);
}

// The renderer receives a raw pointer and ownership stays with fogPass, so the feature must
// outlive the queued pass.
void FogRenderFeature::AddRenderPasses(CameraRenderer& renderer, RenderingData&) {
    fogPass->currentTarget = renderer.cameraColorTarget();
    renderer.EnqueuePass(fogPass.get());
}

}  // namespace ng
