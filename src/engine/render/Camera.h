#pragma once
// A perspective camera looking along its object's +z, with +y up.
//
// Coordinates: viewport points run 0..1 from the bottom-left corner of the camera's image, with
// z the distance in front of the camera along its forward axis (negative behind it). Screen
// points are pixels from the bottom-left corner of the screen.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderPipeline.h"

namespace ng {

class VolumeStack;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Component {
  public:
    Camera();
    ~Camera() override;

    // Authored.
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 200.0f;
    float depth = 0.0f;  // cameras draw in increasing depth
    LayerMask cullingMask = ~LayerMask(0);
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool renderPostProcessing = false;
    float renderScale = 1.0f;  // the camera's image relative to the screen; below 1 is chunkier
    LayerMask volumeLayerMask = ~LayerMask(0);

    // Set by effect passes that need the scene depth as a texture ("_CameraDepthTexture").
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    // The first active camera (lowest depth). Null when there is none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    // The image size: the screen's unless the renderer says otherwise.
    int pixelWidth() const;
    int pixelHeight() const;
    int scaledPixelWidth() const;
    int scaledPixelHeight() const;
    float aspect() const;
    // The renderer's target for this camera, when it is not the screen (offscreen images).
    void SetTargetSize(int width, int height) { targetSize_ = {width, height}; }

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // Rays from the near plane through the point.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    // The camera's blended volume settings, as of its last update.
    VolumeStack& volumeStack();

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    glm::ivec2 targetSize_{0, 0};
    std::unique_ptr<VolumeStack> volumeStack_;
};

}  // namespace ng
