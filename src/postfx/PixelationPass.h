#pragma once
// The pixelation effect's pass, and the renderer feature that enqueues it for every camera.
#include <memory>

#include "postfx/EffectPass.h"
#include "postfx/Pixelation.h"

namespace ng {

class PixelationPass : public EffectPass {
  public:
    explicit PixelationPass(RenderPassEvent event);

    Pixelation* pixelation = nullptr;  // the camera's current settings, fetched at each execution

  protected:
    bool FetchSettings(const VolumeStack& settings) override;
    void SetMaterialValues(Material& material) override;
};

class PixelationRenderFeature : public RendererFeature {
  public:
    std::unique_ptr<PixelationPass> pixelationPass;

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, RenderingData& data) override;
};

}  // namespace ng
