#include "scares/JumpScareObject.h"

#include <algorithm>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/PlayerController.h"
#include "shift/GameManager.h"
#include "story/ReactionController.h"

namespace ng {

bool JumpScareObject::InView(const glm::vec3& v) {
    // Written so that a coordinate that is not a number fails every comparison.
    return v.x >= 0.0f && v.y >= 0.0f && v.x <= 1.0f && v.y <= 1.0f && v.z > 0.0f;
}

bool JumpScareObject::InSight(const Camera& camera, const SceneObject& target) {
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 toTarget = target.transform().position() - eye;
    // Only a collider of the target's own may be the first hit, and a hit on it lies inside its
    // bounds: so a ray that misses them all need not be cast, and the ray may stop where it
    // leaves the farthest of them; what lies behind the target could never come first.
    std::optional<float> reach;
    for (const auto& component : target.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || component->destroying()) continue;
        const std::optional<Bounds> bounds = collider->queryBounds();
        if (!bounds) continue;
        if (const std::optional<Bounds::Span> span = bounds->RaySpan(eye, toTarget))
            reach = std::max(reach.value_or(0.0f), span->leave);
    }
    if (!reach) return false;
    std::optional<RaycastHit> hit = Physics::Raycast(eye, toTarget, *reach * glm::length(toTarget));
    return hit && hit->collider && &hit->collider->object() == &target;
}

void JumpScareObject::OnFrame() {
    if (eventInvoked) return;
    PlayerController* player = PlayerController::instance.get();
    const Camera* camera = player ? player->mainCamera.get() : nullptr;
    if (!camera) return;
    const glm::vec3 own = camera->WorldToViewportPoint(transform().position());

    if (points.empty()) {
        if (!reversed) {
            if (InView(own) && InSight(*camera, object())) InvokeReaction(true);
        } else if (InView(own)) {
            InvokeReaction(true);
        }
        return;
    }
    // Every point is tested every frame, seen or not.
    bool anySeen = false;
    for (const Ref<SceneObject>& point : points) {
        const SceneObject* p = point.get();
        if (!p) continue;
        bool seen = InView(camera->WorldToViewportPoint(p->transform().position()));
        if (seen && checkPointColliders) seen = InSight(*camera, *p);
        anySeen = anySeen || seen;
    }
    if (anySeen != reversed) InvokeReaction(true);
}

bool JumpScareObject::PlayerIsInTheBox() const {
    const GameManager* manager = GameManager::instance.get();
    const LayerMask playerMask = manager ? manager->playerMask : LayerMask(0);
    const glm::vec3 centre = transform().position() + boxOffset;
    return !Physics::OverlapBox(centre, boxSize * 0.5f, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), playerMask)
                .empty();
}

void JumpScareObject::InvokeReaction(bool) {
    if (needsToBeClose) {
        const PlayerController* player = PlayerController::instance.get();
        if (!player) return;
        if (glm::distance(transform().position(), player->transform().position()) > closeDistance) return;
    }
    if (hasToBeInTheBox && !PlayerIsInTheBox()) return;
    ReactionController::Invoke(reactionName);
    eventInvoked = true;
    SetEnabled(false);
}

void JumpScareObject::ResetObj() {
    eventInvoked = false;
    SetEnabled(true);
}

}  // namespace ng
