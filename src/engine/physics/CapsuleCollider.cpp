/*
 * Stores the capsule's dimensions, and follows each change with ShapeChanged so that a registered
 * collider is rebuilt from shape().
 */
#include "engine/physics/CapsuleCollider.h"

namespace ng {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Direction direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius_;
    s.height = height_;
    // Relies on Direction listing X, Y, Z in the order of axis 0, 1, 2.
    s.axis = int(direction_);
    s.center = center_;
    return s;
}

}  // namespace ng
