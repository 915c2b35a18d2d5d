#pragma once
// The dithering effect's pass, and the renderer feature that enqueues it for every camera.
#include <memory>

#include "postfx/Dithering.h"
#include "postfx/EffectPass.h"

namespace ng {

class DitheringPass : public EffectPass {
  public:
    explicit DitheringPass(RenderPassEvent event);

    Dithering* dithering = nullptr;  // the camera's current settings, fetched at each execution

  protected:
    bool FetchSettings(const VolumeStack& settings) override;
    void SetMaterialValues(Material& material) override;
};

class DitheringRenderFeature : public RendererFeature {
  public:
    std::unique_ptr<DitheringPass> ditheringPass;

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, RenderingData& data) override;
};

}  // namespace ng
