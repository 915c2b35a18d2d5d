/*
 * Keeps the list of active cameras ordered by depth and converts points between world, viewport
 * and screen. Activation inserts a camera into the shared list, and deactivation or destruction
 * takes it out, so main() is just the first element. The conversions rest on the image size, which
 * is the renderer's target if one is set and the screen otherwise. World to viewport goes through
 * the view and projection matrices, while the way back is worked out from the field of view and
 * the object's axes. The screen variants and the rays are built on these two.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Volume.h"
#include "engine/window/Screen.h"

namespace ng {
namespace {

// Created on first use, so it is ready whatever the order of static initialisation. The list does
// not own the cameras.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// Defined here and not in the header, where VolumeStack is only declared and a unique_ptr to it
// could not be destroyed.
Camera::Camera() : volumeStack_(std::make_unique<VolumeStack>()) {}

Camera::~Camera() {
    // Harmless after OnDeactivate, and it keeps a dangling pointer out of the list if that was not
    // called.
    std::erase(Cameras(), this);
}

void Camera::OnActivate() {
    auto& cameras = Cameras();
    // A second activation must not list the camera twice. Depth is read only on insertion, so a
    // change to it while active takes effect at the next activation. Among equal depths the camera
    // activated first stays in front.
    if (std::find(cameras.begin(), cameras.end(), this) != cameras.end()) return;
    // Keep the list by depth so the renderer and main() need no sorting.
    auto at = std::upper_bound(cameras.begin(), cameras.end(), depth,
                               [](float d, const Camera* c) { return d < c->depth; });
    cameras.insert(at, this);
}

void Camera::OnDeactivate() {
    std::erase(Cameras(), this);
}

Camera* Camera::main() {
    const auto& cameras = Cameras();
    return cameras.empty() ? nullptr : cameras.front();
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras();
}

int Camera::pixelWidth() const {
    // Zero means no target was set. Width and height are checked separately.
    return targetSize_.x > 0 ? targetSize_.x : Screen::width();
}
int Camera::pixelHeight() const {
    return targetSize_.y > 0 ? targetSize_.y : Screen::height();
}
int Camera::scaledPixelWidth() const {
    // Rounds to the nearest pixel and never goes below 1: a width of 1281 at scale 0.5 gives 641.
    return std::max(1, int(float(pixelWidth()) * std::clamp(renderScale, 0.05f, 2.0f) + 0.5f));
}
int Camera::scaledPixelHeight() const {
    return std::max(1, int(float(pixelHeight()) * std::clamp(renderScale, 0.05f, 2.0f) + 0.5f));
}
float Camera::aspect() const {
    // The lower bound of 1 avoids a division by zero when the image has no size.
    return float(std::max(1, pixelWidth())) / float(std::max(1, pixelHeight()));
}

glm::mat4 Camera::viewMatrix() const {
    // Our world has +z forward and +x right (left-handed); GL's view space looks down -z. The
    // mirror in z keeps the screen's right on the camera's right, and flips triangle winding,
    // which the renderer accounts for.
    const Transform& t = transform();
    // Only position and rotation are used, so scaling the camera's object does not distort the
    // view.
    glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Far is kept beyond near, as equal planes would make the projection divide by zero.
    float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1e-3f, 179.0f)), aspect(), nearPlane,
                            farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // View space looks down -z, so the sign is turned to give the distance in front. Behind the
    // camera z is negative, and the division by a negative w also mirrors x and y, so check z
    // before using them.
    return glm::vec3(ndc * 0.5f + 0.5f, -view.z);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    // A point at distance z along the forward axis: on the ray through the viewport point.
    glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    // Half the image's height at distance 1. With a 90 degree field it is 1, so at aspect 2 and z
    // = 10 the middle of the right edge lies 20 to the right.
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    glm::vec3 local(ndc.x * tanHalf * aspect() * viewport.z, ndc.y * tanHalf * viewport.z, viewport.z);
    const Transform& t = transform();
    return t.position() + t.right() * local.x + t.up() * local.y + t.forward() * local.z;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    // Only x and y change units; z stays a distance in front of the camera.
    return {screen.x / float(pixelWidth()), screen.y / float(pixelHeight()), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    return {viewport.x * float(pixelWidth()), viewport.y * float(pixelHeight()), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    glm::vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // A second point one unit deeper gives the direction. Off the centre the two are more than one
    // unit apart, hence the normalisation.
    glm::vec3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

VolumeStack& Camera::volumeStack() {
    return *volumeStack_;
}

}  // namespace ng
