#pragma once
// Turns the night sky slowly about the vertical, 4 degrees a second, starting over at 360.
#include <memory>

#include "engine/core/Component.h"

namespace ng {

class Material;

class SkyRotator : public Component {
  public:
    static constexpr float kDegreesPerSecond = 4.0f;

    std::shared_ptr<Material> skyMat;  // the sky's material; its shader reads "_Rotation"
    float rotationFloat = 0.0f;        // degrees

    void OnFrame() override;
};

}  // namespace ng
