/*
 * Keeps a sphere's radius and centre, announces each change, and describes them on request.
 */
#include "engine/physics/SphereCollider.h"

namespace ng {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    // Comes after the store, so a shape() call made from here reads the new radius.
    ShapeChanged();
}

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    // Passed on as set, without the object's scale.
    s.radius = radius_;
    s.center = center_;
    return s;
}

}  // namespace ng
