/*
 * Switches the knife between three conditions: held, flying and stuck. A forceful throw sets
 * canStab, which makes every frame and every contact test the tip for things to cut. Hitting
 * something solid trades canStab for stabbed, and the next Equip schedules Rotate, which spins the
 * knife and clears that flag.
 */
#include "kitchen/Knife.h"

#include "audio/AudioObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "player/PlayerController.h"

namespace ng {

void Knife::Equip(Transform* parentTransform, bool resetRot) {
    GrabObject::Equip(parentTransform, resetRot);
    canStab = false;
    CallLater("Rotate", kSpinLooseDelay);
}

// Runs 0.08 seconds after every Equip, but only a knife that was stuck gets the impulse, on y and
// z and never on x.
void Knife::Rotate() {
    if (stabbed)
        if (RigidBody* body = getMyRb())
            body->AddTorque({0.0f, Random::Range(-kSpinLooseImpulse, kSpinLooseImpulse),
                             Random::Range(-kSpinLooseImpulse, kSpinLooseImpulse)},
                            ForceMode::Impulse);
    stabbed = false;
}

void Knife::Throw(bool addForce, bool /*addTorque*/) {
    // Pointing along the view with a slight roll, so it flies blade first.
    if (addForce) transform().SetLocalEulerAngles({0.0f, 0.0f, Random::Range(-kThrowRoll, kThrowRoll)});
    // A throw without force is a plain drop: it neither cuts nor sticks, and its rotation is not
    // frozen here.
    canStab = addForce;
    GrabObject::Throw(addForce, false);
    if (addForce)
        if (RigidBody* body = getMyRb()) body->SetConstraints(RigidBody::FreezeRotation);
}

void Knife::OnFrame() {
    if (canStab) CheckForCutObjects();
}

void Knife::CheckForCutObjects() {
    const PlayerController* player = PlayerController::instance.get();
    PhysicsWorld* physics = PhysicsWorld::Find();
    if (!player || !physics || !knifePoint) return;
    // Trigger colliders count too, and only layers in the player's interactable mask are found.
    physics->OverlapSphere(knifePoint->transform().position(), kCutRadius, player->interactableMask,
                           QueryTriggers::Collide, cutHits_);
    for (Collider* collider : cutHits_) {
        SceneObject& hit = collider->object();
        // The knife is a grab object as well and may lie within its own tip's radius.
        if (&hit == &object()) continue;
        if (GrabObject* item = hit.GetComponent<GrabObject>()) item->Cut();
    }
}

// In place of the grab object's own contact handling: a knife never breaks and makes no drop sound.
void Knife::OnCollisionEntry(const Collision& collision) {
    RigidBody* body = getMyRb();
    if (!canStab || !body) return;
    if (body->isKinematic() || !collision.collider || isEquipped()) return;
    const PlayerController* player = PlayerController::instance.get();
    if (player && collision.object == &player->object()) return;
    // Tested before anything else can stop or destroy the knife, so a package reached at the
    // moment of impact is still cut.
    CheckForCutObjects();
    SceneObject* hit = collision.object;
    // A customer who has already ordered gets no dialog and is handled like any other obstacle
    // below.
    if (KnifeTarget* customer = hit ? hit->GetComponent<KnifeTarget>() : nullptr;
        customer && !customer->DidOrder()) {
        customer->KnifeDialog();
        object().scene().Destroy(&object());
        return;
    }
    if (hit && hit->GetComponent<GrabObject>()) return;  // stays able to cut
    stabbed = true;
    body->SetConstraints(RigidBody::None);
    // Being kinematic holds the knife in place, now that the rotation constraint is gone.
    body->SetKinematic(true);
    canStab = false;
    // Pushes the blade 0.1 units further in along its forward direction, so it looks embedded.
    transform().SetPosition(transform().position() + transform().forward() * kStickDepth);
    if (AudioObject* stab = knifeAudio.get()) stab->PlayAudioOnThisObject();
}

}  // namespace ng
