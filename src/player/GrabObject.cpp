/*
 * Moves an item between three states: loose, held and set on a holder. Equip and Throw switch the
 * body's gravity, mass, constraints, layer and parent together, and OnPhysicsTick then either
 * pulls a held item to the hand or watches a loose one for leaving the grounds. Placement disables
 * interaction and runs two timed moves whose handles also tell the collision code that the item is
 * being placed. The speed saved at the end of each physics tick decides whether a later contact
 * breaks the item or makes a sound.
 */
#include "player/GrabObject.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/AudioController.h"
#include "audio/AudioObject.h"
#include "core/ItemAssets.h"
#include "core/Layers.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Angles.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimedMove.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/PlayerController.h"
#include "player/TriggerObject.h"

namespace ng {

void GrabObject::SecondStart() {
    // InstantEquip may have done the set-up already; a second run would record the position of an
    // item that is in the hand by now.
    if (!started) SetUp();
    // Taken in hand before its first frame (a package box's fresh copy): the start step has just
    // put it on the interactable layer, where the ray would find it and the player would bump it.
    if (equipped) object().SetLayer(Layer::Held);
}

void GrabObject::SetUp() {
    started = true;
    localStartScale = transform().localScale();
    // The first place to return to, for an item lost before it was ever taken.
    safePosition_ = transform().position();
    myRb = object().GetComponent<RigidBody>();
    if (PlayerController* player = PlayerController::instance.get()) grabObjTransform = player->grabHolder;
    GetChildMeshes();
    objectRenderer = object().GetComponentInChildren<MeshRenderer>(true);
}

void GrabObject::PressVirtual() {
    if (PlayerController* player = PlayerController::instance.get()) player->EquipGrabObj(this);
}

void GrabObject::InstantEquip() {
    // Equip needs the hand anchor, which set-up finds, so an item taken before its own start is
    // set up here.
    if (!started) SetUp();
    // PressVirtual is called directly, past the check in Press, so canInteract is tested here.
    if (canInteract) PressVirtual();
}

Component& GrabObject::SequenceOwner() {
    PlayerController* player = PlayerController::instance.get();
    if (player && player->object().activeInHierarchy()) return *player;
    return *this;
}

RigidBody* GrabObject::getMyRb() {
    if (!myRb) myRb = object().GetComponent<RigidBody>();
    return myRb.get();
}

// Only turns gravity off; velocity and constraints stay as they are.
void GrabObject::FreezeObj() {
    if (RigidBody* body = getMyRb()) body->SetUseGravity(false);
}

void GrabObject::Equip(Transform* parentTransform, bool resetRot) {
    Component& owner = SequenceOwner();
    // Left running, the placement moves would go on writing the local position and angles after
    // the item has changed parent.
    owner.StopSequence(rotatingToPos);
    owner.StopSequence(movingToPos);
    RigidBody* body = getMyRb();
    // Without a body nothing below happens: the item is neither parented nor marked as held.
    if (!body) return;
    FreezeObj();
    if (!resetRot) {
        // Taking in hand goes to the player's anchor; parentTransform counts only for a holder.
        Transform* hand = grabObjTransform ? &grabObjTransform->transform() : nullptr;
        safePosition_ = transform().position();
        transform().SetParent(hand, true);
        body->SetConstraints(RigidBody::None);
        // Swept from step to step, so neither the pull to the hand nor a throw skips a wall.
        body->SetCollisionDetectionMode(RigidBody::DetectionMode::Continuous);
        // SetOnPlace leaves the body kinematic, and the pull to the hand works through its
        // velocity.
        body->SetKinematic(false);
        equipped = true;
        body->SetInterpolation(RigidBody::Interpolation::None);
        object().SetLayer(Layer::Held);
        // Noted before the held mass replaces it, for Throw to give back.
        defaultMass = body->mass();
        body->SetMass(kHeldMass);
    } else {
        transform().SetParent(parentTransform, true);
        body->SetConstraints(RigidBody::FreezeAll);
        rotatingToPos = owner.StartSequenceFor(*this, rotateToTarget());
        movingToPos = owner.StartSequenceFor(*this, moveToTarget());
    }
}

void GrabObject::OnPhysicsTick() {
    RigidBody* body = myRb.get();
    if (!body) return;
    if (equipped && grabObjTransform) {
        const Transform& anchor = grabObjTransform->transform();
        const glm::vec3 target =
            anchor.position() + anchor.right() * dragOffset.x + anchor.up() * dragOffset.y;
        // Speed grows with the gap: at a 0.02 s step the factor is 14, so an item 0.1 away moves
        // at 1.4 and closes 0.028 of the gap in that step.
        body->SetVelocity((target - transform().position()) * kFollowGain * Time::fixedDeltaTime());
    } else if (!equipped) {
        ReturnIfLost(*body);
    }
    // Taken last, so it includes the pull or the reset made above.
    velocityIntoStep_ = body->velocity();
}

namespace {

// The first fixed collider (no body: walls, floors, furniture) from `eye` toward `point` within
// `reach`, as a distance along the line; none when the way is clear.
std::optional<float> FixedColliderAhead(const glm::vec3& eye, const glm::vec3& direction, float reach) {
    // Skipping the Held layer keeps the carried item from being found as its own obstacle.
    const auto hit = Physics::Raycast(eye, direction, reach, ~LayerBit(Layer::Held), QueryTriggers::Ignore);
    // Only this one hit is looked at: a loose body standing before a wall counts as a clear way.
    if (!hit || hit->rigidbody) return std::nullopt;
    return hit->distance;
}

// The eye of the player's view, when there is one.
std::optional<glm::vec3> PlayerEye() {
    const PlayerController* player = PlayerController::instance.get();
    const Camera* camera = player ? player->mainCamera.get() : nullptr;
    if (!camera) return std::nullopt;
    return camera->transform().position();
}

}  // namespace

void GrabObject::OnLookAt() {
    if (equipped) KeepInFrontOfWalls();
}

void GrabObject::KeepInFrontOfWalls() {
    const auto eye = PlayerEye();
    if (!eye) return;
    const glm::vec3 toItem = transform().position() - *eye;
    const float distance = glm::length(toItem);
    // At the eye itself there is no direction, and the division below would be by zero.
    if (distance <= 1e-4f) return;
    const glm::vec3 direction = toItem / distance;
    // Pressed against a surface, the centre may sink a little way into it; past that, it went through.
    const auto wall = FixedColliderAhead(*eye, direction, distance);
    // With a wall at 1.0, an item at 1.03 may stay, while one at 1.3 is put back at 0.88. A wall
    // nearer than the clearance gives 0, the eye itself, never a point behind it.
    if (!wall || distance - *wall < kThroughDepth) return;
    transform().SetPosition(*eye + direction * std::max(0.0f, *wall - kWallClearance));
    // The old velocity would drive it straight back into the wall.
    if (RigidBody* body = myRb.get()) body->SetVelocity(glm::vec3(0.0f));
}

void GrabObject::ReturnIfLost(RigidBody& body) {
    const glm::vec3 p = transform().position();
    // One limit is enough: a height of -6 is lost, and so is an x of 61. There is no upper height
    // limit.
    const bool lost =
        p.y < kLostBelowHeight || std::abs(p.x) > kGroundsHalfExtent || std::abs(p.z) > kGroundsHalfExtent;
    if (!lost) return;
    transform().SetPosition(safePosition_);
    // Without this the item would arrive with the speed of its fall.
    body.SetVelocity(glm::vec3(0.0f));
    body.SetAngularVelocity(glm::vec3(0.0f));
    body.WakeUp();
}

void GrabObject::Throw(bool addForce, bool addTorque) {
    // Cleared first, so the next physics tick no longer pulls the item to the hand.
    equipped = false;
    RigidBody* body = getMyRb();
    // Must come before the impulse: 40 * 0.02 = 0.8 gives a body of mass 0.5 a speed of 1.6, but
    // would give the held mass of 0.01 a speed of 80.
    if (body) body->SetMass(defaultMass);
    ItemAssets* assets = ItemAssets::instance.get();
    SceneObject* looseItems = assets ? assets->currentGrabObjects.get() : nullptr;
    transform().SetParent(looseItems ? &looseItems->transform() : nullptr, true);
    if (body) {
        body->SetConstraints(RigidBody::None);
        body->SetUseGravity(true);
        body->SetInterpolation(RigidBody::Interpolation::Interpolate);
        const PlayerController* player = PlayerController::instance.get();
        const Camera* camera = player ? player->mainCamera.get() : nullptr;
        // Without force there is no spin either, whatever addTorque says.
        if (addForce && camera) {
            const float step = Time::fixedDeltaTime();
            const glm::vec3 forward = camera->transform().forward();
            body->AddForce(forward * throwForce * step, ForceMode::Impulse);
            if (addTorque) {
                // At the defaults this is a random roll of -20 to 20 about the view direction,
                // added to a steady 40 about the camera's right axis, both scaled by the step.
                const float spin = Random::Range(-throwForce * 0.5f, throwForce * 0.5f);
                const glm::vec3 right = camera->transform().right();
                body->AddTorque((forward * spin + right * throwForce) * step, ForceMode::Impulse);
            }
        }
    }
    // Leaving the Held layer also makes the item count again for the ray that looks for walls.
    object().SetLayer(Layer::Interactable);
}

void GrabObject::SetOnPlace(Transform* placeTransform, GrabObject* otherGrabObj, bool setParentOfGrabObj) {
    // With its collider off, the item cannot be pressed or bump into things while it moves to the
    // holder.
    DisableGrabObject();
    SetMeshesLayer(Layer::Default);
    Equip(placeTransform, true);
    // The moves continue in the new parent's space, so the item comes to rest relative to it.
    if (setParentOfGrabObj && otherGrabObj) transform().SetParent(&otherGrabObj->transform(), true);
    // Comes after the last change of parent, so the local scale noted at set-up holds under the
    // parent the item ends with.
    ResetScale();
    if (RigidBody* body = getMyRb()) {
        body->SetUseGravity(false);
        body->SetInterpolation(RigidBody::Interpolation::None);
        // From here the timed moves alone place the item; forces and contacts no longer shift it.
        body->SetKinematic(true);
        body->SetConstraints(RigidBody::FreezeAll);
    }
}

Sequence GrabObject::rotateToTarget() {
    const glm::vec3 start = transform().localEulerAngles();
    const glm::vec3 end(0.0f);
    // Takes longer than the position move (0.25 s against 0.15 s), so the item counts as being
    // placed until the turn ends.
    co_await TimedMove(kRotateToPlaceSeconds,
                       [&](float t) { transform().SetLocalEulerAngles(LerpAngles(start, end, t)); });
    rotatingToPos.reset();
}

Sequence GrabObject::moveToTarget() {
    const glm::vec3 start = transform().localPosition();
    const glm::vec3 end = localPosOffset;
    // Sounds as the move begins, from where the item is then rather than from the holder.
    if (AudioController* audio = AudioController::instance.get())
        audio->SpawnCombineSoundAtPos(transform().position());
    co_await TimedMove(kMoveToPlaceSeconds,
                       [&](float t) { transform().SetLocalPosition(glm::mix(start, end, t)); });
    movingToPos.reset();
    // A loose lettuce gives way to the bun's own prepared lettuce layer.
    if (SceneObject* lettuce = lettuceHelpObj.get()) {
        lettuce->SetActive(true);
        object().SetActive(false);
    }
}

void GrabObject::OnCollisionEntry(const Collision& collision) {
    const float speed = glm::length(velocityIntoStep_);
    const bool placing = movingToPos.running() || rotatingToPos.running();
    // A breakable item in the hand or on its way to a holder does not break, however fast it hits.
    if (speed > kBreakSpeed && breakable && !placing && !equipped) {
        const TriggerObject* catcher =
            collision.object ? collision.object->GetComponent<TriggerObject>() : nullptr;
        // A trigger object that takes items whole spares this one, and the return below skips the
        // drop sound as well.
        if (!catcher || !catcher->TakesItemsWhole()) Break();
        return;
    }
    // A held item does get past this, so knocking it against things is heard: a speed of 2.6 plays
    // at volume 0.2.
    if (placing) return;
    // Stations, the grill and bins are trigger objects: landing on them is silent.
    if (speed > kDropSoundSpeed && !(collision.object && collision.object->GetComponent<TriggerObject>()))
        if (AudioController* audio = AudioController::instance.get())
            audio->SpawnDropSound(transform().position(), speed * kDropVolumePerSpeed);
}

void GrabObject::Break() {
    // The break sound hangs on the particles: without them the item just disappears.
    if (ParticleSystem* particles = breakParticle.get()) {
        particles->object().SetLayer(Layer::Default);
        particles->Play(true);
        particles->transform().SetParent(nullptr, true);  // outlives the item
        PlayBreakSound();
    }
    object().scene().Destroy(&object());
}

void GrabObject::PlayBreakSound() {
    AudioObject* sound = breakSound.get();
    if (!sound) return;
    // Has to leave the item before Break destroys it, or the sound would go with it.
    sound->transform().SetParent(nullptr, true);
    sound->PlayAudioOnThisObject();
    // Its whole object goes, not only the component: detached, nothing else would remove it.
    object().scene().Destroy(&sound->object(), kBreakSoundLifetime);
}

void GrabObject::Cut() {
    if (alreadyCut) return;
    // Set before CutVirtual, so a cut made from inside it does nothing.
    alreadyCut = true;
    CutVirtual();
    // Without break particles a cut item stays in the scene, and later cuts are ignored.
    if (breakParticle) Break();
}

void GrabObject::EnableGrabObject() {
    // The flag and the collider change together: Press checks the one, and rays and contacts need
    // the other.
    canInteract = true;
    if (Collider* collider = object().GetComponent<Collider>()) collider->SetEnabled(true);
}

void GrabObject::DisableGrabObject() {
    canInteract = false;
    if (Collider* collider = object().GetComponent<Collider>()) collider->SetEnabled(false);
}

void GrabObject::ResetScale() {
    transform().SetLocalScale(localStartScale);
}

void GrabObject::ReturnToInteractable() {
    // Changes the layer only; an item disabled for placement also needs EnableGrabObject before it
    // can be pressed.
    object().SetLayer(Layer::Interactable);
}

}  // namespace ng
