/*
 * Keeps the dimensions of a capsule that can lie along any local axis, and reports them as a
 * ColliderShape.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace ng {

// A capsule along one local axis; `height` is the whole length, caps included.
class CapsuleCollider : public Collider {
  public:
    // The order matters: the values become axis indices, and the registered names follow it.
    enum class Direction { X, Y, Z };

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    Direction direction() const { return direction_; }
    void SetDirection(Direction direction);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    ColliderShape shape() const override;

  private:
    friend void RegisterPhysicsTypes(TypeRegistry& registry);
    float radius_ = 0.5f;
    // With radius 0.5 this leaves a straight middle of 1 between the caps.
    float height_ = 2.0f;
    Direction direction_ = Direction::Y;
    glm::vec3 center_{0.0f};
};

}  // namespace ng
