/*
 * Walks the object tree under each scene root, keeps the enabled solid colliders that belong to no
 * body, and hands their shapes to the navigation input in world space. Primitives go in as a
 * placed box with half extents, meshes one triangle at a time.
 */
#include "engine/navigation/PhysicsNavigation.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/geometry/MeshData.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/RigidBody.h"

namespace ng {
namespace {

void AddCollider(const Collider& collider, NavMeshInput& input) {
    const ColliderShape s = collider.shape();
    const glm::mat4& world = collider.transform().worldMatrix();
    // The centre is a local offset, so the object's rotation and scale apply to it: at scale 2, a
    // centre of (0, 1, 0) lies 2 units up.
    const glm::mat4 placed = glm::translate(world, s.center);
    switch (s.kind) {
        case ColliderShape::Kind::Box:
            input.AddBox(placed, glm::abs(s.size) * 0.5f);
            return;
        case ColliderShape::Kind::Sphere:
            input.AddBox(placed, glm::vec3(std::abs(s.radius)));
            return;
        case ColliderShape::Kind::Capsule: {
            glm::vec3 half(std::abs(s.radius));
            // A height below the diameter still leaves a full sphere. Radius 0.5, height 2, axis 1
            // gives half extents (0.5, 1, 0.5).
            half[std::clamp(s.axis, 0, 2)] = std::max(std::abs(s.height) * 0.5f, std::abs(s.radius));
            input.AddBox(placed, half);
            return;
        }
        case ColliderShape::Kind::ConvexMesh:
        case ColliderShape::Kind::TriangleMesh:
            break;
    }
    if (!s.mesh) return;
    const auto& p = s.mesh->positions;
    const auto& idx = s.mesh->indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        // Drops a triangle that points past the vertices, and keeps the rest.
        if (std::max({idx[i], idx[i + 1], idx[i + 2]}) >= p.size()) continue;
        input.AddTriangle(glm::vec3(world * glm::vec4(p[idx[i]], 1.0f)),
                          glm::vec3(world * glm::vec4(p[idx[i + 1]], 1.0f)),
                          glm::vec3(world * glm::vec4(p[idx[i + 2]], 1.0f)));
    }
}

}  // namespace

void AddStaticColliderGeometry(Scene& scene, NavMeshInput& input) {
    for (SceneObject* root : scene.roots())
        for (const Collider* c : root->GetComponentsInChildren<Collider>())
            if (c->isActiveAndEnabled() && !c->isTrigger() && !dynamic_cast<const CharacterMover*>(c) &&
                !c->object().GetComponentInParent<RigidBody>())
                AddCollider(*c, input);
}

}  // namespace ng
