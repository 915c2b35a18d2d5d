// The player's body: head bob, walking and crouching, looking around and zoom, footsteps.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Angles.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "player/PlayerController.h"

namespace ng {
namespace {

constexpr Key kCrouchKey = Key::LeftControl;
constexpr Key kZoomKey = Key::L;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void PlayerController::HandleHeadBob() {
    SceneObject* holder = recoilObj.get();
    if (!holder) return;
    const glm::vec3 velocity = characterController ? characterController->velocity() : glm::vec3(0.0f);
    const float dt = Time::deltaTime();
    Transform& t = holder->transform();
    glm::vec3 position = t.localPosition();
    if (std::abs(velocity.x) > kMovingSpeed || std::abs(velocity.z) > kMovingSpeed) {
        timer += dt * walkingBobbingSpeed;
        position.y = defaultPosY + std::sin(timer) * bobbingAmount;
    } else {
        timer = 0.0f;
        position.y = glm::mix(position.y, defaultPosY, Clamp01(dt * walkingBobbingSpeed));
    }
    t.SetLocalPosition(position);
}

void PlayerController::HandleMovement() {
    horizontal = Input::GetAxis("Horizontal");
    vertical = Input::GetAxis("Vertical");
    const float dt = Time::deltaTime();

    // Under an obstacle a crouching player stays down after the key is let go, and stands up by
    // itself once there is room.
    const bool crouchHeld = Input::GetKey(kCrouchKey);
    if (CanStandUp()) {
        playerViewYOffset = crouchHeld ? 0.0f : kStandingViewYOffset;
        SetHeight(crouchHeld ? crouchValue : kStandingHeight);
    } else if (crouchHeld) {
        playerViewYOffset = 0.0f;
        SetHeight(crouchValue);
    }

    if (Camera* camera = mainCamera.get()) {
        Transform& view = camera->transform();
        const glm::vec3 eye = transform().position() + glm::vec3(0.0f, playerViewYOffset, 0.0f);
        const glm::vec3 from = view.position();
        view.SetPosition(from + (eye - from) * Clamp01(duckMoveSpeed * dt));
    }

    // Diagonal input is no faster than straight input.
    glm::vec3 walk = transform().TransformDirection({horizontal, 0.0f, vertical}) * movementSpeed;
    if (glm::length(walk) > movementSpeed) walk = glm::normalize(walk) * movementSpeed;

    // Gravity builds up through a fall; the mover's collision stops it on the floor. There the
    // build-up starts again from one frame's pull, or after a long stand a step off a ledge
    // would drop the whole height in one frame (and every move would sweep ever further down).
    moveDirection.y -= gravity * dt;
    moveDirection = {walk.x, moveDirection.y, walk.z};
    CharacterMover* mover = characterController.get();
    if (mover && (mover->Move(moveDirection * dt) & CharacterMover::Below)) moveDirection.y = -gravity * dt;
}

void PlayerController::HandleCameraRotation(float yClampMin, float yClampMax, float xClampMin,
                                            float xClampMax) {
    (void)yClampMin;
    (void)yClampMax;
    const float dt = Time::deltaTime();
    mouseX = Input::GetAxis("Mouse X") * mouseSensitivity;
    mouseY = Input::GetAxis("Mouse Y") * mouseSensitivity;

    Camera* camera = mainCamera.get();
    if (camera) {
        // Positive mouseY looks up; positive pitch looks down.
        float pitch = ConvertAngle(camera->transform().localEulerAngles().x);
        if (pitch > kPitchLimit) {
            if (mouseY < 0.0f) mouseY = 0.0f;
            pitch = kPitchLimit;
        } else if (pitch < -kPitchLimit) {
            if (mouseY > 0.0f) mouseY = 0.0f;
            pitch = -kPitchLimit;
        }
        ClampXAxisRotationToValue(pitch);
        // The turn below starts from `pitch` and ends at pitch - mouseY: held within the limit
        // too, a flick of any size cannot carry the view over the top.
        mouseY = std::clamp(mouseY, pitch - kPitchLimit, pitch + kPitchLimit);
    }

    recoil = {0.0f, 0.0f, horizontal * kStrafeTilt};
    if (SceneObject* holder = recoilObj.get()) {
        Transform& t = holder->transform();
        t.SetLocalRotation(RotateTowards(t.localRotation(), QuatFromEuler(recoil), recoilReturnSpeed * dt));
    }

    // L that dropped an object does not zoom until it is pressed again with empty hands.
    if (Input::GetKeyDown(kZoomKey)) canZoomPress = hasGrabObj();
    float targetFieldOfView = kDefaultFieldOfView;
    if (!hasGrabObj() && !canZoomPress && Input::GetKey(kZoomKey)) targetFieldOfView = kZoomFieldOfView;
    currentFieldOfView = targetFieldOfView;

    if (camera) {
        camera->fieldOfView = glm::mix(camera->fieldOfView, currentFieldOfView, Clamp01(dt * zoomSpeed));
        Transform& view = camera->transform();
        view.SetLocalRotation(view.localRotation() *
                              glm::angleAxis(glm::radians(mouseY), glm::vec3(-1.0f, 0.0f, 0.0f)));
    }
    Transform& body = transform();
    body.SetLocalRotation(body.localRotation() *
                          glm::angleAxis(glm::radians(mouseX), glm::vec3(0.0f, 1.0f, 0.0f)));

    const glm::vec3 angles = body.localEulerAngles();
    xRotateVector = {ConvertAngle(angles.x), ConvertAngle(angles.y), ConvertAngle(angles.z)};
    xRotateVector.y = std::clamp(xRotateVector.y, -xClampMin, xClampMax);
    body.SetLocalEulerAngles(xRotateVector);
}

void PlayerController::HandleAudioSteps() {
    AudioSource* steps = stepsAudio.get();
    if (!steps) return;
    const float speed = characterController ? glm::length(characterController->velocity()) : 0.0f;
    steps->volume = std::clamp(speed / kFullStepVolumeSpeed, 0.0f, kMaxStepVolume);

    floorHits_.clear();
    SceneObject* cube = stepCube.get();
    PhysicsWorld* world = PhysicsWorld::Find();
    if (cube && world) {
        const Transform& box = cube->transform();
        world->OverlapBox(box.position(), box.localScale() * 0.5f, box.rotation(), playerMask,
                          QueryTriggers::Collide, floorHits_);
    }
    // Only a change of floor restarts the loop; otherwise only its volume follows the speed.
    const bool onMetal = !floorHits_.empty();
    if (onMetal && steps->clip != walkMetal) {
        steps->clip = walkMetal;
        steps->Play();
    } else if (!onMetal && steps->clip != walkTile) {
        steps->clip = walkTile;
        steps->Play();
    }
}

bool PlayerController::isGrounded() const {
    return characterController && characterController->isGrounded();
}

bool PlayerController::CanStandUp() {
    hitColliders.clear();
    const Camera* camera = mainCamera.get();
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!camera || !world) return true;
    world->OverlapBox(camera->transform().position() + crouchCameraPos, GizmosScale * 0.5f,
                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f), crouchLayerMask, QueryTriggers::Collide,
                      hitColliders);
    return hitColliders.empty();
}

void PlayerController::SetHeight(float index) {
    CharacterMover* mover = characterController.get();
    if (!mover || mover->height() == index) return;
    mover->SetHeight(index);
    if (index >= kStandingHeight) {
        mover->SetCenter(glm::vec3(0.0f));
    } else {
        // Keeps the capsule's bottom where it was (-1 with the standing height of 2).
        glm::vec3 center = mover->center();
        center.y = (crouchValue - kStandingHeight) * 0.5f;
        mover->SetCenter(center);
    }
}

void PlayerController::ClampXAxisRotationToValue(float value) {
    eulerRotation = {value, 0.0f, 0.0f};
    if (Camera* camera = mainCamera.get()) camera->transform().SetLocalEulerAngles(eulerRotation);
}

}  // namespace ng
