#pragma once
// An offscreen GL window, the engine with the GL renderer, and small hand-made meshes for
// rendering tests. Pictures are checked by sampling pixels, never against stored images.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/geometry/Image.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/window/Screen.h"
#include "engine/window/Window.h"
#include "support/SimHarness.h"

namespace ng {

// A unit cube centred on the origin: 24 vertices with flat normals, outward faces.
MeshData MakeCubeData(const Color& color = Color(1.0f));

class RenderFixture : public ::testing::Test {
  protected:
    // Opens the window (skipping the test when no GL context can be had) and the renderer.
    void Open(int width = 320, int height = 180, bool gles = false);
    void TearDown() override;

    SceneObject* AddCamera(const glm::vec3& position, const glm::vec3& euler);
    MeshRenderer* AddMesh(const std::string& name, std::shared_ptr<const Mesh> mesh,
                          std::shared_ptr<Material> material, const glm::vec3& position,
                          const glm::vec3& scale = glm::vec3(1.0f));
    Light* AddLight(LightType type, const glm::vec3& position, const glm::vec3& euler, const Color& color,
                    float intensity, float range);
    std::shared_ptr<Material> LitMaterial(const Color& color);

    // Renders `frames` frames and reads back the picture.
    Image RenderFrames(int frames = 1);
    // RGBA of a pixel, (0, 0) top-left.
    static glm::vec4 Pixel(const Image& image, int x, int y);
    // Where the world point lands in the picture, top-left origin.
    glm::ivec2 PixelOf(const glm::vec3& world) const;
    // Saves the picture under the test's name in the build folder, for a human to look at.
    void Keep(const Image& image, const std::string& suffix = "") const;

    std::string programCache_;  // where Open's renderer keeps linked programs; empty: not kept
    std::unique_ptr<Window> window_;
    std::unique_ptr<SimHarness> sim_;
    GlRenderer* renderer_ = nullptr;
    Camera* camera_ = nullptr;
    std::shared_ptr<const Mesh> cube_;
};

}  // namespace ng
