#pragma once
// Scene-wide render settings: ambient light, the sky, and the look of the highlight outline.
// A scene holds one RenderSettings component; without one, the defaults below apply.
#include <memory>

#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace ng {

class RenderSettings : public Component {
  public:
    ~RenderSettings() override;

    Color ambientColor{0.05f, 0.05f, 0.07f, 1.0f};
    float ambientIntensity = 1.0f;
    std::shared_ptr<Material> skybox;  // null: the built-in night sky
    int outlineLayer = 8;              // objects on this layer get the outline
    Color outlineColor{1.0f, 0.85f, 0.35f, 1.0f};
    float outlineWidth = 3.0f;  // pixels at 720 lines; scales with the image height

    // The active settings, or a default-constructed one when the scene has none.
    static const RenderSettings& current();

    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace ng
