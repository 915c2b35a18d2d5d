/*
 * Swings a hinged door by running sequences that write its local Euler angles. A press stops the
 * moves in progress and starts a new swing, which picks the sound and hover text, turns the door,
 * waits for the player to step away and then makes the collider solid. The hold on the collider is
 * kept in members rather than in the sequence, so a swing that was cut short is finished off by
 * the next one.
 */
#include "player/CabinetDoor.h"

#include <string>

#include "audio/AudioObject.h"
#include "engine/core/Angles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimedMove.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "player/PlayerController.h"

namespace ng {

void CabinetDoor::SecondStart() {
    // The door is authored closed.
    startRot = transform().localEulerAngles();
    // Fixed once at start: closed at 10 with openPos 90 gives 100 on the chosen axis.
    endRot = WithAdded(startRot, openPos);
    interactableName = doorOpened ? kCloseText : kOpenText;
    doorCollider = object().GetComponent<Collider>();
}

glm::vec3 CabinetDoor::WithAdded(glm::vec3 angles, float degrees) const {
    angles[int(targetCoordinate)] += degrees;
    return angles;
}

glm::vec3 CabinetDoor::AngleLerp(const glm::vec3& StartAngle, const glm::vec3& FinishAngle, float t) {
    // Each axis takes the short way round: 350 to 80 turns 90 forward, while 0 to 200 turns 160
    // backward.
    return LerpAngles(StartAngle, FinishAngle, t);
}

void CabinetDoor::ToggleDoor() {
    // Both sequences write the same angles, so neither may go on beside the new swing.
    StopSequence(tempCor);
    StopSequence(tempCorLittle);
    tempCor = StartSequence(swingDoor());
}

void CabinetDoor::UnlockALittle() {
    locked = false;
    tempCorLittle = StartSequence(openLittle());
    interactableName = kOpenText;
}

Sequence CabinetDoor::turnTo(glm::vec3 target, float seconds) {
    // Read when the move runs, so a swing that replaces another turns from wherever the door
    // stands, still in the full time.
    const glm::vec3 start = transform().localEulerAngles();
    co_await TimedMove(seconds,
                       [&](float t) { transform().SetLocalEulerAngles(AngleLerp(start, target, t)); });
}

Sequence CabinetDoor::swingDoor() {
    auto* meshCollider = dynamic_cast<MeshCollider*>(doorCollider.get());

    if (locked) {
        interactableName = kLockedText;
    } else {
        doorOpened = !doorOpened;
        if (AudioObject* sound = audioObject.get()) {
            if (doorOpened)
                sound->PlayWithPitch(pitchValues.x);
            else if (AudioObject* closeSound = closeAudioObject.get())
                closeSound->PlayAudioOnThisObject();
            else
                sound->PlayWithPitch(pitchValues.y);
        }
        interactableName = doorOpened ? kCloseText : kOpenText;
        // Passable while it swings, so it cannot shove the player around.
        if (Collider* collider = doorCollider.get()) {
            // Noted again during a hold, this would read the forced convexity, and a concave mesh
            // would never get its shape back.
            if (!colliderHeld) convexBeforeHold = meshCollider && meshCollider->convex();
            colliderHeld = true;
            if (meshCollider) meshCollider->SetConvex(true);
            collider->SetTrigger(true);
        }
    }

    if (locked) {
        // 0.35 s over 5 steps is 0.07 s each way.
        const float step = kSwingSeconds / kRattleSteps;
        co_await turnTo(WithAdded(startRot, lockedPos), step);
        co_await turnTo(startRot, step);
    } else {
        co_await turnTo(doorOpened ? endRot : startRot, kSwingSeconds);
    }

    // Solid again only once the player is out of the door's way.
    while (const PlayerController* player = PlayerController::instance.get()) {
        // Measured anew each frame; with no player the loop ends at once. A rattle comes through
        // here too, and so releases a collider that an interrupted swing left held.
        const float distance = glm::distance(transform().position(), player->transform().position());
        if (distance >= getOutValue) break;
        Log::Debug(std::to_string(distance), &object());
        co_await NextFrame();
    }
    if (Collider* collider = doorCollider.get(); collider && colliderHeld) {
        // The reverse of the order at the start of the hold, so a mesh collider is convex for as
        // long as it is a trigger.
        collider->SetTrigger(false);
        if (meshCollider && !convexBeforeHold) meshCollider->SetConvex(false);
    }
    colliderHeld = false;
}

Sequence CabinetDoor::openLittle() {
    // The closed reference moves to where the door stands now; the open angle stays.
    startRot = transform().localEulerAngles();
    // With a closed angle of 0 the door rests at 1, and the next press still opens it to the full
    // angle, since doorOpened is untouched.
    co_await turnTo(WithAdded(startRot, openLittleAngle), kOpenLittleSeconds);
}

}  // namespace ng
