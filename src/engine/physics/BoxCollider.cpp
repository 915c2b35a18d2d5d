/*
 * Stores the box's size and centre, and passes each change to ShapeChanged so that a registered
 * collider is rebuilt.
 */
#include "engine/physics/BoxCollider.h"

namespace ng {

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size_;
    s.center = center_;
    return s;
}

}  // namespace ng
