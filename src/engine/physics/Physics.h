/*
 * Gathers ray and overlap queries, gravity and layer rules as static calls, so game code needs no
 * world pointer. Layer mask and trigger handling have defaults in each query.
 */
#pragma once
// The game's shortcuts to the current engine's physics world. Without a physics world the
// queries find nothing.
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace ng {

struct Physics {
    // Every bit is set, so the mask filters out no layer; clear bits to narrow a query.
    static constexpr LayerMask kAllLayers = ~LayerMask(0);
    static constexpr LayerMask kDefaultRaycastLayers = kAllLayers;
    // Infinity, so no finite hit distance exceeds it.
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    // An empty result means that nothing was hit; test it before reading the hit.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kUnlimited,
                                             LayerMask mask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kUnlimited,
                                              LayerMask mask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // Takes half extents, while BoxCollider holds the full size: a box of size 2 matches half
    // extents of 1. The default quaternion has w first, so it is the identity and the box stays
    // along the world axes.
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                             LayerMask mask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                LayerMask mask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
    // Ignoring is the default; pass false for the opposite.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
};

}  // namespace ng
