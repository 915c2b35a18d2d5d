/*
 * Holds a box's full size and centre in object space, and turns them into the ColliderShape that
 * physics and navigation read.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace ng {

class BoxCollider : public Collider {
  public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    ColliderShape shape() const override;

  private:
    friend void RegisterPhysicsTypes(TypeRegistry& registry);
    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
};

}  // namespace ng
