#pragma once
// The fog effect's pass, and the renderer feature that enqueues it for every camera.
#include <memory>

#include "postfx/EffectPass.h"
#include "postfx/Fog.h"

namespace ng {

class FogPass : public EffectPass {
  public:
    explicit FogPass(RenderPassEvent event);

    Fog* fog = nullptr;  // the camera's current settings, fetched at each execution

  protected:
    bool FetchSettings(const VolumeStack& settings) override;
    void SetMaterialValues(Material& material) override;
};

class FogRenderFeature : public RendererFeature {
  public:
    std::unique_ptr<FogPass> fogPass;

    void Create() override;
    void AddRenderPasses(CameraRenderer& renderer, RenderingData& data) override;
};

}  // namespace ng
