#pragma once
// A collider made from a mesh's triangles. Convex, it is the convex hull of the mesh's points and
// may belong to any body; not convex, it is the exact triangle surface, which only static
// colliders and kinematic bodies may use (a moving body gets the hull and an error line).
// Without a mesh it collides with nothing.
#include <memory>

#include "engine/physics/Collider.h"

namespace ng {

class MeshCollider : public Collider {
  public:
    const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    ColliderShape shape() const override;

  private:
    friend void RegisterPhysicsTypes(TypeRegistry& registry);
    std::shared_ptr<const MeshData> mesh_;
    bool convex_ = false;
};

}  // namespace ng
