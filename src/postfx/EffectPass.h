#pragma once
// What the three effect passes share. Each copies the camera's colour image into a temporary
// image and draws it back through its effect's shader with the camera's current settings, just
// before the renderer's own post-processing, then lets the temporary go (one image serves all
// three). The shader is found once, when the pass is made: a missing one logs "Shader not
// found." then, and "Material not created." every frame after.
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Volume.h"

namespace ng {

class EffectPass : public RenderPass {
  public:
    // The names that tell one effect from another.
    struct Names {
        const char* shader;
        const char* commandList;
        const char* temporaryImage;
    };

    RenderTargetId currentTarget;  // the camera's colour image, set before every frame

    void Setup(const RenderTargetId& target) { currentTarget = target; }
    void Execute(RenderContext& context, RenderingData& data) override;
    const Material* material() const { return material_.get(); }

  protected:
    EffectPass(RenderPassEvent event, const Names& names);

    // Fetches the effect's record from the camera's settings; false when there is none.
    virtual bool FetchSettings(const VolumeStack& settings) = 0;
    // Hands the fetched settings to the shader.
    virtual void SetMaterialValues(Material& material) = 0;

  private:
    void Render(CommandList& cmd, RenderingData& data);

    const Names names_;
    const int temporaryImageId_;
    std::shared_ptr<Material> material_;
};

}  // namespace ng
