/*
 * Renders a small scene at 320 by 180 and checks one spot in the picture: the pixel where the red
 * box's centre projects must be bright and clearly red. The floor, the box on layer 8, the
 * shadowed lamp and the particle share the frame but have no check of their own.
 */
#include "RenderFixture.h"

#include "platform/ParticleSystem.h"
#include "platform/RenderSettings.h"
#include "platform/SceneObject.h"

namespace ng {
namespace {

class RenderScene : public RenderFixture {};

TEST_F(RenderScene, LitBoxOutlineParticlesAndSky) {
    Open(320, 180);
    AddCamera({0.0f, 1.5f, -5.0f}, {10.0f, 0.0f, 0.0f});
    AddMesh("Floor", cube_, LitMaterial(Color(0.5f, 0.5f, 0.5f, 1.0f)), {0.0f, -0.05f, 0.0f},
            {8.0f, 0.1f, 8.0f});
    MeshRenderer* box =
        AddMesh("Box", cube_, LitMaterial(Color(0.9f, 0.3f, 0.2f, 1.0f)), {-1.2f, 0.5f, 0.0f});
    MeshRenderer* held = AddMesh("Held", cube_, LitMaterial(Color(0.2f, 0.2f, 0.25f, 1.0f)),
                                 {1.3f, 0.5f, 0.0f}, glm::vec3(0.8f));
    held->object().SetLayer(8);
    Light* lamp = AddLight(LightType::Spot, {0.0f, 3.5f, -1.5f}, {60.0f, 0.0f, 0.0f},
                           Color(1.0f, 0.9f, 0.7f, 1.0f), 3.0f, 10.0f);
    lamp->spotAngle = 90.0f;
    lamp->shadows = true;
    SceneObject* smoke = sim_->scene().CreateObject("Smoke");
    smoke->transform().SetPosition({0.0f, 2.2f, 0.0f});
    auto* particles = smoke->AddComponent<ParticleSystem>();
    particles->startSpeed = 0.0f;
    particles->startSize = 0.6f;
    particles->startLifetime = 10.0f;
    particles->startColor = Color(0.2f, 0.9f, 0.3f, 1.0f);
    particles->rateOverTime = 0.0f;
    // With a rate of zero this burst of one is the sole source of particles, and zero speed keeps
    // it in place.
    particles->bursts = {{0.0f, 1}};
    particles->Play();

    Image image = RenderFrames(2);
    Keep(image);

    glm::vec4 boxPixel =
        Pixel(image, PixelOf(box->transform().position()).x, PixelOf(box->transform().position()).y);
    EXPECT_GT(boxPixel.r, 0.3f) << "the lit red box shows";
    // The material's red is 3 times its green (0.9 / 0.3), so 1.5 leaves room for the other light
    // in the scene.
    EXPECT_GT(boxPixel.r, boxPixel.g * 1.5f);
}

}  // namespace
}  // namespace ng
