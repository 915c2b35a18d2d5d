/*
 * Stores a shared mesh and its convex choice; SetMesh rebuilds even for the same mesh, while
 * SetConvex ignores an unchanged value.
 */
#include "engine/physics/MeshCollider.h"

namespace ng {

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convex == convex_) return;
    convex_ = convex;
    ShapeChanged();
}

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = convex_ ? ColliderShape::Kind::ConvexMesh : ColliderShape::Kind::TriangleMesh;
    s.mesh = mesh_;
    return s;
}

}  // namespace ng
