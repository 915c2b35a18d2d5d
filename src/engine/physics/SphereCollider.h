#pragma once
#include "engine/physics/Collider.h"

namespace ng {

// Scaled by the largest of its object's scale axes, so it stays a sphere.
class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    ColliderShape shape() const override;

  private:
    friend void RegisterPhysicsTypes(TypeRegistry& registry);
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
};

}  // namespace ng
