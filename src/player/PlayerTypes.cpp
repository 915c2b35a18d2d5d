/*
 * Describes the player's component types to the type registry, giving each a name, its fields and
 * the operations that can be called by name. Interactable comes first, and the three types built
 * on it name it as their base and list only what they add. PlayerController stands apart, with no
 * base named. Each string is kept apart from the C++ member it stands for, so renaming a member
 * leaves the registered name as it was, while changing a string changes what the data has to say.
 */
#include "player/PlayerTypes.h"

#include "audio/AudioObject.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "player/CabinetDoor.h"
#include "player/GrabObject.h"
#include "player/Interactable.h"
#include "player/PlayerController.h"
#include "player/TriggerObject.h"

namespace ng {

void RegisterPlayerTypes(TypeRegistry& registry) {
    // Press, Release, Drag and the use operations are not registered:
    // PlayerController::HandleInteractions calls them directly. canInteract can be reached both
    // ways, as a field for its starting value and through SetCanInteract for later changes.
    registry.Add<Interactable>("Interactable")
        .Field("interactableName", &Interactable::interactableName)
        .Field("canInteract", &Interactable::canInteract)
        .Field("noOutline", &Interactable::noOutline)
        .Field("allObjectMeshes", &Interactable::allObjectMeshes)
        .Operation("SetCanInteract", &Interactable::SetCanInteract)
        .Operation("SetInteractableName", &Interactable::SetInteractableName)
        .Operation("GetChildMeshes", &Interactable::GetChildMeshes)
        .Operation("SetMeshesLayer", &Interactable::SetMeshesLayer);

    // isClickable is its one addition; the name, switch and renderer list are described with
    // Interactable.
    registry.Add<TriggerObject, Interactable>("TriggerObject")
        .Field("isClickable", &TriggerObject::isClickable);

    // Adds its own settings and operations only. PlayerController calls Equip, Throw and
    // ShowsUseButton directly, so they are not listed here.
    registry.Add<GrabObject, Interactable>("GrabObject")
        .Field("grabObjectID", &GrabObject::grabObjectID)
        .Field("throwForce", &GrabObject::throwForce)
        .Field("breakable", &GrabObject::breakable)
        .Field("localPosOffset", &GrabObject::localPosOffset)
        .Field("breakParticle", &GrabObject::breakParticle)
        .Field("breakSound", &GrabObject::breakSound)
        .Operation("InstantEquip", &GrabObject::InstantEquip)
        .Operation("EnableGrabObject", &GrabObject::EnableGrabObject)
        .Operation("DisableGrabObject", &GrabObject::DisableGrabObject)
        .Operation("FreezeObj", &GrabObject::FreezeObj)
        .Operation("ResetScale", &GrabObject::ResetScale)
        .Operation("Cut", &GrabObject::Cut)
        .Operation("Break", &GrabObject::Break)
        .Operation("ReturnToInteractable", &GrabObject::ReturnToInteractable);

    // The door's settings are fields, while locked is also paired with an operation, SetLocked,
    // for changes by name.
    registry.Add<CabinetDoor, Interactable>("CabinetDoor")
        .Field("locked", &CabinetDoor::locked)
        .Field("openPos", &CabinetDoor::openPos)
        .Field("lockedPos", &CabinetDoor::lockedPos)
        .Field("getOutValue", &CabinetDoor::getOutValue)
        .Field("targetCoordinate", &CabinetDoor::targetCoordinate)
        .Field("openLittleAngle", &CabinetDoor::openLittleAngle)
        .Field("audioObject", &CabinetDoor::audioObject)
        .Field("closeAudioObject", &CabinetDoor::closeAudioObject)
        .Field("pitchValues", &CabinetDoor::pitchValues)
        .Operation("ToggleDoor", &CabinetDoor::ToggleDoor)
        .Operation("SetLocked", &CabinetDoor::SetLocked)
        .Operation("UnlockALittle", &CabinetDoor::UnlockALittle);

    // Settings and scene references are fields; state of the running game is not. currentGrabObj
    // is public but left out, since SetGrabObj writes it during play and updates the button hints
    // with it. jumpSpeed and interactableRange stay listed because the data still holds them.
    // onGrabObjEquip is a listener list, invoked by EquipGrabObj once the object is in hand. Among
    // the scripted views only ForceStopFocus is an operation; starting a focus or a teleport takes
    // a C++ call. LockCursor ignores its argument, but the name can still be called.
    registry.Add<PlayerController>("PlayerController")
        .Field("mainCamera", &PlayerController::mainCamera)
        .Field("recoilObj", &PlayerController::recoilObj)
        .Field("walkMetal", &PlayerController::walkMetal)
        .Field("walkTile", &PlayerController::walkTile)
        .Field("stepsAudio", &PlayerController::stepsAudio)
        .Field("mouseSensitivity", &PlayerController::mouseSensitivity)
        .Field("movementSpeed", &PlayerController::movementSpeed)
        .Field("jumpSpeed", &PlayerController::jumpSpeed)
        .Field("gravity", &PlayerController::gravity)
        .Field("zoomSpeed", &PlayerController::zoomSpeed)
        .Field("grabHolder", &PlayerController::grabHolder)
        .Field("interactableMask", &PlayerController::interactableMask)
        .Field("pointMask", &PlayerController::pointMask)
        .Field("interactableRange", &PlayerController::interactableRange)
        .Field("crouchCameraPos", &PlayerController::crouchCameraPos)
        .Field("crouchLayerMask", &PlayerController::crouchLayerMask)
        .Field("GizmosScale", &PlayerController::GizmosScale)
        .Field("crouchValue", &PlayerController::crouchValue)
        .Field("walkingBobbingSpeed", &PlayerController::walkingBobbingSpeed)
        .Field("bobbingAmount", &PlayerController::bobbingAmount)
        .Field("onGrabObjEquip", &PlayerController::onGrabObjEquip)
        .Field("stepCube", &PlayerController::stepCube)
        .Field("playerMask", &PlayerController::playerMask)
        .Operation("SetSensitivity", &PlayerController::SetSensitivity)
        .Operation("ForceStopFocus", &PlayerController::ForceStopFocus)
        .Operation("UpdateHoverName", &PlayerController::UpdateHoverName)
        .Operation("DeactivateHoverObj", &PlayerController::DeactivateHoverObj)
        .Operation("LockCursor", &PlayerController::LockCursor);
}

}  // namespace ng
