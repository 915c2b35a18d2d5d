/*
 * Supplies the pixelation effect's names, settings and shader values to EffectPass, which does the
 * copying and drawing. The feature creates the pass once and reuses it, refreshing its target each
 * time it is queued.
 */
#include "postfx/PixelationPass.h"

namespace ng {
namespace {

const EffectPass::Names kNames{"PostEffect/Pixelation", "Render Pixelation Effects", "_TempTargetPixelation"};
const int kWidthPixelationId = Shader::PropertyToID("_WidthPixelation");
const int kHeightPixelationId = Shader::PropertyToID("_HeightPixelation");
const int kColorPrecisionId = Shader::PropertyToID("_ColorPrecision");

}  // namespace

PixelationPass::PixelationPass(RenderPassEvent event) : EffectPass(event, kNames) {}

// The stored pointer is what SetMaterialValues reads next, so a missing record has to be reported
// as false here.
bool PixelationPass::FetchSettings(const VolumeStack& settings) {
    pixelation = settings.Get<Pixelation>();
    return pixelation != nullptr;
}

void PixelationPass::SetMaterialValues(Material& material) {
    material.SetFloat(kWidthPixelationId, pixelation->widthPixelation);
    material.SetFloat(kHeightPixelationId, pixelation->heightPixelation);
    material.SetFloat(kColorPrecisionId, pixelation->colorPrecision);
}

void PixelationRenderFeature::Create() {
    pixelationPass = std::make_unique<PixelationPass>(RenderPassEvent::BeforeRenderingPostProcessing);
}

// The target is set before queuing because Execute reads currentTarget later and does not ask the
// renderer for it.
void PixelationRenderFeature::AddRenderPasses(CameraRenderer& renderer, RenderingData&) {
    pixelationPass->currentTarget = renderer.cameraColorTarget();
    renderer.EnqueuePass(pixelationPass.get());
}

}  // namespace ng
