/*
 * Runs the player's frame, operates what is under the crosshair or in hand, and turns or places
 * the player for scripted views. Three references carry the interaction from frame to frame:
 * currentGrabObj (in hand), lastInteractable (pressed) and hoverInteractable (chosen for the
 * highlight). An object in hand shuts out the ray, and an enabled pressed target shuts out new
 * presses and highlights. An object's own layer doubles as the record of whether its highlight is
 * drawn. Both focus moves share the handle focusTargetCor, so starting one stops the one before.
 */
#include "player/PlayerController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "core/Layers.h"
#include "core/PlayerLocator.h"
#include "core/ScreenRequests.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Angles.h"
#include "engine/core/Engine.h"
#include "engine/core/TimedMove.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/GrabObject.h"
#include "player/Interactable.h"

namespace ng {
namespace {

constexpr Key kInteractKey = Key::Q;
// The zoom in HandleCameraRotation reads this same key.
constexpr Key kDropKey = Key::L;
constexpr Key kUseKey = Key::E;
constexpr int kTargetFrameRate = 300;

void KeepYawOnly(Transform& t) {
    t.SetLocalEulerAngles({0.0f, t.localEulerAngles().y, 0.0f});
}

void KeepPitchOnly(Transform& t) {
    t.SetLocalEulerAngles({t.localEulerAngles().x, 0.0f, 0.0f});
}

}  // namespace

void PlayerController::OnCreate() {
    SceneInstance::OnCreate();
    PlayerLocator::object = &object();  // ambient sounds below the player's layer follow it here
}

void PlayerController::OnStart() {
    characterController = object().GetComponent<CharacterMover>();
    Engine& engine = object().scene().engine();
    engine.targetFrameRate = kTargetFrameRate;
    engine.vSync = false;
    // Starts the camera at eye height, 0.6 above the body; HandleMovement only eases it there,
    // part of the way each frame.
    if (Camera* camera = mainCamera.get())
        camera->transform().SetPosition(transform().position() + glm::vec3(0.0f, playerViewYOffset, 0.0f));
    // Head bob swings around this height and settles back to it, so it is read before the first
    // bob moves the holder.
    if (SceneObject* recoilHolder = recoilObj.get())
        defaultPosY = recoilHolder->transform().localPosition().y;
}

void PlayerController::OnFrame() {
    if (blockGlobal) {
        // HandleAudioSteps does not run while blocked, so without this the loop would go on at its
        // last volume.
        if (AudioSource* steps = stepsAudio.get()) steps->volume = 0.0f;
        return;
    }
    // The order matters. Movement reads the strafe input that the camera tilt uses, and the ray of
    // HandleInteractions needs this frame's view. Rotation also has to see the L press while the
    // object is still in hand: it then sets canZoomPress, and the press that drops the object does
    // not zoom as well.
    HandleHeadBob();
    HandleMovement();
    HandleCameraRotation(0.0f, 0.0f, kNoYawLimit, kNoYawLimit);
    HandleInteractions();
    HandleAudioSteps();
}

// --- Hover text -----------------------------------------------------------------------------

void PlayerController::ShowHoverName(const std::string& name) {
    ScreenRequests* screens = ScreenRequests::current();
    if (!screens) return;
    screens->SetInteractableInfoText(name);
    // An empty name switches the text off, so a nameless object can be highlighted without an
    // empty label.
    screens->SetInteractableInfoTextActive(!name.empty());
}

void PlayerController::HideHoverText() {
    if (ScreenRequests* screens = ScreenRequests::current()) screens->SetInteractableInfoTextActive(false);
}

bool PlayerController::IsUsable(const Interactable* interactable) {
    return interactable && interactable->canInteract && interactable->enabled();
}

// Several interactables may share an object with only one of them enabled at a time.
Interactable* PlayerController::ActiveInteractable(const SceneObject& object) {
    for (const auto& component : object.components()) {
        auto* candidate = dynamic_cast<Interactable*>(component.get());
        // The first match in component order wins. canInteract is not looked at here; callers that
        // care test it themselves.
        if (candidate && !candidate->destroying() && candidate->enabled()) return candidate;
    }
    return nullptr;
}

// Replaces the text only; whether it is shown stays as it was.
void PlayerController::UpdateHoverName() {
    if (Interactable* hover = hoverInteractable.get())
        if (ScreenRequests* screens = ScreenRequests::current())
            screens->SetInteractableInfoText(hover->interactableName);
}

// Takes the highlight back and forgets the target, but leaves the hover text alone. If the object
// is still under the crosshair, enabled and interactable, the next HandleInteractions selects it
// again.
void PlayerController::DeactivateHoverObj() {
    if (Interactable* hover = hoverInteractable.get()) {
        hover->SetMeshesLayer(Layer::Interactable);
        hoverInteractable.reset();
    }
}

// --- Interactions ---------------------------------------------------------------------------

void PlayerController::HandleInteractions() {
    // 1. With something in hand no ray is cast: the keys act on the held object alone.
    if (GrabObject* held = currentGrabObj.get()) {
        // At most one action per frame, with throwing ahead of dropping and using. Throw runs
        // while the object is still recorded as held; SetGrabObj then empties the hand and the
        // button hints.
        if (Input::GetKeyDown(kInteractKey)) {
            held->Throw(true, true);
            SetGrabObj(nullptr);
        } else if (Input::GetKeyDown(kDropKey)) {
            held->Throw(false, true);
            SetGrabObj(nullptr);
        } else if (Input::GetKeyDown(kUseKey)) {
            held->StartUse();
        } else if (Input::GetKeyUp(kUseKey)) {
            held->StopUse();
        } else if (Input::GetKey(kUseKey)) {
            // Tested last because GetKey is also true in the frame of the press, which belongs to
            // StartUse.
            held->Use();
        }
        return;
    }

    // 2. What is under the crosshair.
    SceneObject* target = ShootRay();
    // True even if the interactable found is disabled; ActiveInteractable sorts that out below.
    const bool targetIsInteractable = target && target->GetComponent<Interactable>();

    // 3. Select the hover target; nothing is drawn yet.
    if (targetIsInteractable) {
        Interactable* hover = hoverInteractable.get();
        // The crosshair went straight from one interactable object to another. The last branch of
        // step 4 runs only when the target is not interactable, so the old highlight has to be
        // taken back here.
        if (hover && &hover->object() != target && IsUsable(hover) &&
            hover->object().layer() == Layer::Highlight) {
            hover->SetMeshesLayer(Layer::Interactable);
            HideHoverText();
            hoverInteractable.reset();
        }
        Interactable* active = ActiveInteractable(*target);
        if (active && active->canInteract) hoverInteractable = active;
    } else {
        HideHoverText();
    }

    // 4. Press, drag, release and highlight.
    Interactable* pressed = lastInteractable.get();
    // While a press lasts, this branch runs wherever the crosshair points, so a drag goes on after
    // the view has left the object.
    if (pressed && pressed->enabled()) {
        if (Input::GetKeyUp(kInteractKey)) {
            pressed->Release();
            lastInteractable.reset();
        }
        if (Input::GetKey(kInteractKey) && lastInteractable) {
            lastInteractable->Drag();
        }
        // Reached when the key went up in a frame this method did not see, such as one skipped by
        // blockGlobal. The press is then forgotten without a Release.
        if (!Input::GetKey(kInteractKey) && lastInteractable) {
            lastInteractable.reset();
        }
    } else if (targetIsInteractable) {
        if (Input::GetKeyDown(kInteractKey)) {
            // The highlight is taken back before Press, and with the reference cleared the block
            // below does not draw it again in this frame.
            if (Interactable* hover = hoverInteractable.get(); IsUsable(hover)) {
                hover->SetMeshesLayer(Layer::Interactable);
                HideHoverText();
                hoverInteractable.reset();
            }
            // Looked up afresh, since the hover target was just cleared. canInteract is not tested
            // here, so a switched-off interactable also becomes the pressed target.
            if (Interactable* active = ActiveInteractable(*target)) {
                lastInteractable = active;
                active->Press();
            }
        }
        if (Interactable* hover = hoverInteractable.get(); IsUsable(hover)) {
            // A layer still at Interactable means the highlight is not drawn yet, so layer and
            // name are set together on arrival. Once highlighted, only a name that has become
            // empty needs action.
            if (hover->object().layer() == Layer::Interactable) {
                hover->SetMeshesLayer(Layer::Highlight);
                ShowHoverName(hover->interactableName);
            } else if (hover->interactableName.empty()) {
                HideHoverText();
            }
        }
    } else {
        Interactable* hover = hoverInteractable.get();
        if (IsUsable(hover)) {
            if (hover->object().layer() != Layer::Highlight) return;
            hover->SetMeshesLayer(Layer::Interactable);
        }
        HideHoverText();
        hoverInteractable.reset();
    }
}

// --- Holding --------------------------------------------------------------------------------

void PlayerController::EquipGrabObj(GrabObject* tempGrabObj) {
    // A full hand refuses the new object. The object is recorded as held before Equip runs, and
    // listeners are told last, when both are done.
    if (currentGrabObj || !tempGrabObj) return;
    SetGrabObj(tempGrabObj);
    tempGrabObj->Equip(grabHolder ? &grabHolder->transform() : nullptr, false);
    onGrabObjEquip.Invoke(tempGrabObj);
}

// Only records the object and updates the button hints. It neither equips nor throws, so callers
// do that themselves; null means empty hands and turns both hints off.
void PlayerController::SetGrabObj(GrabObject* tempGrabObj) {
    currentGrabObj = tempGrabObj;
    const bool usable = tempGrabObj && tempGrabObj->ShowsUseButton();
    if (ScreenRequests* screens = ScreenRequests::current())
        screens->SetButtonsHint(tempGrabObj != nullptr, usable);
}

bool PlayerController::isCurrentGrabObject(const GrabObject* thisGrabObj) const {
    return thisGrabObj && currentGrabObj.get() == thisGrabObj;
}

// --- Rays -----------------------------------------------------------------------------------

SceneObject* PlayerController::ShootRay() const {
    const Camera* camera = mainCamera.get();
    if (!camera) return nullptr;
    const Transform& view = camera->transform();
    const auto hit = Physics::Raycast(view.position(), view.forward(), kInteractionRayLength,
                                      interactableMask, QueryTriggers::Ignore);
    return hit ? hit->object : nullptr;
}

RaycastHit PlayerController::shootPoint() const {
    const Camera* camera = mainCamera.get();
    if (!camera) return {};
    // The pointer counts from the top-left corner, the camera's screen points from the bottom-left.
    const glm::vec2 pointer = Input::pointerPosition();
    // With a camera 1080 pixels high, a pointer 200 from the top becomes 880 from the bottom.
    const Ray ray = camera->ScreenPointToRay({pointer.x, float(camera->pixelHeight()) - pointer.y, 0.0f});
    const auto hit =
        Physics::Raycast(ray.origin, ray.direction, kPointerRayLength, pointMask, QueryTriggers::Ignore);
    return hit ? *hit : RaycastHit{};
}

// --- Focus and teleport ---------------------------------------------------------------------

PlayerController::FocusRotations PlayerController::LookRotationsAt(const glm::vec3& target) {
    // Reads mainCamera unchecked, so callers test it first. The result is a snapshot: a target
    // that moves later is not followed.
    const Transform& body = transform();
    const Transform& view = mainCamera->transform();
    return {body.rotation(), LookRotation(target - body.position()), view.rotation(),
            LookRotation(target - view.position())};
}

void PlayerController::ApplyFocus(const FocusRotations& r, float t) {
    // Each rotation is blended whole and then stripped, leaving yaw to the body and pitch to the
    // camera. The body turns first, so a camera below it in the hierarchy is not carried along
    // after being aimed.
    transform().SetRotation(Nlerp(r.bodyStart, r.bodyEnd, t));
    KeepYawOnly(transform());
    Transform& view = mainCamera->transform();
    view.SetRotation(Nlerp(r.cameraStart, r.cameraEnd, t));
    KeepPitchOnly(view);
}

void PlayerController::FocusViewOn(Transform* targetFocus) {
    // A null target leaves a running focus alone. Otherwise that one is stopped first, or two
    // sequences would write the same rotations.
    if (!targetFocus || !mainCamera) return;
    StopSequence(focusTargetCor);
    focusTargetCor = StartSequence(focusTarget(targetFocus));
}

Sequence PlayerController::focusTarget(Transform* targetFocus) {
    // Both start values are taken once, so each step blends from a fixed start. From a field of
    // view of 60, t = 0.5 gives 55.
    const FocusRotations rotations = LookRotationsAt(targetFocus->position());
    const float startFieldOfView = currentFieldOfView;
    KeepYawOnly(transform());
    co_await TimedMove(kFocusSeconds, [&](float t) {
        // The camera may go away during the move, so it is tested again at each step.
        if (!mainCamera) return;
        ApplyFocus(rotations, t);
        mainCamera->fieldOfView = glm::mix(startFieldOfView, kZoomFieldOfView, t);
        currentFieldOfView = mainCamera->fieldOfView;
    });
}

void PlayerController::FocusAndRelease(Transform* targetFocus, float speed) {
    if (!targetFocus || !mainCamera) return;
    StopSequence(focusTargetCor);
    focusTargetCor = StartSequence(focusAndRelease(targetFocus, speed));
}

Sequence PlayerController::focusAndRelease(Transform* targetFocus, float speed) {
    // Keeps the driver from turning the view against the move.
    blockGlobal = true;
    const FocusRotations rotations = LookRotationsAt(targetFocus->position());
    KeepYawOnly(transform());
    // Despite its name, speed is the duration of the move: a larger value turns more slowly. The
    // field of view is left as it is and only copied to currentFieldOfView.
    co_await TimedMove(speed, [&](float t) {
        if (!mainCamera) return;
        ApplyFocus(rotations, t);
        currentFieldOfView = mainCamera->fieldOfView;
    });
    blockGlobal = false;
}

void PlayerController::ForceStopFocus() {
    if (focusTargetCor) StopSequence(focusTargetCor);
}

void PlayerController::MoveAndRotateTo(Transform* newPos) {
    if (!newPos) return;
    transform().SetPositionAndRotation(newPos->position(), newPos->rotation());
    // The identity rotation drops any earlier pitch, so the view starts out straight along the
    // body's new direction.
    if (Camera* camera = mainCamera.get())
        camera->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace ng
