/*
 * Runs one effect over the camera's image. Execute decides whether there is anything to draw,
 * Render records the work into a pooled command list, and the derived class supplies the settings
 * in between. The target must be set before Execute.
 */
#include "postfx/EffectPass.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace ng {
namespace {

const int kMainTexId = Shader::PropertyToID("_MainTex");

}  // namespace

EffectPass::EffectPass(RenderPassEvent event, const Names& names)
    : RenderPass(event), names_(names), temporaryImageId_(Shader::PropertyToID(names.temporaryImage)) {
    std::shared_ptr<const Shader> shader = Shader::Find(names.shader);
    // Leaves material_ null, which is the state Execute tests for.
    if (!shader) {
        Log::Error("Shader not found.");
        return;
    }
    material_ = std::make_shared<Material>(shader);
}

void EffectPass::Execute(RenderContext& context, RenderingData& data) {
    if (!material_) {
        Log::Error("Material not created.");
        return;
    }
    if (!data.cameraData.postProcessEnabled) return;
    // The null test comes first because FetchSettings takes a reference.
    if (!data.volumes || !FetchSettings(*data.volumes)) return;
    CommandList* cmd = CommandListPool::Get(names_.commandList);
    Render(*cmd, data);
    // Executed before the release, since the pool may hand the list out again.
    context.ExecuteCommandList(*cmd);
    CommandListPool::Release(cmd);
}

void EffectPass::Render(CommandList& cmd, RenderingData& data) {
    const int width = data.cameraData.scaledPixelWidth;
    const int height = data.cameraData.scaledPixelHeight;
    // OR-ed in, so modes already requested on the camera stay set.
    if (Camera* camera = data.cameraData.camera) camera->depthTextureMode |= DepthTextureMode::Depth;
    SetMaterialValues(*material_);
    cmd.SetGlobalTexture(kMainTexId, currentTarget);
    const RenderTargetId temporary = RenderTargetId::Temporary(temporaryImageId_);
    cmd.GetTemporaryImage(temporaryImageId_, width, height, 0, FilterMode::Point, ImageFormat::Default);
    // The shader reads the copy while drawing into the target, so it does not sample the image it
    // is writing.
    cmd.Blit(currentTarget, temporary);
    cmd.Blit(temporary, currentTarget, material_.get(), 0);
    // Let go at once, so the next effect's copy reuses the image instead of allocating its own.
    cmd.ReleaseTemporaryImage(temporaryImageId_);
}

}  // namespace ng
