/*
 * Seeds yaw and pitch from the transform once, then each frame updates them from the mouse and
 * writes them back, so rotation set elsewhere is overwritten. Movement is read from the
 * transform's axes after that write, so it follows the new view.
 */
#include "engine/render/FreeCamera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/window/Screen.h"

namespace ng {

void FreeCamera::OnStart() {
    glm::vec3 euler = transform().eulerAngles();
    yaw_ = euler.y;
    // Folds angles above 180 to negatives, so 350 becomes -10. Unfolded, the clamp in OnFrame
    // would snap such a start to the upper limit.
    pitch_ = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
    Screen::SetCursorLocked(true);
}

// The cursor is the camera's while it runs; it goes back however the camera ends.
FreeCamera::~FreeCamera() {
    Screen::SetCursorLocked(false);
}

void FreeCamera::OnDeactivate() {
    Screen::SetCursorLocked(false);
}

void FreeCamera::OnFrame() {
    if (Input::GetKeyDown(Key::Escape)) Screen::SetCursorLocked(false);
    if (Input::GetPointerButtonDown(0)) Screen::SetCursorLocked(true);
    const float dt = Time::unscaledDeltaTime();
    if (Screen::cursorLocked()) {
        yaw_ += Input::GetAxis("Mouse X") * lookSensitivity;
        pitch_ = std::clamp(pitch_ - Input::GetAxis("Mouse Y") * lookSensitivity, -pitchLimit, pitchLimit);
    }
    transform().SetEulerAngles({pitch_, yaw_, 0.0f});
    glm::vec3 move = transform().forward() * Input::GetAxis("Vertical") +
                     transform().right() * Input::GetAxis("Horizontal");
    if (Input::GetKey(Key::Space)) move.y += 1.0f;
    if (Input::GetKey(Key::LeftControl)) move.y -= 1.0f;
    // Diagonal input of length 1.41 is cut to 1, while a half-tilted stick keeps its slower speed.
    if (glm::dot(move, move) > 1.0f) move = glm::normalize(move);
    transform().Translate(move * moveSpeed * dt);
}

}  // namespace ng
