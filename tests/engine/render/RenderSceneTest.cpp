#include "support/RenderFixture.h"

#include <algorithm>
#include <vector>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"

namespace ng {
namespace {

// The same frame on desktop GL and on the phones' GLES 3.0.
class RenderScene : public RenderFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RenderScene, LitBoxOutlineParticlesAndSky) {
    Open(320, 180, GetParam());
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
    particles->bursts = {{0.0f, 1}};
    particles->Play();

    Image image = RenderFrames(2);
    Keep(image);

    glm::ivec2 boxAt = PixelOf(box->transform().position());
    glm::vec4 boxPixel = Pixel(image, boxAt.x, boxAt.y);
    EXPECT_GT(boxPixel.r, 0.3f) << "the lit red box shows";
    EXPECT_GT(boxPixel.r, boxPixel.g * 1.5f);

    // The outline: just outside the highlighted box's right edge, and nowhere around the other.
    auto outlineNear = [&](const MeshRenderer* r) {
        glm::vec3 min, max;
        r->WorldBounds(min, max);
        int right = 0;
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec3 p(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z);
            right = std::max(right, PixelOf(p).x);
        }
        const int y = PixelOf(r->transform().position()).y;
        for (int x = right - 2; x <= right + 4; ++x) {
            glm::vec4 c = Pixel(image, x, y);
            if (c.r > 0.8f && c.g > 0.6f && c.b < 0.55f) return true;
        }
        return false;
    };
    EXPECT_TRUE(outlineNear(held));
    EXPECT_FALSE(outlineNear(box));

    glm::ivec2 smokeAt = PixelOf(smoke->transform().position());
    glm::vec4 smokePixel = Pixel(image, smokeAt.x, smokeAt.y);
    EXPECT_GT(smokePixel.g, 0.5f) << "the particle is drawn";
    EXPECT_GT(smokePixel.g, smokePixel.r * 2.0f);

    // The sky: a gradient above the floor and at least one star, never the black clear colour.
    float brightest = 0.0f;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < image.width; ++x) brightest = std::max(brightest, Pixel(image, x, y).b);
    EXPECT_GT(Pixel(image, 5, 40).b, 0.02f);
    EXPECT_GT(brightest, 0.3f);

    const RenderStats& stats = renderer_->stats();
    EXPECT_EQ(stats.visibleRenderers, 3);
    EXPECT_LE(stats.drawCalls, stats.visibleRenderers + stats.passes);

    // Lights switch at run time.
    lamp->SetEnabled(false);
    Image dark = RenderFrames();
    EXPECT_LT(Pixel(dark, boxAt.x, boxAt.y).r, boxPixel.r * 0.5f);
}

// A camera that clears only depth draws over what the cameras before it left in the window.
TEST_P(RenderScene, ADepthOnlyCameraDrawsOverTheCameraBeforeIt) {
    Open(320, 180, GetParam());
    Camera* backdrop = AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f})->GetComponent<Camera>();
    backdrop->clearFlags = CameraClearFlags::SolidColor;
    backdrop->backgroundColor = Color(0.1f, 0.2f, 0.9f, 1.0f);
    backdrop->cullingMask = LayerMask(1) << 5;  // sees nothing
    Camera* front = AddCamera({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 0.0f})->GetComponent<Camera>();
    front->clearFlags = CameraClearFlags::DepthOnly;
    front->depth = 1.0f;
    auto unlit = Material::Create("Unlit");
    ASSERT_TRUE(unlit);
    unlit->SetColor("_Color", Color(0.9f, 0.1f, 0.1f, 1.0f));
    AddMesh("Box", cube_, unlit, {0.0f, 0.0f, 0.0f}, glm::vec3(2.0f));

    Image image = RenderFrames(2);
    Keep(image);
    const glm::vec4 corner = Pixel(image, 5, 5), centre = Pixel(image, 160, 90);
    EXPECT_GT(corner.b, 0.8f) << "the first camera's background stays";
    EXPECT_LT(corner.r, 0.2f);
    EXPECT_GT(centre.r, 0.8f) << "the second camera's box is drawn over it";
    EXPECT_LT(centre.b, 0.2f);
}

// Each surface is lit by the lights whose range reaches its bounds, found per draw: six short lights
// of six colours, each above its own cube so that the cube's centre lies out of range and only its
// top face in it; the last two cubes share a material and so one instanced draw.
TEST_P(RenderScene, EachSurfaceIsLitByTheLightsThatReachIt) {
    Open(320, 180, GetParam());
    AddCamera({0.0f, 4.0f, -6.0f}, {35.0f, 0.0f, 0.0f});
    const Color colors[] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1),
                            Color(1, 1, 0, 1), Color(0, 1, 1, 1), Color(1, 0, 1, 1)};
    auto shared = LitMaterial(Color(1.0f));
    std::vector<glm::vec3> tops;
    for (int i = 0; i < 6; ++i) {
        const glm::vec3 at(-3.75f + 1.5f * float(i), 0.0f, 0.0f);
        AddMesh("Cube", cube_, i < 4 ? LitMaterial(Color(1.0f)) : shared, at);
        // 1.4 above the centre, 0.9 above the top face (bright, for the steep fall-off near the range);
        // the neighbours' nearest points are 1.35 away.
        AddLight(LightType::Point, at + glm::vec3(0.0f, 1.4f, 0.0f), glm::vec3(0.0f), colors[i], 12.0f, 1.2f);
        tops.push_back(at + glm::vec3(0.0f, 0.5f, 0.0f));
    }

    Image image = RenderFrames(2);
    Keep(image);
    for (int i = 0; i < 6; ++i) {
        const glm::ivec2 at = PixelOf(tops[std::size_t(i)]);
        const glm::vec4 pixel = Pixel(image, at.x, at.y);
        for (int c = 0; c < 3; ++c) {
            if (colors[i][c] > 0.5f)
                EXPECT_GT(pixel[c], 0.25f)
                    << "cube " << i << " channel " << c << ": its light reaches its top";
            else
                EXPECT_LT(pixel[c], 0.1f)
                    << "cube " << i << " channel " << c << ": no other light reaches it";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, RenderScene, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles30" : "Core33"; });

}  // namespace
}  // namespace ng
