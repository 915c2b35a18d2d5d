#pragma once
// The first-person player: one component on the player's scene object, next to its character
// mover. Each frame its driver runs head bob, movement and crouching, looking around and zoom,
// interactions (hover, press, drag, release, and the object in hand), then footsteps, unless
// the shared flag blockGlobal stops it. It also turns the view toward things on request
// (focus sequences) and teleports for the timed screens.
//
// Interaction (PlayerController.cpp) and the body (PlayerMovement.cpp) are one class: they share
// the frame's inputs and the camera.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Sequence.h"
#include "engine/physics/PhysicsWorld.h"

namespace ng {

class AudioClip;
class AudioSource;
class Camera;
class CharacterMover;
class Collider;
class GrabObject;
class Interactable;
class Transform;

class PlayerController : public SceneInstance<PlayerController> {
  public:
    static constexpr float kInteractionRayLength = 2.4f;
    static constexpr float kPointerRayLength = 2.0f;
    static constexpr float kStandingHeight = 2.0f;
    static constexpr float kStandingViewYOffset = 0.6f;
    static constexpr float kPitchLimit = 85.0f;
    static constexpr float kDefaultFieldOfView = 60.0f;
    static constexpr float kZoomFieldOfView = 50.0f;
    static constexpr float kFocusSeconds = 0.38f;
    static constexpr float kStrafeTilt = -2.0f;          // degrees of roll at full strafe
    static constexpr float kFullStepVolumeSpeed = 3.2f;  // speed / this, up to kMaxStepVolume
    static constexpr float kMaxStepVolume = 0.5f;
    static constexpr float kMovingSpeed = 0.1f;  // either horizontal velocity part above this bobs
    static constexpr float kNoYawLimit = 181.0f;

    // While set, the whole driver is skipped apart from silencing the footsteps. Dialogs, pause,
    // the cookbook, the timed screens and the blocking focus move write it; the last writer wins.
    static inline bool blockGlobal = true;

    Ref<Camera> mainCamera;
    Ref<SceneObject> recoilObj;  // camera holder that head bob moves and strafing tilts
    std::shared_ptr<const AudioClip> walkMetal;
    std::shared_ptr<const AudioClip> walkTile;
    Ref<AudioSource> stepsAudio;
    float mouseSensitivity = 30.0f;
    float movementSpeed = 10.0f;
    float jumpSpeed = 7.5f;  // kept in the data; there is no jump
    float gravity = 9.81f;
    float zoomSpeed = 20.0f;
    Ref<GrabObject> currentGrabObj;
    Ref<SceneObject> grabHolder;  // hand anchor in front of the camera
    LayerMask interactableMask = 0;
    LayerMask pointMask = 0;
    float interactableRange = 5.0f;  // kept in the data; the ray has its own fixed length
    glm::vec3 crouchCameraPos{0.0f, 0.2f, 0.0f};
    LayerMask crouchLayerMask = 0;
    glm::vec3 GizmosScale{0.0f};  // full size of the stand-up test box
    float crouchValue = 0.8f;
    float walkingBobbingSpeed = 14.0f;
    float bobbingAmount = 0.05f;
    ListenerList<GrabObject*> onGrabObjEquip;
    Ref<SceneObject> stepCube;  // box that tests for metal floor under the player
    LayerMask playerMask = 0;   // what counts as metal floor

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Taking and holding.
    void EquipGrabObj(GrabObject* tempGrabObj);
    void SetGrabObj(GrabObject* tempGrabObj);
    bool hasGrabObj() const { return bool(currentGrabObj); }
    GrabObject* getGrabObj() const { return currentGrabObj.get(); }
    bool isCurrentGrabObject(const GrabObject* thisGrabObj) const;

    // Hover.
    void UpdateHoverName();
    void DeactivateHoverObj();

    // The scene object under the crosshair within reach, or null.
    SceneObject* ShootRay() const;
    // What the pointer points at within 2 units; all zero (no collider) when nothing.
    RaycastHit shootPoint() const;

    // Scripted views.
    void FocusViewOn(Transform* targetFocus);
    void FocusAndRelease(Transform* targetFocus, float speed);
    void ForceStopFocus();
    void MoveAndRotateTo(Transform* newPos);

    void SetSensitivity(float value) { mouseSensitivity = value; }
    float GetMouseX() const { return mouseX; }
    void LockCursor(bool b) { (void)b; }

    // The steps of the driver, in its order; public for the driver's tests.
    void HandleHeadBob();
    void HandleMovement();
    void HandleCameraRotation(float yClampMin, float yClampMax, float xClampMin, float xClampMax);
    void HandleInteractions();
    void HandleAudioSteps();

    bool isGrounded() const;
    bool CanStandUp();
    void SetHeight(float index);
    void ClampXAxisRotationToValue(float value);

  private:
    Sequence focusTarget(Transform* targetFocus);
    Sequence focusAndRelease(Transform* targetFocus, float speed);
    // The body rotation (yaw alone) and camera rotation that look at `target`.
    struct FocusRotations {
        glm::quat bodyStart, bodyEnd, cameraStart, cameraEnd;
    };
    FocusRotations LookRotationsAt(const glm::vec3& target);
    void ApplyFocus(const FocusRotations& r, float t);

    // Hover text and crosshair through the screens, when they are there.
    static void ShowHoverName(const std::string& name);
    static void HideHoverText();
    static bool IsUsable(const Interactable* interactable);
    static Interactable* ActiveInteractable(const SceneObject& object);

    Ref<CharacterMover> characterController;
    float defaultPosY = 0.0f;
    float timer = 0.0f;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    float duckMoveSpeed = 6.0f;
    float playerViewYOffset = kStandingViewYOffset;
    float currentFieldOfView = kDefaultFieldOfView;
    float recoilReturnSpeed = 8.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    glm::vec3 moveDirection{0.0f};
    glm::vec3 xRotateVector{0.0f};
    glm::vec3 eulerRotation{0.0f};
    glm::vec3 recoil{0.0f};
    std::vector<Collider*> hitColliders;
    Ref<Interactable> lastInteractable;   // the pressed target
    Ref<Interactable> hoverInteractable;  // the hover target
    bool canZoomPress = false;
    SequenceHandle focusTargetCor;
    std::vector<Collider*> floorHits_;  // reused by the footstep floor test
};

}  // namespace ng
