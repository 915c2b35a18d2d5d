#pragma once
// A development camera: walk with the movement axes (WASD, arrows, the stick), look with the mouse
// axes, rise with Space and sink with LeftControl. It holds the cursor while it runs; Escape lets
// the cursor go and a click takes it again. Stands in for the player until the player exists.
#include "engine/core/Component.h"

namespace ng {

class FreeCamera : public Component {
  public:
    float moveSpeed = 2.0f;        // units per second
    float lookSensitivity = 1.5f;  // degrees per axis unit
    float pitchLimit = 85.0f;

    ~FreeCamera() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDeactivate() override;

  private:
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

}  // namespace ng
