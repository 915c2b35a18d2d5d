/*
 * Feeds the camera's dithering record to its shader through the steps EffectPass fixes:
 * FetchSettings stores the record, then SetMaterialValues reads it. The feature owns one pass and,
 * on each AddRenderPasses call, gives it the current colour target before queuing it.
 */
#include "postfx/DitheringPass.h"

namespace ng {
namespace {

const EffectPass::Names kNames{"PostEffect/Dithering", "Render Dithering Effects", "_TempTargetDithering"};
const int kPatternIndexId = Shader::PropertyToID("_PatternIndex");
const int kDitherThresholdId = Shader::PropertyToID("_DitherThreshold");
const int kDitherStrengthId = Shader::PropertyToID("_DitherStrength");
const int kDitherScaleId = Shader::PropertyToID("_DitherScale");

}  // namespace

DitheringPass::DitheringPass(RenderPassEvent event) : EffectPass(event, kNames) {}

// False makes Execute return before SetMaterialValues, which dereferences the pointer without a
// check.
bool DitheringPass::FetchSettings(const VolumeStack& settings) {
    dithering = settings.Get<Dithering>();
    return dithering != nullptr;
}

void DitheringPass::SetMaterialValues(Material& material) {
    material.SetInt(kPatternIndexId, dithering->patternIndex);
    material.SetFloat(kDitherThresholdId, dithering->ditherThreshold);
    material.SetFloat(kDitherStrengthId, dithering->ditherStrength);
    material.SetFloat(kDitherScaleId, dithering->ditherScale);
}

// Must run before AddRenderPasses, which uses the pass without a null check.
void DitheringRenderFeature::Create() {
    ditheringPass = std::make_unique<DitheringPass>(RenderPassEvent::BeforeRenderingPostProcessing);
}

void DitheringRenderFeature::AddRenderPasses(CameraRenderer& renderer, RenderingData&) {
    ditheringPass->currentTarget = renderer.cameraColorTarget();
    renderer.EnqueuePass(ditheringPass.get());
}

}  // namespace ng
